// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the page's files for offline use: all of them as it is installed,
// each answered from that copy afterwards. A new version comes with a new
// name for its copy, and the old one is dropped once it takes over.
'use strict';
const MEMORIA = '@MEMORIA@';
const FITXERS = @FITXERS@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(MEMORIA).then((memoria) => memoria.addAll(FITXERS)));
  self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((noms) => Promise.all(noms.filter((nom) => nom !== MEMORIA).map((nom) => caches.delete(nom))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(MEMORIA)
    .then((memoria) => memoria.match(event.request, { ignoreSearch: true }))
    .then((desat) => desat || fetch(event.request)));
});
