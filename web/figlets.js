// The package's shipped FIGlet and TOIlet fonts: each fetched once, when its card is first drawn or it is chosen.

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
