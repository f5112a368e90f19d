// Writes punctavo.cjs, the package's code as CommonJS, from punctavo.js, which
// imports nothing: each `export` dropped, the names exported put in module.exports.
//   node wasm/make_commonjs.mjs PACKAGE_DIR
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const folder = path.resolve(process.argv[2]);
const source = readFileSync(path.join(folder, 'punctavo.js'), 'utf8');
const exported = /^export ((?:async )?function|class|const) (\w+)/gm;
const names = [...source.matchAll(exported)].map((match) => match[2]);
if (/^(import|export) /m.test(source.replace(exported, '$1 $2'))) {
  throw new Error('punctavo.js must import nothing and export only functions, classes and constants');
}
const commonJs = `'use strict';\n${source.replace(exported, '$1 $2')}\nmodule.exports = { ${names.join(', ')} };\n`;
writeFileSync(path.join(folder, 'punctavo.cjs'), commonJs);
