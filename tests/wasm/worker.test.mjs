// The README's recipe for drawing in a worker, run as it stands there: the
// art is render's, errors come back with their name and status, and an
// aborted drawing stops at once, the next drawing served by a new worker.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { load } from 'punctavo';

import { sourceFolder } from './setup.mjs';

// Each file of the recipe: the README's first js block after the line that names it.
const readme = readFileSync(path.join(sourceFolder, 'README.md'), 'utf8');
for (const file of ['draw-worker.mjs', 'draw.mjs']) {
  const named = readme.indexOf(`\`${file}\``);
  assert.ok(named >= 0, `README names ${file}`);
  const [, code] = readme.slice(named).match(/```js\n([\s\S]*?)```/);
  writeFileSync(file, code);
}
const { draw } = await import(path.resolve('draw.mjs'));
const punctavo = await load();

test('the worker draws what render draws', async () => {
  assert.equal(await draw('Hello', { font: 'DejaVu Sans Mono' }), punctavo.render('Hello', { font: 'DejaVu Sans Mono' }));
});

test("the worker's errors keep their name, message and status", async () => {
  await assert.rejects(draw('Hi', { maxPixels: 10 }), {
    name: 'TooLargeError', status: 'TOO_LARGE', message: 'the art would be more than 10 pixels; maxPixels raises the limit',
  });
});

test('an aborted drawing stops, and the next one is drawn', async () => {
  // A PNG of 36,920 × 29,160 pixels: minutes of work, were it not stopped.
  const huge = { pixelSize: 1000, scale: 40, format: 'png', maxPixels: 2e9 };
  const stopping = new AbortController();
  const drawing = draw('W', huge, { signal: stopping.signal });
  setTimeout(() => stopping.abort(), 200);
  await assert.rejects(drawing, { name: 'AbortError' });
  assert.equal(await draw('Hi'), punctavo.render('Hi'));
  await assert.rejects(draw('Hi', {}, { signal: AbortSignal.abort() }), { name: 'AbortError' });
  assert.equal(await draw('Hi'), punctavo.render('Hi'));
});
