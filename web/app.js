// The generator page: the text box, the option controls, the catalogue of faces and the art, kept in step.
import { load } from './punctavo/index.js';
import { Catalogue } from './catalogue.js';
import { colouredArt } from './colours.js';
import { Controls, valueOf } from './controls.js';
import { boundedText, checkFileSettings, fileArt, fontKindOptions, formatTakes, hasColour, lackingCharacters, screenArt } from './drawing.js';
import { FaceList } from './facelist.js';
import { FigletFonts, tellingFont } from './figlets.js';
import { FirstFace } from './firstface.js';
import { addFontFile, addLocalFonts, takeDrops } from './fonts.js';
import { checkedTogether, hashOf, readHash } from './share.js';
import { say, showTexts, switchLanguage } from './texts.js';

const $ = (id) => document.getElementById(id);
const textBox = $('text');
const art = $('art');
const message = $('message');

// The message shown: its kind says when it goes ('drawing': once the art draws again, 'done': at the next edit).
let messageKind = '';
function tell(text, { isError = false, kind = '' } = {}) {
  message.textContent = text;
  message.hidden = text === '';
  message.classList.toggle('error', isError);
  messageKind = kind;
}

const mode = () => document.querySelector('input[name="mode"]:checked').value;

let punctavo;
let catalogue;
let firstFace;
let defaultFace;  // the full name of the catalogue's first face, once its file is added
let figlets;
let fontKinds;  // the options of outline faces only and of FIGlet fonts only: { outline, figlet }, sets of keys
let controls;
let faceList;

// The controls' values, the font always named: the page's default face unless one is chosen, so that the
// faces fetched later never change what an unset font draws.
function valuesOf(settings = controls.values()) {
  if (settings.get('font') === undefined) settings.set('font', defaultFace);
  return settings;
}

// Fetches the shipped faces the text or the font needs, if not yet added, and draws again once they are: the
// family's every style once a face is chosen or bold or italic is ticked.
function fetchFaces() {
  const font = controls.text('font');
  const withStyles = [font, controls.text('bold'), controls.text('italic')].some((text) => text !== '');
  const wanted = [[catalogue.entryNeededBy(textBox.value), false], [catalogue.entryNamed(font || defaultFace), withStyles]];
  for (const [entry, styles] of wanted) {
    if (entry && !hasFaces(entry, styles)) loadEntry(entry, styles).then(redraw, () => {});
  }
}

// Whether the engine has the entry's face (with `styles`, its family's every style): the default face's
// first characters stand in for its face.
const hasFaces = (entry, styles = false) => catalogue.isLoaded(entry, styles) || (entry === catalogue.defaultEntry && !styles);

// Fetches and adds a shipped face (with `styles`, its family's every style), saying so while its face is
// fetched unless another message is shown. The default face's whole file comes first.
function loadEntry(entry, styles = false) {
  const fetching = say('fetchingFace', entry.family);
  if (!hasFaces(entry) && message.hidden) tell(fetching, { kind: 'drawing' });
  return firstFace.toWhole().then(() => catalogue.load(entry, styles)).then((faces) => {
    faceList.addFaces(faces);
    if (message.textContent === fetching) tell('');
    return faces;
  }, (error) => {
    tell(say('faceFailed', entry.family, error.message), { isError: true });
    throw error;
  });
}

function drawArt(text, values) {
  const shown = screenArt(punctavo, mode(), text, values);
  if (shown.runs) art.replaceChildren(...colouredArt(shown.runs));
  else art.textContent = shown.text;
  fitArt();
}

// Fitted, the art's characters are sized for it to fill the box's width: smaller for a wide art, up to
// twice the size for a narrow one.
function fitArt() {
  art.style.fontSize = '';
  if (!art.classList.contains('fitted')) return;
  const padding = parseFloat(getComputedStyle(art).paddingLeft) * 2;
  const [room, needed] = [art.clientWidth - padding, art.scrollWidth - padding];
  const scale = Math.min((room / needed) * 0.98, largestFit);
  art.style.fontSize = `${Math.max(parseFloat(getComputedStyle(art).fontSize) * scale, 1)}px`;
}
const largestFit = 2;

