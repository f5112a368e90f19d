// The JavaScript module as its users meet it: out of the box, its errors,
// texts of any length, font files, and memory given back.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { load, FontFileError, FontNotFoundError, PunctavoError, TooLargeError } from 'punctavo';

const punctavo = await load();

test('draws with the shipped faces and no set-up', () => {
  const art = punctavo.render('Hello');
  assert.match(art, /▀|▄|█/);
  assert.equal(art, punctavo.render('Hello', { font: 'DejaVu Sans Bold' }));
  assert.deepEqual(punctavo.fonts().map((face) => face.family), ['DejaVu Sans', 'DejaVu Sans Mono']);
  assert.equal(punctavo.render('Hello', { font: 'monospace' }), punctavo.render('Hello', { font: 'DejaVu Sans Mono' }));
});

test('writes a PNG image as bytes', () => {
  const png = punctavo.render('Hi', { format: 'png' });
  assert.ok(png instanceof Uint8Array);
  assert.deepEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
});

test('each format of the table renders as its text trait says: a string or bytes', () => {
  const formatOption = punctavo.options.find((option) => option.key === 'format');
  assert.deepEqual(punctavo.formats.map((format) => format.name), formatOption.choices);
  for (const format of punctavo.formats) {
    assert.match(format.extension, /^[a-z]+$/, format.name);
    assert.match(format.mediaType, /^[a-z]+\/[a-z+]+/, format.name);
    const art = punctavo.render('Hi', { format: format.name });
    if (format.text) assert.equal(typeof art, 'string', format.name);
    else assert.ok(art instanceof Uint8Array, format.name);
  }
  assert.deepEqual(punctavo.formats.filter((format) => !format.text).map((format) => format.name), ['png', 'pbm']);
  const text = punctavo.formats.find((format) => format.name === 'text');
  assert.deepEqual(text, {
    name: 'text', extension: 'txt', mediaType: 'text/plain; charset=utf-8', help: text.help,
    text: true, color: false, everyPixel: false, lineEnds: true, scaled: false,
  });
  assert.equal(typeof punctavo.render('Hi', { color: 'red' }), 'string');
});

test('the ranges of the integer options are read whole', () => {
  const range = (key) => {
    const { lowest, highest } = punctavo.options.find((option) => option.key === key);
    return [lowest, highest];
  };
  assert.deepEqual(range('rows'), [0, 2147483647]);
  assert.deepEqual(range('columns'), [0, 2147483647]);
  assert.deepEqual(range('angle'), [-3600, 3600]);
  assert.deepEqual(range('bold'), [0, 1]);
  // The numbers read are the ones the library's own message gives for a value beyond them.
  for (const option of punctavo.options.filter((each) => each.type === 'integer')) {
    assert.ok(Number.isSafeInteger(option.lowest) && option.lowest <= option.highest, option.key);
    const refused = (value) => assert.throws(() => punctavo[option.calls[0]]('Hi', { [option.key]: value }),
      (error) => error instanceof RangeError && error.message.includes(`needs ${option.lowest} to ${option.highest}`));
    refused(option.lowest - 1);
    refused(option.highest + 1);
  }
});

// The art's rows as render writes them in format text, each ended by a line feed.
const joined = (rows) => rows.map((row) => `${row.map((run) => run.text).join('')}\n`).join('');

test('the runs joined are the plain banner', () => {
  const cases = [
    ['Hello', {}],
    ['', {}],
    ['Hi\nthere you', { width: 5, align: 'right' }],
    ['点阵 Ab', { pixels: 'braille', border: true }],
    ['x', { ink: '#', background: '.' }],
    ['Hue', { color: 'red:blue', backgroundColor: 'navy' }],
  ];
  for (const [text, options] of cases) {
    const { color, backgroundColor, ...plain } = options;
    assert.equal(joined(punctavo.runs(text, options)), punctavo.render(text, { ...plain, format: 'text' }), text);
  }
  for (const run of punctavo.runs('Hello').flat()) {
    assert.deepEqual([run.color, run.backgroundColor], [null, null]);
    assert.equal(/^ +$/.test(run.text), !run.ink, JSON.stringify(run));
  }
});

