// Punctavo for JavaScript: the engine's C API, built for WebAssembly, behind
// a few calls that take and give JavaScript values. The entries (index.js for
// browsers and bundlers, index.cjs for Node) say where the module's files are;
// this file imports nothing, so that CommonJS gets the same code
// (wasm/make_commonjs.mjs writes punctavo.cjs from it).

/** An error the library reported; `status` is its status name ("UNKNOWN_FACE", "FONT_FILE", ...). */
export class PunctavoError extends Error {
  constructor(message, status) {
    super(message);
    this.status = status;
  }
}
/** No registered face has the family, generic or full name the font option gives. */
export class FontNotFoundError extends PunctavoError {}
/** Bytes or a file that hold no font FreeType can read. */
export class FontFileError extends PunctavoError {}
/** Art larger than the limits of one result (the options maxPixels and maxBytes). */
export class TooLargeError extends RangeError {
  constructor(message, status = 'TOO_LARGE') {
    super(message);
    this.status = status;
  }
}
// Each class's name written out, as a minifier renames the classes themselves.
for (const [ErrorClass, name] of [[PunctavoError, 'PunctavoError'], [FontNotFoundError, 'FontNotFoundError'],
  [FontFileError, 'FontFileError'], [TooLargeError, 'TooLargeError']]) {
  Object.defineProperty(ErrorClass.prototype, 'name', { value: name, writable: true, configurable: true });
}

// An error of a built-in class (TypeError, RangeError) with the status of the C API's that says the same.
function failure(ErrorClass, status, message) {
  const error = new ErrorClass(message);
  error.status = status;
  return error;
}

// The error each status (by the library's name for it) is thrown as; any other is a PunctavoError.
const errorClassOf = {
  NULL_ARGUMENT: TypeError, OUT_OF_RANGE: RangeError, UNKNOWN_NAME: RangeError, UNKNOWN_FACE: FontNotFoundError,
  FONT_FILE: FontFileError, TOO_LARGE: TooLargeError, OUT_OF_MEMORY: RangeError, CONFLICT: TypeError, WRONG_TYPE: TypeError,
};
const optionTypes = ['text', 'integer', 'flag', 'choice', 'color'];
// Which calls read an option (the C API's PUNCTAVO_CALLS_* bits) and which JavaScript call each bit is.
const callBits = { bitmap: 1 << 0, render: 1 << 1, panel: 1 << 3, runs: 1 << 5, exportFont: 1 << 6 };
// What a format is (the C API's PUNCTAVO_FORMAT_* bits).
const formatBits = { text: 1 << 0, color: 1 << 1, everyPixel: 1 << 2, lineEnds: 1 << 3, scaled: 1 << 4 };
const fontFileSuffix = /\.(ttf|otf|ttc|otc|woff|pfb|pcf|bdf)$/i;
// Where the module looks for FIGlet and TOIlet fonts by name: the shipped ones are written there when first named.
const figletFolder = '/figlet';

// Without fontconfig the default face is not the desktop's (engine/text_renderer_registered.cpp).
const defaultFace = 'the first face added with Chinese characters, else the first added: DejaVu Sans of the shipped faces';

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The longest string V8 holds (on 64-bit machines), in UTF-16 units: art of no more bytes is never longer.
const mostStringLength = 2 ** 29 - 24;

const camelCase = (name) => name.replace(/_([a-z])/g, (_, letter) => letter.toUpperCase());

