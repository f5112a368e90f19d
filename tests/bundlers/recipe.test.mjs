// The README's recipe for drawing in a browser's worker, as it stands there,
// bundled by Vite and run in headless Chromium: the worker's art is render's,
// its errors keep their name and status, and an aborted drawing stops at once,
// the next one drawn by a new worker.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { chromium } from 'playwright-core';
import * as vite from 'vite';
import { serve } from './server.mjs';

const recipe = path.resolve('recipe');
// Each file: the README's first js block after the line that names it.
const readme = readFileSync('README.md', 'utf8');
for (const file of ['draw-worker.js', 'draw.js']) {
  const named = readme.indexOf(`\`${file}\``);
  assert.ok(named >= 0, `README names ${file}`);
  const [, code] = readme.slice(named).match(/```js\n([\s\S]*?)```/);
  writeFileSync(path.join(recipe, file), code);
}

test('the browser worker recipe draws, refuses and stops as render does', async () => {
  const out = path.resolve('dist-recipe');
  await vite.build({ root: recipe, configFile: false, logLevel: 'warn', build: { outDir: out, emptyOutDir: true } });
  const { server, origin } = await serve(out);
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update'],
  });
  try {
    const page = await browser.newPage();
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    await page.goto(`${origin}/`);
    await page.waitForFunction(() => window.checked !== undefined);
    assert.deepEqual(await page.evaluate(() => window.checked), {
      same: true,
      refused: {
        error: { name: 'TooLargeError', status: 'TOO_LARGE', message: 'the art would be more than 10 pixels; maxPixels raises the limit' },
      },
      aborted: 'AbortError',
      afterwards: true,
    });
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
    await new Promise((resolve) => server.close(resolve));
  }
});