test('the runs carry the colours as #rrggbb', () => {
  const runs = punctavo.runs('Hue', { color: 'red:blue', backgroundColor: 'navy' }).flat();
  const inked = runs.filter((run) => run.ink);
  assert.equal(inked[0].color, '#ff0000');
  assert.equal(inked.at(-1).color, '#0000ff');
  assert.ok(new Set(inked.map((run) => run.color)).size > 2);
  assert.ok(runs.filter((run) => !run.ink).every((run) => run.color === null));
  assert.deepEqual([...new Set(runs.map((run) => run.backgroundColor))], ['#000080']);
  assert.ok(punctavo.runs('Ab', { color: '#012345' }).flat().filter((run) => run.ink).every((run) => run.color === '#012345'));
});

test('gives the ink pixels of a text', () => {
  const { width, height, ink } = punctavo.bitmap('l', { size: 20 });
  assert.ok(width > 0 && height > 0);
  assert.equal(ink.length, width * height);
  assert.ok(ink.includes(1) && ink.every((pixel) => pixel === 0 || pixel === 1));
});

test("does the window's job: rows of CR LF", () => {
  const art = punctavo.panel('Ab', { rows: 3, columns: 5, ink: '#', background: '.' });
  assert.equal(art, '.....\r\n.....\r\n.....\r\n');
});

const refusals = [
  { name: 'a size out of range', call: 'render', options: { size: 0 }, error: RangeError, message: "option size needs 1 to 1638 points, got '0'", status: 'OUT_OF_RANGE' },
  { name: 'a size that is not whole', call: 'render', options: { size: 1.5 }, error: RangeError, message: /whole number/, status: 'OUT_OF_RANGE' },
  { name: 'a size given as text', call: 'render', options: { size: '12' }, error: TypeError, message: /needs a number/, status: 'WRONG_TYPE' },
  { name: 'an unknown packing', call: 'render', options: { pixels: 'sixel' }, error: RangeError, message: /option pixels needs full, half, quadrant or braille, got 'sixel'/, status: 'UNKNOWN_NAME' },
  { name: 'an unknown colour', call: 'render', options: { backgroundColor: 'nocolor' }, error: RangeError, message: /^option backgroundColor: /, status: 'UNKNOWN_NAME' },
  { name: 'a flag given as text', call: 'render', options: { bold: 'yes' }, error: TypeError, message: /true or false/, status: 'WRONG_TYPE' },
  { name: 'an unknown option', call: 'render', options: { sizes: 12 }, error: TypeError, message: "unknown option 'sizes'", status: 'UNKNOWN_NAME' },
  { name: "an option the call doesn't read", call: 'render', options: { rows: 3 }, error: TypeError, message: "render() takes no option 'rows'", status: 'UNKNOWN_NAME' },
  { name: "an option runs doesn't read", call: 'runs', options: { format: 'html' }, error: TypeError, message: "runs() takes no option 'format'", status: 'UNKNOWN_NAME' },
  { name: 'runs of an unknown colour', call: 'runs', options: { color: 'nocolor' }, error: RangeError, message: /^option color: /, status: 'UNKNOWN_NAME' },
  { name: 'options that are no object', call: 'render', options: 'big', error: TypeError, message: /must be an object/, status: 'WRONG_TYPE' },
  { name: 'an array for options', call: 'render', options: [], error: TypeError, message: /must be an object/, status: 'WRONG_TYPE' },
  { name: 'rows out of range', call: 'panel', options: { rows: -1 }, error: RangeError, message: /option rows needs 0 to/, status: 'OUT_OF_RANGE' },
  { name: 'a PNG of 92,300 × 72,900 pixels', call: 'render', options: { pixelSize: 1000, scale: 100, format: 'png' }, error: TooLargeError, message: 'the art would be more than 25000000 pixels; maxPixels raises the limit', status: 'TOO_LARGE' },
  { name: 'ink symbols of 400,000 bytes', call: 'render', text: 'W'.repeat(20), options: { ink: 'x'.repeat(400000) }, error: TooLargeError, message: 'the art would be more than 67108864 bytes; maxBytes raises the limit', status: 'TOO_LARGE' },
  { name: 'runs of 400,000-byte ink symbols', call: 'runs', text: 'W'.repeat(20), options: { ink: 'x'.repeat(400000) }, error: TooLargeError, message: 'the art would be more than 67108864 bytes; maxBytes raises the limit', status: 'TOO_LARGE' },
  { name: 'runs past maxPixels', call: 'runs', options: { maxPixels: 10 }, error: TooLargeError, message: /more than 10 pixels; maxPixels/, status: 'TOO_LARGE' },
  { name: 'a bitmap past maxPixels', call: 'bitmap', options: { maxPixels: 10 }, error: TooLargeError, message: /more than 10 pixels; maxPixels/, status: 'TOO_LARGE' },
  { name: 'an unknown face', call: 'render', options: { font: 'No Such Face' }, error: FontNotFoundError, message: "unknown font face 'No Such Face'", status: 'UNKNOWN_FACE' },
];
for (const refusal of refusals) {
  test(`refuses ${refusal.name}`, () => {
    assert.throws(() => punctavo[refusal.call](refusal.text ?? 'Hi', refusal.options), (error) => {
      assert.ok(error instanceof refusal.error, `${error.constructor.name}: ${error.message}`);
      if (typeof refusal.message === 'string') assert.equal(error.message, refusal.message);
      else assert.match(error.message, refusal.message);
      assert.equal(error.status, refusal.status);
      return true;
    });
  });
}