class Punctavo {
  constructor(module, fs, noColour, figlet) {
    this._m = module;
    this._fs = fs;  // Node's fs, or null in a browser
    this._figlet = figlet;  // the shipped FIGlet fonts: { files, url(file), fetchFile(url) }
    this._figletShipped = new Map(figlet.files.map((file) => [file.replace(/\.[ft]lf$/, ''), file]));  // by name
    this._figletWritten = new Set();  // the fonts written where the font option finds them
    module.FS.mkdirTree(figletFolder);
    this._noColour = noColour;  // NO_COLOR asked for no colour in a terminal's art
    this._context = 0;
    this._fontCount = 0;
    this._fontFiles = new Map();  // the faces of each font file added, by its path in the module's file system
    this._scratch = module._malloc(16);  // the out-parameters of one call
    this.PunctavoError = PunctavoError;
    this.FontNotFoundError = FontNotFoundError;
    this.FontFileError = FontFileError;
    this.TooLargeError = TooLargeError;
    this.version = module.UTF8ToString(module._punctavo_version());
    this._statusNames = this._readStatusNames();
    this.options = this._readTable();
    this.formats = this._readFormats();
    this._formatNamed = new Map(this.formats.map((format) => [format.name, format]));
    this._byKey = new Map(this.options.map((option) => [option.key, option]));
    // Each option's name as a C string, kept for the module's life.
    this._cNames = new Map(this.options.map((option) => [option.key, this._cString(option.name)]));
  }

  // The library's status names by code: punctavo_status_name gives them from 0 up, then NULL.
  _readStatusNames() {
    const names = [];
    for (let pointer; (pointer = this._m._punctavo_status_name(names.length)); ) {
      names.push(this._m.UTF8ToString(pointer));
    }
    return names;
  }

  _text(pointer) {
    return pointer ? this._m.UTF8ToString(pointer) : '';
  }

