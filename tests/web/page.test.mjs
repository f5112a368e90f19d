// The generator page in headless Chromium, its art compared with the npm package's in Node.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:net';
import { promisify } from 'node:util';
import { chromium } from 'playwright-core';
import { load } from 'punctavo';
import figletFiles from 'punctavo/figlet/fonts.js';
import { serve } from './server.mjs';

// The installed package's folder.
const packageFolder = new URL('./', import.meta.resolve('punctavo/package.json'));
// The tests' faces, the folders the tests' fontconfig configuration gives punctavo-cli.
const testFonts = '/usr/share/fonts/truetype';
// The page's default face, named in what the tests expect: the package's instance here gains the faces
// that tests drop, which may change its own default. And the page's CJK face.
const defaultFace = 'DejaVu Sans Bold';
const cjkFaceFile = `${testFonts}/wqy/wqy-zenhei.ttc`;
async function loadWithCjk() {
  const withCjk = await load();
  withCjk.addFontFile(cjkFaceFile);
  return withCjk;
}

let browser;
let server;
let origin;
let requests;
let punctavo;

before(async () => {
  ({ server, origin, requests } = await serve(process.env.PUNCTAVO_SITE, { '/test-fonts/': testFonts }));
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  punctavo = await load();
});

after(async () => {
  await browser?.close();
  server?.close();
});

// Opens the page in a fresh browser context, English unless told; `problems` collects console errors and uncaught
// exceptions. `prepare(context)` is called before the page opens.
async function openPage(hash = '', { serviceWorkers = 'block', locale = 'en-US', prepare = async () => {}, at = origin } = {}) {
  const context = await browser.newContext({ locale, serviceWorkers, acceptDownloads: true });
  await prepare(context);
  const page = await context.newPage();
  const problems = [];
  page.on('console', (entry) => entry.type() === 'error' && problems.push(entry.text()));
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(`${at}/index.html${hash}`);
  await page.locator('#options fieldset').first().waitFor();
  return { page, problems, close: () => context.close() };
}

// Waits for the art to show `expected`, then compares (a timeout shows the difference).
async function artShows(page, expected) {
  await page.waitForFunction((text) => document.getElementById('art').textContent === text, expected).catch(() => {});
  assert.equal(await page.locator('#art').textContent(), expected);
}

// Drops a test face, fetched from the test server, on the page and waits for the page to name its faces.
async function dropFont(page, file) {
  const added = punctavo.addFontFile(`${testFonts}/${file}`).map((face) => face.fullName);
  await page.evaluate(async (url) => {
    const dropped = new DataTransfer();
    dropped.items.add(new File([await (await fetch(url)).blob()], url.split('/').at(-1)));
    document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: dropped, bubbles: true, cancelable: true }));
  }, `/test-fonts/${file}`);
  const message = `Added: ${added.join(', ')}`;
  await page.waitForFunction((text) => document.getElementById('message').textContent === text, message);
}

// Sets an option's control as a person would: a box ticked, a choice picked, a field filled.
async function setOption(page, key, value) {
  const control = page.locator(`#option-${key}`);
  const option = punctavo.options.find((each) => each.key === key);
  if (option.type === 'flag') await control.setChecked(value);
  else if (option.type === 'choice') await control.selectOption(String(value));
  else await control.fill(String(value));
}

// punctavo-cli's arguments for the same options: each option's long name, a flag alone.
function cliArguments(options) {
  return Object.entries(options).flatMap(([key, value]) => {
    const flag = `--${punctavo.options.find((each) => each.key === key).name.replace(/_/g, '-')}`;
    return value === true ? [flag] : [flag, String(value)];
  });
}

test('typing updates the art to what the package draws, under a content security policy', async () => {
  const { page, problems, close } = await openPage();
  const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
  assert.match(policy, /script-src 'self' 'wasm-unsafe-eval';/);
  await page.locator('#text').fill('');
  await page.locator('#text').pressSequentially('Hi\nthere');
  await artShows(page, punctavo.render('Hi\nthere', { format: 'text' }));
  assert.equal(await page.locator('#art').getAttribute('aria-label'), 'Art of the text: Hi\nthere');
  assert.deepEqual(problems, []);
  await close();
});

// The options a call the page makes reads (the font export's are read by none), but the format, which a picker sets.
const pageCalls = ['runs', 'panel', 'render', 'bitmap'];
const drawnBy = (option) => option.calls.some((call) => pageCalls.includes(call));

test('the option controls come from the table and change the art', async () => {
  const { page, problems, close } = await openPage();
  for (const option of punctavo.options.filter((each) => each.key !== 'format')) {
    assert.equal(await page.locator(`#option-${option.key}`).count(), drawnBy(option) ? 1 : 0, option.key);
  }
  await page.locator('#text').fill('Dots');
  await page.locator('#option-pixels').selectOption('braille');
  await page.locator('#option-size').fill('20');
  await page.locator('#option-border').check();
  await artShows(page, punctavo.render('Dots', { pixels: 'braille', size: 20, border: true, format: 'text' }));
  assert.match(page.url(), /pixels=braille/);
  assert.deepEqual(problems, []);
  await close();
});

test('a share link gives the same art; its bad settings are reported and skipped', async () => {
  const { page, problems, close } = await openPage('#text=Hey&mode=render&pixels=quadrant&size=big&loud=1');
  await artShows(page, punctavo.render('Hey', { pixels: 'quadrant', format: 'text' }));
  const message = await page.locator('#message').textContent();
  assert.match(message, /size/);
  assert.match(message, /loud/);
  await page.locator('#text').pressSequentially('!');
  await artShows(page, punctavo.render('Hey!', { pixels: 'quadrant', format: 'text' }));
  assert.deepEqual(problems, []);
  await close();
});

test('a share link naming a face this computer lacks says so and draws with the default face', async () => {
  const { page, problems, close } = await openPage('#text=Face&font=No+Such+Face&pixels=quadrant');
  await artShows(page, punctavo.render('Face', { pixels: 'quadrant', format: 'text' }));
  assert.match(await page.locator('#message').textContent(), /No Such Face.*none of this page’s.*default face/);
  assert.equal(await page.locator('#option-font').inputValue(), '');
  assert.equal(await page.locator('#art.stale').count(), 0);
  assert.deepEqual(problems, []);
  await close();
});

test('text that looks like HTML stays text', async () => {
  const markup = '<img src=x onerror="document.title=1">';
  const { page, problems, close } = await openPage(`#text=${encodeURIComponent(markup)}`);
  await artShows(page, punctavo.render(markup, { format: 'text' }));
  assert.equal(await page.locator('img').count(), 0);
  assert.equal(await page.locator('#art').getAttribute('aria-label'), `Art of the text: ${markup}`);
  assert.deepEqual(problems, []);
  await close();
});

test('a bad value typed into a control is shown next to the art and the text is kept', async () => {
  const { page, problems, close } = await openPage('#text=Keep');
  await page.locator('#option-font').fill('No Such Face');
  await page.waitForFunction(() => document.getElementById('message').textContent.includes('No Such Face'));
  assert.equal(await page.locator('#text').inputValue(), 'Keep');
  await page.locator('#option-font').fill('');
  await artShows(page, punctavo.render('Keep', { format: 'text' }));
  assert.deepEqual(problems, []);
  await close();
});

test('a picked font draws with its face; a picked or dropped file that is no font is reported', async () => {
  const { page, problems, close } = await openPage('#text=Serif');
  await page.locator('#font-file').setInputFiles('/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf');
  const [face] = punctavo.addFontFile('/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf');
  await artShows(page, punctavo.render('Serif', { font: face.fullName, format: 'text' }));

  await page.locator('#font-file').setInputFiles({ name: 'notes.ttf', mimeType: 'font/ttf', buffer: Buffer.from('no font') });
  await page.waitForFunction(() => document.getElementById('message').textContent.includes('notes.ttf'));
  await page.evaluate(() => {
    const dropped = new DataTransfer();
    dropped.items.add(new File(['<html>'], 'page.woff'));
    document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: dropped, bubbles: true, cancelable: true }));
  });
  await page.waitForFunction(() => document.getElementById('message').textContent.includes('page.woff'));
  assert.match(await page.locator('#message').textContent(), /no font file/);
  assert.equal(await page.locator('#art').textContent(), punctavo.render('Serif', { font: face.fullName, format: 'text' }));
  assert.deepEqual(problems, []);
  await close();
});

