// Keeps the page's files for use offline: the network first, the kept copy when it fails.
// files.txt, written by the build, lists every file of the site.
const cacheName = 'punctavo-page';

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const list = await fetch('files.txt', { cache: 'no-store' }).then((response) => response.text());
    const cache = await caches.open(cacheName);
    await cache.addAll(['./', ...list.split('\n').filter(Boolean)]);
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

// The files a page fetched before this worker took charge of it passed it by: kept when the page names them.
self.addEventListener('message', (event) => {
  const urls = (event.data?.keep ?? []).filter((url) => new URL(url, location.href).origin === location.origin);
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    for (const url of urls) if (!(await cache.match(url, { ignoreSearch: true }))) await cache.add(url).catch(() => {});
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith((async () => {
    try {
      const response = await fetch(request);
      if (response.ok) (await caches.open(cacheName)).put(request, response.clone());
      return response;
    } catch (error) {
      const kept = await caches.match(request, { ignoreSearch: true });
      if (kept) return kept;
      throw error;
    }
  })());
});
