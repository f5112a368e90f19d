// The generator page: the text box, the option controls and the art, kept in step.
import { load } from './punctavo/index.js';
import { colouredArt } from './colours.js';
import { Controls, valueOf } from './controls.js';
import { FaceList } from './facelist.js';
import { addFontFile, addLocalFonts, fetchCjkFaceFor, namesCjkFace, takeDrops } from './fonts.js';
import { hashOf, readHash } from './share.js';
import { say, showTexts, switchLanguage } from './texts.js';

const $ = (id) => document.getElementById(id);
const textBox = $('text');
const art = $('art');
const message = $('message');

let drawingFailed = false;  // the message shown is the drawing's error

function tell(text, isError = false) {
  message.textContent = text;
  message.classList.toggle('error', isError);
  drawingFailed = false;
}

const mode = () => document.querySelector('input[name="mode"]:checked').value;

let punctavo;
let controls;
let faceList;
const addedFaces = [];

// Draws the art as the page shows it, without the options that only shape the downloads:
// text, in colour once one is chosen.
function drawArt() {
  const text = textBox.value;
  if (mode() === 'panel') {
    art.textContent = punctavo.panel(text, controls.optionsFor('panel'));
    return;
  }
  const options = controls.optionsFor('runs');
  if (options.color === undefined && options.backgroundColor === undefined) {
    art.textContent = punctavo.render(text, { ...controls.optionsFor('render', 'output'), format: 'text' });
    return;
  }
  art.replaceChildren(...colouredArt(punctavo.runs(text, options)));
}

// The CJK face arrives after the first art of a text that needs it (or of any text, with `anyText`),
// which is drawn again then; the promise of its arrival, or undefined when no face is fetched.
function fetchCjkFace(anyText = false) {
  const fetching = fetchCjkFaceFor(punctavo, textBox.value, anyText);
  if (!fetching) return undefined;
  tell(say('fetchingCjk'));
  return fetching.then((faces) => {
    addedFaces.push(...faces);
    faceList.show(punctavo, addedFaces);
    tell('');
    redraw();
  }, (error) => tell(say('cjkFailed', error.message), true));
}

let frame = 0;
function draw() {
  frame = 0;
  fetchCjkFace();
  faceList.showStyles(controls.text('font'));
  history.replaceState(null, '', hashOf(textBox.value, mode(), controls.changed()));
  try {
    drawArt();
    art.setAttribute('aria-label', say('art', textBox.value));
    art.classList.remove('stale');
    if (drawingFailed) tell('');
  } catch (error) {
    art.classList.add('stale');  // the last good art stays, marked
    tell(error.message, true);
    drawingFailed = true;
  }
}
const redraw = () => {
  frame ||= requestAnimationFrame(draw);
};

// Settings from a link go through the library's checks like any typed setting; a bad one is reported and skipped.
// The link's face may be the CJK face: it is fetched first where the text needs it, and where the
// link names it.
async function applyHash() {
  const state = readHash(location.hash);
  if (state.text !== undefined) textBox.value = state.text;
  if (state.mode === 'render' || state.mode === 'panel') document.querySelector(`input[name="mode"][value="${state.mode}"]`).checked = true;
  await fetchCjkFace();
  const problems = [];
  for (const [key, text] of state.settings) {
    if (!controls.has(key)) {
      problems.push(say('unknownSetting', key));
      continue;
    }
    const option = punctavo.options.find((each) => each.key === key);
    let problem = settingProblem(option, text);
    const cjkNamed = problem instanceof punctavo.FontNotFoundError && namesCjkFace(text);
    const fetching = cjkNamed ? fetchCjkFace(true) : undefined;
    if (fetching) {
      await fetching;
      problem = settingProblem(option, text);
    }
    if (problem instanceof punctavo.FontNotFoundError) problems.push(say('faceMissing', text));
    else if (problem) problems.push(say('badSetting', key, problem.message));
  }
  if (problems.length > 0) tell(problems.join(' '), true);
}

