// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: every file of the page is kept at install, and
// served from what is kept, so the game plays offline. A new build (a new
// list, named by its contents' hash) replaces the old files whole.
declare const PAGE_FILES: string[];
declare const PAGE_VERSION: string;
const worker = self as unknown as ServiceWorkerGlobalScope;
const cacheName = `zonkball-${PAGE_VERSION}`;

worker.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(cacheName)
      .then((cache) => cache.addAll(PAGE_FILES))
      .then(() => worker.skipWaiting()),
  );
});

worker.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("zonkball-") && n !== cacheName).map((n) => caches.delete(n))))
      .then(() => worker.clients.claim()),
  );
});

worker.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  event.respondWith(
    caches.open(cacheName).then(async (cache) => (await cache.match(request, { ignoreSearch: true })) ?? fetch(request)),
  );
});
