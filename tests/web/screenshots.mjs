// Takes the page's screenshots for docs/: at 1280 × 800 and 360 × 740, light and dark, the art of a coloured
// banner in view beside or above the controls; at 1280 × 800, a FIGlet font chosen, and the catalogue of faces,
// scrolled to.
//   node screenshots.mjs SITE DOCS
import { chromium } from 'playwright-core';
import { serve } from './server.mjs';

const [site, docs] = process.argv.slice(2);
const coloured = '#text=Punctavo&color=%2300c6ff%3A%230072ff&pixels=quadrant';
const shots = [
  { file: 'web-page-light.png', viewport: { width: 1280, height: 800 }, colorScheme: 'light' },
  { file: 'web-page-dark.png', viewport: { width: 1280, height: 800 }, colorScheme: 'dark' },
  { file: 'web-page-phone-light.png', viewport: { width: 360, height: 740 }, colorScheme: 'light' },
  { file: 'web-page-phone-dark.png', viewport: { width: 360, height: 740 }, colorScheme: 'dark' },
  { file: 'web-page-faces.png', viewport: { width: 1280, height: 800 }, colorScheme: 'light', group: 1 },
  { file: 'web-page-figlet.png', viewport: { width: 1280, height: 800 }, colorScheme: 'light', hash: '#text=Punctavo&font=slant&layout=smushed' },
];
const { server, origin } = await serve(site);
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update'],
});
for (const { file, viewport, colorScheme, group, hash = coloured } of shots) {
  const context = await browser.newContext({ viewport, colorScheme, serviceWorkers: 'block', locale: 'en-US' });
  const page = await context.newPage();
  await page.goto(`${origin}/index.html${hash}`);
  await page.waitForFunction(() => document.getElementById('art').textContent !== '');
  if (group !== undefined) await page.locator('.face-group').nth(group).scrollIntoViewIfNeeded();
  // Every card in view drawn.
  await page.waitForFunction(() => [...document.querySelectorAll('.card')].filter((card) => {
    const { top, bottom } = card.getBoundingClientRect();
    return top < innerHeight && bottom > 0;
  }).every((card) => card.querySelector('.sample').textContent !== ''));
  await page.evaluate(() => document.fonts.ready);
  await page.screenshot({ path: `${docs}/${file}` });
  await context.close();
}
await browser.close();
server.close();
