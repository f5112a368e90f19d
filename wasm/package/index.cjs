// The package for Node as CommonJS (node.js hands the same to ES modules): the
// .wasm and the shipped faces are read from the package's folder.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { FontFileError, FontNotFoundError, PunctavoError, TooLargeError, startEngine } = require('./punctavo.cjs');

// A file: URL or a path is read from the disk, any other URL fetched.
function fetchFile(source) {
  let url;
  try {
    url = new URL(source);
  } catch {
    url = pathToFileURL(source);
  }
  if (url.protocol !== 'file:') return fetch(url);
  return fs.promises.readFile(url);
}

const shipped = (name) => pathToFileURL(path.join(__dirname, name));
const platform = {
  createModule: () => import('./punctavo_web.mjs').then((module) => module.default),
  fetchFile,
  wasm: shipped('punctavo_web.wasm'),
  fonts: [shipped('fonts/DejaVuSans.ttf'), shipped('fonts/DejaVuSans-Bold.ttf'), shipped('fonts/DejaVuSansMono.ttf')],
  figletFonts: require('./figlet/fonts.cjs'),
  figletFile: (file) => shipped(`figlet/${file}`),
  fs,
  noColour: () => Boolean(process.env.NO_COLOR),
};

/** Loads the engine: options { wasm, fonts, shippedFonts } as the package's README says. */
function load(options) {
  return startEngine(options, platform);
}

module.exports = { load, PunctavoError, FontNotFoundError, FontFileError, TooLargeError };
