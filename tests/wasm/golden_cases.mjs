// The cases of punctavo-cli's golden table (tests/cli/golden_rows.h), read
// from the C++ source, as calls of the JavaScript module.
import { readFileSync } from 'node:fs';
import path from 'node:path';

const token = /"((?:[^"\\\n]|\\.)*)"|([{},])|\/\/[^\n]*|\s+|(\w+)/g;
const escapes = { n: 0x0a, r: 0x0d, t: 0x09, '"': 0x22, '\\': 0x5c, "'": 0x27 };

// A C++ string literal's bytes (its source is UTF-8; \xNN is one byte).
function literal(body) {
  const bytes = [];
  const utf8 = new TextEncoder();
  for (let i = 0; i < body.length; ) {
    if (body[i] !== '\\') {
      const character = String.fromCodePoint(body.codePointAt(i));
      bytes.push(...utf8.encode(character));
      i += character.length;
    } else if (body[i + 1] === 'x') {
      const hex = /^[0-9A-Fa-f]+/.exec(body.slice(i + 2))[0];
      bytes.push(parseInt(hex, 16));
      i += 2 + hex.length;
    } else {
      bytes.push(escapes[body[i + 1]]);
      i += 2;
    }
  }
  return Buffer.from(bytes);
}

// Every GoldenCase{...} as nested arrays of byte buffers; adjacent literals joined.
function values(source) {
  const start = source.indexOf('rows{') + 'rows{'.length;
  const table = source.slice(start, source.indexOf('};', start));
  const cases = [];
  const stack = [];
  let lastWasLiteral = false;
  for (const match of table.matchAll(token)) {
    const [, body, punctuation, word] = match;
    if (body !== undefined) {
      const bytes = literal(body);
      const top = stack[stack.length - 1];
      if (lastWasLiteral) top[top.length - 1] = Buffer.concat([top[top.length - 1], bytes]);
      else top.push(bytes);
      lastWasLiteral = true;
      continue;
    }
    if (punctuation === undefined && word === undefined) continue;
    lastWasLiteral = false;
    if (punctuation === '{') stack.push([]);
    else if (punctuation === '}') {
      const done = stack.pop();
      if (stack.length) stack[stack.length - 1].push(done);
      else cases.push(done);
    }
  }
  return cases;
}

const short = {
  '-f': 'font', '-s': 'size', '-w': 'width', '-i': 'ink', '-b': 'background', '-r': 'rows', '-c': 'columns', '-p': 'paragraph',
};
const shortcuts = { center: ['align', 'center'], right: ['align', 'right'] };
const camelCase = (name) => name.replace(/[-_]([a-z])/g, (_, letter) => letter.toUpperCase());

// One row as a call of the module: { name, expected, call, text, options } or { name, skip }.
function callOf(punctavo, dataFolder, name, args, stdin) {
  const kinds = new Map(punctavo.options.map((option) => [option.key, option]));
  const expected = readFileSync(path.join(dataFolder, `${name}.out`));
  const typed = args.map((arg) => arg.toString('utf8'));
  if (typed.includes('--help')) return { name, skip: "the help page is punctavo-cli's own" };
  if (args.some((arg) => arg.includes(Buffer.from('--encoding')))) return { name, skip: 'JavaScript texts are Unicode' };
  const call = { name, expected, call: 'render', options: {} };
  const words = [];
  for (let i = 0; i < typed.length; ) {
    const arg = typed[i++];
    if (!arg.startsWith('-')) {
      words.push(arg);
      continue;
    }
    let [key, ...rest] = arg.split('=');
    let value = rest.length ? rest.join('=') : undefined;
    key = short[key] ?? camelCase(key.replace(/^-+/, ''));
    if (shortcuts[key]) {
      [key, value] = shortcuts[key];
      call.options[key] = value;
      continue;
    }
    if (key === 'panel' || key === 'fit' || kinds.get(key)?.type === 'flag') {
      call.options[key] = true;
      continue;
    }
    if (value === undefined) value = typed[i++];
    const kind = kinds.get(key);
    if (kind?.type === 'integer' || kind?.numbered) {
      if (!/^-?[0-9]+$/.test(value)) return { name, skip: `${value}: the module takes numbers as numbers` };
      value = Number(value);
    }
    call.options[key] = value;
  }
  call.text = words.length ? words.join(' ') : stdin.toString('utf8').replace(/\n$/, '');
  delete call.options.fit;  // the banner's canvas is the text's own size anyway
  const panel = call.options.panel || 'rows' in call.options || 'columns' in call.options;
  delete call.options.panel;
  if (panel) {
    call.call = 'panel';
    if ('format' in call.options || 'color' in call.options) return { name, skip: "panel() is the window's job: text with CR LF" };
    if (!call.options.crlf) call.expected = Buffer.from(expected.toString('latin1').replace(/\n/g, '\r\n'), 'latin1');
    delete call.options.crlf;
  }
  return call;
}

export function goldenCalls(punctavo, sourceFolder) {
  const source = readFileSync(path.join(sourceFolder, 'tests/cli/golden_rows.h'), 'utf8');
  const dataFolder = path.join(sourceFolder, 'tests/cli/data');
  return values(source).map(([name, args, stdin]) => callOf(punctavo, dataFolder, name.toString(), args, stdin ?? Buffer.alloc(0)));
}
