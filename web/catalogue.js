// The faces the page ships (faces.tsv, written by the build), fetched one file at a time as they are
// first shown or chosen, and added to the engine.

/** A shipped face: { group, family, pixelSize, packageName, licence, url, names, styles }. */
function entryOf(line) {
  const [group, family, pixelSize, packageName, licence, url, others] = line.split('\t');
  return {
    group, family, packageName, licence, url,
    pixelSize: pixelSize === '-' ? undefined : Number(pixelSize),
    names: [family, ...(others ? others.split(',') : [])].map((name) => name.toLowerCase()),
  };
}

// Characters of the scripts the Latin faces lack, which the first CJK face draws.
const needsCjk = /[\p{sc=Han}\p{sc=Hiragana}\p{sc=Katakana}\p{sc=Hangul}\p{sc=Bopomofo}\u3000-\u303f\uff00-\uffef]/u;

export class Catalogue {
  constructor(text) {
    // One entry a family: its first line; a family's further lines are its other styles' files, fetched
    // once the family is chosen.
    this.files = text.split('\n').filter((line) => line !== '' && !line.startsWith('#')).map(entryOf);
    this.entries = this.files.filter((entry, i) => this.files.findIndex((other) => other.family === entry.family) === i);
    this.fetches = new Map();  // url to the promise of the file's bytes
    this.additions = new Map();  // url to the promise of the faces the engine took from it
    this.loaded = new Set();  // urls whose faces the engine has
    this.punctavo = undefined;  // the engine, once it has loaded: files may be fetched before
  }

  static async fetch() {
    const response = await fetch('faces.tsv');
    if (!response.ok) throw new Error(`faces.tsv: ${response.status}`);
    return new Catalogue(await response.text());
  }

  /** The same catalogue for another engine: each file's bytes fetched once for both. */
  withEngine(punctavo) {
    return Object.assign(Object.create(Catalogue.prototype), this, { additions: new Map(), loaded: new Set(), punctavo });
  }

  /** The page's default face: the catalogue's first. */
  get defaultEntry() {
    return this.entries[0];
  }

  /** The entry a face name (family, other name or a face's full name) is of, any case; undefined if none. */
  entryNamed(name) {
    const wanted = name.trim().toLowerCase();
    return this.entries.find((entry) => entry.names.includes(wanted))
      ?? this.entries.find((entry) => wanted.startsWith(`${entry.names[0]} `));
  }

  /** The entry to fetch for `text` before drawing it: the first CJK face, if the text needs one not yet added. */
  entryNeededBy(text) {
    const cjk = this.entries.find((entry) => entry.group === 'cjk');
    return cjk && needsCjk.test(text) && !this.isLoaded(cjk) ? cjk : undefined;
  }

  /** Whether the engine has the entry's face; with `styles`, its family's other styles too. */
  isLoaded(entry, styles = false) {
    return this._filesOf(entry, styles).every((file) => this.loaded.has(file.url));
  }

  // The entry's file, or with `styles` every file of its family, the entry's first.
  _filesOf(entry, styles = false) {
    return styles ? this.files.filter((file) => file.family === entry.family) : [entry];
  }

  /** Starts fetching the entry's file, once, before the engine needs it; the promise of its bytes. */
  prefetch(entry) {
    return this._bytes(entry);
  }

  /**
   * Fetches the entry's file (with `styles`, every file of its family), once each, and adds their faces to
   * the engine; the promise of the faces added. It fails if the entry's own file does; a style that does not
   * come is left out, and tried again at the next call.
   */
  async load(entry, styles = false) {
    const results = await Promise.allSettled(this._filesOf(entry, styles).map((file) => this._add(file)));
    if (results[0].status === 'rejected') throw results[0].reason;
    return results.flatMap((result) => (result.status === 'fulfilled' ? result.value : []));
  }

  _bytes(file) {
    if (!this.fetches.has(file.url)) {
      const fetching = fetch(file.url).then(async (response) => {
        if (!response.ok) throw new Error(`${file.url}: ${response.status}`);
        return new Uint8Array(await response.arrayBuffer());
      });
      fetching.catch(() => this.fetches.delete(file.url));  // tried again when next shown or chosen
      this.fetches.set(file.url, fetching);
    }
    return this.fetches.get(file.url);
  }

  _add(file) {
    if (!this.additions.has(file.url)) {
      const adding = this._bytes(file).then((bytes) => {
        const faces = this.punctavo.addFont(bytes);
        this.loaded.add(file.url);
        return faces;
      });
      adding.catch(() => this.additions.delete(file.url));
      this.additions.set(file.url, adding);
    }
    return this.additions.get(file.url);
  }
}
