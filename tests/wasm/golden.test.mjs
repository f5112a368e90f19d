// punctavo-cli's golden table through JavaScript, with the faces of the
// project's test fonts registered: the same bytes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { load } from 'punctavo';

import { goldenCalls } from './golden_cases.mjs';
import { sourceFolder, testFontFolders } from './setup.mjs';

// Rows whose art depends on fontconfig's configuration, which the web build does not have.
const desktopOnly = {
  outside_cp936: "☃ comes from the face fontconfig's aliases put first among those that have it",
};

const punctavo = await load({ shippedFonts: false });
punctavo.addFontFolders(testFontFolders);

for (const row of goldenCalls(punctavo, sourceFolder)) {
  test(row.name, { skip: row.skip ?? desktopOnly[row.name] }, () => {
    const art = row.call === 'exportFont' ? punctavo.exportFont(row.options) : punctavo[row.call](row.text, row.options);
    assert.equal(Buffer.from(art).toString('utf8'), row.expected.toString('utf8'));
  });
}
