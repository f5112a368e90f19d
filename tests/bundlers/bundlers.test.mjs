// One small app (app/) bundled as each bundler's users would, served, and run
// in headless Chromium on a page and in a module worker: each draws
// punctavo-cli's bytes for the cases of app/cases.json.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';
import * as esbuild from 'esbuild';
import { chromium } from 'playwright-core';
import * as vite from 'vite';
import { serve } from './server.mjs';

const app = path.resolve('app');
const cases = JSON.parse(readFileSync(path.join(app, 'cases.json'), 'utf8'));
const run = promisify(execFile);

// punctavo-cli's art for each case: each option as its --kebab-case flag.
const kebabCase = (key) => key.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);
const expected = await Promise.all(cases.map(async ({ text, options }) => {
  const flags = Object.entries(options).flatMap(([key, value]) => [`--${kebabCase(key)}`, String(value)]);
  return (await run(process.env.PUNCTAVO_CLI, [...flags, '--', text])).stdout;
}));

// A page in the output folder that runs the bundle's entry.
const pageFor = (folder, entry) =>
  writeFileSync(path.join(folder, 'index.html'), `<!doctype html>\n<meta charset="utf-8">\n<script type="module" src="./${entry}"></script>\n`);

// Each bundler: builds the app, and gives the address of its page and a way to stop serving it.
const bundlers = {
  'vite build': async () => {
    const out = path.resolve('dist-vite');
    await vite.build({ root: app, configFile: false, logLevel: 'warn', build: { outDir: out, emptyOutDir: true } });
    return served(out);
  },
  'vite dev server': async () => {
    const server = await vite.createServer({ root: app, configFile: false, logLevel: 'warn', server: { host: '127.0.0.1', port: 0 } });
    await server.listen();
    return { url: server.resolvedUrls.local[0], stop: () => server.close() };
  },
  esbuild: async () => {
    const out = path.resolve('dist-esbuild');
    await esbuild.build({
      entryPoints: [path.join(app, 'esbuild-main.js'), path.join(app, 'esbuild-worker.js')],
      bundle: true, format: 'esm', platform: 'browser', outdir: out, loader: { '.wasm': 'file', '.ttf': 'file' },
      logLevel: 'warning',
    });
    pageFor(out, 'esbuild-main.js');
    return served(out);
  },
  webpack: async () => {
    const out = path.resolve('dist-webpack');
    await run('npx', ['--no-install', 'webpack', '--config', 'webpack.config.js', '--output-path', out, '--no-stats'], { cwd: app });
    pageFor(out, 'main.js');
    return served(out);
  },
};

async function served(folder) {
  const { server, origin } = await serve(folder);
  return { url: `${origin}/`, stop: () => new Promise((resolve) => server.close(resolve)) };
}

let browser;
before(async () => {
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update'],
  });
});
after(() => browser?.close());

for (const [name, bundle] of Object.entries(bundlers)) {
  test(`${name}: the page and its module worker draw punctavo-cli's bytes`, async () => {
    const { url, stop } = await bundle();
    const context = await browser.newContext();
    try {
      const page = await context.newPage();
      const problems = [];
      page.on('pageerror', (error) => problems.push(error.message));
      page.on('requestfailed', (request) => problems.push(`${request.url()}: ${request.failure()?.errorText}`));
      page.on('response', (response) => response.status() >= 400 && problems.push(`${response.url()}: ${response.status()}`));
      await page.goto(url);
      await page.waitForFunction(() => window.drawn !== undefined);
      const [onPage, inWorker] = await page.evaluate(() => window.drawn);
      const drawn = { art: expected, refused: ['TooLargeError', 'FontNotFoundError'] };
      assert.deepEqual(onPage, drawn, 'on the page');
      assert.deepEqual(inWorker, drawn, 'in the worker');
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
      await stop();
    }
  });
}

test("no bundle for browsers holds Node's modules", () => {
  for (const folder of ['dist-vite', 'dist-esbuild', 'dist-webpack']) {
    const scripts = readdirSync(folder, { recursive: true }).filter((file) => file.endsWith('.js'));
    assert.ok(scripts.length > 0, folder);
    for (const file of scripts) {
      assert.doesNotMatch(readFileSync(path.join(folder, file), 'utf8'), /["'`]node:(fs|path|url)["'`]|require\(["'`](fs|path)["'`]\)/, `${folder}/${file}`);
    }
  }
});
