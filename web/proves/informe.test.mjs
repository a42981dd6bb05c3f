// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The report's picture of the session as a screen reader meets it, a cell a
// product named in words; the printed report, one A4 sheet with its lines,
// the picture and its legend; and "Imprimeix...", which prints once a press.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { entra, esperaDialeg, focus, perMotor, respon, urlDelFitxer, visible } from './comu.mjs';

const GRAELLA = 'Com han anat les multiplicacions';
// A sign and the words a screen reader says for it; '' is a product not asked.
const FETS = { '✓': 'a la primera', '↻': 'en tornar-hi', '✗': 'per repassar', '': 'no preguntada' };
const PITJOR = ['', '✓', '↻', '✗'];

// Plays the questions, one a string of checks, "b" right and "d" wrong,
// "Tornar-hi" between two; then "Acabar". Gives how each product asked
// went, the worst of its askings, by "7x8".
async function juga(p, guio) {
  const fets = {};
  for (const checks of guio) {
    let producte;
    for (let i = 0; i < checks.length; ++i) {
      if (i > 0) await p.prem('Alt+t');
      producte = await respon(p, (a, b) => (checks[i] === 'b' ? a * b : a * b + 1));
    }
    const fet = checks.at(-1) === 'd' ? '✗' : checks.length > 1 ? '↻' : '✓';
    const clau = producte.join('x');
    if (PITJOR.indexOf(fet) > PITJOR.indexOf(fets[clau] ?? '')) fets[clau] = fet;
    if (await visible(p, '#d-informe')) return fets;
    await p.prem('Enter');
  }
  await p.premSenseDit('button', 'Acabar');
  await esperaDialeg(p, 'Informe final');
  return fets;
}

// Each row of the picture as the screen reader finds it, by its header's
// name: the signs seen in its cells, '' for none.
const signesDeLesFiles = (p, capcaleres) => p.avalua((graella, caps) => {
  const { element: taula, motiu } = resol('table', graella);
  if (!taula) throw new Error(motiu);
  if (taula.tBodies[0].rows.length !== caps.length) throw new Error(`${taula.tBodies[0].rows.length} rows`);
  return caps.map((cap) => {
    const fila = resol('rowheader', cap, ['table', graella]);
    if (!fila.element) throw new Error(fila.motiu);
    return [...fila.element.parentElement.cells].slice(1)
      .map((cella) => cella.querySelector('[aria-hidden="true"]').textContent);
  });
}, GRAELLA, capcaleres);

// The sign seen in each cell a screen reader finds by its name.
const signesDeLesCelles = (p, noms) => p.avalua((graella, llista) => llista.map((n) => {
  const { element, motiu } = resol('cell', n, ['table', graella]);
  return element ? element.querySelector('[aria-hidden="true"]').textContent : motiu;
}), GRAELLA, noms);

const capDe = (taula) => (taula === 1 ? "Taula de l'1" : `Taula del ${taula}`);