  /** The options as the library's table describes them, keyed in camelCase. */
  _readTable() {
    const m = this._m;
    const options = [];
    for (let i = 0, count = m._punctavo_option_count(); i < count; ++i) {
      const name = this._text(m._punctavo_option_name(i));
      const option = {
        key: camelCase(name),
        name,
        type: optionTypes[m._punctavo_option_type_of(i)],
        default: this._text(m._punctavo_option_default(i)),
        valueName: this._text(m._punctavo_option_value_name(i)),
        help: this._text(m._punctavo_option_help(i)).replace(/\(default: [^)]*\)$/, (byDefault) =>
          (name === 'font' ? `(default: ${defaultFace})` : byDefault)),
        group: this._text(m._punctavo_option_group(i)),
        calls: Object.keys(callBits).filter((call) => m._punctavo_option_calls(i) & callBits[call]),
        choices: [],
      };
      if (m._punctavo_option_range(i, this._scratch, this._scratch + 8)) {
        option.lowest = this._int64(this._scratch);
        option.highest = this._int64(this._scratch + 8);
      }
      for (let c = 0, n = m._punctavo_option_choice_count(i); c < n; ++c) option.choices.push(this._text(m._punctavo_option_choice(i, c)));
      // A choice whose names are numbers ("1", "2") takes them as numbers too.
      option.numbered = option.type === 'choice' && option.choices.every((choice) => /^[0-9]+$/.test(choice));
      options.push(option);
    }
    return options;
  }

  /** The formats the format option names, as the library's table describes them. */
  _readFormats() {
    const m = this._m;
    const formats = [];
    for (let i = 0, count = m._punctavo_format_count(); i < count; ++i) {
      const traits = m._punctavo_format_traits(i);
      formats.push({
        name: this._text(m._punctavo_format_name(i)),
        extension: this._text(m._punctavo_format_extension(i)),
        mediaType: this._text(m._punctavo_format_media_type(i)),
        help: this._text(m._punctavo_format_help(i)),
        ...Object.fromEntries(Object.entries(formatBits).map(([trait, bit]) => [trait, (traits & bit) !== 0])),
      });
    }
    return formats;
  }

  // The int64_t at `at`, read whole; beyond the integers a JavaScript number holds exactly, the nearest of them.
  _int64(at) {
    const value = new DataView(this._m.HEAPU8.buffer).getBigInt64(at, true);
    const most = BigInt(Number.MAX_SAFE_INTEGER);
    return Number(value > most ? most : value < -most ? -most : value);
  }

  _cString(text) {
    const bytes = encoder.encode(text);
    const pointer = this._m._malloc(bytes.length + 1);
    this._m.HEAPU8.set(bytes, pointer);
    this._m.HEAPU8[pointer + bytes.length] = 0;
    return pointer;
  }

  _bytes(data) {
    const pointer = this._m._malloc(Math.max(data.length, 1));
    this._m.HEAPU8.set(data, pointer);
    return pointer;
  }

  // Throws the error a failed call reported, freeing its message.
  _check(status, errorAt) {
    const statusName = this._statusNames[status] ?? String(status);
    if (statusName === 'OK') return;
    const m = this._m;
    const pointer = m.HEAPU32[errorAt >> 2];
    const message = m.UTF8ToString(pointer || m._punctavo_status_string(status));
    if (pointer) m._punctavo_string_free(pointer);
    const ErrorClass = errorClassOf[statusName] ?? PunctavoError;
    throw ErrorClass.prototype instanceof PunctavoError || ErrorClass === PunctavoError
      ? new ErrorClass(message, statusName) : failure(ErrorClass, statusName, message);
  }

  _contextHandle() {
    if (!this._context) {
      const errorAt = this._scratch + 4;
      this._m.HEAPU32[errorAt >> 2] = 0;
      this._check(this._m._punctavo_context_open(this._scratch, errorAt), errorAt);
      this._context = this._m.HEAPU32[this._scratch >> 2];
    }
    return this._context;
  }

  // Options for one call: every key checked against the table and the call, every value by the library.
  // `mostBytes`: the highest maxBytes the call passes on, whatever the options say.
  _options(call, options, mostBytes) {
    if (options === undefined || options === null) options = {};
    if (typeof options !== 'object' || Array.isArray(options)) {
      throw failure(TypeError, 'WRONG_TYPE', `${call}() options must be an object`);
    }
    const m = this._m;
    const handle = m._punctavo_web_options_new();
    if (!handle) throw failure(RangeError, 'OUT_OF_MEMORY', 'out of memory');
    // As punctavo-cli in a terminal: a colour without a format asks for ansi, which NO_COLOR leaves plain.
    const plain = this._noColour && call === 'render' && (options.format === undefined || options.format === 'ansi');
    try {
      for (const [key, value] of Object.entries(options)) {
        const option = this._byKey.get(key);
        if (!option) throw failure(TypeError, 'UNKNOWN_NAME', `unknown option '${key}'`);
        if (!option.calls.includes(call)) throw failure(TypeError, 'UNKNOWN_NAME', `${call}() takes no option '${key}'`);
        if (value === undefined || (plain && (key === 'color' || key === 'backgroundColor'))) continue;
        this._set(handle, key, this._optionText(option, value));
        if (key === 'maxBytes' && value > mostBytes) this._set(handle, key, String(mostBytes));
      }
    } catch (error) {
      m._punctavo_options_free(handle);
      throw error;
    }
    return handle;
  }

  // Sets one option of the handle from its text, as the library checks it.
  _set(handle, key, text) {
    const m = this._m;
    const errorAt = this._scratch + 12;
    const pointer = this._cString(text);
    m.HEAPU32[errorAt >> 2] = 0;
    try {
      this._check(m._punctavo_options_set(handle, this._cNames.get(key), pointer, errorAt), errorAt);
    } finally {
      m._free(pointer);
    }
  }

  _optionText(option, value) {
    switch (option.type) {
      case 'integer':
        if (typeof value !== 'number') throw failure(TypeError, 'WRONG_TYPE', `option ${option.key} needs a number, got ${typeof value}`);
        if (!Number.isInteger(value)) throw failure(RangeError, 'OUT_OF_RANGE', `option ${option.key} needs a whole number, got ${value}`);
        return String(value);
      case 'flag':
        if (typeof value !== 'boolean') throw failure(TypeError, 'WRONG_TYPE', `option ${option.key} needs true or false, got ${typeof value}`);
        return value ? '1' : '0';
      default:
        if (option.numbered && typeof value === 'number') return String(value);
        if (typeof value !== 'string') throw failure(TypeError, 'WRONG_TYPE', `option ${option.key} needs a string, got ${typeof value}`);
        return value;
    }
  }

  // Runs one drawing call of the C API on the text with the options, and frees what it took.
  _draw(call, text, options, run, mostBytes) {
    if (typeof text !== 'string') throw failure(TypeError, 'WRONG_TYPE', `${call}() needs a string, got ${text === null ? 'null' : typeof text}`);
    const font = options?.font;
    if (this._figletShipped.has(font) && !this._figletWritten.has(font)) {
      if (!this._fs) throw new FontNotFoundError(`the FIGlet font '${font}' is not loaded: await loadFont('${font}') first`, 'UNKNOWN_FACE');
      this._keepFiglet(font, this._fs.readFileSync(this._figlet.url(this._figletShipped.get(font))));
    }
    const handle = this._options(call, options, mostBytes);
    const m = this._m;
    const bytes = encoder.encode(text);
    const textAt = this._bytes(bytes);
    const errorAt = this._scratch + 12;
    try {
      const context = this._contextHandle();
      m.HEAPU32[errorAt >> 2] = 0;
      return run(context, textAt, bytes.length, handle, errorAt);
    } finally {
      m._free(textAt);
      m._punctavo_options_free(handle);
    }
  }

  // The art a call returned: a string, or bytes for a format of bytes.
  _takeArt(asBytes) {
    const m = this._m;
    const art = m.HEAPU32[this._scratch >> 2];
    const length = m.HEAPU32[(this._scratch + 4) >> 2];
    const bytes = m.HEAPU8.slice(art, art + length);
    m._punctavo_string_free(art);
    return asBytes ? bytes : decoder.decode(bytes);
  }

  /**
   * The banner of `text`, exactly as punctavo-cli prints it: a string, or a Uint8Array for a format that is
   * not text ("png"; see `formats`).
   */
  render(text, options) {
    // Without a format the art is in the option's default format (or in ansi, once a colour is set: text too).
    const format = this._formatNamed.get(options?.format ?? this._byKey.get('format').default);
    // Art for a string stops where a string would, refused before it is made as any art past maxBytes.
    const mostBytes = format?.text ? mostStringLength : undefined;
    try {
      return this._draw('render', text, options, (context, textAt, length, handle, errorAt) => {
        this._check(this._m._punctavo_draw_banner(context, textAt, length, handle, this._scratch, this._scratch + 4,
          errorAt), errorAt);
        return this._takeArt(!format.text);
      }, mostBytes);
    } catch (error) {
      if (mostBytes && options?.maxBytes > mostBytes && error.message.includes(`than ${mostBytes} bytes`)) {
        const bytesFormats = this.formats.filter((entry) => !entry.text).map((entry) => entry.name);
        error.message = `the art would be more than ${mostBytes} bytes, longer than a JavaScript string; ` +
          `formats ${bytesFormats.join(' and ')} give bytes`;
      }
      throw error;
    }
  }

  /**
   * The banner as `render` draws it in format ansi, as rows of runs of cells that look alike:
   * [[{ text, ink, color, backgroundColor }]], each colour '#rrggbb' or null for none.
   */
  runs(text, options) {
    return this._draw('runs', text, options, (context, textAt, length, handle, errorAt) => {
      const m = this._m;
      this._check(m._punctavo_draw_runs(context, textAt, length, handle, this._scratch, errorAt), errorAt);
      const art = m.HEAPU32[this._scratch >> 2];
      const [rows, rowCount] = [m.HEAPU32[art >> 2], m.HEAPU32[(art >> 2) + 1]];
      const colour = (has, rgb) => (has ? `#${rgb.toString(16).padStart(6, '0')}` : null);
      const result = [];
      for (let r = 0; r < rowCount; ++r) {
        const [runs, runCount] = [m.HEAPU32[(rows >> 2) + 2 * r], m.HEAPU32[(rows >> 2) + 2 * r + 1]];
        const row = [];
        for (let i = 0; i < runCount; ++i) {
          // A punctavo_run: text, length, color, background_color, then ink, has_color and has_background_color
          // as bytes, padded to 20.
          const run = runs + 20 * i;
          const [symbols, symbolsLength, color, background] = m.HEAPU32.subarray(run >> 2, (run >> 2) + 4);
          row.push({
            text: decoder.decode(m.HEAPU8.subarray(symbols, symbols + symbolsLength)),
            ink: m.HEAPU8[run + 16] === 1,
            color: colour(m.HEAPU8[run + 17], color),
            backgroundColor: colour(m.HEAPU8[run + 18], background),
          });
        }
        result.push(row);
      }
      m._punctavo_art_runs_free(art);
      return result;
    });
  }

  /** The text's ink pixels: { width, height, ink } with ink[y * width + x] 1 for ink and 0 for any other. */
  bitmap(text, options) {
    return this._draw('bitmap', text, options, (context, textAt, length, handle, errorAt) => {
      const m = this._m;
      this._check(m._punctavo_render(context, textAt, length, handle, this._scratch, errorAt), errorAt);
      const bitmap = m.HEAPU32[this._scratch >> 2];
      const width = m.HEAP32[bitmap >> 2];
      const height = m.HEAP32[(bitmap >> 2) + 1];
      const ink = m.HEAPU32[(bitmap >> 2) + 2];
      const result = { width, height, ink: ink ? m.HEAPU8.slice(ink, ink + width * height) : new Uint8Array(0) };
      m._punctavo_bitmap_free(bitmap);
      return result;
    });
  }

  /** The window's job: the text on the 270 × 78 panel sampled on rows × columns, each row ended by CR LF. */
  panel(text, options) {
    return this._draw('panel', text, options, (context, textAt, length, handle, errorAt) => {
      this._check(this._m._punctavo_panel(context, textAt, length, handle, this._scratch, this._scratch + 4, errorAt), errorAt);
      return this._takeArt(false);
    });
  }

  /**
   * The characters of the option chars in the face at pixelSize as a font file for a display, as a string:
   * exportFont 'gfx' (the default) a C header in the GFXfont layout of Arduino display libraries, 'bdf' an X BDF font.
   */
  exportFont(options) {
    const handle = this._options('exportFont', options);
    const m = this._m;
    const errorAt = this._scratch + 12;
    try {
      const context = this._contextHandle();
      m.HEAPU32[errorAt >> 2] = 0;
      this._check(m._punctavo_export_font(context, handle, this._scratch, this._scratch + 4, errorAt), errorAt);
      return this._takeArt(false);
    } finally {
      m._punctavo_options_free(handle);
    }
  }

  /** The families the font option can name: [{ family, names: [{ name, language }] }], sorted. */
  fonts() {
    const m = this._m;
    const errorAt = this._scratch + 12;
    m.HEAPU32[errorAt >> 2] = 0;
    this._check(m._punctavo_faces(this._contextHandle(), this._scratch, errorAt), errorAt);
    const list = m.HEAPU32[this._scratch >> 2];
    const [faces, count] = [m.HEAPU32[list >> 2], m.HEAPU32[(list >> 2) + 1]];
    const result = [];
    for (let i = 0; i < count; ++i) {
      const face = faces + 12 * i;
      const [family, names, nameCount] = [m.HEAPU32[face >> 2], m.HEAPU32[(face >> 2) + 1], m.HEAPU32[(face >> 2) + 2]];
      const entry = { family: m.UTF8ToString(family), names: [] };
      for (let n = 0; n < nameCount; ++n) {
        const at = (names >> 2) + 2 * n;
        entry.names.push({ name: m.UTF8ToString(m.HEAPU32[at]), language: m.UTF8ToString(m.HEAPU32[at + 1]) });
      }
      result.push(entry);
    }
    m._punctavo_face_list_free(list);
    return result;
  }

  /** The FIGlet and TOIlet fonts the font option names: the shipped ones and those added, sorted. */
  figletFonts() {
    const m = this._m;
    const errorAt = this._scratch + 12;
    m.HEAPU32[errorAt >> 2] = 0;
    this._check(m._punctavo_figlet_fonts(this._contextHandle(), this._scratch, errorAt), errorAt);
    const list = m.HEAPU32[this._scratch >> 2];
    const names = new Set(this._figletShipped.keys());
    for (let i = 0, faces = m.HEAPU32[list >> 2]; i < m.HEAPU32[(list >> 2) + 1]; ++i) names.add(m.UTF8ToString(m.HEAPU32[(faces >> 2) + 3 * i]));
    m._punctavo_face_list_free(list);
    return [...names].sort();
  }

  /** Loads a shipped FIGlet or TOIlet font before it is named: in a browser, where it is fetched. Loaded once. */
  async loadFont(name) {
    const file = this._figletShipped.get(name);
    if (file === undefined) throw new FontNotFoundError(`no shipped FIGlet or TOIlet font is called '${name}'`, 'UNKNOWN_FACE');
    if (this._figletWritten.has(name)) return;
    const unreadable = (message) => new FontFileError(message, 'FONT_FILE');
    this._keepFiglet(name, await bytesOf(this._figlet.url(file), this._figlet.fetchFile, 'a FIGlet font', unreadable));
  }

  // Writes a FIGlet font where the font option finds it by name, after the outline families.
  _keepFiglet(name, data) {
    this._m.FS.writeFile(`${figletFolder}/${name}.flf`, data);
    this._figletWritten.add(name);
  }

  /**
   * Adds the faces of a font file's bytes (TTF, OTF, TTC, WOFF ...); returns them as { family, style, fullName }.
   * The same bytes again add nothing and give the same faces. A FIGlet or TOIlet font (.flf, .tlf) needs the
   * name the font option is to call it by.
   */
  addFont(bytes, name) {
    if (bytes instanceof ArrayBuffer) bytes = new Uint8Array(bytes);
    if (!ArrayBuffer.isView(bytes)) throw failure(TypeError, 'WRONG_TYPE', 'addFont() needs the bytes of a font file');
    const data = new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const m = this._m;
    const dataAt = this._bytes(data);
    const figlet = m._punctavo_web_is_figlet_font(dataAt, data.length) === 1;
    m._free(dataAt);
    if (figlet) return this._addFiglet(data, name);
    for (const [added, faces] of this._fontFiles) {
      if (m.FS.stat(added).size === data.length && sameBytes(m.FS.readFile(added), data)) return faces;
    }
    const path = `/fonts/${this._fontCount++}`;
    m.FS.mkdirTree('/fonts');
    m.FS.writeFile(path, data);
    const pathAt = this._cString(path);
    const listed = m._punctavo_web_register_font(pathAt);
    m._free(pathAt);
    const lines = m.UTF8ToString(listed);
    m._free(listed);
    const faces = lines.split('\n').filter(Boolean).map((line) => {
      const [family, style, fullName] = line.split('\t');
      return { family, style, fullName };
    });
    if (faces.length === 0) {
      m.FS.unlink(path);
      throw new FontFileError('cannot read a font from the bytes given', 'FONT_FILE');
    }
    this._fontFiles.set(path, faces);
    this._facesChanged();
    return faces;
  }

  // A FIGlet font the context reads at once, before the outline families; kept as a file for contexts opened later.
  _addFiglet(data, name) {
    if (typeof name !== 'string' || name === '' || name.includes('/') || name === '.' || name === '..')
      throw failure(TypeError, 'WRONG_TYPE', 'addFont() needs the name of a FIGlet or TOIlet font, a file name without /');
    const m = this._m;
    const nameAt = this._cString(name);
    const bytesAt = this._bytes(data);
    const errorAt = this._scratch + 12;
    m.HEAPU32[errorAt >> 2] = 0;
    try {
      this._check(m._punctavo_add_font(this._contextHandle(), nameAt, bytesAt, data.length, errorAt), errorAt);
    } finally {
      m._free(bytesAt);
      m._free(nameAt);
    }
    this._keepFiglet(name, data);
    return [{ family: name, style: '', fullName: name }];
  }

  /** Removes the font files added whose faces include the family (in any case); returns their faces. */
  removeFont(family) {
    if (typeof family !== 'string') throw failure(TypeError, 'WRONG_TYPE', 'removeFont() needs a family name');
    const m = this._m;
    const removed = [];
    for (const [path, faces] of this._fontFiles) {
      if (!faces.some((face) => sameName(face.family, family))) continue;
      const pathAt = this._cString(path);
      m._punctavo_web_unregister_font(pathAt);
      m._free(pathAt);
      m.FS.unlink(path);
      this._fontFiles.delete(path);
      removed.push(...faces);
    }
    if (removed.length > 0) this._facesChanged();
    return removed;
  }

  // A new context sees the faces as they are now.
  _facesChanged() {
    if (this._context) this._m._punctavo_context_close(this._context);
    this._context = 0;
  }

  /** Node: adds the faces of the font file at `path`. */
  addFontFile(path) {
    if (!this._fs) throw failure(TypeError, 'SYSTEM', 'addFontFile() needs Node; give addFont() the bytes');
    if (typeof path !== 'string') throw failure(TypeError, 'WRONG_TYPE', 'addFontFile() needs a path');
    let bytes;
    try {
      bytes = this._fs.readFileSync(path);
    } catch (error) {
      throw new FontFileError(`cannot read a font from '${path}': ${error.code ?? error.message}`, 'FONT_FILE');
    }
    try {
      // A FIGlet or TOIlet font is called by its file's name, as figlet calls it.
      return this.addFont(bytes, path.replace(/^.*\//, '').replace(/\.[^.]*$/, ''));
    } catch (error) {
      if (error instanceof FontFileError) error.message = `cannot read a font from '${path}'`;
      throw error;
    }
  }

  /** Node: adds every font file under the folders (default: the system's font folders); returns the faces added. */
  addFontFolders(folders) {
    if (!this._fs) throw failure(TypeError, 'SYSTEM', 'addFontFolders() needs Node');
    if (folders === undefined) folders = systemFontFolders();
    else if (typeof folders === 'string') folders = [folders];
    if (!Array.isArray(folders) || !folders.every((folder) => typeof folder === 'string')) {
      throw failure(TypeError, 'WRONG_TYPE', 'addFontFolders() needs a folder or an array of folders');
    }
    const faces = [];
    const visit = (folder) => {
      let entries;
      try {
        entries = this._fs.readdirSync(folder, { withFileTypes: true });
      } catch {
        return;  // a folder that is not there adds nothing
      }
      entries.sort((a, b) => (a.name < b.name ? -1 : a.name > b.name));
      for (const entry of entries) {
        const path = `${folder}/${entry.name}`;
        if (entry.isDirectory()) visit(path);
        else if (entry.isFile() && fontFileSuffix.test(entry.name)) {
          try {
            faces.push(...this.addFontFile(path));
          } catch (error) {
            if (!(error instanceof FontFileError)) throw error;
          }
        }
      }
    };
    for (const folder of folders) visit(folder);
    return faces;
  }

  /** Bytes of WebAssembly heap in use: every call gives back what it took. */
  memoryInUse() {
    return this._m._punctavo_web_heap_in_use();
  }
}

function sameBytes(a, b) {
  return a.length === b.length && a.every((byte, i) => byte === b[i]);
}

// Family names as the engine compares them: in any ASCII case.
const lowerAscii = (text) => text.replace(/[A-Z]/g, (letter) => letter.toLowerCase());
const sameName = (a, b) => lowerAscii(a) === lowerAscii(b);

function systemFontFolders() {
  const home = process.env.HOME;
  return ['/usr/share/fonts', '/usr/local/share/fonts', ...(home ? [`${home}/.local/share/fonts`, `${home}/.fonts`] : [])];
}

// The bytes of a file given as bytes, a Response, or a URL (or its text) that `fetchFile` gives a Response
// or the bytes for; `unreadable(message)` is the error for a file that cannot be had.
async function bytesOf(source, fetchFile, what, unreadable) {
  if (typeof source === 'string' || source instanceof URL) {
    const url = String(source);
    source = await fetchFile(source).catch((error) => {
      throw unreadable(`cannot fetch ${what} from ${url}: ${error.code ?? error.message}`);
    });
  }
  if (source instanceof ArrayBuffer) return new Uint8Array(source);
  if (ArrayBuffer.isView(source)) return new Uint8Array(source.buffer, source.byteOffset, source.byteLength);
  if (typeof Response === 'function' && source instanceof Response) {
    if (!source.ok) throw unreadable(`cannot fetch ${what} from ${source.url}: ${source.status}`);
    return new Uint8Array(await source.arrayBuffer());
  }
  throw failure(TypeError, 'WRONG_TYPE', `${what}: give a URL, a Response, an ArrayBuffer or a typed array`);
}

async function compiled(wasm, fetchFile) {
  if (wasm instanceof WebAssembly.Module) return wasm;
  const bytes = await bytesOf(wasm, fetchFile, 'the .wasm', (message) => new PunctavoError(message, 'SYSTEM'));
  return WebAssembly.compile(bytes);
}

// The shipped .wasm, compiled once for every load() that does not give one.
function shippedModule(platform) {
  if (!platform.compiled) {
    platform.compiled = compiled(platform.wasm, platform.fetchFile);
    platform.compiled.catch(() => { platform.compiled = null; });
  }
  return platform.compiled;
}

// The module's runtime on the compiled .wasm: the runtime never looks for the file itself.
function instantiate(createModule, wasmModule) {
  return new Promise((resolve, reject) => {
    createModule({
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(wasmModule, imports).then((instance) => receive(instance, wasmModule), reject);
        return {};
      },
    }).then(resolve, reject);
  });
}

