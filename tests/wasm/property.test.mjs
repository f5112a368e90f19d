// Random option values and texts through the JavaScript API: every call
// draws or throws one of the module's errors, and the module draws as
// before afterwards. The seed is printed so that a failure can be replayed
// with PUNCTAVO_SEED.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { load, PunctavoError } from 'punctavo';

const cases = Number(process.env.PUNCTAVO_CASES ?? 10000);
const seed = Number(process.env.PUNCTAVO_SEED ?? Date.now() % 2 ** 31);

function random(seedValue) {  // mulberry32
  let state = seedValue >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  };
}

const pieces = ['a', 'Hello', ' ', '\n', '\r\n', '\t', '点阵', '字', 'שלום', 'مرحبا', 'e\u0301', '\u200d', '👍🏽',
  '\u0000', '\u001b[31m', '\ud800', '\ufffe', '<&">', 'ﾊﾝｶｸ', '\u2028', 'ก', '١٢'];

function make(next) {
  const pick = (list) => list[Math.floor(next() * list.length)];
  const integer = (low, high) => low + Math.floor(next() * (high - low + 1));
  const text = (most) => Array.from({ length: integer(0, most) }, () => pick(pieces)).join('');
  const oddValue = () => pick([null, true, 1.5, -1, 'x', '', {}, [], NaN, 2 ** 53, '99999999999999999999', '#zzz']);

  function value(option, shortText) {
    if (next() < 0.1) return oddValue();
    switch (option.type) {
      case 'integer': {
        const high = shortText ? option.highest : Math.min(option.highest, option.lowest + 60);
        return pick([option.lowest, option.lowest - 1, option.highest + 1, integer(option.lowest, high)]);
      }
      case 'flag': return next() < 0.5;
      case 'choice': return next() < 0.9 ? pick(option.choices) : text(2);
      case 'color': return pick([...option.choices, '#abc', '#a0b1c2', '#12345', 'rainbow', text(1)]);
      default:
        if (option.key === 'font') return pick(['DejaVu Sans', 'DejaVu Sans Mono Bold', 'monospace', 'serif', 'No Face', '', text(1)]);
        return next() < 0.8 ? pick(['#', '.', '点', ' ', '██']) : text(2);
    }
  }

  return (punctavo) => {
    const call = pick(['render', 'render', 'render', 'panel', 'bitmap', 'runs']);
    const shortText = next() < 0.02;
    const options = {};
    for (const option of punctavo.options) {
      if (option.calls.includes(call) && next() < 0.25) options[option.key] = value(option, shortText);
    }
    if (call === 'panel') {
      options.rows = Math.min(options.rows ?? 30, 120);
      options.columns = Math.min(options.columns ?? 50, 120);
    }
    return { call, text: shortText ? text(1).slice(0, 2) : text(12), options };
  };
}

test(`${cases} random calls draw or are refused (seed ${seed})`, async () => {
  const punctavo = await load();
  const hello = punctavo.render('Hello');
  const next = random(seed);
  const makeCase = make(next);
  for (let i = 0; i < cases; ++i) {
    const { call, text, options } = makeCase(punctavo);
    try {
      const art = punctavo[call](text, options);
      assert.ok(typeof art === 'string' || art instanceof Uint8Array || art.ink instanceof Uint8Array || Array.isArray(art));
    } catch (error) {
      const known = error instanceof TypeError || error instanceof RangeError || error instanceof PunctavoError;
      assert.ok(known, `case ${i}: ${call}(${JSON.stringify(text)}, ${JSON.stringify(options)}): ${error.stack}`);
    }
  }
  assert.equal(punctavo.render('Hello'), hello);
});
