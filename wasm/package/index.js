// The package for browsers and bundlers. The .wasm and the shipped faces are
// fetched from beside this file, each written as new URL('./…', import.meta.url)
// so that a bundler copies the file and gives the code its new name.
import createPunctavoModule from './punctavo_web.mjs';
import figletFonts from './figlet/fonts.js';
import { FontFileError, FontNotFoundError, PunctavoError, TooLargeError, startEngine } from './punctavo.js';

export { FontFileError, FontNotFoundError, PunctavoError, TooLargeError };

const platform = {
  createModule: () => createPunctavoModule,
  fetchFile: (url) => fetch(url),
  wasm: new URL('./punctavo_web.wasm', import.meta.url),
  // DejaVu Sans Bold is the banners' default face (PUNCTAVO_BANNER_FACE).
  fonts: [
    new URL('./fonts/DejaVuSans.ttf', import.meta.url),
    new URL('./fonts/DejaVuSans-Bold.ttf', import.meta.url),
    new URL('./fonts/DejaVuSansMono.ttf', import.meta.url),
  ],
  figletFonts,
  // Fetched when loadFont() asks for one.
  figletFile: (file) => new URL(`./figlet/${file}`, import.meta.url),
  fs: null,
  noColour: () => false,
};

/** Loads the engine: options { wasm, fonts, shippedFonts } as the package's README says. */
export function load(options) {
  return startEngine(options, platform);
}

export default { load, PunctavoError, FontNotFoundError, FontFileError, TooLargeError };
