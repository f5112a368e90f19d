// The page, for esbuild: the worker is an entry of its own, beside this one.
import { draw, show } from './draw.js';
import { files } from './esbuild-files.js';

show(draw(files), new Worker(new URL('./esbuild-worker.js', import.meta.url), { type: 'module' }));
