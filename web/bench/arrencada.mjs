// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times, in headless Chromium, the one file from navigation to its first
// question on screen, and a bare page from navigation to its one line; each
// the median of `n` loads in fresh contexts. Prints both, their ratio, and
// the file's size raw and gzipped.
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { fitxer, navegador } from '../proves/comu.mjs';

const n = Number(process.argv[2] ?? 15);
const nua = join(mkdtempSync(join(tmpdir(), 'xifrolet-bench-')), 'nua.html');
writeFileSync(nua, '<!doctype html><html lang="ca"><title>Nua</title><p id="l">Una línia.</p></html>\n');

const mitjana = (valors) => {
  const ordenats = [...valors].sort((a, b) => a - b);
  return ordenats[Math.floor(ordenats.length / 2)];
};

const nav = await navegador();
async function mesura(url, fins) {
  const temps = [];
  for (let i = 0; i < n; ++i) {
    const context = await nav.newContext();
    const pagina = await context.newPage();
    const inici = performance.now();
    await pagina.goto(url, { waitUntil: 'commit' });
    await fins(pagina);
    temps.push(performance.now() - inici);
    await context.close();
  }
  return mitjana(temps);
}

const nuaMs = await mesura(pathToFileURL(nua).href,
  (p) => p.locator('#l').waitFor({ state: 'visible' }));
const xifroletMs = await mesura(pathToFileURL(fitxer).href, async (p) => {
  await p.locator('#d-nom').waitFor({ state: 'visible' });
  await p.press('#ed-nom', 'Enter');
  await p.locator('#d-tria').waitFor({ state: 'visible' });
  await p.press('#bt-tria-dacord', 'Enter');
  await p.locator('#enunciat-escrit').filter({ hasText: / x / }).waitFor({ state: 'visible' });
});
await nav.close();

const dades = readFileSync(fitxer);
console.log(`Navigation to the first question (median of ${n}): bare page ${nuaMs.toFixed(1)} ms, ` +
  `Xifrolet ${xifroletMs.toFixed(1)} ms, ${(xifroletMs / nuaMs).toFixed(2)}x`);
console.log(`The one file: ${dades.length} bytes, ${gzipSync(dades, { level: 9 }).length} gzipped`);