test('a picked FIGlet font draws by its file name', async () => {
  const { page, problems, close } = await openPage('#text=Serif');
  const bytes = await readFile(new URL('./node_modules/punctavo/figlet/mini.flf', import.meta.url));
  await page.locator('#font-file').setInputFiles({ name: 'tiny.flf', mimeType: 'application/octet-stream', buffer: bytes });
  const fresh = await load();
  fresh.addFont(bytes, 'tiny');
  await artShows(page, fresh.render('Serif', { font: 'tiny', format: 'text' }));
  assert.equal(await page.locator('#option-font').inputValue(), 'tiny');
  assert.deepEqual(problems, []);
  await close();
});

test('the face list is searched and a face picked from it draws the art', async () => {
  const { page, problems, close } = await openPage('#text=Mono');
  await page.locator('#face-search').fill('dejavu sans mono');
  const shown = page.locator('#face-list .card:not([hidden]) .name');
  assert.deepEqual(await shown.allTextContents(), ['DejaVu Sans Mono']);
  await shown.click();
  await artShows(page, punctavo.render('Mono', { font: 'DejaVu Sans Mono', format: 'text' }));
  assert.equal(await page.locator('#option-font').inputValue(), 'DejaVu Sans Mono');
  assert.deepEqual(problems, []);
  await close();
});

