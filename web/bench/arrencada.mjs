// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times, in each engine of XIFROLET_MOTORS, the one file's first screen
// (the name dialog, at the first frame after it opens) against a bare page's
// one line (at the first frame after it is there), both from navigation, as
// the page's own clock tells; loads of the two by turns, `n` of each, and
// their medians; and when the page had parsed and run its scripts. Then
// the time to the first question, the two dialogs
// answered at once by the driver; last, the file's size raw and gzipped.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { entra, fitxer, motors, navegador } from '../proves/comu.mjs';

const n = Number(process.argv[2] ?? 15);
const lloc = mkdtempSync(join(tmpdir(), 'xifrolet-bench-'));
const nua = pathToFileURL(join(lloc, 'nua.html')).href;
writeFileSync(join(lloc, 'nua.html'), '<!doctype html><html lang="ca"><title>Nua</title><p id="l">Una línia.</p>\n' +
  "<script>requestAnimationFrame(() => performance.mark('xifrolet-primera-pantalla'));</script></html>\n");
const pagina = pathToFileURL(fitxer).href;

const mitjana = (valors) => [...valors].sort((a, b) => a - b)[Math.floor(valors.length / 2)];
const marca = (p) => p.espera(() => performance.getEntriesByName('xifrolet-primera-pantalla')[0]?.startTime);

for (const motor of motors) {
  const nav = await navegador(motor);
  const temps = { nua: [], pagina: [], pregunta: [], scripts: [] };
  for (let i = 0; i < n; ++i) {
    for (const [clau, url] of [['nua', nua], ['pagina', pagina]]) {
      const p = await nav.obre(url);
      temps[clau].push(await marca(p));
      if (clau === 'pagina') {
        temps.scripts.push(await p.avalua(() => performance.getEntriesByType('navigation')[0].domInteractive));
        await entra(p, '', {});
        temps.pregunta.push(await p.avalua(() => performance.now()));
      }
      await p.tanca();
    }
  }
  await nav.tanca();
  const [nuaMs, paginaMs] = [mitjana(temps.nua), mitjana(temps.pagina)];
  console.log(`${motor} first screen ${(paginaMs / nuaMs).toFixed(2)}x a bare page ` +
    `(medians of ${n}: ${paginaMs.toFixed(1)} ms, bare page ${nuaMs.toFixed(1)} ms)`);
  console.log(`${motor}: the page parsed and its scripts run ${mitjana(temps.scripts).toFixed(1)} ms ` +
    'after navigation; the rest to the first screen is the WebAssembly made ready and the start');
  console.log(`${motor}: the first question ${mitjana(temps.pregunta).toFixed(0)} ms after navigation, ` +
    'the dialogs answered by the driver as they open');
}
rmSync(lloc, { recursive: true, force: true });

const dades = readFileSync(fitxer);
console.log(`The one file: ${dades.length} bytes, ${gzipSync(dades, { level: 9 }).length} gzipped`);
