// The page, for bundlers that find the package's files themselves (Vite, webpack).
import { draw, show } from './draw.js';

show(draw(), new Worker(new URL('./worker.js', import.meta.url), { type: 'module' }));
