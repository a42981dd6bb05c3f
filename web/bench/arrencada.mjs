// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times, in each engine of XIFROLET_MOTORS, the one file's first screen
// (the name dialog, at the first frame after it opens) against a bare page's
// one line (at the first frame after it is there), both from navigation, as
// the page's own clock tells; loads of the two by turns, `n` of each, and
// their medians. Then, from the same loads, when the page had parsed and run
// its scripts, when the core was ready, and the first question, the two
// dialogs answered with Enter as soon as they open; last, the file's size
// raw and gzipped.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { esperaDialeg, fitxer, motors, navegador } from '../proves/comu.mjs';

const n = Number(process.argv[2] ?? 15);
const lloc = mkdtempSync(join(tmpdir(), 'xifrolet-bench-'));
const nua = pathToFileURL(join(lloc, 'nua.html')).href;
writeFileSync(join(lloc, 'nua.html'), '<!doctype html><html lang="ca"><title>Nua</title><p id="l">Una línia.</p>\n' +
  "<script>requestAnimationFrame(() => performance.mark('xifrolet-primera-pantalla'));</script></html>\n");
const pagina = pathToFileURL(fitxer).href;

const mitjana = (valors) => [...valors].sort((a, b) => a - b)[Math.floor(valors.length / 2)];
const marca = (p, nom) => p.espera((m) => performance.getEntriesByName(m)[0]?.startTime, nom);

// The name left empty and every table alike; the page's clock when the
// statement shows, read as the driver first sees it.
async function primeraPregunta(p) {
  await esperaDialeg(p, 'Nom');
  await p.prem('Enter');
  await esperaDialeg(p, 'Tria de les taules');
  await p.prem('Enter');
  return p.espera(() => document.getElementById('enunciat-escrit').textContent !== '' && performance.now());
}

for (const motor of motors) {
  const nav = await navegador(motor);
  const temps = { nua: [], pagina: [], scripts: [], nucli: [], pregunta: [] };
  for (let i = 0; i < n; ++i) {
    for (const [clau, url] of [['nua', nua], ['pagina', pagina]]) {
      const p = await nav.obre(url);
      temps[clau].push(await marca(p, 'xifrolet-primera-pantalla'));
      if (clau === 'pagina') {
        temps.pregunta.push(await primeraPregunta(p));
        temps.nucli.push(await marca(p, 'xifrolet-nucli-llest'));
        temps.scripts.push(await p.avalua(() => performance.getEntriesByType('navigation')[0].domInteractive));
      }
      await p.tanca();
    }
  }
  await nav.tanca();
  const [nuaMs, paginaMs] = [mitjana(temps.nua), mitjana(temps.pagina)];
  const ms = (clau) => mitjana(temps[clau]).toFixed(1);
  console.log(`${motor} first screen ${(paginaMs / nuaMs).toFixed(2)}x a bare page ` +
    `(medians of ${n}: ${paginaMs.toFixed(1)} ms, bare page ${nuaMs.toFixed(1)} ms)`);
  console.log(`${motor}: after navigation, the page parsed and its scripts run ${ms('scripts')} ms, ` +
    `the core ready ${ms('nucli')} ms, the first question ${ms('pregunta')} ms`);
}
rmSync(lloc, { recursive: true, force: true });

const dades = readFileSync(fitxer);
console.log(`The one file: ${dades.length} bytes, ${gzipSync(dades, { level: 9 }).length} gzipped`);