const loadOptions = ['wasm', 'fonts', 'shippedFonts'];

/**
 * Loads the engine, as the entry's `platform` says: { createModule() (the module's runtime, or a promise of
 * it), fetchFile(url) (a promise of a Response or the bytes), wasm and fonts (where the shipped files are), fs (Node's, or
 * null), noColour() (whether NO_COLOR asks for no colour), figletFonts (the shipped FIGlet fonts' files) and
 * figletFile(file) (where one is) }; `platform.compiled` keeps the shipped .wasm compiled.
 */
export async function startEngine(options, platform) {
  if (options === undefined) options = {};
  if (typeof options !== 'object' || options === null || Array.isArray(options)) {
    throw failure(TypeError, 'WRONG_TYPE', 'load() options must be an object');
  }
  for (const key of Object.keys(options)) {
    if (!loadOptions.includes(key)) throw failure(TypeError, 'UNKNOWN_NAME', `load() takes no option '${key}'`);
  }
  const { wasm, shippedFonts = true } = options;
  const fonts = options.fonts ?? (shippedFonts ? platform.fonts : []);
  if (!Array.isArray(fonts)) throw failure(TypeError, 'WRONG_TYPE', 'load() option fonts must be an array');
  const unreadableFont = (message) => new FontFileError(message, 'FONT_FILE');
  const [createModule, wasmModule, ...fontBytes] = await Promise.all([
    platform.createModule(), wasm === undefined ? shippedModule(platform) : compiled(wasm, platform.fetchFile),
    ...fonts.map((font) => bytesOf(font, platform.fetchFile, 'a font', unreadableFont)),
  ]);
  const figlet = { files: platform.figletFonts, url: platform.figletFile, fetchFile: platform.fetchFile };
  const punctavo = new Punctavo(await instantiate(createModule, wasmModule), platform.fs, platform.noColour(), figlet);
  for (const bytes of fontBytes) punctavo.addFont(bytes);
  return punctavo;
}
