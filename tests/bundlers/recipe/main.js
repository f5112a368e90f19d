// The README's browser worker recipe, asked what its tests ask: window.checked
// holds each check's outcome.
import { load } from 'punctavo';
import { draw } from './draw.js';

const outcome = (promise) => promise.then(
  (art) => ({ art }),
  ({ name, message, status }) => ({ error: { name, message, status } }));

async function check() {
  const punctavo = await load();
  const same = await draw('Hello', { font: 'DejaVu Sans Mono' });
  const refused = await outcome(draw('Hi', { maxPixels: 10 }));
  // A PNG of 36,920 × 29,160 pixels: minutes of work, were it not stopped.
  const stopping = new AbortController();
  const huge = outcome(draw('W', { pixelSize: 1000, scale: 40, format: 'png', maxPixels: 2e9 }, { signal: stopping.signal }));
  setTimeout(() => stopping.abort(), 200);
  const aborted = await huge;
  const afterwards = await draw('Hi');
  return {
    same: same === punctavo.render('Hello', { font: 'DejaVu Sans Mono' }),
    refused,
    aborted: aborted.error?.name,
    afterwards: afterwards === punctavo.render('Hi'),
  };
}

window.checked = check().catch((error) => ({ failed: `${error.name}: ${error.message}` }));
