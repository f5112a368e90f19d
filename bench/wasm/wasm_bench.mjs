// The npm package against the JavaScript FIGlet library in one Node process:
// per call for "Hello", "Hello" in FIGlet's standard font and a 100-character
// line at width 80, the start (a
// new Node loading each and drawing once), a new Node's memory after 100,000
// calls for "Hello", and the package's size. Prints JSON.
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import figlet from 'figlet';
import { load } from 'punctavo';

const LINE = ('Dot matrix art for a terminal greeting, a README header or a chat message: ' +
  'any font, any script at all').slice(0, 100);

function perCall(draw) {
  draw();
  for (let calls = 1; ; calls *= 2) {
    const begin = process.hrtime.bigint();
    for (let i = 0; i < calls; ++i) draw();
    const seconds = Number(process.hrtime.bigint() - begin) / 1e9;
    if (seconds > 0.2) return seconds / calls;
  }
}
const best = (draw) => Math.min(...Array.from({ length: 5 }, () => perCall(draw)));

function startSeconds(script) {
  const begin = process.hrtime.bigint();
  execFileSync(process.execPath, ['--input-type=module', '-e', script], { stdio: 'ignore' });
  return Number(process.hrtime.bigint() - begin) / 1e9;
}
// A new Node's resident memory, in bytes, once `script` has drawn "Hello" with `draw` 100,000 times.
const rssAfterCalls = (script) => Number(execFileSync(process.execPath, ['--input-type=module', '-e',
  `${script}; for (let i = 0; i < 100000; ++i) draw('Hello'); console.log(process.memoryUsage().rss);`]));
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

const punctavo = await load();
const starts = { node: [], punctavo: [], figlet: [] };
for (let run = 0; run < 9; ++run) {
  starts.node.push(startSeconds(''));
  starts.punctavo.push(startSeconds("import { load } from 'punctavo'; (await load()).render('Hello');"));
  starts.figlet.push(startSeconds("import figlet from 'figlet'; figlet.textSync('Hello');"));
}

const packageFolder = new URL('./node_modules/punctavo/', import.meta.url);
const gzipped = (names) => names.reduce((sum, name) => sum + gzipSync(readFileSync(new URL(name, packageFolder)), { level: 9 }).length, 0);
const fonts = readdirSync(new URL('fonts/', packageFolder)).filter((name) => name.endsWith('.ttf')).map((name) => `fonts/${name}`);

console.log(JSON.stringify({
  node: process.version,
  hello: { punctavo: best(() => punctavo.render('Hello')), figlet: best(() => figlet.textSync('Hello')) },
  figletFont: {
    punctavo: best(() => punctavo.render('Hello', { font: 'standard' })),
    figlet: best(() => figlet.textSync('Hello', { font: 'Standard' })),
  },
  line: {
    punctavo: best(() => punctavo.render(LINE, { width: 80 })),
    figlet: best(() => figlet.textSync(LINE, { width: 80, whitespaceBreak: true })),
  },
  start: { node: median(starts.node), punctavo: median(starts.punctavo), figlet: median(starts.figlet) },
  memory: {
    punctavo: rssAfterCalls("import { load } from 'punctavo'; const punctavo = await load(); const draw = (text) => punctavo.render(text)"),
    figlet: rssAfterCalls("import figlet from 'figlet'; const draw = (text) => figlet.textSync(text)"),
  },
  size: {
    code: gzipped(['punctavo_web.wasm', 'punctavo_web.mjs', 'index.js', 'punctavo.js']),
    wasm: gzipped(['punctavo_web.wasm']),
    fonts: gzipped(fonts),
  },
}));
