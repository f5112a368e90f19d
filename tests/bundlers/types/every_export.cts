// Every export of the package as CommonJS sees it, under --strict.
import punctavo = require('punctavo');

export async function everything(): Promise<void> {
  const engine: punctavo.Punctavo = await punctavo.load({ shippedFonts: false });
  const options: punctavo.RenderOptions = { format: 'png' };
  const art: string | Uint8Array = engine.render('Hi', options);
  const errors: Error[] = [new punctavo.PunctavoError('m', 'SYSTEM'), new punctavo.FontNotFoundError('m', 'UNKNOWN_FACE'),
    new punctavo.FontFileError('m', 'FONT_FILE'), new punctavo.TooLargeError('m')];
  console.log(art, errors);
}