test('the style picker offers the chosen family\'s faces, and the size is in points or pixels', async () => {
  const { page, problems, close } = await openPage('#text=Style');
  for (const file of ['dejavu/DejaVuSerif.ttf', 'dejavu/DejaVuSerif-Bold.ttf', 'dejavu/DejaVuSerif-Italic.ttf']) {
    await dropFont(page, file);
  }
  await page.locator('#option-font').fill('DejaVu Serif');
  assert.deepEqual(await page.locator('#face-style option').allTextContents(), ['Book', 'Bold', 'Italic']);
  await page.locator('#face-style').selectOption({ label: 'Italic' });
  assert.equal(await page.locator('#option-font').inputValue(), 'DejaVu Serif Italic');
  await artShows(page, punctavo.render('Style', { font: 'DejaVu Serif Italic', format: 'text' }));
  await page.locator('#option-bold').check();
  await artShows(page, punctavo.render('Style', { font: 'DejaVu Serif Italic', bold: true, format: 'text' }));

  assert.equal(await page.locator('#option-pixelSize').isVisible(), false);
  await page.locator('#option-size').fill('20');
  await page.locator('#size-unit-pixelSize').check();
  assert.equal(await page.locator('#option-size').isVisible(), false);
  await page.locator('#option-pixelSize').fill('20');
  const inPixels = { font: 'DejaVu Serif Italic', bold: true, pixelSize: 20 };
  await artShows(page, punctavo.render('Style', { ...inPixels, format: 'text' }));
  assert.match(page.url(), /pixelSize=20/);
  assert.doesNotMatch(page.url(), /[&#]size=/);
  assert.deepEqual(problems, []);
  await close();
});

test('the computer\'s own fonts join the face list once allowed', async () => {
  const { page, problems, close } = await openPage('#text=Local');
  await page.context().grantPermissions(['local-fonts']);
  await page.locator('#local-fonts').click();
  await page.waitForFunction(() => /^Added [1-9]/.test(document.getElementById('message').textContent));
  await page.locator('#face-search').fill('DejaVu Serif');
  await page.locator('.card[data-name="DejaVu Serif"] button').last().click();
  const [face] = punctavo.addFontFile('/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf');
  await artShows(page, punctavo.render('Local', { font: face.fullName, format: 'text' }));
  assert.deepEqual(problems, []);
  await close();
});

test('a coloured banner shows coloured spans holding the plain art\'s characters', async () => {
  const { page, problems, close } = await openPage('#text=Hue&color=red:blue&backgroundColor=navy');
  await artShows(page, punctavo.render('Hue', { format: 'text' }));
  const styles = (property) => page.locator('#art span').evaluateAll(
    (spans, name) => spans.map((span) => getComputedStyle(span)[name]), property);
  const runs = await styles('color');
  assert.equal(runs[0], 'rgb(255, 0, 0)');
  assert.ok(new Set(runs).size > 2, `a gradient of colours, not ${[...new Set(runs)]}`);
  assert.deepEqual([...new Set(await styles('backgroundColor'))], ['rgb(0, 0, 128)']);
  assert.equal(await page.locator('#art *').count(), await page.locator('#art > span').count());
  await page.locator('#option-color').fill('');
  await page.locator('#option-backgroundColor').fill('');
  // The plain art holds the same characters as the coloured one: wait for its spans to go.
  await page.waitForFunction(() => document.querySelectorAll('#art span').length === 0).catch(() => {});
  assert.equal(await page.locator('#art span').count(), 0);
  await artShows(page, punctavo.render('Hue', { format: 'text' }));
  assert.deepEqual(problems, []);
  await close();
});

test('copying gives the art as text and for a terminal', async () => {
  const { page, problems, close } = await openPage('#text=Copy&color=red');
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
  await page.locator('#copy').click();
  await page.waitForFunction(() => document.getElementById('message').textContent === 'Copied.');
  assert.equal(await clipboard(), punctavo.render('Copy', { format: 'text' }));
  await page.locator('#more summary').click();
  await page.locator('#copy-ansi').click();
  await page.waitForFunction(async () => (await navigator.clipboard.readText()).includes('\x1b['));
  assert.equal(await clipboard(), punctavo.render('Copy', { color: 'red', format: 'ansi' }));
  assert.deepEqual(problems, []);
  await close();
});

test('the panel mode draws the window\'s job', async () => {
  const { page, problems, close } = await openPage('#text=Panel');
  await page.locator('input[name="mode"][value="panel"]').check();
  await page.locator('#option-rows').fill('12');
  await artShows(page, punctavo.panel('Panel', { font: defaultFace, rows: 12 }));
  assert.equal(await page.locator('#option-pixels').isVisible(), false);
  await page.locator('#more summary').click();
  const offered = await page.locator('#download-format option').evaluateAll((choices) => choices.filter((choice) => !choice.hidden).map((choice) => choice.value));
  assert.deepEqual(offered, ['text']);
  assert.deepEqual(problems, []);
  await close();
});

// Saves the art in `format` from the open menu; the download.
async function downloadAs(page, format) {
  await page.locator('#download-format').selectOption(format);
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#download').click()]);
  return download;
}

test('the downloads hold the art in each format', async () => {
  const { page, problems, close } = await openPage('#text=File&size=20');
  const saved = {};
  const names = { text: 'punctavo.txt', html: 'punctavo.html', svg: 'punctavo.svg', png: 'punctavo.png', pbm: 'punctavo.pbm' };
  await page.locator('#more summary').click();
  for (const [format, name] of Object.entries(names)) {
    const download = await downloadAs(page, format);
    assert.equal(download.suggestedFilename(), name);
    const expected = punctavo.render('File', { size: 20, format });
    saved[format] = new Uint8Array(await readFile(await download.path()));
    assert.deepEqual(saved[format], typeof expected === 'string' ? new TextEncoder().encode(expected) : expected);
  }
  // Each file read back as a browser reads it, in a blank page:
  // the page's text is the art, the drawing parses, the image decodes.
  const reader = await page.context().newPage();
  const read = await reader.evaluate(async ({ html, svg, png }) => {
    const parser = new DOMParser();
    const htmlPage = parser.parseFromString(html, 'text/html');
    const drawing = parser.parseFromString(svg, 'image/svg+xml');
    const image = await createImageBitmap(new Blob([new Uint8Array(png)], { type: 'image/png' }));
    return {
      text: htmlPage.querySelector('pre').textContent,
      svgRoot: drawing.querySelector('parsererror') ? 'parsererror' : drawing.documentElement.localName,
      image: [image.width, image.height],
    };
  }, { html: new TextDecoder().decode(saved.html), svg: new TextDecoder().decode(saved.svg), png: [...saved.png] });
  assert.equal(read.text, punctavo.render('File', { size: 20, format: 'text' }));
  assert.equal(read.svgRoot, 'svg');
  const png = Buffer.from(saved.png);
  assert.deepEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  assert.deepEqual(read.image, [png.readUInt32BE(16), png.readUInt32BE(20)]);
  assert.ok(read.image[0] > 0 && read.image[1] > 0);
  assert.deepEqual(problems, []);
  await close();
});

// Waits for each card in view (or within the 200 pixels the page looks ahead) to be drawn.
const nearCardsDrawn = (page) => page.waitForFunction(() => {
  const near = [...document.querySelectorAll('.card')].filter((card) => {
    const { top, bottom } = card.getBoundingClientRect();
    return bottom > -200 && top < innerHeight + 200;
  });
  return near.length > 0 && near.every((card) => card.querySelector('.sample').textContent !== '');
});

test('once loaded, the page works offline', async () => {
  const { page, problems, close } = await openPage('#text=Away', { serviceWorkers: 'allow' });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  // The faces of the cards in view are kept once fetched through the service worker: the page opened again
  // with it in charge from the start, each card in view drawn before the line goes.
  await page.reload();
  await nearCardsDrawn(page);
  await page.context().setOffline(true);
  await page.reload();
  await artShows(page, punctavo.render('Away', { format: 'text' }));
  assert.deepEqual(problems, []);
  await close();
});

// Offline, the page opened again draws "Kept" in Hack chosen from the catalogue; the files never fetched
// (Hack's other styles) fail to load, as the browser reports, and nothing else goes wrong.
async function choosesHackOffline(page, problems) {
  await page.context().setOffline(true);
  await page.reload();
  await page.locator('#face-search').fill('hack');
  await page.locator('.card[data-name="Hack"] button').click();
  const engine = await load({ shippedFonts: false });
  engine.addFontFile('/usr/share/fonts/truetype/hack/Hack-Regular.ttf');
  await artShows(page, engine.render('Kept', { font: 'Hack', format: 'text' }));
  assert.deepEqual(problems.filter((problem) => problem !== 'Failed to load resource: net::ERR_FAILED'), []);
}

test('on a first visit, the faces fetched before the service worker takes charge are kept for use offline', async () => {
  // The service worker's install waits for files.txt, held back until a card has fetched its face.
  let release;
  const installing = new Promise((resolve) => { release = resolve; });
  const held = await serve(process.env.PUNCTAVO_SITE, {}, { held: (path) => (path === '/files.txt' ? installing : undefined) });
  held.server.unref();
  const { page, problems, close } = await openPage('#text=Kept', { serviceWorkers: 'allow', at: held.origin });
  await page.locator('.card[data-name="Hack"]').scrollIntoViewIfNeeded();
  await page.waitForFunction(() => document.querySelector('.card[data-name="Hack"] .sample').textContent !== '');
  release();
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  // Kept by the worker itself (offline the browser's own cache may still answer for a while).
  const kept = () => page.evaluate(async () => (await (await caches.open('punctavo-page')).match('/fonts/fonts-hack/Hack-Regular.ttf')) !== undefined);
  for (let tries = 0; !(await kept()); ++tries) {
    assert.ok(tries < 100, "the service worker keeps the card's face");
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  await choosesHackOffline(page, problems);
  await close();
  held.server.close();
});

test('the CJK face is fetched the first time the text needs it, once, and kept for use offline', async () => {
  const asked = requests.length;
  const fetches = () => requests.slice(asked).filter((path) => path.endsWith('.ttc')).length;
  const { page, problems, close } = await openPage('#text=Latin', { serviceWorkers: 'allow' });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await artShows(page, punctavo.render('Latin', { format: 'text' }));
  assert.equal(fetches(), 0);
  const withCjk = await load();
  withCjk.addFontFile(`${testFonts}/wqy/wqy-zenhei.ttc`);
  await page.locator('#text').fill('汉字');
  await artShows(page, withCjk.render('汉字', { format: 'text' }));
  await page.locator('#text').fill('汉字 点阵');
  await artShows(page, withCjk.render('汉字 点阵', { format: 'text' }));
  assert.equal(fetches(), 1);
  await page.context().setOffline(true);
  await page.reload();
  await artShows(page, withCjk.render('汉字 点阵', { format: 'text' }));
  assert.deepEqual(problems, []);
  await close();
});

// A link's CJK face is fetched for it whether or not its text needs the face.
for (const [name, text] of [['text that needs the face', '点阵'], ['Latin text', 'Hi']]) {
  test(`a share link naming the CJK face draws with it: ${name}`, async () => {
    const { page, problems, close } = await openPage(`#text=${encodeURIComponent(text)}&font=WenQuanYi+Zen+Hei`);
    const withCjk = await load();
    withCjk.addFontFile(`${testFonts}/wqy/wqy-zenhei.ttc`);
    await artShows(page, withCjk.render(text, { font: 'WenQuanYi Zen Hei', format: 'text' }));
    assert.equal(await page.locator('#option-font').inputValue(), 'WenQuanYi Zen Hei');
    assert.doesNotMatch(await page.locator('#message').textContent(), /WenQuanYi/);
    assert.deepEqual(problems, []);
    await close();
  });
}

test('the interface speaks Chinese to a Chinese browser and switches to English', async () => {
  const { page, problems, close } = await openPage('#text=Hi', { locale: 'zh-CN' });
  const download = () => page.locator('#download').textContent();
  assert.equal(await page.locator('#copy').textContent(), '复制');
  assert.equal(await page.locator('#option-align option').first().textContent(), '默认（左对齐）');
  assert.equal(await page.locator('#option-layout option[value="smushed"]').textContent(), '融合');
  assert.equal(await page.locator('#option-scan option').first().textContent(), '默认（逐行）');
  assert.equal(await download(), '下载');
  await page.locator('#language').press('Enter');
  assert.equal(await page.locator('#copy').textContent(), 'Copy');
  assert.equal(await download(), 'Download');
  assert.equal(await page.locator('#option-align option').first().textContent(), 'Default (Left)');
  assert.equal(await page.locator('html').getAttribute('lang'), 'en');
  assert.deepEqual(problems, []);
  await close();
});

test('web.sh --build prints the site\'s folder; web.sh alone serves it and prints the address', async () => {
  const script = process.env.PUNCTAVO_WEB_SCRIPT;
  const built = await promisify(execFile)('bash', [script, '--build', process.env.PUNCTAVO_TARBALL]);
  assert.equal(built.stdout.trim().split('\n').at(-1), process.env.PUNCTAVO_SITE);

  const port = await new Promise((resolve) => {
    const probe = createServer().listen(0, '127.0.0.1', () => {
      const free = probe.address().port;
      probe.close(() => resolve(free));
    });
  });
  const env = { ...process.env, PUNCTAVO_WEB_PORT: port };
  const serving = spawn('bash', [script, process.env.PUNCTAVO_TARBALL], { env });
  try {
    // The address comes once the site is built, the server a moment later.
    const printed = await new Promise((resolve, reject) => {
      let out = '';
      serving.stdout.on('data', (chunk) => {
        out += chunk;
        if (out.endsWith('\n')) resolve(out);
      });
      serving.on('exit', (status) => reject(new Error(`web.sh ended with status ${status}`)));
    });
    const address = `http://127.0.0.1:${port}/`;
    assert.equal(printed.trim().split('\n').at(-1), address);
    let page;
    for (let tries = 0; tries < 100 && !page?.ok; ++tries) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      page = await fetch(address).catch(() => undefined);
    }
    assert.match(await page.text(), /<title>Punctavo<\/title>/);
  } finally {
    serving.kill();
  }
});

const sameAsCliCases = [
  { name: 'a banner in the default face', text: 'Hello', options: {} },
  { name: 'a banner in the shipped face', text: 'Hello, world', options: { font: 'DejaVu Sans' } },
  {
    name: 'a banner in dropped faces, bold, braille, centred in a width',
    text: 'Ag Hello',
    fonts: ['dejavu/DejaVuSerif.ttf', 'dejavu/DejaVuSerif-Bold.ttf'],
    options: { font: 'DejaVu Serif', bold: true, pixels: 'braille', width: 40, align: 'center' },
  },
  {
    name: 'a banner of Chinese and Latin in a dropped CJK face',
    text: '点阵 Ab',
    fonts: ['wqy/wqy-zenhei.ttc'],
    options: { font: 'WenQuanYi Zen Hei', pixels: 'quadrant', size: 14 },
  },
  {
    name: 'the panel mode in the shipped face',
    panel: true,
    text: 'Ab',
    options: { font: 'DejaVu Sans', rows: 16, columns: 40, ink: '#', background: '.' },
  },
  {
    name: 'the panel mode in a dropped italic face',
    panel: true,
    text: 'Ag',
    fonts: ['dejavu/DejaVuSerif-Italic.ttf'],
    options: { font: 'DejaVu Serif', italic: true, size: 18 },
  },
];

for (const { name, text, panel = false, fonts = [], options } of sameAsCliCases) {
  test(`the page's art equals punctavo-cli's bytes: ${name}`, async () => {
    // The window's job ends each row with CR LF, as punctavo-cli's --crlf does.
    const args = [...(panel ? ['--panel', '--crlf'] : []), ...cliArguments(options), '--', text];
    const { stdout: expected } = await promisify(execFile)(process.env.PUNCTAVO_CLI, args);
    const { page, problems, close } = await openPage();
    if (panel) await page.locator('input[name="mode"][value="panel"]').check();
    for (const file of fonts) await dropFont(page, file);
    for (const [key, value] of Object.entries(options)) await setOption(page, key, value);
    await page.locator('#text').fill(text);
    await artShows(page, expected);
    assert.deepEqual(problems, []);
    await close();
  });
}

test('every option is labelled in words of the interface\'s language, its help never repeating its label', async () => {
  const { page, problems, close } = await openPage('', { locale: 'zh-CN' });
  const shown = punctavo.options.filter((option) => option.key !== 'format' && drawnBy(option));
  const words = (option) => page.locator(`#option-${option.key}`).evaluate((input) => [
    document.querySelector(`label[for="${input.id}"]`).textContent,
    document.getElementById(`${input.id}-help`).textContent,
  ]);
  const inChinese = new Map();
  for (const option of shown) inChinese.set(option.key, await words(option));
  const untranslated = shown.filter((option) => !/\p{Script=Han}/u.test(inChinese.get(option.key)[0])).map((option) => option.name);
  assert.deepEqual(untranslated, [], 'options labelled without Chinese');
  await page.locator('#language').click();
  for (const option of shown) {
    const [label, help] = await words(option);
    assert.ok(!/\p{Script=Han}/u.test(label) && label !== option.name, `${option.name} is labelled “${label}”`);
    assert.ok(!help.toLowerCase().startsWith(label.toLowerCase()), `${option.name}'s help repeats its label: ${help}`);
    assert.equal(help === '', inChinese.get(option.key)[1] === '', `${option.name} has help in one language only`);
  }
  assert.deepEqual(problems, []);
  await close();
});


// Settings the page writes into its links, read back together: none is skipped, none changed.
const linkCases = [
  { name: 'a gradient with the colours it runs between', hash: 'color=red:blue&gradient=vertical', kept: { color: 'red:blue', gradient: 'vertical' } },
  { name: 'a colour with a file\'s scale', hash: 'color=red&scale=4', kept: { color: 'red', scale: '4' } },
  { name: 'line ends and terminal colours, for files', hash: 'crlf=1&colorDepth=256', kept: { crlf: true, colorDepth: '256' } },
  { name: 'a flag written as yes', hash: 'bold=yes', kept: { bold: true } },
];
for (const { name, hash, kept } of linkCases) {
  test(`a share link's settings are checked together: ${name}`, async () => {
    const { page, problems, close } = await openPage(`#text=Hi&${hash}`);
    await page.waitForFunction(() => document.getElementById('art').textContent !== '');
    assert.equal(await page.locator('#message').textContent(), '');
    for (const [key, value] of Object.entries(kept)) {
      const control = page.locator(`#option-${key}`);
      assert.equal(value === true ? await control.isChecked() : await control.inputValue(), value, key);
    }
    for (const key of Object.keys(kept)) assert.match(page.url(), new RegExp(`[&#]${key}=`), key);
    assert.deepEqual(problems, []);
    await close();
  });
}

test('what the page hides is not shown, whatever its style gives it', async () => {
  const { page, problems, close } = await openPage('#text=Hi');
  const hiddenShown = () => page.evaluate(() => [...document.querySelectorAll('[hidden]')]
    .filter((element) => getComputedStyle(element).display !== 'none').map((element) => element.id || element.outerHTML));
  await page.locator('.card').first().waitFor();
  assert.deepEqual(await hiddenShown(), [], 'an outline face');
  await page.locator('#option-font').fill('slant');
  await page.locator('#figlet-note').waitFor();
  assert.deepEqual(await hiddenShown(), [], 'a FIGlet font');
  assert.deepEqual(problems, []);
  await close();
});

test('a share link\'s flag that is neither yes nor no says what it takes', async () => {
  const { page, problems, close } = await openPage('#text=Hi&bold=maybe');
  await page.waitForFunction(() => document.getElementById('message').textContent !== '');
  assert.equal(await page.locator('#message').textContent(), 'Skipped the link’s bold: Bold takes yes or no, not “maybe”.');
  assert.equal(await page.locator('#option-bold').isChecked(), false);
  assert.deepEqual(problems, []);
  await close();
});

test('a link opened in the tab is followed: its text and settings replace the page\'s', async () => {
  const { page, problems, close } = await openPage('#text=First');
  await artShows(page, punctavo.render('First', { font: defaultFace, format: 'text' }));
  await page.evaluate(() => {
    location.hash = '#text=Shared&pixels=quadrant';
  });
  await artShows(page, punctavo.render('Shared', { font: defaultFace, pixels: 'quadrant', format: 'text' }));
  assert.equal(await page.locator('#text').inputValue(), 'Shared');
  await page.locator('#text').press('End');
  await page.locator('#text').pressSequentially('!');
  await artShows(page, punctavo.render('Shared!', { font: defaultFace, pixels: 'quadrant', format: 'text' }));
  assert.match(page.url(), /text=Shared%21&.*pixels=quadrant/);
  assert.deepEqual(problems, []);
  await close();
});

// What "Download .txt" saves: the characters on screen, whatever the mode and the colours.
const savedAsShownCases = [
  { name: 'the panel mode', hash: '#text=Panel&mode=panel&rows=12', expected: () => punctavo.panel('Panel', { font: defaultFace, rows: 12 }) },
  { name: 'a coloured banner', hash: '#text=Hue&color=red:blue', expected: () => punctavo.render('Hue', { font: defaultFace, format: 'text' }) },
];
for (const { name, hash, expected } of savedAsShownCases) {
  test(`the text download holds the art on screen: ${name}`, async () => {
    const { page, problems, close } = await openPage(hash);
    await artShows(page, expected());
    await page.locator('#more summary').click();
    const download = await downloadAs(page, 'text');
    assert.equal(await readFile(await download.path(), 'utf8'), expected());
    assert.equal(await page.locator('#message').textContent(), '');
    assert.deepEqual(problems, []);
    await close();
  });
}

test('the default face stays the default once the CJK face has come', async () => {
  const { page, problems, close } = await openPage('#text=Hi');
  await artShows(page, punctavo.render('Hi', { font: defaultFace, format: 'text' }));
  await page.locator('#text').fill('Hi点');
  await artShows(page, (await loadWithCjk()).render('Hi点', { font: defaultFace, format: 'text' }));
  await page.locator('#text').fill('Hi');
  await artShows(page, punctavo.render('Hi', { font: defaultFace, format: 'text' }));
  assert.deepEqual(problems, []);
  await close();
});

test('a big paste is drawn up to a bound, says how much, and is kept whole', async () => {
  const line = 'The quick brown fox jumps over the lazy dog, again and again.';
  const pasted = Array.from({ length: 1700 }, (_, i) => `${i} ${line}`).join('\n');
  const { page, problems, close } = await openPage();
  await page.locator('#text').fill(pasted);
  const drawnText = pasted.slice(0, pasted.lastIndexOf('\n', 2000));
  await artShows(page, punctavo.render(drawnText, { font: defaultFace, format: 'text' }));
  const total = Array.from(pasted).length.toLocaleString('en');
  const drawn = Array.from(drawnText).length.toLocaleString('en');
  assert.equal(await page.locator('#message').textContent(),
    `Drew the first ${drawn} of the text’s ${total} characters; the whole text is kept in the box.`);
  assert.equal(await page.locator('#text').inputValue(), pasted);
  assert.deepEqual(problems, []);
  await close();
});

test('a link naming the CJK face in Chinese draws with it, and the font help names the true default', async () => {
  const { page, problems, close } = await openPage(`#text=${encodeURIComponent('点阵')}&font=${encodeURIComponent('文泉驿正黑')}`);
  await artShows(page, (await loadWithCjk()).render('点阵', { font: 'WenQuanYi Zen Hei', format: 'text' }));
  assert.equal(await page.locator('#option-font').inputValue(), 'WenQuanYi Zen Hei');
  assert.equal(await page.locator('#message').textContent(), '');
  assert.match(await page.locator('#option-font-help').textContent(), new RegExp(`\\(default: ${defaultFace}\\)`));
  assert.deepEqual(problems, []);
  await close();
});

test('"Copied." goes at the next edit', async () => {
  const { page, problems, close } = await openPage('#text=Copy');
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.locator('#copy').click();
  await page.waitForFunction(() => document.getElementById('message').textContent === 'Copied.');
  await page.locator('#text').pressSequentially('!');
  await page.waitForFunction(() => document.getElementById('message').textContent === '').catch(() => {});
  assert.equal(await page.locator('#message').textContent(), '');
  assert.equal(await page.locator('#message').isVisible(), false);
  assert.deepEqual(problems, []);
  await close();
});

test('characters the face lacks are named', async () => {
  const { page, problems, close } = await openPage(`#text=${encodeURIComponent('a😀b👩‍💻')}`);
  await page.waitForFunction(() => document.getElementById('message').textContent !== '');
  assert.equal(await page.locator('#message').textContent(),
    `${defaultFace} has no 👩 💻: drawn as empty boxes. Choose a face that has them.`);
  await page.locator('#text').fill('ab');
  await page.waitForFunction(() => document.getElementById('message').textContent === '').catch(() => {});
  assert.equal(await page.locator('#message').textContent(), '');
  assert.deepEqual(problems, []);
  await close();
});

// Texts the page draws first with the default face's first characters (a part of its file the build makes),
// the whole file held back meanwhile, and texts that wait for the whole file: each drawn as punctavo-cli draws it
// (a panel, and a text with characters no face of the page has: as the package draws it with the whole file alone).
const firstFaceCases = [
  { name: 'Latin letters, figures and signs', text: 'Hey! 09 #&', inPart: true, options: { width: 0 } },
  { name: 'Latin-1 letters and signs, in braille', text: 'Grüße «Ça» ½ ©', inPart: true, options: { pixels: 'braille', size: 20, width: 0 } },
  { name: 'kerned pairs, small, in a width', text: 'AVATAR To Ty Wa\nfi ffl', inPart: true, options: { size: 9, width: 30 } },
  { name: 'the panel mode', text: 'Abé', inPart: true, panel: true, options: { rows: 16, columns: 40, ink: '#', background: '.' } },
  { name: 'letters beyond Latin-1', text: 'Ωm “q” €Ł', inPart: false, options: { width: 0 } },
  { name: 'characters no face of the page has', text: 'a😀b👩‍💻', inPart: false, lacking: '👩 💻' },
];
for (const { name, text, inPart, panel = false, options = {}, lacking } of firstFaceCases) {
  test(`the default face's first characters draw as its whole file does: ${name}`, async () => {
    const [, , , , , wholeFile] = (await readFile(`${process.env.PUNCTAVO_SITE}/faces.tsv`, 'utf8')).split('\n')[0].split('\t');
    let expected;
    if (panel || lacking) {
      const alone = await load({ shippedFonts: false });
      alone.addFontFile(`${process.env.PUNCTAVO_SITE}/${wholeFile}`);
      expected = panel ? alone.panel(text, { font: defaultFace, ...options }) : alone.render(text, { font: defaultFace, format: 'text' });
    } else {
      ({ stdout: expected } = await promisify(execFile)(process.env.PUNCTAVO_CLI, [...cliArguments(options), '--', text]));
    }
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    const hold = (context) => context.route(`${origin}/${wholeFile}`, async (route) => {
      await held;
      await route.continue();
    });
    const { page, problems, close } = await openPage('', { prepare: hold });
    if (panel) await page.locator('input[name="mode"][value="panel"]').check();
    for (const [key, value] of Object.entries(options)) await setOption(page, key, value);
    await page.locator('#text').fill(text);
    if (inPart) await artShows(page, expected);
    const whole = page.waitForResponse(`${origin}/${wholeFile}`);
    release();
    await whole;
    await page.locator('#text').fill('');
    await page.locator('#text').fill(text);
    await artShows(page, expected);
    if (lacking) {
      await page.waitForFunction(() => document.getElementById('message').textContent !== '');
      assert.equal(await page.locator('#message').textContent(), `${defaultFace} has no ${lacking}: drawn as empty boxes. Choose a face that has them.`);
    }
    assert.deepEqual(problems, []);
    await close();
  });
}

test('the art shows in a part of its display face, the whole file fetched only for characters beyond it', async () => {
  const asked = requests.length;
  const displayAsked = () => requests.slice(asked).filter((path) => /DejaVuSansMono\.(art\.)?ttf$/.test(path) && !path.startsWith('/fonts/'));
  const { page, problems, close } = await openPage('#text=Hi');
  await artShows(page, punctavo.render('Hi', { format: 'text' }));
  await page.evaluate(() => document.fonts.ready);
  assert.deepEqual(displayAsked(), ['/DejaVuSansMono.art.ttf']);
  await page.locator('input[name="mode"][value="panel"]').check();
  await page.locator('#option-ink').fill('Ω');
  await page.waitForFunction(() => document.getElementById('art').textContent.includes('Ω'));
  await page.evaluate(() => document.fonts.ready);
  assert.deepEqual(displayAsked(), ['/DejaVuSansMono.art.ttf', '/punctavo/fonts/DejaVuSansMono.ttf']);
  assert.deepEqual(problems, []);
  await close();
});

// The site's catalogue: [{ group, family, pixelSize, file }] from the faces.tsv the build wrote.
async function shippedFaces() {
  const lines = (await readFile(`${process.env.PUNCTAVO_SITE}/faces.tsv`, 'utf8')).split('\n').filter(Boolean);
  const faces = lines.map((line) => {
    const [group, family, pixelSize, , , file] = line.split('\t');
    return { group, family, pixelSize: pixelSize === '-' ? undefined : Number(pixelSize), file: `${process.env.PUNCTAVO_SITE}/${file}` };
  });
  // A family's first face has its card; the others are its styles.
  return faces.filter((face, i) => faces.findIndex((other) => other.family === face.family) === i);
}

test('every shipped face\'s card draws the visitor\'s text in that face, and names its licence', async () => {
  const faces = await shippedFaces();
  assert.ok(faces.length >= 30, `${faces.length} faces`);
  const { page, problems, close } = await openPage('#text=Dots');
  for (const { family, pixelSize, file } of faces) {
    const card = page.locator(`.card[data-name="${family}"]`);
    await card.scrollIntoViewIfNeeded();
    await page.waitForFunction((name) => document.querySelector(`.card[data-name="${name}"] .sample`).textContent !== '', family);
    const engine = await load({ shippedFonts: false });
    engine.addFontFile(file);
    const size = pixelSize === undefined ? { size: 12 } : { pixelSize };
    assert.equal(await card.locator('.sample').textContent(), engine.render('Dots', { ...size, font: family, pixels: 'quadrant', format: 'text' }), family);
    const licence = await card.locator('.licence a').getAttribute('href');
    assert.equal((await fetch(new URL(licence, origin))).status, 200, `${family}'s copyright file`);
  }
  assert.deepEqual(problems, []);
  await close();
});

test('the catalogue by keyboard alone: from the face field to the search, Tab to a card, Enter chooses it and marks it', async () => {
  const { page, problems, close } = await openPage('#text=Keys');
  await page.locator('.browse-faces').focus();
  await page.keyboard.press('Enter');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'face-search');
  await page.keyboard.type('hack');
  assert.deepEqual(await page.locator('.card:not([hidden]) .name').allTextContents(), ['Hack']);
  for (let tabs = 0; tabs < 5 && !(await page.evaluate(() => document.activeElement.closest('.card') !== null)); ++tabs) await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  assert.equal(await page.locator('#option-font').inputValue(), 'Hack');
  const engine = await load({ shippedFonts: false });
  engine.addFontFile('/usr/share/fonts/truetype/hack/Hack-Regular.ttf');
  await artShows(page, engine.render('Keys', { font: 'Hack', format: 'text' }));
  assert.deepEqual(await page.locator('.card.chosen .name').allTextContents(), ['Hack']);
  assert.equal(await page.locator('.card.chosen button').getAttribute('aria-pressed'), 'true');
  assert.deepEqual(problems, []);
  await close();
});

// Faces chosen from the catalogue, a pixel face at its own size among them, drawn as punctavo-cli draws the same file.
const catalogueCliCases = [
  { family: 'Terminus', text: 'Crisp 16', cli: ['--pixel-size', '16'] },
  { family: 'Hack', text: 'Mono 0O', cli: [] },
  { family: 'EB Garamond', text: 'Serif Ag', cli: ['--pixels', 'quadrant'], options: { pixels: 'quadrant' } },
];
for (const { family, text, cli, options = {} } of catalogueCliCases) {
  test(`a face chosen from the catalogue draws punctavo-cli's bytes: ${family}`, async () => {
    const { file } = (await shippedFaces()).find((face) => face.family === family);
    const { stdout: expected } = await promisify(execFile)(process.env.PUNCTAVO_CLI, ['--font', file, ...cli, '--', text]);
    const { page, problems, close } = await openPage(`#text=${encodeURIComponent(text)}`);
    for (const [key, value] of Object.entries(options)) await setOption(page, key, value);
    await page.locator('#face-search').fill(family);
    await page.locator(`.card[data-name="${family}"] button`).click();
    await artShows(page, expected);
    assert.deepEqual(problems, []);
    await close();
  });
}

// The art's box stays inside the window while the text box has the focus and while each group's first control has it.
const viewports = [{ width: 1280, height: 800 }, { width: 360, height: 740 }];
for (const viewport of viewports) {
  test(`the art stays in view while editing at ${viewport.width} × ${viewport.height}`, async () => {
    const { page, problems, close } = await openPage('#text=In+view');
    await page.setViewportSize(viewport);
    const groups = await page.locator('#options fieldset:not([hidden])').evaluateAll((sets) => sets.map((set) => set.dataset.group));
    const targets = [['the text box', '#text'], ...groups.map((group) => [group, `fieldset[data-group="${group}"] .field:not([hidden]) :is(input, select)`])];
    for (const [name, selector] of targets) {
      await page.locator(selector).first().focus();
      const box = await page.locator('.art-box').boundingBox();
      const control = await page.locator(selector).first().boundingBox();
      assert.ok(box.y >= 0 && box.y + box.height <= viewport.height && box.x >= 0 && box.x + box.width <= viewport.width,
        `the art at ${JSON.stringify(box)} with ${name} focused`);
      const covered = viewport.width < 900 && control.y < box.y + box.height;
      assert.ok(!covered, `${name} hidden behind the art at ${JSON.stringify(control)}`);
    }
    // The menu of downloads opens inside the window, and Escape closes it.
    await page.locator('#more summary').click();
    const menu = await page.locator('#more .menu').boundingBox();
    assert.ok(menu.x >= 0 && menu.x + menu.width <= viewport.width && menu.y + menu.height <= viewport.height,
      `the menu at ${JSON.stringify(menu)}`);
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('#more .menu').isVisible(), false);
    assert.deepEqual(problems, []);
    await close();
  });
}

