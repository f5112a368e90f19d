import { draw } from './draw.js';
import { files } from './esbuild-files.js';

draw(files).then((result) => postMessage(result));