let frame = 0;
let lastHash = '';
function draw() {
  frame = 0;
  fetchFaces();
  faceList.mark(controls.text('font') || defaultFace);
  showControls();  // before the link is written: it empties the settings of the other kind of font
  lastHash = hashOf(textBox.value, mode(), controls.changed());
  history.replaceState(null, '', lastHash);
  const font = controls.text('font');
  if (figlets.has(font) && !figlets.isLoaded(font)) {
    // A FIGlet font draws nothing until it has come: the art is drawn then.
    figlets.load(font).then(redraw, (error) => tell(say('faceFailed', font, error.message), { isError: true }));
    return;
  }
  const { text, drawn, total } = boundedText(textBox.value);
  if (!firstFace.draws(text)) {
    // A character beyond the default face's first ones: drawn once its whole file has come.
    const fetching = say('fetchingFace', catalogue.defaultEntry.family);
    if (message.hidden) tell(fetching, { kind: 'drawing' });
    firstFace.toWhole().then(() => {
      if (message.textContent === fetching) tell('');
      redraw();
    }, (error) => tell(say('faceFailed', catalogue.defaultEntry.family, error.message), { isError: true }));
    return;
  }
  try {
    const values = valuesOf();
    drawArt(text, values);
    $('comment-note').hidden = !(values.get('comment') && hasColour(values));
    art.setAttribute('aria-label', say('art', text));
    art.classList.remove('stale');
    // What the drawing says replaces what the last drawing said, not another message.
    if (!message.hidden && messageKind !== 'drawing') return;
    const lacking = lackingCharacters(punctavo, text, values);
    if (drawn < total) tell(say('bounded', drawn.toLocaleString(), total.toLocaleString()), { kind: 'drawing' });
    else if (lacking.length > 0) tell(say('lacking', values.get('font'), lacking.join(' ')), { kind: 'drawing' });
    else tell('');
  } catch (error) {
    art.classList.add('stale');  // the last good art stays, marked
    tell(error.message, { isError: true, kind: 'drawing' });
  }
}
const redraw = () => {
  frame ||= requestAnimationFrame(draw);
};

// An edit by the visitor: a message about what was done before ("Copied.") goes, and the cards draw the new text.
function edited() {
  if (messageKind === 'done') tell('');
  faceList.redraw();
  redraw();
}

/**
 * A link's state: its text and mode, then its settings checked together, as the page's calls take them;
 * each setting the library refuses is skipped and reported. A face the link names is fetched first.
 */
async function applyHash() {
  const state = readHash(location.hash);
  textBox.value = state.text ?? textBox.value;
  if (state.mode === 'render' || state.mode === 'panel') document.querySelector(`input[name="mode"][value="${state.mode}"]`).checked = true;
  controls.reset();
  const problems = [];
  const settings = [];
  for (const [key, text] of state.settings) {
    if (!controls.has(key)) {
      problems.push(say('unknownSetting', key));
      continue;
    }
    const option = punctavo.options.find((each) => each.key === key);
    try {
      const named = key === 'font' ? await linkFace(text) : text;
      settings.push([key, named, valueOf(option, named)]);
    } catch (error) {
      problems.push(say('badSetting', key, error.message));
    }
  }
  const needed = catalogue.entryNeededBy(textBox.value);
  if (needed) await loadEntry(needed).catch(() => {});
  for (const [key, text, problem] of checkedTogether(settings, failureOf)) {
    if (!problem) controls.set(key, text);
    else if (problem instanceof punctavo.FontNotFoundError) problems.push(say('faceMissing', text));
    else problems.push(say('badSetting', key, problem.message));
  }
  tell(problems.join(' '), { isError: problems.length > 0, kind: 'done' });
}

// The family a link's face names, its file fetched first: the link may name it in another language.
async function linkFace(text) {
  if (figlets.has(text)) {
    await figlets.load(text).catch(() => {});
    return text;
  }
  const entry = catalogue.entryNamed(text);
  if (!entry) return text;
  await loadEntry(entry).catch(() => {});
  return entry.names.includes(text.trim().toLowerCase()) ? entry.family : text;
}

// The error the page's calls give for the settings [key, text, value] together, or null: all drawn on
// screen, and each file setting in a file that takes it.
function failureOf(settings) {
  try {
    const values = valuesOf(new Map(settings.map(([key, , value]) => [key, value])));
    screenArt(punctavo, mode(), '', values);
    checkFileSettings(punctavo, values);
    return null;
  } catch (error) {
    return error;
  }
}

function takeFaces(faces, told) {
  faceList.addFaces(faces, true);
  tell(told);
}

// The visitor's text, bounded, once the engine draws it as with the default face's whole file.
async function drawableText() {
  const { text } = boundedText(textBox.value);
  if (!firstFace.draws(text)) await firstFace.toWhole();
  return text;
}

// The visitor's own faces join the engine after the default face's whole file.
async function takeFontFile(file) {
  try {
    await firstFace.toWhole();
    const faces = await addFontFile(punctavo, file);
    takeFaces(faces, say('fontsAdded', faces.map((face) => face.fullName).join(', ')));
    controls.set('font', faces[0].fullName);
    redraw();
  } catch (error) {
    tell(error.message, { isError: true });
  }
}

