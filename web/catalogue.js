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
  constructor(punctavo, text) {
    this.punctavo = punctavo;
    // One entry a family: its first line; a family's further lines are its other styles' files.
    this.files = text.split('\n').filter((line) => line !== '' && !line.startsWith('#')).map(entryOf);
    this.entries = this.files.filter((entry, i) => this.files.findIndex((other) => other.family === entry.family) === i);
    this.fetches = new Map();  // url to the promise of the file's faces
    this.loaded = new Set();  // urls whose faces the engine has
  }

  static async fetch(punctavo) {
    const response = await fetch('faces.tsv');
    if (!response.ok) throw new Error(`faces.tsv: ${response.status}`);
    return new Catalogue(punctavo, await response.text());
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

  isLoaded(entry) {
    return this.files.filter((file) => file.family === entry.family).every((file) => this.loaded.has(file.url));
  }

  /** Fetches the family's files (once) and adds their faces to the engine; the promise of the faces added. */
  load(entry) {
    const files = this.files.filter((file) => file.family === entry.family);
    return Promise.all(files.map((file) => this._loadFile(file))).then((lists) => lists.flat());
  }

  _loadFile(file) {
    if (!this.fetches.has(file.url)) {
      const fetching = (async () => {
        const response = await fetch(file.url);
        if (!response.ok) throw new Error(`${file.url}: ${response.status}`);
        const faces = this.punctavo.addFont(new Uint8Array(await response.arrayBuffer()));
        this.loaded.add(file.url);
        return faces;
      })();
      fetching.catch(() => this.fetches.delete(file.url));  // tried again when next shown or chosen
      this.fetches.set(file.url, fetching);
    }
    return this.fetches.get(file.url);
  }
}
