// Keeps the whole game in the browser's cache, so it starts and plays offline after the first
// visit. The build writes its own id below: a new build is a new worker, which fetches the new
// files and drops the old ones.
const BUILD = "@FOOTBALL_BUILD_ID@";
const CACHE = "football-" + BUILD;
const FILES = [
  "./",
  "index.html",
  "football.js",
  "football.wasm",
  "football.data",
  "manifest.webmanifest",
  "icon-192.png",
  "icon-512.png",
];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith("football-") && k !== CACHE)
                                    .map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

// Cache first; the page's query (?autoplay&seed=1) does not make another file.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(request, { ignoreSearch: true }).then((hit) => hit || fetch(request))));
});