async function takeLocalFonts() {
  try {
    await firstFace.toWhole();
    const faces = await addLocalFonts(punctavo);
    takeFaces(faces, say('localAdded', faces.length));
  } catch (error) {
    tell(error.message, { isError: true });
  }
}

// A link from the face field to the catalogue, which on a narrow screen is below every control.
function addBrowseLink() {
  const link = document.createElement('a');
  link.href = '#faces-section';
  link.className = 'browse-faces';
  link.dataset.text = 'browseFaces';
  link.textContent = say('browseFaces');
  link.addEventListener('click', (event) => {
    event.preventDefault();  // the hash is the share link's
    $('faces-section').scrollIntoView();
    $('face-search').focus({ preventScroll: true });
  });
  $('option-font').parentElement.append(link);
}

// The formats the page saves as files, in the table's order: all but the text with colour codes, which is
// for pasting into a terminal (copied instead) or a chat.
const unsaved = new Set(['ansi', 'irc']);
const formatNamed = (name) => punctavo.formats.find((format) => format.name === name);
const chosenFormat = () => formatNamed($('download-format').value);

let downloaded = '';  // the last download's object URL, freed at the next
async function download() {
  try {
    const format = chosenFormat();
    const data = fileArt(punctavo, mode(), await drawableText(), valuesOf(), format);
    if (downloaded) URL.revokeObjectURL(downloaded);
    downloaded = URL.createObjectURL(new Blob([data], { type: format.mediaType }));
    const link = document.createElement('a');
    link.href = downloaded;
    link.download = `punctavo.${format.extension}`;
    link.click();
  } catch (error) {
    tell(error.message, { isError: true });
  }
}

// The format picker, a choice for each format the page saves, named by the format and its file extension;
// the download settings shown are those the chosen format takes.
function addDownloadFormats() {
  const formats = punctavo.formats.filter((format) => !unsaved.has(format.name));
  $('download-format').append(...formats.map((format) => new Option(`${format.name.toUpperCase()} (.${format.extension})`, format.name)));
  $('download-format').addEventListener('change', showControls);
  $('download').addEventListener('click', download);
}

async function copy(text, done) {
  try {
    await navigator.clipboard.writeText(text);
    tell(say(done), { kind: 'done' });
  } catch (error) {
    tell(say('copyFailed', error.message), { isError: true });
  }
}

// Shows the controls that apply: those the mode's call reads, those of the kind of font chosen (the other kind's
// emptied, so that none is sent), and the download settings the chosen format takes.
function showControls() {
  const panel = mode() === 'panel';
  // A panel is text: its download is the text file.
  for (const choice of $('download-format').options) choice.hidden = panel && choice.value !== 'text';
  if (panel) $('download-format').value = 'text';
  const figlet = figlets.has(controls.text('font'));
  const otherKind = fontKinds[figlet ? 'outline' : 'figlet'];
  for (const key of otherKind) if (controls.has(key) && controls.text(key) !== '') controls.set(key, '');
  controls.showFor(mode(), (option, group) => !otherKind.has(option.key)
    && (group !== 'groupDownload' || formatTakes(punctavo, chosenFormat(), option)));
  $('figlet-note').hidden = !figlet;
  $('copy-ansi').hidden = panel;
}

// Beside the face field, shown while a FIGlet font is chosen: why the outline faces' settings are gone.
function addFigletNote() {
  const note = document.createElement('p');
  Object.assign(note, { id: 'figlet-note', className: 'hint', hidden: true, textContent: say('figletNote') });
  note.dataset.text = 'figletNote';
  $('option-font').parentElement.append(note);
}

function pick(name, entry) {
  controls.set('font', name);
  if (entry?.pixelSize !== undefined) controls.set('pixelSize', String(entry.pixelSize));
  edited();
}

// Settled once the first art is drawn: what the page needs only after it waits for this.
let firstArtDrawn;
const firstArt = new Promise((resolve) => {
  firstArtDrawn = resolve;
});

