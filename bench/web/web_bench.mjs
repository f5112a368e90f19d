// The generator page in headless Chromium against the JavaScript figlet package doing the same page work in
// the same browser: navigation to the first art, the first load's transfer, and a keystroke to the updated art
// of a 20-character text, with the engine's share of it. One run; prints JSON.
//   node web_bench.mjs SITE
import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { serve } from './server.mjs';

const text = 'Dot matrix art, fast';  // 20 characters
const keystrokes = 41;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const here = new URL('.', import.meta.url).pathname;
const { server, origin } = await serve(process.argv[2], { '/figlet/': here, '/node_modules/': `${here}node_modules/` });
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update'],
});

// Opens the page in a fresh context; resolves to the page, the milliseconds from navigation to the first art
// and the bytes the first load transferred, each response gzipped.
async function firstLoad(path) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  const bodies = [];
  // What came over the network, gzipped as a server would send it: a body the browser's cache gave counts nothing.
  const transferred = async (response) => {
    if ((await response.request().sizes()).responseBodySize <= 0) return 0;
    return gzipSync(await response.body(), { level: 9 }).length;
  };
  page.on('response', (response) => bodies.push(transferred(response).catch(() => 0)));
  await page.goto(`${origin}${path}`);
  await page.waitForFunction(() => document.getElementById('art').textContent !== '', null, { polling: 'raf' });
  const firstArt = await page.evaluate(() => performance.now());
  await page.waitForLoadState('networkidle');
  const transfer = (await Promise.all(bodies)).reduce((sum, size) => sum + size, 0);
  return { page, close: () => context.close(), firstArt, transfer };
}

// Milliseconds from each keystroke (the text's last character typed) to the art's change.
function keystrokeTimes(page) {
  return page.evaluate(async ({ text, keystrokes }) => {
    const box = document.getElementById('text');
    const art = document.getElementById('art');
    const changed = () => new Promise((resolve) => {
      const watcher = new MutationObserver(() => {
        watcher.disconnect();
        resolve();
      });
      watcher.observe(art, { childList: true, characterData: true, subtree: true });
    });
    const times = [];
    for (let i = 0; i < keystrokes; ++i) {
      box.value = text.slice(0, -1);
      box.dispatchEvent(new InputEvent('input'));
      await changed();
      const begin = performance.now();
      box.value = text;
      box.dispatchEvent(new InputEvent('input', { data: text.at(-1), inputType: 'insertText' }));
      await changed();
      times.push(performance.now() - begin);
    }
    return times;
  }, { text, keystrokes });
}

// Milliseconds of the engine alone drawing the text as the page draws it, in the same page: each the mean
// of 100 calls, the browser's clock being coarse.
function engineTimes(page) {
  return page.evaluate(async ({ text, keystrokes }) => {
    const punctavo = await (await import('./punctavo/index.js')).load();
    const times = [];
    for (let i = 0; i < keystrokes; ++i) {
      const begin = performance.now();
      for (let call = 0; call < 100; ++call) punctavo.render(text, { format: 'text' });
      times.push((performance.now() - begin) / 100);
    }
    return times;
  }, { text, keystrokes });
}

const ours = await firstLoad('/index.html');
const keystroke = median(await keystrokeTimes(ours.page));
const engine = median(await engineTimes(ours.page));
await ours.close();
const peer = await firstLoad('/figlet/figlet.html');
const peerKeystroke = median(await keystrokeTimes(peer.page));
await peer.close();
await browser.close();
server.close();

console.log(JSON.stringify({
  chromium: browser.version(),
  firstArt: { punctavo: ours.firstArt, figlet: peer.firstArt },
  transfer: { punctavo: ours.transfer, figlet: peer.transfer },
  keystroke: { punctavo: keystroke, engine, figlet: peerKeystroke },
  cjkFace: gzipSync(readFileSync(`${process.argv[2]}/fonts/wqy-zenhei.ttc`), { level: 9 }).length,
}));
