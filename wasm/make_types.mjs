// Writes the package's TypeScript declarations, index.d.ts for ES modules and
// index.d.cts for CommonJS, from the library's tables of options and formats,
// each option's help as its doc comment:
//   node wasm/make_types.mjs PACKAGE_DIR
import { writeFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import path from 'node:path';

const folder = path.resolve(process.argv[2]);
const { load } = await import(pathToFileURL(path.join(folder, 'node.js')).href);
const punctavo = await load({ shippedFonts: false });

const typeOf = (option) => {
  switch (option.type) {
    case 'integer': return 'number';
    case 'flag': return 'boolean';
    case 'choice':
      return option.choices.flatMap((choice) => (option.numbered ? [choice, JSON.stringify(choice)] : [JSON.stringify(choice)]))
        .join(' | ');
    default: return 'string';
  }
};
const docOf = (option) => {
  const lines = [option.help];
  if (option.type === 'integer') lines.push(`${option.lowest} to ${option.highest}.`);
  if (option.type === 'color') lines.push(`Named colours: ${option.choices.join(', ')}.`);
  return `  /** ${lines.join(' ').replace(/\*\//g, '*\\/')} */`;
};
const optionsFor = (name, call) =>
  `export interface ${name} {\n` +
  punctavo.options.filter((option) => option.calls.includes(call))
    .map((option) => `${docOf(option)}\n  ${option.key}?: ${typeOf(option)};`).join('\n') +
  '\n}\n';

// render's overloads: a string for the formats of text, a Uint8Array for the others; the default format's
// overload takes no format.
const formatOption = punctavo.options.find((option) => option.key === 'format');
const defaultIsText = punctavo.formats.find((format) => format.name === formatOption.default).text;
const renderOverload = (isText, type) => {
  const names = punctavo.formats.filter((format) => format.text === isText).map((format) => JSON.stringify(format.name));
  if (names.length === 0) return [];
  const optional = isText === defaultIsText ? '?' : '';
  return [`  render(text: string, options${optional}: RenderOptions & { format${optional}: ${names.join(' | ')} }): ${type};`];
};
// The last takes any options, the format known only when the program runs.
const renderOverloads = [...renderOverload(true, 'string'), ...renderOverload(false, 'Uint8Array'),
  '  render(text: string, options?: RenderOptions): string | Uint8Array;'].join('\n');

const declarations = `// Made by wasm/make_types.mjs from the library's tables of options and formats.

${optionsFor('RenderOptions', 'render')}
${optionsFor('BitmapOptions', 'bitmap')}
${optionsFor('PanelOptions', 'panel')}
${optionsFor('RunsOptions', 'runs')}
${optionsFor('ExportFontOptions', 'exportFont')}
export interface Bitmap {
  width: number;
  height: number;
  /** ink[y * width + x] is 1 for an ink pixel and 0 for any other. */
  ink: Uint8Array;
}

/** Cells of one row that look alike: the same kind and the same colours. */
export interface Run {
  /** The cells' symbols. */
  text: string;
  /** True for cells with ink; false for background cells and blank columns. */
  ink: boolean;
  /** The ink's colour, '#rrggbb', or null for none. */
  color: string | null;
  /** The colour behind the cells, '#rrggbb', or null for none. */
  backgroundColor: string | null;
}

export interface FormatDescription {
  /** As the format option takes it. */
  name: string;
  /** A file's usual extension, without the dot. */
  extension: string;
  mediaType: string;
  help: string;
  /** render gives a string; otherwise a Uint8Array. */
  text: boolean;
  /** Shows color and backgroundColor. */
  color: boolean;
  /** Draws every pixel: no pixels packing, ink or background symbols, or border. */
  everyPixel: boolean;
  /** Ends its lines as crlf says. */
  lineEnds: boolean;
  /** Draws every pixel as a square of scale pixels. */
  scaled: boolean;
}

export interface Face {
  family: string;
  style: string;
  fullName: string;
}

export interface FontFamily {
  family: string;
  names: { name: string; language: string }[];
}

export interface OptionDescription {
  key: string;
  name: string;
  type: 'text' | 'integer' | 'flag' | 'choice' | 'color';
  default: string;
  valueName: string;
  help: string;
  group: string;
  calls: ('render' | 'bitmap' | 'panel' | 'runs' | 'exportFont')[];
  choices: string[];
  /** A choice whose names are numbers, taken as numbers too. */
  numbered: boolean;
  lowest?: number;
  highest?: number;
}

/** An error the library reported; \`status\` is its status name ("UNKNOWN_FACE", "FONT_FILE", ...). */
export class PunctavoError extends Error {
  constructor(message: string, status: string);
  status: string;
}
/** No registered face has the family, generic or full name the font option gives. */
export class FontNotFoundError extends PunctavoError {}
/** Bytes or a file that hold no font. */
export class FontFileError extends PunctavoError {}
/** Art larger than the limits of one result. */
export class TooLargeError extends RangeError {
  constructor(message: string, status?: string);
  status: string;
}

export interface Punctavo {
  readonly version: string;
  /** The options as the library's table describes them. */
  readonly options: OptionDescription[];
  /** The formats the format option names, as the library's table describes them. */
  readonly formats: FormatDescription[];
  readonly PunctavoError: typeof PunctavoError;
  readonly FontNotFoundError: typeof FontNotFoundError;
  readonly FontFileError: typeof FontFileError;
  readonly TooLargeError: typeof TooLargeError;
  /** The banner of \`text\`, exactly as punctavo-cli prints it. */
${renderOverloads}
  /** The banner as render draws it in format ansi, as rows of runs of cells that look alike. */
  runs(text: string, options?: RunsOptions): Run[][];
  /** The text's ink pixels. */
  bitmap(text: string, options?: BitmapOptions): Bitmap;
  /** The window's job: the text on the 270 × 78 panel sampled on rows × columns, rows ended by CR LF. */
  panel(text: string, options?: PanelOptions): string;
  /** The face's characters as a font file for a display, as punctavo-cli --export-font writes it. */
  exportFont(options: ExportFontOptions): string;
  /** The families the font option can name. */
  fonts(): FontFamily[];
  /** Removes the font files added whose faces include the family (in any case); returns their faces. */
  removeFont(family: string): Face[];
  /** The FIGlet and TOIlet fonts the font option names: the shipped ones and those added. */
  figletFonts(): string[];
  /** Loads a shipped FIGlet or TOIlet font before it is named (in a browser; Node loads it when named). */
  loadFont(name: string): Promise<void>;
  /**
   * Adds the faces of a font file's bytes; the same bytes again add nothing and give the same faces.
   * A FIGlet or TOIlet font needs the name the font option calls it by.
   */
  addFont(bytes: Uint8Array | ArrayBuffer, name?: string): Face[];
  /** Node: adds the faces of the font file at \`path\`. */
  addFontFile(path: string): Face[];
  /** Node: adds every font file under the folders (default: the system's font folders). */
  addFontFolders(folders?: string | string[]): Face[];
  /** Bytes of WebAssembly heap in use. */
  memoryInUse(): number;
}

// The global types a program has where its libraries declare them (the DOM's, Node's), else none.
type GlobalInstance<Name extends string> =
  typeof globalThis extends { [key in Name]: abstract new (...args: any[]) => infer Instance } ? Instance : never;
type CompiledModule =
  typeof globalThis extends { WebAssembly: { Module: abstract new (...args: any[]) => infer Module } } ? Module : never;

/** A file: its URL (or the URL's text; in Node a path too), a fetch() Response, or its bytes. */
export type FileSource = GlobalInstance<'URL'> | string | GlobalInstance<'Response'> | ArrayBuffer | ArrayBufferView;

export interface LoadOptions {
  /** The engine's .wasm, or the module compiled (a WebAssembly.Module); by default the package's own. */
  wasm?: FileSource | CompiledModule;
  /** The font files whose faces are added; by default the shipped DejaVu Sans and DejaVu Sans Mono. */
  fonts?: FileSource[];
  /** false: no shipped faces (fonts: [] says the same). */
  shippedFonts?: boolean;
}

export function load(options?: LoadOptions): Promise<Punctavo>;
`;
// CommonJS's module.exports is the ES module's default export.
const defaultExport = `
declare const _default: {
  load: typeof load;
  PunctavoError: typeof PunctavoError;
  FontNotFoundError: typeof FontNotFoundError;
  FontFileError: typeof FontFileError;
  TooLargeError: typeof TooLargeError;
};
export default _default;
`;
writeFileSync(path.join(folder, 'index.d.ts'), declarations + defaultExport);
writeFileSync(path.join(folder, 'index.d.cts'), declarations);
