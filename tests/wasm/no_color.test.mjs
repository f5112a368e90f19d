// A non-empty NO_COLOR when the module loads: render() draws no colour where
// it would write a terminal's escapes (no format, or ansi), as punctavo-cli does.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { load } from 'punctavo';

const plain = await load();
process.env.NO_COLOR = '1';
const noColour = await load();
delete process.env.NO_COLOR;

const cases = {
  'a colour and no format': [{ color: 'red' }, {}],
  'a colour and a background in ansi': [{ color: 'red', backgroundColor: 'navy', format: 'ansi' }, { format: 'ansi' }],
  'a colour in html, kept': [{ color: 'red', format: 'html' }, { color: 'red', format: 'html' }],
};
for (const [name, [options, asIf]] of Object.entries(cases)) {
  test(`NO_COLOR: ${name}`, () => {
    assert.equal(noColour.render('Hi', options), plain.render('Hi', asIf));
  });
}

test('an empty NO_COLOR asks for nothing', async () => {
  process.env.NO_COLOR = '';
  const punctavo = await load();
  delete process.env.NO_COLOR;
  assert.equal(punctavo.render('Hi', { color: 'red' }), plain.render('Hi', { color: 'red' }));
  assert.notEqual(punctavo.render('Hi', { color: 'red' }), plain.render('Hi'));
});
