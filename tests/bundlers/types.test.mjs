// The package's types and metadata: tsc --strict over files that use every
// export under each module resolution, @arethetypeswrong/cli and publint.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { test } from 'node:test';
import { promisify } from 'node:util';

const run = promisify(execFile);
// What the output says when a tool fails: its lines, not the exception's.
const passes = async (command, args) => {
  try {
    await run('npx', ['--no-install', command, ...args]);
  } catch (error) {
    assert.fail(`${command} ${args.join(' ')}\n${error.stdout}${error.stderr}`);
  }
};

const resolutions = {
  node16: ['--module', 'node16', '--moduleResolution', 'node16', 'types/every_export.ts', 'types/every_export.cts'],
  nodenext: ['--module', 'nodenext', '--moduleResolution', 'nodenext', 'types/every_export.ts', 'types/every_export.cts'],
  bundler: ['--module', 'esnext', '--moduleResolution', 'bundler', 'types/every_export.ts'],
  // A program for Node alone: Node's types, not the DOM's.
  'node16 without the DOM': ['--module', 'node16', '--moduleResolution', 'node16', '--lib', 'es2022', '--types', 'node',
    'types/every_export.cts'],
};
for (const [name, args] of Object.entries(resolutions)) {
  test(`tsc --strict takes every export under moduleResolution ${name}`, async () => {
    await passes('tsc', ['--strict', '--noEmit', '--target', 'es2022', ...args]);
  });
}

// The .wasm is a file for bundlers to copy, with no types to check.
test('@arethetypeswrong/cli finds no problem', async () => {
  await passes('attw', [process.env.PUNCTAVO_TARBALL, '--exclude-entrypoints', 'punctavo_web.wasm', '--format', 'table-flipped']);
});

test('publint finds no problem', async () => {
  await passes('publint', ['--strict', 'node_modules/punctavo']);
});
