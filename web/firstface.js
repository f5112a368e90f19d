// The default face's first characters: the first art draws with a part of the default face's file that the
// build made (the same drawing, the same names; index.html names it and the characters it has), and the whole
// file replaces it before any character outside it is drawn and before any other face joins the engine, so
// that the engine's faces and their order end as with the whole file from the start.

export class FirstFace {
  constructor(punctavo, catalogue) {
    const meta = document.querySelector('meta[name="first-face"]');
    this.url = meta.content;
    // A character class of the part's ranges, "U+0000-00FF,U+2010-2027" as the build writes them.
    const ranges = meta.dataset.characters.split(',').map((range) => range.replace(/^U\+/, '').split('-')
      .map((hex) => `\\u{${hex}}`).join('-'));
    this.covered = new RegExp(`^[${ranges.join('')}]*$`, 'u');
    Object.assign(this, { punctavo, catalogue });
    this.whole = undefined;  // the promise of the whole file's faces, once asked for
    this.isWhole = false;
  }

  /** Fetches the part and adds it to the engine; the promise of its faces. */
  async load() {
    const response = await fetch(this.url);
    if (!response.ok) throw new Error(`${this.url}: ${response.status}`);
    return this.punctavo.addFont(new Uint8Array(await response.arrayBuffer()));
  }

  /** Whether the engine draws `text` as with the whole file: it has the whole file, or the part has the text. */
  draws(text) {
    return this.isWhole || this.covered.test(text);
  }

  /** Fetches the whole file, once, and puts it in the part's place; the promise of its faces. */
  toWhole() {
    if (this.whole === undefined) {
      const entry = this.catalogue.defaultEntry;
      this.whole = this.catalogue.prefetch(entry).then(() => {
        this.punctavo.removeFont(entry.family);
        return this.catalogue.load(entry);
      }).then((faces) => {
        this.isWhole = true;
        return faces;
      });
      this.whole.catch(() => {
        this.whole = undefined;  // tried again when next needed
      });
    }
    return this.whole;
  }
}