test('on a phone the art fits the width, and shows at full size when asked', async () => {
  const { page, problems, close } = await openPage('#text=Punctavo+wide');
  await page.setViewportSize({ width: 360, height: 740 });
  await page.locator('#text').press('End');
  await page.locator('#text').pressSequentially('!');
  await page.waitForFunction(() => document.getElementById('art').textContent.length > 0);
  const overflow = () => page.locator('#art').evaluate((art) => art.scrollWidth - art.clientWidth);
  assert.ok(await overflow() <= 0, `fitted, the art overflows by ${await overflow()} pixels`);
  await page.locator('#full-size').click();
  assert.equal(await page.locator('#full-size').getAttribute('aria-pressed'), 'true');
  assert.ok(await overflow() > 0, 'at full size, the art scrolls');
  assert.deepEqual(problems, []);
  await close();
});

// Rows and columns of full blocks, screenshot at zooms where a cell's edges fall between device pixels.
for (const scale of [1, 1.25, 1.5]) {
  test(`full blocks in the art leave no seam between them at a zoom of ${scale}`, async () => {
    const context = await browser.newContext({ serviceWorkers: 'block', deviceScaleFactor: scale, viewport: { width: 1280, height: 800 } });
    const page = await context.newPage();
    await page.goto(`${origin}/index.html#text=%E2%96%88%E2%96%88&pixels=full&ink=%E2%96%88`);
    await page.waitForFunction(() => document.getElementById('art').textContent.includes('████'));
    await page.evaluate(() => document.fonts.ready);
    // The page's rectangle of three rows' longest common run of blocks, less a pixel at each edge.
    const region = await page.evaluate(() => {
      const art = document.getElementById('art');
      const node = art.firstChild;
      const rows = node.textContent.split('\n');
      const middle = Math.floor(rows.length / 2);
      const start = rows[middle].indexOf('█');
      let end = start;
      while ([-1, 0, 1].every((d) => rows[middle + d][end] === '█')) ++end;
      const rect = (row, from, to) => {
        const offset = rows.slice(0, row).reduce((sum, text) => sum + text.length + 1, 0);
        const range = document.createRange();
        range.setStart(node, offset + from);
        range.setEnd(node, offset + to);
        return range.getBoundingClientRect();
      };
      const [top, bottom] = [rect(middle - 1, start, end), rect(middle + 1, start, end)];
      return { x: top.left + 1, y: top.top + top.height / 2, width: top.width - 2, height: bottom.top + bottom.height / 2 - (top.top + top.height / 2) };
    });
    const shot = await page.screenshot({ clip: region });
    const blank = await context.newPage();
    const [darkest, lightest] = await blank.evaluate(async (bytes) => {
      const image = await createImageBitmap(new Blob([new Uint8Array(bytes)], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(image.width, image.height).getContext('2d');
      canvas.drawImage(image, 0, 0);
      const { data } = canvas.getImageData(0, 0, image.width, image.height);
      let [low, high] = [255, 0];
      for (let i = 0; i < data.length; i += 4) [low, high] = [Math.min(low, data[i]), Math.max(high, data[i])];
      return [low, high];
    }, [...shot]);
    assert.ok(lightest - darkest <= 8, `a seam: pixels from ${darkest} to ${lightest} within the ink`);
    await context.close();
  });
}

test('choosing a shipped family offers its styles, drawn as punctavo-cli draws them', async () => {
  const { page, problems, close } = await openPage('#text=Styles');
  await page.locator('#face-search').fill('DejaVu Sans Mono');
  await page.locator('.card[data-name="DejaVu Sans Mono"] button').click();
  await page.waitForFunction(() => document.querySelectorAll('#face-style option').length === 3);
  assert.deepEqual(await page.locator('#face-style option').allTextContents(), ['Book', 'Bold', 'Oblique']);
  await page.locator('#face-style').selectOption({ label: 'Bold' });
  assert.equal(await page.locator('#option-font').inputValue(), 'DejaVu Sans Mono Bold');
  const { stdout: expected } = await promisify(execFile)(process.env.PUNCTAVO_CLI, ['--font', 'DejaVu Sans Mono Bold', '--', 'Styles']);
  await artShows(page, expected);
  assert.deepEqual(problems, []);
  await close();
});

test('a catalogue face is fetched only once its card is shown, and kept for use offline', async () => {
  const asked = requests.length;
  // The service worker fetches the default face again, to keep it.
  const fontsAsked = () => [...new Set(requests.slice(asked).filter((path) => path.startsWith('/fonts/')))];
  const { page, problems, close } = await openPage('#text=Kept', { serviceWorkers: 'allow' });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await artShows(page, punctavo.render('Kept', { font: defaultFace, format: 'text' }));
  // So far the default face (its first characters and its whole file) and the faces of the cards in view (or within the 200 pixels the page looks ahead).
  const near = await page.locator('.card').evaluateAll((cards) => cards.filter((card) => {
    const { top, bottom } = card.getBoundingClientRect();
    return bottom > -200 && top < innerHeight + 200;
  }).map((card) => card.dataset.name));
  const faces = await shippedFaces();
  const familyOf = new Map(faces.map(({ family, file }) => [file.slice(process.env.PUNCTAVO_SITE.length), family]));
  familyOf.set(`/${await page.locator('meta[name="first-face"]').getAttribute('content')}`, faces[0].family);  // its first characters
  const farFetched = fontsAsked().map((path) => familyOf.get(path)).filter((family) => family !== faces[0].family && !near.includes(family));
  assert.deepEqual(farFetched, [], 'faces fetched for cards out of view');
  assert.ok(!near.includes('Hack'));
  await page.locator('.card[data-name="Hack"]').scrollIntoViewIfNeeded();
  await page.waitForFunction(() => document.querySelector('.card[data-name="Hack"] .sample').textContent !== '');
  assert.ok(fontsAsked().includes('/fonts/fonts-hack/Hack-Regular.ttf'));
  await choosesHackOffline(page, problems);
  await close();
});

// Files for displays, with the settings each shows and takes, saved as punctavo-cli writes them.
const displayFileCases = [
  { name: 'a C header in OLED pages', format: 'c', file: 'punctavo.h', shown: ['scan', 'bitOrder', 'name'], settings: { scan: 'pages', name: 'oled' } },
  { name: 'a C header of LED columns, top bit last', format: 'c', file: 'punctavo.h', shown: ['scan', 'bitOrder', 'name'], settings: { scan: 'columns', bitOrder: 'lsb' } },
  { name: 'an X bitmap', format: 'xbm', file: 'punctavo.xbm', shown: ['name'], settings: { name: 'logo' } },
  { name: 'JSON bytes', format: 'json', file: 'punctavo.json', shown: ['scan', 'bitOrder'], settings: { scan: 'rows', bitOrder: 'msb' } },
  { name: 'JSON strings', format: 'json', file: 'punctavo.json', shown: ['scan', 'bitOrder'], settings: {} },
  { name: 'a bitmap image', format: 'pbm', file: 'punctavo.pbm', shown: [], settings: {} },
];
const displaySettings = ['scan', 'bitOrder', 'name'];
for (const { name, format, file, shown, settings } of displayFileCases) {
  test(`a download for a display holds punctavo-cli's bytes: ${name}`, async () => {
    const { stdout: expected } = await promisify(execFile)(process.env.PUNCTAVO_CLI,
      ['--format', format, ...cliArguments(settings), '--', 'Hi'], { encoding: 'buffer' });
    const { page, problems, close } = await openPage('#text=Hi');
    await page.locator('#more summary').click();
    await page.locator('#download-format').selectOption(format);
    const visible = [];
    for (const key of displaySettings) if (await page.locator(`#option-${key}`).isVisible()) visible.push(key);
    assert.deepEqual(visible, shown);
    for (const [key, value] of Object.entries(settings)) await setOption(page, key, value);
    const download = await downloadAs(page, format);
    assert.equal(download.suggestedFilename(), file);
    assert.deepEqual(await readFile(await download.path()), expected);
    assert.deepEqual(problems, []);
    await close();
  });
}

test('the display settings are kept in a share link and hidden for a file that takes none', async () => {
  const { page, problems, close } = await openPage('#text=Hi&scan=columns&name=led');
  await page.waitForFunction(() => document.getElementById('art').textContent !== '');
  assert.equal(await page.locator('#message').textContent(), '');
  await page.locator('#more summary').click();
  await page.locator('#download-format').selectOption('c');
  assert.equal(await page.locator('#option-scan').inputValue(), 'columns');
  assert.equal(await page.locator('#option-name').inputValue(), 'led');
  await page.locator('#download-format').selectOption('png');
  for (const key of displaySettings) assert.equal(await page.locator(`#option-${key}`).isVisible(), false, key);
  const { stdout: expected } = await promisify(execFile)(process.env.PUNCTAVO_CLI, ['--format', 'png', '--', 'Hi'], { encoding: 'buffer' });
  assert.deepEqual(await readFile(await (await downloadAs(page, 'png')).path()), expected);
  assert.deepEqual(problems, []);
  await close();
});

// The comment picker beside Copy: the copy is the art in the comment, as punctavo-cli writes it; with a colour
// set, the picker says the copy is without it.
const commentCases = [
  { name: 'C', comment: 'c', hash: '' },
  { name: 'hash lines', comment: 'hash', hash: '' },
  { name: 'a framed box, in braille', comment: 'framed', hash: '&pixels=braille', cli: ['--pixels', 'braille'] },
  { name: 'C, with a colour set', comment: 'c', hash: '&color=red', coloured: true },
];
for (const { name, comment, hash, cli = [], coloured = false } of commentCases) {
  test(`copying in a source-code comment gives punctavo-cli's text: ${name}`, async () => {
    const { stdout: expected } = await promisify(execFile)(process.env.PUNCTAVO_CLI, ['--comment', comment, ...cli, '--', 'Hi']);
    const { page, problems, close } = await openPage(`#text=Hi${hash}`);
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    const picker = page.locator('#copy-settings #option-comment');
    assert.equal(await picker.locator('option').first().textContent(), 'Default');
    await picker.selectOption(comment);
    await page.locator('#comment-note').waitFor({ state: coloured ? 'visible' : 'hidden' });
    await page.locator('#copy').click();
    await page.waitForFunction(() => document.getElementById('message').textContent === 'Copied.');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), expected);
    assert.match(page.url(), new RegExp(`comment=${comment}`));
    assert.deepEqual(problems, []);
    await close();
  });
}

