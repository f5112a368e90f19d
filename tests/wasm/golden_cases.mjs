// The cases of punctavo-cli's golden table as calls of the JavaScript module,
// from the library's view of each row that the native build writes
// (tests/cli/golden_cases.h says what it holds) into $PUNCTAVO_GOLDEN_CALLS.
import { readFileSync } from 'node:fs';
import path from 'node:path';

const shortcuts = { center: ['align', 'center'], right: ['align', 'right'] };
const camelCase = (name) => name.replace(/_([a-z])/g, (_, letter) => letter.toUpperCase());

// One row as a call of the module: { name, expected, call, text, options } or { name, skip }.
function callOf(punctavo, dataFolder, row) {
  const { name } = row;
  const kinds = new Map(punctavo.options.map((option) => [option.key, option]));
  const expected = readFileSync(path.join(dataFolder, `${name}.out`));
  // --fit is left out: the banner's canvas is the text's own size anyway.
  const { help, encoding, fit, ...cliOptions } = row.cli_options;
  if (help) return { name, skip: "the help page is punctavo-cli's own" };
  if (encoding) return { name, skip: 'JavaScript texts are Unicode' };
  const call = { name, expected, call: 'render', text: row.text, options: {} };
  for (const shortcut of Object.keys(cliOptions)) {
    const [key, value] = shortcuts[shortcut];
    call.options[key] = value;
  }
  for (const [libraryName, typed] of Object.entries(row.options)) {
    const key = camelCase(libraryName);
    let value = typed;
    const kind = kinds.get(key);
    if (kind?.type === 'integer' || kind?.numbered) {
      if (!/^-?[0-9]+$/.test(value)) return { name, skip: `${value}: the module takes numbers as numbers` };
      value = Number(value);
    }
    call.options[key] = value;
  }
  if (row.job === 'export') call.call = 'exportFont';
  if (row.job === 'panel') {
    call.call = 'panel';
    if ('format' in call.options || 'color' in call.options) return { name, skip: "panel() is the window's job: text with CR LF" };
    if (!call.options.crlf) call.expected = Buffer.from(expected.toString('latin1').replace(/\n/g, '\r\n'), 'latin1');
    delete call.options.crlf;
  }
  return call;
}

export function goldenCalls(punctavo, sourceFolder) {
  const callsFile = process.env.PUNCTAVO_GOLDEN_CALLS;
  if (!callsFile) throw new Error('set PUNCTAVO_GOLDEN_CALLS to the golden rows a native build wrote');
  const dataFolder = path.join(sourceFolder, 'tests/cli/data');
  return JSON.parse(readFileSync(callsFile, 'utf8')).map((row) => callOf(punctavo, dataFolder, row));
}
