// Every export of the package as an ES module sees it, under --strict.
import punctavo, { FontFileError, FontNotFoundError, PunctavoError, TooLargeError, load } from 'punctavo';
import type { Bitmap, Face, FileSource, FontFamily, FormatDescription, LoadOptions, OptionDescription, Punctavo,
  RenderOptions, Run } from 'punctavo';

const loadOptions: LoadOptions = { wasm: new URL('https://example.invalid/punctavo_web.wasm'), fonts: [], shippedFonts: false };
const source: FileSource = new Uint8Array(0);
export async function everything(): Promise<void> {
  const engine: Punctavo = await load(loadOptions);
  await punctavo.load({ wasm: new ArrayBuffer(0), fonts: [source, 'font.ttf'] });
  const text: string = engine.render('Hi');
  const svg: string = engine.render('Hi', { format: 'svg' });
  const png: Uint8Array = engine.render('Hi', { format: 'png' });
  const options: RenderOptions = { format: 'svg' };
  const either: string | Uint8Array = engine.render('Hi', options);
  const chosen: 'png' | 'text' = Math.random() < 0.5 ? 'png' : 'text';
  const either2: string | Uint8Array = engine.render('Hi', { format: chosen });
  const runs: Run[][] = engine.runs('Hi', { color: 'red' });
  const bitmap: Bitmap = engine.bitmap('Hi');
  const panel: string = engine.panel('Hi', { rows: 8 });
  const families: FontFamily[] = engine.fonts();
  const faces: Face[] = [...engine.addFont(new Uint8Array(0)), ...engine.addFontFile('x.ttf'), ...engine.addFontFolders(['/x']), ...engine.addFontFolders('/x'), ...engine.removeFont('x')];
  const formats: FormatDescription[] = engine.formats;
  const described: OptionDescription[] = engine.options;
  const used: number = engine.memoryInUse();
  const errors: Error[] = [new PunctavoError('m', 'SYSTEM'), new FontNotFoundError('m', 'UNKNOWN_FACE'),
    new FontFileError('m', 'FONT_FILE'), new TooLargeError('m'), new engine.TooLargeError('m', 'TOO_LARGE')];
  const statuses: string[] = [new TooLargeError('m').status, new punctavo.FontFileError('m', 'FONT_FILE').status];
  const ranged: RangeError = new TooLargeError('m');
  console.log(text, svg, png, either, either2, runs, bitmap, panel, families, faces, formats, described, used, errors,
    statuses, ranged, engine.version, engine.PunctavoError, engine.FontNotFoundError, engine.FontFileError);
}
