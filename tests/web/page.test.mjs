// The generator page in headless Chromium, its art compared with the npm package's in Node.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { chromium } from 'playwright-core';
import { load } from 'punctavo';
import { serve } from './server.mjs';

let browser;
let server;
let origin;
let punctavo;

before(async () => {
  ({ server, origin } = await serve(process.env.PUNCTAVO_SITE));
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

// Opens the page in a fresh browser context, English unless told; `problems` collects console errors and uncaught exceptions.
async function openPage(hash = '', { serviceWorkers = 'block', locale = 'en-US' } = {}) {
  const context = await browser.newContext({ locale, serviceWorkers, acceptDownloads: true });
  const page = await context.newPage();
  const problems = [];
  page.on('console', (entry) => entry.type() === 'error' && problems.push(entry.text()));
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(`${origin}/index.html${hash}`);
  await page.locator('#options fieldset').first().waitFor();
  return { page, problems, close: () => context.close() };
}

// Waits for the art to show `expected`, then compares (a timeout shows the difference).
async function artShows(page, expected) {
  await page.waitForFunction((text) => document.getElementById('art').textContent === text, expected).catch(() => {});
  assert.equal(await page.locator('#art').textContent(), expected);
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

test('the option controls come from the table and change the art', async () => {
  const { page, problems, close } = await openPage();
  for (const option of punctavo.options.filter((each) => each.key !== 'format')) {
    assert.equal(await page.locator(`#option-${option.key}`).count(), 1, option.key);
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

test('the face list is searched and a face picked from it draws the art', async () => {
  const { page, problems, close } = await openPage('#text=Mono');
  await page.locator('#face-search').fill('mono');
  const shown = page.locator('#face-list li:not([hidden]) button span');
  assert.deepEqual(await shown.allTextContents(), ['DejaVu Sans Mono']);
  await shown.click();
  await artShows(page, punctavo.render('Mono', { font: 'DejaVu Sans Mono', format: 'text' }));
  assert.equal(await page.locator('#option-font').inputValue(), 'DejaVu Sans Mono');
  assert.deepEqual(problems, []);
  await close();
});

test('the computer\'s own fonts join the face list once allowed', async () => {
  const { page, problems, close } = await openPage('#text=Local');
  await page.context().grantPermissions(['local-fonts']);
  await page.locator('#local-fonts').click();
  await page.waitForFunction(() => /^Added [1-9]/.test(document.getElementById('message').textContent));
  await page.locator('#face-search').fill('DejaVu Serif');
  await page.locator('#face-list li[data-name="dejavu serif"] button').click();
  const [face] = punctavo.addFontFile('/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf');
  await artShows(page, punctavo.render('Local', { font: face.fullName, format: 'text' }));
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
  await artShows(page, punctavo.panel('Panel', { rows: 12 }));
  assert.equal(await page.locator('#option-pixels').isVisible(), false);
  assert.deepEqual(problems, []);
  await close();
});

test('the downloads hold the art in each format', async () => {
  const { page, problems, close } = await openPage('#text=File&size=20');
  for (const [format, name] of [['text', 'punctavo.txt'], ['svg', 'punctavo.svg'], ['png', 'punctavo.png']]) {
    const [download] = await Promise.all([page.waitForEvent('download'), page.locator(`[data-download="${format}"]`).click()]);
    assert.equal(download.suggestedFilename(), name);
    const expected = punctavo.render('File', { size: 20, format });
    assert.deepEqual(new Uint8Array(await readFile(await download.path())), typeof expected === 'string' ? new TextEncoder().encode(expected) : expected);
  }
  assert.deepEqual(problems, []);
  await close();
});

test('once loaded, the page works offline', async () => {
  const { page, problems, close } = await openPage('#text=Away', { serviceWorkers: 'allow' });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.context().setOffline(true);
  await page.reload();
  await artShows(page, punctavo.render('Away', { format: 'text' }));
  assert.deepEqual(problems, []);
  await close();
});

test('the interface speaks Chinese to a Chinese browser and switches to English', async () => {
  const { page, problems, close } = await openPage('#text=Hi', { locale: 'zh-CN' });
  assert.equal(await page.locator('#copy').textContent(), '复制文字');
  assert.equal(await page.locator('#option-align option').first().textContent(), '（默认：left）');
  await page.locator('#language').press('Enter');
  assert.equal(await page.locator('#copy').textContent(), 'Copy text');
  assert.equal(await page.locator('#option-align option').first().textContent(), '(default: left)');
  assert.equal(await page.locator('html').getAttribute('lang'), 'en');
  assert.deepEqual(problems, []);
  await close();
});