test('a text that is no string is a TypeError', () => {
  for (const text of [42, null, undefined, {}, ['Hi']]) {
    assert.throws(() => punctavo.render(text), (error) => error instanceof TypeError && error.status === 'WRONG_TYPE');
  }
});

test("errors carry the library's status names", () => {
  const statusOf = (call) => {
    try {
      call();
    } catch (error) {
      return [error.constructor, error.status];
    }
    return undefined;
  };
  assert.deepEqual(statusOf(() => punctavo.render('Hi', { size: 0 })), [RangeError, 'OUT_OF_RANGE']);
  assert.deepEqual(statusOf(() => punctavo.render('Hi', { pixels: 'sixel' })), [RangeError, 'UNKNOWN_NAME']);
  assert.deepEqual(statusOf(() => punctavo.render('Hi', { font: 'No Such Face' })), [FontNotFoundError, 'UNKNOWN_FACE']);
  assert.deepEqual(statusOf(() => punctavo.render('Hi', { color: 'red', format: 'text' })), [TypeError, 'CONFLICT']);
  assert.deepEqual(statusOf(() => punctavo.render('W'.repeat(200), { format: 'png', scale: 1024 })), [TooLargeError, 'TOO_LARGE']);
});

test('errors carry the status and the classes are on the module too', () => {
  assert.throws(() => punctavo.render('Hi', { font: 'No Such Face' }), (error) => {
    assert.ok(error instanceof punctavo.FontNotFoundError && error instanceof PunctavoError);
    assert.equal(punctavo.FontNotFoundError, FontNotFoundError);
    assert.equal(error.status, 'UNKNOWN_FACE');
    return true;
  });
});

test('draws texts of any length', () => {
  assert.equal(punctavo.render(''), '');
  const long = 'Punctavo 点阵 '.repeat(20000);
  const art = punctavo.render(long, { width: 80 });
  assert.ok(art.split('\n').every((line) => [...line].length <= 80));
  assert.ok(punctavo.render('x'.repeat(5000), { width: 0 }).length > 5000);
});

test('a file that is no font is an error, and nothing breaks', () => {
  assert.throws(() => punctavo.addFont(new TextEncoder().encode('no font here')), FontFileError);
  assert.throws(() => punctavo.addFont(new Uint8Array(0)), FontFileError);
  assert.throws(() => punctavo.addFont('DejaVuSans.ttf'), TypeError);
  assert.throws(() => punctavo.addFontFile('/no/such/file.ttf'), FontFileError);
  assert.match(punctavo.render('ok'), /▀|▄|█/);
});

