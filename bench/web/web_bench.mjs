// The generator page in headless Chromium against the JavaScript figlet package doing the same page work in
// the same browser: cold navigation to the first art (the median of several, each in a new context), the
// bytes fetched before the first art, gzipped as a server would send them, the same navigation over an
// emulated 10 Mbit/s line with 40 ms of latency (the files sent as they are, uncompressed), and a keystroke to
// the updated art of a 20-character text (with the engine's share of it) and of a 200-character one, and the
// longest frame while the catalogue is scrolled through 40 cards. Prints JSON.
//   node web_bench.mjs SITE
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { serve } from './server.mjs';

const text = 'Dot matrix art, fast';  // 20 characters
const longText = `${text} `.repeat(10).slice(0, 200);
const keystrokes = 41;
const navigations = 7;
const slowLine = { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 };
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const here = new URL('.', import.meta.url).pathname;
const { server, origin } = await serve(process.argv[2], { '/figlet/': here, '/node_modules/': `${here}node_modules/` });
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update'],
});

// Opens the page in a fresh context; resolves to the page, the milliseconds from navigation to the first art
// and the bytes fetched before it: each file the browser had by then, gzipped.
async function firstLoad(site, path, fileOf = (file) => join(site, file), line = undefined) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  if (line) await (await context.newCDPSession(page)).send('Network.emulateNetworkConditions', line);
  await page.goto(`${origin}${path}`);
  await page.waitForFunction(() => document.getElementById('art').textContent !== '', null, { polling: 'raf' });
  const { firstArt, fetched } = await page.evaluate(() => {
    const now = performance.now();
    const resources = performance.getEntriesByType('resource').filter((entry) => entry.responseEnd <= now);
    return { firstArt: now, fetched: [location.pathname, ...resources.map((entry) => new URL(entry.name).pathname)] };
  });
  // A file the server did not have (the peer's favicon) sent nothing.
  const sizes = fetched.map(fileOf).filter(existsSync).map((file) => gzipSync(readFileSync(file), { level: 9 }).length);
  const transfer = sizes.reduce((sum, size) => sum + size, 0);
  return { page, close: () => context.close(), firstArt, transfer };
}

// The median of the cold navigations to the first art, and the bytes before it (the same each time).
async function coldLoads(site, path, fileOf, line) {
  const times = [];
  let transfer = 0;
  for (let i = 0; i < navigations; ++i) {
    const load = await firstLoad(site, path, fileOf, line);
    times.push(load.firstArt);
    transfer = load.transfer;
    await load.close();
  }
  return { firstArt: median(times), transfer };
}

// Milliseconds from each keystroke (the text's last character typed) to the art's change.
function keystrokeTimes(page, text) {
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

const site = process.argv[2];
const peerSite = { '/figlet/': here, '/node_modules/': `${here}node_modules/` };
const peerFile = (path) => Object.entries(peerSite).reduce((file, [prefix, folder]) => (file.startsWith(prefix) ? join(folder, file.slice(prefix.length)) : file), path);
const oursCold = await coldLoads(site, '/index.html');
const peerCold = await coldLoads('/', '/figlet/figlet.html', peerFile);
const oursSlow = await coldLoads(site, '/index.html', undefined, slowLine);
const peerSlow = await coldLoads('/', '/figlet/figlet.html', peerFile, slowLine);
// The longest frame, in milliseconds, while the page scrolls a card's height a frame from the catalogue's
// start until 40 cards have passed, each card drawing the text (and fetching its face) as it comes into view.
function longestFrame(page) {
  return page.evaluate(async () => {
    const cards = [...document.querySelectorAll('.card')];
    document.getElementById('faces-section').scrollIntoView();
    const step = cards[0].getBoundingClientRect().height;
    let [last, longest] = [performance.now(), 0];
    for (let i = 0; i < 40; ++i) {
      window.scrollBy(0, step);
      await new Promise(requestAnimationFrame);
      const now = performance.now();
      longest = Math.max(longest, now - last);
      last = now;
    }
    return longest;
  });
}

const ours = await firstLoad(site, '/index.html');
const keystroke = median(await keystrokeTimes(ours.page, text));
const longKeystroke = median(await keystrokeTimes(ours.page, longText));
const scrolling = await longestFrame(ours.page);
const engine = median(await engineTimes(ours.page));
await ours.close();
const peer = await firstLoad('/', '/figlet/figlet.html', peerFile);
const peerKeystroke = median(await keystrokeTimes(peer.page, text));
const peerLongKeystroke = median(await keystrokeTimes(peer.page, longText));
await peer.close();
await browser.close();
server.close();

console.log(JSON.stringify({
  chromium: browser.version(),
  navigations,
  firstArt: { punctavo: oursCold.firstArt, figlet: peerCold.firstArt },
  firstArtSlow: { punctavo: oursSlow.firstArt, figlet: peerSlow.firstArt },
  transfer: { punctavo: oursCold.transfer, figlet: peerCold.transfer },
  keystroke: { punctavo: keystroke, engine, figlet: peerKeystroke },
  longKeystroke: { punctavo: longKeystroke, figlet: peerLongKeystroke },
  scrolling,
}));
