// The package's shipped FIGlet and TOIlet fonts: each fetched once, when its card is first drawn or it is chosen.
import files from './punctavo/figlet/fonts.js';

// The Debian package each kind of file came from and its licence; web.sh puts the package's copyright file
// in fonts/PACKAGE/, as for the outline faces.
const origins = { flf: { packageName: 'figlet', licence: 'BSD-3-clause' }, tlf: { packageName: 'toilet-fonts', licence: 'WTFPL' } };

/** The shipped font the page reads at the start, to tell which settings go with FIGlet fonts: a small one. */
export const tellingFont = 'mini';

export class FigletFonts {
  constructor(punctavo) {
    this.punctavo = punctavo;
    this.names = new Set(punctavo.figletFonts());
    this.loads = new Map();  // name to the promise of its loading
    this.loaded = new Set();
  }

  /** Whether `name` is one of the shipped fonts. */
  has(name) {
    return this.names.has(name);
  }

  /** The font's { licence, packageName, copyright (its package's copyright file's address) }. */
  originOf(name) {
    const origin = origins[files.find((file) => file.replace(/\.[ft]lf$/, '') === name).split('.').at(-1)];
    return { ...origin, copyright: new URL(`fonts/${origin.packageName}/copyright`, location.href).href };
  }

  isLoaded(name) {
    return this.loaded.has(name);
  }

  /** Fetches the font, once; a failed fetch is tried again at the next call. */
  load(name) {
    if (!this.loads.has(name)) {
      const loading = this.punctavo.loadFont(name).then(() => this.loaded.add(name));
      loading.catch(() => this.loads.delete(name));
      this.loads.set(name, loading);
    }
    return this.loads.get(name);
  }
}