test('a font added from bytes is drawn with', async () => {
  const fresh = await load({ shippedFonts: false });
  assert.throws(() => fresh.render('Hi'), PunctavoError);
  const { readFileSync } = await import('node:fs');
  const faces = fresh.addFont(readFileSync(new URL('./node_modules/punctavo/fonts/DejaVuSansMono.ttf', import.meta.url)));
  assert.deepEqual(faces, [{ family: 'DejaVu Sans Mono', style: 'Book', fullName: 'DejaVu Sans Mono' }]);
  assert.equal(fresh.render('Hi'), punctavo.render('Hi', { font: 'DejaVu Sans Mono' }));
});

test('the shipped FIGlet and TOIlet fonts are drawn when named', () => {
  assert.ok(['slant', 'standard', 'future'].every((name) => punctavo.figletFonts().includes(name)));
  const slant = punctavo.render('Hi', { font: 'slant', layout: 'fitted' });
  assert.equal(slant.split('\n')[1], '   / / / /(_)');
  assert.throws(() => punctavo.render('Hi', { font: 'slant', size: 20 }), /size applies to outline fonts, and 'slant' is a FIGlet font/);
});

test('a shipped FIGlet font loaded twice, or loaded after it was drawn, is loaded once', async () => {
  const fresh = await load();
  await fresh.loadFont('mini');
  await fresh.loadFont('mini');
  const drawn = fresh.render('Hi', { font: 'small' });
  await fresh.loadFont('small');
  assert.equal(fresh.render('Hi', { font: 'small' }), drawn);
  assert.equal(fresh.render('Hi', { font: 'mini' }), punctavo.render('Hi', { font: 'mini' }));
  await assert.rejects(fresh.loadFont('nonesuch'), punctavo.FontNotFoundError);
});

test('a FIGlet font added from bytes is drawn by the name it is given', async () => {
  const { readFileSync } = await import('node:fs');
  const bytes = readFileSync(new URL('./node_modules/punctavo/figlet/slant.flf', import.meta.url));
  const fresh = await load();
  assert.deepEqual(fresh.addFont(bytes, 'my slant'), [{ family: 'my slant', style: '', fullName: 'my slant' }]);
  assert.equal(fresh.render('Hi', { font: 'my slant' }), punctavo.render('Hi', { font: 'slant' }));
  assert.throws(() => fresh.addFont(bytes), TypeError);
  assert.throws(() => fresh.addFont(bytes, '../slant'), TypeError);
  assert.throws(() => fresh.addFont(new TextEncoder().encode('flf2a$ 5 4 10 0 0\n'), 'broken'), FontFileError);
  assert.throws(() => fresh.render('Hi', { font: 'broken' }), FontNotFoundError);
});

test('100,000 calls leave the heap where it was', () => {
  const calls = [
    () => punctavo.render('Hi', { pixels: 'braille' }),
    () => punctavo.panel('Ab', { rows: 4, columns: 4 }),
    () => punctavo.bitmap('A'),
    () => punctavo.runs('Hi', { color: 'rainbow', backgroundColor: 'navy' }),
    () => assert.throws(() => punctavo.render('Hi', { size: 0 })),
    () => assert.throws(() => punctavo.render('Hi', { font: 'No Such Face' })),
  ];
  for (const call of calls) call();  // caches filled
  const before = punctavo.memoryInUse();
  for (let i = 0; i < 100000; ++i) calls[i % calls.length]();
  assert.equal(punctavo.memoryInUse(), before);
});

test('maxBytes past what a string holds draws what fits, and png may pass it', () => {
  assert.equal(punctavo.render('Hi', { maxBytes: 2 ** 40 }), punctavo.render('Hi'));
  assert.deepEqual(punctavo.render('Hi', { maxBytes: 2 ** 40, format: 'png' }), punctavo.render('Hi', { format: 'png' }));
});