// The FIGlet fonts the package ships, as its engine in Node lists them.
const outlineOnly = ['size', 'bold', 'italic', 'underline', 'strikeout', 'angle', 'spacing', 'pixels', 'ink', 'background'];
const figletOnly = ['layout', 'verticalLayout'];
const visibleOf = async (page, keys) => {
  const visible = [];
  for (const key of keys) if (await page.locator(`#option-${key}`).isVisible()) visible.push(key);
  return visible;
};

// Whose each shipped FIGlet or TOIlet font is, by its file's kind: its Debian package and that package's licence.
const figletOrigins = { flf: 'BSD-3-clause · figlet', tlf: 'WTFPL · toilet-fonts' };

test('every shipped FIGlet font\'s card names its package\'s licence and links to its copyright file', async () => {
  const { page, problems, close } = await openPage('#text=Hi');
  await page.locator('.card').first().waitFor();
  for (const file of figletFiles) {
    const [name, kind] = file.split('.');
    const licence = page.locator(`.card[data-name="${name}"] .licence`);
    assert.equal(await licence.textContent(), `${figletOrigins[kind]} · licence`, name);
    const copyright = await (await fetch(new URL(await licence.locator('a').getAttribute('href'), origin))).text();
    const packageName = figletOrigins[kind].split(' · ')[1];
    assert.equal(copyright, await readFile(new URL(`figlet/copyright.${packageName}`, packageFolder), 'utf8'), name);
  }
  assert.deepEqual(problems, []);
  await close();
});