// Sets a link's setting if the library takes it; the library's error if not.
function settingProblem(option, text) {
  try {
    const call = option.calls.includes('render') ? 'render' : 'panel';
    punctavo[call]('', { [option.key]: valueOf(option, text) });
    controls.set(option.key, text);
    return null;
  } catch (error) {
    return error;
  }
}

async function takeFontFile(file) {
  try {
    const faces = await addFontFile(punctavo, file);
    addedFaces.push(...faces);
    faceList.show(punctavo, addedFaces);
    controls.set('font', faces[0].fullName);
    tell(say('fontsAdded', faces.map((face) => face.fullName).join(', ')));
    redraw();
  } catch (error) {
    tell(error.message, true);
  }
}

async function takeLocalFonts() {
  try {
    const faces = await addLocalFonts(punctavo);
    addedFaces.push(...faces);
    faceList.show(punctavo, addedFaces);
    tell(say('localAdded', faces.length));
  } catch (error) {
    tell(error.message, true);
  }
}

// The formats the page saves as files; ansi is copied instead.
const savedFormats = new Set(['text', 'html', 'svg', 'png']);

let downloaded = '';  // the last download's object URL, freed at the next
function download(format) {
  try {
    const data = punctavo.render(textBox.value, { ...controls.optionsFor('render'), format: format.name });
    if (downloaded) URL.revokeObjectURL(downloaded);
    downloaded = URL.createObjectURL(new Blob([data], { type: format.mediaType }));
    const link = document.createElement('a');
    link.href = downloaded;
    link.download = `punctavo.${format.extension}`;
    link.click();
  } catch (error) {
    tell(error.message, true);
  }
}

// A button for each format the page saves, in the table's order, named by the format's file extension.
function addDownloadButtons() {
  const buttons = punctavo.formats.filter((format) => savedFormats.has(format.name)).map((format) => {
    const button = document.createElement('button');
    button.type = 'button';
    Object.assign(button.dataset, { download: format.name, text: 'download', value: format.extension });
    button.textContent = say('download', format.extension);
    button.addEventListener('click', () => download(format));
    return button;
  });
  $('share').before(...buttons);
}

async function copy(text, done) {
  try {
    await navigator.clipboard.writeText(text);
    tell(say(done));
  } catch (error) {
    tell(say('copyFailed', error.message), true);
  }
}

function showMode() {
  controls.showFor(mode());
  for (const button of document.querySelectorAll('[data-download]')) button.hidden = mode() === 'panel' && button.dataset.download !== 'text';
  $('copy-ansi').hidden = mode() === 'panel';
}

async function start() {
  showTexts();
  tell(say('loading'));
  try {
    punctavo = await load();
  } catch (error) {
    tell(say('loadFailed', error.message), true);
    return;
  }
  tell('');
  controls = new Controls($('options'), punctavo.options, 'faces');
  addDownloadButtons();
  faceList = new FaceList({
    list: $('face-list'),
    search: $('face-search'),
    datalist: $('faces'),
    styles: $('face-style'),
    onPick: (name) => {
      controls.set('font', name);
      redraw();
    },
  });
  faceList.show(punctavo, addedFaces);
  await applyHash();
  showMode();
  draw();

  textBox.addEventListener('input', redraw);
  $('options').addEventListener('input', redraw);
  $('options').addEventListener('submit', (event) => event.preventDefault());
  for (const radio of document.querySelectorAll('input[name="mode"]')) {
    radio.addEventListener('change', () => {
      showMode();
      redraw();
    });
  }
  $('language').addEventListener('click', () => {
    switchLanguage();
    controls.showHelp();
    draw();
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
  $('copy').addEventListener('click', () => copy(art.textContent, 'copied'));
  $('copy-ansi').addEventListener('click', () => {
    try {
      copy(punctavo.render(textBox.value, { ...controls.optionsFor('render'), format: 'ansi' }), 'copied');
    } catch (error) {
      tell(error.message, true);
    }
  });
  $('share').addEventListener('click', () => copy(location.href, 'linkCopied'));
}

start();

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js').catch(() => {});  // the page works without it, only not offline
}