perMotor((m) => {
  m.describe('the report\'s picture of the session', () => {
    const casos = [
      { nom: 'one table, with misses and second tries', tria: { una: 7, tipus: 0 },
        guio: ['b', 'db', 'd', 'dd', 'ddb'], taules: [7], signes: { 7: '✓↻✗✗↻' } },
      { nom: 'several tables: a row each table not "Mai"', tria: { pesos: [0, 0, 2, 0, 0, 1, 0, 0, 0, 0] },
        guio: ['b', 'db', 'd', 'b'], taules: [2, 5] },
      { nom: 'all ten tables', tria: {}, guio: ['d', 'b'], taules: [...Array(10).keys()] },
    ];
    for (const cas of casos) {
      m.test(cas.nom, async () => {
        const p = await m.obre(urlDelFitxer);
        await entra(p, 'Núria', cas.tria);
        const fets = await juga(p, cas.guio);
        const files = await signesDeLesFiles(p, cas.taules.map(capDe));
        for (const [i, taula] of cas.taules.entries()) {
          const esperats = [...Array(11).keys()].map((f) => fets[`${taula}x${f}`] ?? '');
          assert.deepEqual(files[i], esperats, capDe(taula));
          if (cas.signes?.[taula]) assert.equal(files[i].join(''), cas.signes[taula]);
          // Each cell found by what it says: the product and how it went.
          assert.deepEqual(await signesDeLesCelles(p, esperats.map((signe, f) => `${taula} per ${f}, ${FETS[signe]}`)),
            esperats);
        }
        // The legend: each sign seen beside its words, which alone are heard.
        assert.deepEqual(await p.avalua(() => [...document.querySelectorAll('#d-informe .llegenda li')]
          .map((li) => [...li.children].map((e) => [e.textContent, e.getAttribute('aria-hidden')]))),
        Object.entries(FETS).map(([signe, nom]) => [[signe, 'true'], [nom, null]]));
        assert.deepEqual(await p.errors(), []);
        await p.tanca();
      });
    }
  });

  m.test('"Imprimeix..." prints once a press: a click, Alt+I, a double click', async () => {
    const p = await m.obre(urlDelFitxer);
    await entra(p, '', { una: 4, tipus: 2 });
    await juga(p, ['b']);
    await p.avalua(() => {
      window.impressions = 0;
      window.print = () => { window.impressions += 1; };
    });
    const impressions = () => p.avalua(() => window.impressions);
    await p.clica('button', 'Imprimeix...');
    assert.equal(await impressions(), 1, 'a click');
    await p.prem('Alt+i');
    assert.equal(await impressions(), 2, 'Alt+I');
    await p.clica('button', 'Imprimeix...', { cops: 2 });
    assert.equal(await impressions(), 3, 'a double click');
    assert.equal(await focus(p), 'bt-imprimeix-informe');
    assert.equal(await visible(p, '#d-informe'), true);
    assert.deepEqual(await p.errors(), []);
    await p.tanca();
  });

  const senseImpressio = m.motor === 'webkit' &&
    "WebKitWebDriver has no command to print a page (WebDriver's Print Page is an unknown command there)";
  m.test('the printed report: one A4 page, its lines, the picture and the legend', { skip: senseImpressio },
    async () => {
      const p = await m.obre(urlDelFitxer);
      await entra(p, 'Núria', { una: 3, tipus: 0 });
      await juga(p, ['b', 'db', 'd']);
      // Printed from a dark screen: the paper is black on white all the same.
      await p.esquema('dark');
      const lloc = mkdtempSync(join(tmpdir(), 'xifrolet-informe-'));
      try {
        const pdf = join(lloc, 'informe.pdf');
        writeFileSync(pdf, await p.pdf());
        const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
        assert.match(info, /^Pages:\s+1$/m);
        assert.match(info, /^Page size:.*\(A4\)$/m);
        const net = (t) => t.replace(/\s+/g, ' ').trim();
        const paper = net(execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' }));
        const linies = await p.avalua(() => [...document.querySelectorAll('#paper h1, #paper p')].map((e) => e.textContent));
        assert.equal(linies[0], 'Xifrolet: informe final');
        assert.equal(linies[1], 'Nom: Núria');
        const avui = new Date();
        assert.match(linies[2], new RegExp(`^Data: ${avui.getDate()} d.+ de ${avui.getFullYear()}$`));
        assert.deepEqual(linies.slice(3).map(net), ['La taula del 3, per ordre.',
          'Núria, avui has fet 4 multiplicacions de la taula del 3 i n\'has encertat 2.', 'Has tret un 5.',
          'Per repassar: 3 x 1 = 3, 3 x 2 = 6.']);
        for (const linia of linies) assert.ok(paper.includes(net(linia)), `"${linia}" in ${paper}`);
        assert.match(paper, new RegExp(`${GRAELLA} 0 1 2 3 4 5 6 7 8 9 10 3 ?x ✓ ↻ ✗ `));
        for (const [signe, nom] of Object.entries(FETS)) assert.ok(paper.includes(`${signe} ${nom}`.trim()), nom);
        // Black ink: the page at 40 dots an inch, in grey, has dark dots.
        const gris = join(lloc, 'gris');
        execFileSync('pdftoppm', ['-r', '40', '-gray', '-singlefile', pdf, gris]);
        const imatge = readFileSync(`${gris}.pgm`);
        const capcalera = /^P5\s+\d+\s+\d+\s+255\s/.exec(imatge.toString('latin1'));
        const foscos = imatge.subarray(capcalera[0].length).filter((gris) => gris < 96).length;
        assert.ok(foscos > 500, `${foscos} dark dots`);
        // Only the printed report: nothing of the screen's.
        for (const fora of ['Informe final', 'Tancar', 'Imprimeix', 'Fins una altra', 'Com funciona']) {
          assert.ok(!paper.includes(fora), `"${fora}" on paper`);
        }
      } finally {
        rmSync(lloc, { recursive: true, force: true });
      }
      await p.tanca();
    });
});
