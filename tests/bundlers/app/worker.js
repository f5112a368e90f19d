import { draw } from './draw.js';

draw().then((result) => postMessage(result));
