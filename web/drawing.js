// What the page draws: the text up to a bound, the art on screen and in each file from the same options,
// and which of the text's characters the face lacks.
import { fileOptions, optionsOf } from './controls.js';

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

/**
 * The art on screen for `values` (key to the library's value): { panel } in panel mode, { runs } for a banner
 * in colour, else { text }. Throws the library's error.
 */
export function screenArt(punctavo, mode, text, values) {
  if (mode === 'panel') return { text: punctavo.panel(text, optionsOf(punctavo.options, values, 'panel')) };
  const options = optionsOf(punctavo.options, values, 'runs');
  if (colourKeys.some((key) => options[key] !== undefined)) return { runs: punctavo.runs(text, options) };
  return { text: punctavo.render(text, { ...options, format: 'text' }) };
}

/** A file's bytes or text: the panel on screen in panel mode, else the banner in `format` from the same options. */
export function fileArt(punctavo, mode, text, values, format) {
  if (mode === 'panel') return punctavo.panel(text, optionsOf(punctavo.options, values, 'panel'));
  return punctavo.render(text, fileOptions(punctavo.options, values, format));
}

/**
 * Checks the settings that only shape files (those the screen's calls do not read): each with a format that
 * takes it, as its download would. Throws the library's error.
 */
export function checkFileSettings(punctavo, values) {
  for (const option of punctavo.options) {
    const value = values.get(option.key);
    if (value === undefined || option.calls.includes('runs') || option.calls.includes('panel')) continue;
    const key = option.key;
    const format = punctavo.formats.find((each) => fileOptions(punctavo.options, new Map([[key, value]]), each)[key] !== undefined);
    if (format) punctavo.render('', { [key]: value, format: format.name });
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