async function start() {
  showTexts();
  tell(say('loading'));
  try {
    // The engine, the catalogue and the default face's first characters come at once (the page preloads them).
    const engine = load({ shippedFonts: false });
    catalogue = await Catalogue.fetch();
    punctavo = await engine;
    catalogue.punctavo = punctavo;
    firstFace = new FirstFace(punctavo, catalogue);
    figlets = new FigletFonts(punctavo);
    // Which options go with which kind of font, as the engine says for a small FIGlet font and the default face;
    // were that font not to come, every option stays shown.
    const figletCame = figlets.load(tellingFont).then(() => true, () => false);
    faceList = new FaceList({
      punctavo,
      catalogue,
      figlets,
      shelf: firstArt.then(() => load({ shippedFonts: false })).then((engine) => catalogue.withEngine(engine)),
      list: $('face-list'),
      search: $('face-search'),
      datalist: $('faces'),
      styles: $('face-style'),
      sample: () => boundedText(textBox.value).text,
      onPick: pick,
      onError: (text) => tell(text, { isError: true }),
    });
    const firstFaces = await firstFace.load();
    faceList.addFaces(firstFaces);
    [{ fullName: defaultFace }] = firstFaces;
    fontKinds = (await figletCame) ? fontKindOptions(punctavo, defaultFace, tellingFont) : { outline: new Set(), figlet: new Set() };
  } catch (error) {
    tell(say('loadFailed', error.message), { isError: true });
    return;
  }
  tell('');
  controls = new Controls($('options'), { groupDownload: $('download-settings'), groupCopy: $('copy-settings') }, punctavo.options, 'faces');
  controls.showWords(defaultFace);
  addBrowseLink();
  addFigletNote();
  addDownloadFormats();
  await applyHash();
  showControls();
  draw();
  // The catalogue and the default face's whole file once the first art is on the screen: after the next frame is painted.
  requestAnimationFrame(() => setTimeout(() => {
    firstArtDrawn();
    faceList.show();
    firstFace.toWhole().catch(() => {});  // tried again when a drawing needs it
  }));

  textBox.addEventListener('input', edited);
  $('options').addEventListener('input', edited);
  $('download-settings').addEventListener('input', edited);
  $('copy-settings').addEventListener('input', edited);
  $('options').addEventListener('submit', (event) => event.preventDefault());
  for (const radio of document.querySelectorAll('input[name="mode"]')) {
    radio.addEventListener('change', () => {
      showControls();
      edited();
    });
  }
  window.addEventListener('hashchange', async () => {
    if (location.hash === lastHash) return;
    await applyHash();
    showControls();
    edited();
  });
  window.addEventListener('resize', fitArt);
  document.fonts.addEventListener('loadingdone', fitArt);  // the art's face has other widths than its stand-in
  $('language').addEventListener('click', () => {
    switchLanguage();
    controls.showWords(defaultFace);
    draw();
  });
  $('full-size').addEventListener('click', () => {
    const full = art.classList.toggle('fitted') === false;
    $('full-size').setAttribute('aria-pressed', String(full));
    $('full-size').dataset.text = full ? 'fitted' : 'fullSize';
    $('full-size').textContent = say($('full-size').dataset.text);
    fitArt();
  });
  $('font-file').addEventListener('change', (event) => {
    for (const file of event.target.files) takeFontFile(file);
    event.target.value = '';
  });
  takeDrops($('drop'), takeFontFile);
  if ('queryLocalFonts' in window) {
    $('local-fonts').hidden = false;
    $('local-fonts').addEventListener('click', takeLocalFonts);
  }
  // Copy gives the text file (in the chosen comment, if any), the other copy the terminal's.
  for (const [id, format] of [['copy', 'text'], ['copy-ansi', 'ansi']]) {
    $(id).addEventListener('click', async () => {
      try {
        copy(fileArt(punctavo, mode(), await drawableText(), valuesOf(), formatNamed(format)), 'copied');
      } catch (error) {
        tell(error.message, { isError: true });
      }
    });
  }
  $('share').addEventListener('click', () => copy(location.href, 'linkCopied'));
  // The menu closes as a menu does: a click elsewhere, or Escape.
  document.addEventListener('click', (event) => {
    if (!$('more').contains(event.target)) $('more').open = false;
  });
  $('more').addEventListener('keydown', (event) => {
    if (event.key !== 'Escape' || !$('more').open) return;
    $('more').open = false;
    $('more').querySelector('summary').focus();
  });
}

start();

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js').catch(() => {});  // the page works without it, only not offline
  if (!navigator.serviceWorker.controller) keepEarlyFetches(navigator.serviceWorker);
}

// On a first visit the faces the cards fetch before the service worker takes charge pass it by: once it does,
// it is told each file fetched before then, those still on their way as they arrive.
function keepEarlyFetches(workers) {
  workers.addEventListener('controllerchange', () => {
    const since = performance.now();
    const keep = (entries) => {
      const urls = entries.filter((entry) => entry.startTime < since && new URL(entry.name).origin === location.origin)
        .map((entry) => entry.name);
      if (urls.length > 0) workers.controller?.postMessage({ keep: urls });
    };
    keep(performance.getEntriesByType('resource'));
    new PerformanceObserver((list) => keep(list.getEntries())).observe({ type: 'resource' });
  }, { once: true });
}
