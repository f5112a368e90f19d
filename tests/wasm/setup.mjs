// Where the tests find the project's sources and test fonts: the folders the
// project's own fontconfig configuration (tests/fonts/fonts.conf.in) names.
import { readFileSync } from 'node:fs';
import path from 'node:path';

export const sourceFolder = process.env.PUNCTAVO_SOURCE_DIR;
if (!sourceFolder) throw new Error('set PUNCTAVO_SOURCE_DIR to the project folder');

const configuration = readFileSync(path.join(sourceFolder, 'tests/fonts/fonts.conf.in'), 'utf8');
export const testFontFolders = [...configuration.matchAll(/<dir>([^<]+)<\/dir>/g)].map((match) => match[1]);
