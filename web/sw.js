'use strict';
// Keeps the page for use without a network. Each build names its cache by
// its version and contents, so a new release's worker, found at the next
// visit, takes over at once and drops the caches of the ones before it.
const cacheName = '@CACHE@';
const files = [@FILES@];

self.addEventListener('install', event => {
    event.waitUntil(caches.open(cacheName).then(cache => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
    event.waitUntil(caches.keys()
        .then(names => Promise.all(names.filter(name => name !== cacheName).map(name => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The cache first, then the network, whose answer is kept for next time.
self.addEventListener('fetch', event => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(caches.open(cacheName).then(cache => cache.match(request, { ignoreSearch: true }).then(found =>
        found || fetch(request).then(response => {
            if (response.ok) cache.put(request, response.clone());
            return response;
        }))));
});
