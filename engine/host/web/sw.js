// The page's offline copy (a service worker). Files whose names carry their content's hash never
// change: they come from the copy first. The page itself and its manifest come from the network
// first (a new version names new files), from the copy when offline. A new version is a new
// copy; the old one is removed as soon as the new one takes over. The files no first start needs
// (the grill's pack) are copied too, once the page says its own downloads are done.
const kVersion = '/*FK_VERSION*/';
const kFirstFiles = /*FK_PRECACHE*/[];
const kLaterFiles = /*FK_LATER*/[];
const kCache = 'falafel-kebab-' + kVersion;
const kHashed = /\.[0-9a-f]{12}\.[a-z]+$/;

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(kCache).then((c) => c.addAll(kFirstFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('falafel-kebab-') && k !== kCache)
      .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', (e) => {
  if (e.data !== 'copy-the-rest') return;
  e.waitUntil(caches.open(kCache).then((c) => Promise.all(kLaterFiles.map((f) =>
    c.match(f).then((hit) => hit || c.add(f))))).catch((err) => console.warn('offline copy: ' + err)));
});

function keep(request, response) {
  if (response.ok) {
    const copy = response.clone();
    caches.open(kCache).then((c) => c.put(request, copy));
  }
  return response;
}

self.addEventListener('fetch', (e) => {
  const url = new URL(e.request.url);
  if (e.request.method !== 'GET' || url.origin !== self.location.origin) return;
  if (kHashed.test(url.pathname)) {
    e.respondWith(caches.match(e.request).then((hit) => hit || fetch(e.request).then((r) => keep(e.request, r))));
  } else {
    e.respondWith(fetch(e.request).then((r) => keep(e.request, r)).catch(() =>
      caches.match(e.request, { ignoreSearch: true }).then((hit) => hit || caches.match('./'))));
  }
});
