// load() as the package's entries give it: the .wasm and the font files from
// any source, the same classes to require() and import, and its refusals.
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import * as imported from 'punctavo';

const require = createRequire(import.meta.url);
const packageFolder = path.dirname(require.resolve('punctavo/package.json'));
const wasmPath = path.join(packageFolder, 'punctavo_web.wasm');
const fontPath = path.join(packageFolder, 'fonts/DejaVuSansMono.ttf');
const wasmBytes = readFileSync(wasmPath);
const hello = (await imported.load()).render('Hello', { font: 'DejaVu Sans Mono' });

const wasmSources = {
  'a file: URL': () => pathToFileURL(wasmPath),
  "a file: URL's text": () => pathToFileURL(wasmPath).href,
  'a path': () => wasmPath,
  'a Response': () => new Response(wasmBytes),
  'an ArrayBuffer': () => wasmBytes.buffer.slice(wasmBytes.byteOffset, wasmBytes.byteOffset + wasmBytes.byteLength),
  'a typed array': () => new Uint8Array(wasmBytes),
  'a compiled module': () => new WebAssembly.Module(wasmBytes),
};
for (const [name, source] of Object.entries(wasmSources)) {
  test(`load() takes the .wasm as ${name}`, async () => {
    const punctavo = await imported.load({ wasm: source(), fonts: [fontPath] });
    assert.equal(punctavo.render('Hello', { font: 'DejaVu Sans Mono' }), hello);
  });
}

const fontSources = {
  'a file: URL': () => pathToFileURL(fontPath),
  'a path': () => fontPath,
  'a Response': () => new Response(readFileSync(fontPath)),
  'bytes': () => readFileSync(fontPath),
};
for (const [name, source] of Object.entries(fontSources)) {
  test(`load() takes a font file as ${name}`, async () => {
    const punctavo = await imported.load({ fonts: [source()] });
    assert.deepEqual(punctavo.fonts().map((face) => face.family), ['DejaVu Sans Mono']);
    assert.equal(punctavo.render('Hello', { font: 'DejaVu Sans Mono' }), hello);
  });
}

const refusals = {
  'an unknown option': [{ wasmFile: 'x.wasm' }, TypeError, 'UNKNOWN_NAME', /load\(\) takes no option 'wasmFile'/],
  'options that are no object': ['fonts', TypeError, 'WRONG_TYPE', /options must be an object/],
  'an array for options': [[], TypeError, 'WRONG_TYPE', /options must be an object/],
  'fonts that are no array': [{ fonts: fontPath }, TypeError, 'WRONG_TYPE', /fonts must be an array/],
  'a .wasm of no kind it takes': [{ wasm: 42 }, TypeError, 'WRONG_TYPE', /give a URL, a Response/],
  'a .wasm that is not there': [{ wasm: '/nonexistent/x.wasm' }, imported.PunctavoError, 'SYSTEM', /ENOENT/],
  'a font file that is not there': [{ fonts: ['/nonexistent/x.ttf'] }, imported.FontFileError, 'FONT_FILE', /ENOENT/],
  'a font Response that failed': [{ fonts: [new Response('', { status: 404 })] }, imported.FontFileError, 'FONT_FILE', /404/],
};
for (const [name, [options, ErrorClass, status, message]] of Object.entries(refusals)) {
  test(`load() refuses ${name}`, async () => {
    await assert.rejects(imported.load(options), (error) => {
      assert.ok(error instanceof ErrorClass, error.stack);
      assert.equal(error.status, status);
      assert.match(error.message, message);
      return true;
    });
  });
}

test('require() gives every export, the same classes import gives', async () => {
  const required = require('punctavo');
  assert.deepEqual(Object.keys(required).sort(), Object.keys(imported).filter((key) => key !== 'default').sort());
  for (const key of Object.keys(required)) assert.equal(required[key], imported[key], key);
  assert.equal(imported.default, required);
  const punctavo = await required.load();
  assert.equal(punctavo.render('Hello', { font: 'DejaVu Sans Mono' }), hello);
  assert.throws(() => punctavo.render('Hi', { font: 'No Such Face' }), required.FontNotFoundError);
});

test("the package's files are exported for bundlers and tools, with its README, licences and metadata", () => {
  for (const file of ['punctavo/punctavo_web.wasm', 'punctavo/fonts/DejaVuSans.ttf', 'punctavo/package.json']) {
    assert.ok(require.resolve(file).startsWith(packageFolder), file);
  }
  const metadata = require('punctavo/package.json');
  for (const field of ['repository', 'homepage', 'bugs']) assert.ok(metadata[field], field);
  for (const file of ['README.md', 'LICENSE', 'fonts/LICENSE-DejaVu']) assert.ok(existsSync(path.join(packageFolder, file)), file);
});

// The browser's entry names each file as a bundler must see it, Node's entry by its name: the same files.
test('both entries load the faces the package ships', () => {
  const named = (entry, pattern) => [...readFileSync(path.join(packageFolder, entry), 'utf8').matchAll(pattern)].map((match) => match[1]);
  const shipped = readdirSync(path.join(packageFolder, 'fonts')).filter((file) => file.endsWith('.ttf')).map((file) => `fonts/${file}`);
  assert.deepEqual(named('index.js', /new URL\('\.\/(fonts\/[^']+)', import\.meta\.url\)/g).sort(), shipped.sort());
  assert.deepEqual(named('index.cjs', /shipped\('(fonts\/[^']+)'\)/g).sort(), shipped.sort());
});
