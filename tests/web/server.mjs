// A static file server on 127.0.0.1 for the page's tests.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.ttf': 'font/ttf', '.txt': 'text/plain; charset=utf-8', '.json': 'application/json', '.tsv': 'text/tab-separated-values; charset=utf-8',
};

/**
 * Serves the folder, and each folder of `more` ({ '/prefix/': folder }) under its prefix; resolves to
 * { server, origin, requests }, `requests` the paths asked for so far. `held(path)` may give a promise
 * that the answer waits for.
 */
export function serve(folder, more = {}, { held = () => undefined } = {}) {
  const requests = [];
  const server = createServer(async (request, response) => {
    let path = normalize(decodeURIComponent(new URL(request.url, 'http://localhost').pathname));
    requests.push(path);
    await held(path);
    if (path.endsWith('/')) path += 'index.html';
    const [prefix, base] = Object.entries(more).find(([start]) => path.startsWith(start)) ?? ['/', folder];
    try {
      const file = join(base, path.slice(prefix.length));
      const body = await readFile(file);
      // As static servers do: the file's time, by which the browser may keep it.
      const modified = (await stat(file)).mtime.toUTCString();
      const type = types[extname(path)] ?? 'application/octet-stream';
      response.writeHead(200, { 'Content-Type': type, 'Last-Modified': modified });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({ server, origin: `http://127.0.0.1:${server.address().port}`, requests });
    });
  });
}
