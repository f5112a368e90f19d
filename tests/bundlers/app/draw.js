// Draws the cases with the package as the bundle has it, and says what came of it.
import { load } from 'punctavo';
import cases from './cases.json';

export async function draw(loadOptions) {
  try {
    const punctavo = await load(loadOptions);
    const art = cases.map(({ text, options }) => punctavo.render(text, options));
    // The errors' names survive minifying.
    const refused = [() => punctavo.render('Hi', { maxPixels: 10 }), () => punctavo.render('Hi', { font: 'No Such Face' })]
      .map((call) => { try { call(); return 'drawn'; } catch (error) { return error.name; } });
    return { art, refused };
  } catch (error) {
    return { error: `${error.name}: ${error.message}` };
  }
}

// On the page: window.drawn, the page's art and the worker's.
export function show(drawn, worker) {
  const fromWorker = new Promise((resolve) => {
    worker.onmessage = (event) => resolve(event.data);
    worker.onerror = (event) => resolve({ error: event.message ?? 'the worker did not start' });
  });
  window.drawn = Promise.all([drawn, fromWorker]);
}
