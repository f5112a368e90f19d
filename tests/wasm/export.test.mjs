// exportFont: a face's characters as a font file, refused as the library
// refuses them, each as JavaScript's usual error. Its files are punctavo-cli's,
// byte for byte: golden.test.mjs replays its export rows.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { load } from 'punctavo';

import { testFontFolders } from './setup.mjs';

const punctavo = await load({ shippedFonts: false });
punctavo.addFontFolders(testFontFolders);
const mono = { font: 'DejaVu Sans Mono', pixelSize: 12 };

const refusals = [
  ['a range reversed', { chars: '126-32' }, RangeError, 'chars: the range 126-32 runs backwards'],
  ['an empty list', { chars: ',' }, RangeError, 'chars names no characters (write a list such as 32-126,0xA9)'],
  ['no code point', { chars: 'A-Z' }, RangeError, "chars: 'A' is no code point (write 65, 0x41 or U+0041)"],
  ['a surrogate', { chars: '0xD800' }, RangeError, 'chars: 0xD800 is no Unicode character'],
  ['characters the face lacks', { chars: '65,0x4E00-0x4E02' }, TypeError,
    'DejaVu Sans Mono lacks U+4E00, U+4E01, U+4E02 (allowMissing leaves them out)'],
  ['none of the characters', { chars: '0x4E00', allowMissing: true }, TypeError,
    'DejaVu Sans Mono has none of the characters of chars'],
  ['no pixel size', { pixelSize: undefined }, RangeError, 'exportFont needs pixelSize, 1 to 127 pixels'],
  ['a pixel size beyond the range', { pixelSize: 128 }, RangeError, 'pixelSize needs 1 to 127 pixels with exportFont, got 128'],
  ['a name of a BDF font', { exportFont: 'bdf', name: 'font' }, TypeError, 'exportFont bdf does not take name'],
  ['beyond the GFX offsets', { font: 'AR PL UMing CN', pixelSize: 40, chars: '0x4E00-0x4FFF' }, RangeError,
    "the glyph of U+4FA0 starts 65592 bytes into the bitmap, past the 65535 a GFX font's offsets reach"],
  ['an unknown face', { font: 'Nonesuch' }, punctavo.FontNotFoundError, "unknown font face 'Nonesuch'"],
];

for (const [name, given, ErrorClass, message] of refusals) {
  test(`refuses ${name}`, () => {
    assert.throws(() => punctavo.exportFont({ ...mono, ...given }), (error) => {
      assert.ok(error instanceof ErrorClass, `${error.constructor.name}: ${error.message}`);
      assert.equal(error.message, message);
      return true;
    });
  });
}

test('refuses a name that is no C identifier and an option it does not read', () => {
  assert.throws(() => punctavo.exportFont({ ...mono, name: '2fast' }), /C identifier/);
  assert.throws(() => punctavo.exportFont({ ...mono, width: 20 }), /exportFont\(\) takes no option 'width'/);
});

test('names a GFX font after the face and size by default', () => {
  assert.match(punctavo.exportFont({ ...mono, chars: '65' }), /const GFXfont DejaVuSansMono12px PROGMEM/);
});
