// What the page draws: the text up to a bound, the art on screen and in each file from the same options,
// and which of the text's characters the face lacks.
import { optionsOf } from './controls.js';

/** The most characters of a text drawn: a longer paste is drawn up to here, and kept whole in the box. */
export const mostCharacters = 2000;

/** The part of `text` drawn: { text, drawn, total } in characters (code points), whole lines where it can. */
export function boundedText(text) {
  const characters = Array.from(text);
  if (characters.length <= mostCharacters) return { text, drawn: characters.length, total: characters.length };
  let shown = characters.slice(0, mostCharacters).join('');
  const lastLineEnd = shown.lastIndexOf('\n');
  if (lastLineEnd > 0) shown = shown.slice(0, lastLineEnd);
  return { text: shown, drawn: Array.from(shown).length, total: characters.length };
}

const colourKeys = ['color', 'gradient', 'backgroundColor'];

/** Whether `values` set a colour. */
export const hasColour = (values) => colourKeys.some((key) => values.get(key) !== undefined);

/**
 * The art on screen for `values` (key to the library's value): { panel } in panel mode, { runs } for a banner
 * in colour, else { text }. Throws the library's error.
 */
export function screenArt(punctavo, mode, text, values) {
  if (mode === 'panel') return { text: punctavo.panel(text, optionsOf(punctavo.options, values, 'panel')) };
  const options = optionsOf(punctavo.options, values, 'runs');
  if (hasColour(values)) return { runs: punctavo.runs(text, options) };
  return { text: punctavo.render(text, { ...options, format: 'text' }) };
}

// A value of the option's to ask the engine with: its default, else its first choice, lowest value or a letter.
function sampleOf(option) {
  if (option.type === 'flag') return true;
  const text = option.default || option.choices[0] || (option.type === 'integer' ? String(option.lowest ?? 0) : 'x');
  return option.type === 'integer' ? Number(text) : text;
}

const taken = new Map();  // the options asked with and an option's key to whether the engine takes it with them

// Whether the engine takes the option with the `base` options: it refuses options that do not go together.
function takes(punctavo, base, option) {
  const at = `${JSON.stringify(base)}\n${option.key}`;
  if (!taken.has(at)) {
    try {
      punctavo.render('', { ...base, [option.key]: sampleOf(option) });
      taken.set(at, true);
    } catch (error) {
      taken.set(at, error.status !== 'CONFLICT');
    }
  }
  return taken.get(at);
}

/** Whether a file of `format` takes the option. */
export const formatTakes = (punctavo, format, option) => takes(punctavo, { format: format.name }, option);

/**
 * The options of one kind of font only, as the engine refuses them with the other: { outline, figlet }, each a
 * set of keys, found with an outline face and a FIGlet font the engine has.
 */
export function fontKindOptions(punctavo, outlineFace, figletFont) {
  const kinds = { outline: new Set(), figlet: new Set() };
  for (const option of punctavo.options) {
    const [outline, figlet] = [outlineFace, figletFont].map((font) => takes(punctavo, { font }, option));
    if (outline && !figlet) kinds.outline.add(option.key);
    if (figlet && !outline) kinds.figlet.add(option.key);
  }
  return kinds;
}

/** Whether the option only shapes files: the calls that draw on screen do not read it. */
export const shapesFiles = (option) => !option.calls.includes('runs') && !option.calls.includes('panel');

/** The render options a file of `format` takes from `values`: the colours where it has colour, each file setting where it goes. */
export function fileOptions(punctavo, values, format) {
  const options = optionsOf(punctavo.options, values, 'render');
  if (!format.color) for (const key of colourKeys) delete options[key];
  for (const option of punctavo.options.filter(shapesFiles)) if (!formatTakes(punctavo, format, option)) delete options[option.key];
  return { ...options, format: format.name };
}

/** A file's bytes or text: the panel on screen in panel mode, else the banner in `format` from the same options. */
export function fileArt(punctavo, mode, text, values, format) {
  if (mode === 'panel') return punctavo.panel(text, optionsOf(punctavo.options, values, 'panel'));
  return punctavo.render(text, fileOptions(punctavo, values, format));
}

/**
 * Checks the settings that only shape files (those the screen's calls do not read): each with a format that
 * takes it, as its download would. Throws the library's error.
 */
export function checkFileSettings(punctavo, values) {
  for (const option of punctavo.options) {
    const value = values.get(option.key);
    if (value === undefined || !shapesFiles(option)) continue;
    const format = punctavo.formats.find((each) => formatTakes(punctavo, each, option));
    if (format) punctavo.render('', { [option.key]: value, format: format.name });
  }
}

// A character no face has, drawn as the face's empty box, to tell which of the text's characters are missing.
const noCharacter = '\u{10FFFD}';
// Characters drawn with others, never alone.
const joining = /[\s\u200d\ufe00-\ufe0f\p{M}]/u;
// How many distinct characters are looked at, so that a long text costs little.
const mostLooked = 64;
const missing = new Map();  // face options and character to whether the faces lack it

/** The distinct characters of `text` that draw as the empty box with the face `values` give. */
export function lackingCharacters(punctavo, text, values) {
  const faceOptions = optionsOf(punctavo.options, values, 'bitmap');
  const key = JSON.stringify(faceOptions);
  const same = (a, b) => a.width === b.width && a.height === b.height && a.ink.every((value, i) => value === b.ink[i]);
  const box = punctavo.bitmap(noCharacter, faceOptions);
  if (!box.ink.includes(1)) return [];  // a face whose empty box has no ink: nothing to tell by
  const distinct = [...new Set(Array.from(text))].filter((character) => !joining.test(character)).slice(0, mostLooked);
  return distinct.filter((character) => {
    const at = `${key}\n${character}`;
    if (!missing.has(at)) missing.set(at, same(punctavo.bitmap(character, faceOptions), box));
    return missing.get(at);
  });
}
