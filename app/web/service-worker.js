// The installed page's files kept in the browser's cache, so a later visit starts at once and
// without a network. The build writes its version and file list in; a new build is a new cache,
// filled while the old one still serves, and taken over once no page of the old one is open.
const kVersion = '@BUILD_VERSION@';
const kFiles = @BUILD_FILES@;
const kCache = `cooking-runner-${kVersion}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith('cooking-runner-') && name !== kCache).map((name) => caches.delete(name)))));
});

// The game's files from the cache, whatever the page's address options; the rest from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== location.origin) return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((cached) => cached ?? fetch(event.request)));
});