test('every shipped FIGlet font\'s card draws the visitor\'s text in that font', async () => {
  const fonts = punctavo.figletFonts();
  assert.ok(fonts.includes('slant') && fonts.length >= 30, `${fonts.length} FIGlet fonts`);
  const { page, problems, close } = await openPage('#text=Hi');
  assert.deepEqual(await page.locator('.face-group:has(.card) h3').evaluateAll((titles) => titles.map((title) => title.textContent))
    .then((titles) => titles.filter((title) => title.startsWith('FIGlet'))), ['FIGlet and TOIlet fonts: letters made of characters']);
  for (const font of fonts) {
    const card = page.locator(`.card[data-name="${font}"]`);
    await card.scrollIntoViewIfNeeded();
    await page.waitForFunction((name) => document.querySelector(`.card[data-name="${name}"] .sample`).textContent !== '', font);
    assert.equal(await card.locator('.sample').textContent(), punctavo.render('Hi', { font, format: 'text' }), font);
  }
  assert.deepEqual(problems, []);
  await close();
});

test('a FIGlet font chosen from the catalogue shows its layouts instead of the outline faces\' settings', async () => {
  const { page, problems, close } = await openPage('#text=Hi');
  await page.locator('#option-size').fill('20');
  await page.locator('#option-bold').check();
  assert.deepEqual(await visibleOf(page, figletOnly), []);
  await page.locator('#face-search').fill('slant');
  await page.locator('.card[data-name="slant"] button').click();
  await page.locator('#figlet-note').waitFor();
  assert.deepEqual(await visibleOf(page, outlineOnly), []);
  assert.deepEqual(await visibleOf(page, figletOnly), figletOnly);
  assert.equal(await page.locator('#size-unit-size').isVisible(), false);
  await page.locator('#option-layout').selectOption('fitted');
  const { stdout: expected } = await promisify(execFile)(process.env.PUNCTAVO_CLI, ['--font', 'slant', '--layout', 'fitted', '--', 'Hi']);
  await artShows(page, expected);
  assert.match(page.url(), /font=slant&layout=fitted$/);
  assert.equal(await page.locator('.card.chosen .name').textContent(), 'slant');

  await page.locator('#face-search').fill('dejavu sans mono');
  await page.locator('.card[data-name="DejaVu Sans Mono"] button').click();
  await artShows(page, punctavo.render('Hi', { font: 'DejaVu Sans Mono', format: 'text' }));
  assert.deepEqual(await visibleOf(page, figletOnly), []);
  assert.ok((await visibleOf(page, outlineOnly)).includes('size'));
  assert.equal(await page.locator('#figlet-note').isVisible(), false);
  assert.doesNotMatch(page.url(), /layout/);
  assert.deepEqual(problems, []);
  await close();
});

