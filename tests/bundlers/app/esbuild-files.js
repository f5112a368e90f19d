// esbuild copies the files its file loader is given and hands back their URLs.
import wasm from 'punctavo/punctavo_web.wasm';
import sans from 'punctavo/fonts/DejaVuSans.ttf';
import mono from 'punctavo/fonts/DejaVuSansMono.ttf';

export const files = { wasm, fonts: [sans, mono] };
