// Font files given to the module: added once whatever the number of copies,
// removed by family, folders given as a folder or a list, and the font
// option's help naming the module's own default face.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { load } from 'punctavo';

const require = createRequire(import.meta.url);
const mono = readFileSync(require.resolve('punctavo/fonts/DejaVuSansMono.ttf'));
const families = (punctavo) => punctavo.fonts().map((family) => family.family);

test('the same bytes added again add no face, and removing the family removes the one file', async () => {
  const punctavo = await load({ fonts: [] });
  const faces = punctavo.addFont(mono);
  assert.deepEqual(punctavo.addFont(new Uint8Array(mono)), faces);
  assert.deepEqual(punctavo.addFont(mono.buffer.slice(mono.byteOffset, mono.byteOffset + mono.byteLength)), faces);
  assert.deepEqual(punctavo.removeFont('dejavu sans mono'), faces);
  assert.deepEqual(families(punctavo), []);
  assert.throws(() => punctavo.render('Hi', { font: 'DejaVu Sans Mono' }), punctavo.FontNotFoundError);
  assert.deepEqual(punctavo.addFont(mono), faces);
  assert.ok(punctavo.render('Hi', { font: 'DejaVu Sans Mono' }).length > 0);
});

test('removeFont of a family not added removes nothing; of no string, a TypeError', async () => {
  const punctavo = await load();
  assert.deepEqual(punctavo.removeFont('No Such Family'), []);
  assert.deepEqual(families(punctavo), ['DejaVu Sans', 'DejaVu Sans Mono']);
  assert.throws(() => punctavo.removeFont(42), (error) => error instanceof TypeError && error.status === 'WRONG_TYPE');
});

test('addFontFolders takes one folder as a string, and refuses what is no folder name', async () => {
  const punctavo = await load({ fonts: [] });
  assert.deepEqual(punctavo.addFontFolders('/nonexistent/x'), []);
  assert.deepEqual(families(punctavo), []);
  for (const folders of [42, [42], [null], {}]) {
    assert.throws(() => punctavo.addFontFolders(folders), (error) => error instanceof TypeError && error.status === 'WRONG_TYPE');
  }
});

test("the font option's help names the module's default face, not the desktop's", async () => {
  const punctavo = await load();
  const { help } = punctavo.options.find((option) => option.key === 'font');
  assert.match(help, /\(default: .*DejaVu Sans.*\)$/);
  assert.doesNotMatch(help, /UMing/);
});