// Share links with a FIGlet font: read back whole and drawn as punctavo-cli draws them, an outline face's
// setting reported and skipped with the text kept.
const figletLinkCases = [
  { name: 'a layout and a vertical layout', hash: 'text=Hi%0Ayo&mode=render&font=slant&layout=smushed&verticalLayout=fitted', text: 'Hi\nyo', cli: ['--font', 'slant', '--layout', 'smushed', '--vertical-layout', 'fitted'], kept: { font: 'slant', layout: 'smushed', verticalLayout: 'fitted' } },
  { name: 'a TOIlet font, full width', hash: 'text=Hi&mode=render&font=future&layout=full', text: 'Hi', cli: ['--font', 'future', '--layout', 'full'], kept: { font: 'future', layout: 'full' } },
  { name: 'an outline face\'s size, skipped', hash: 'text=Hi&font=slant&size=20', text: 'Hi', cli: ['--font', 'slant'], kept: { font: 'slant', size: '' }, skipped: /size/ },
  { name: 'a layout with an outline face, skipped', hash: 'text=Hi&font=DejaVu+Sans+Mono&layout=fitted', text: 'Hi', cli: ['--font', 'DejaVu Sans Mono'], kept: { layout: '' }, skipped: /layout/ },
];
for (const { name, hash, text, cli, kept, skipped } of figletLinkCases) {
  test(`a share link with FIGlet settings: ${name}`, async () => {
    const { stdout: expected } = await promisify(execFile)(process.env.PUNCTAVO_CLI, [...cli, '--', text]);
    const { page, problems, close } = await openPage(`#${hash}`);
    await artShows(page, expected);
    const message = await page.locator('#message').textContent();
    if (skipped) assert.match(message, skipped);
    else assert.equal(message, '');
    for (const [key, value] of Object.entries(kept)) assert.equal(await page.locator(`#option-${key}`).inputValue(), value, key);
    assert.equal(await page.locator('#text').inputValue(), text);
    if (!skipped) assert.equal(page.url().split('#')[1], hash);
    assert.deepEqual(problems, []);
    await close();
  });
}

test('a FIGlet font is fetched once its card is shown or it is chosen, and one at the start, to tell its kind of settings', async () => {
  const asked = requests.length;
  const figletsAsked = () => [...new Set(requests.slice(asked).filter((path) => path.startsWith('/punctavo/figlet/') && path !== '/punctavo/figlet/fonts.js'))];
  const { page, problems, close } = await openPage('#text=Hi');
  await artShows(page, punctavo.render('Hi', { font: defaultFace, format: 'text' }));
  await page.locator('.card').first().waitFor();
  // The page's first: a small one.
  assert.deepEqual(figletsAsked().map((path) => path.replace(/^.*\/|\.[ft]lf$/g, '')), ['mini']);
  await page.locator('.card[data-name="slant"]').scrollIntoViewIfNeeded();
  await page.waitForFunction(() => document.querySelector('.card[data-name="slant"] .sample').textContent !== '');
  assert.ok(figletsAsked().includes('/punctavo/figlet/slant.flf'), figletsAsked().join(' '));
  assert.deepEqual(problems, []);
  await close();
});
