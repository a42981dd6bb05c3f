// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page fits where the learner looks, on a phone, a tablet, a laptop and
// a whiteboard at 150 % and 200 %: the statement, the answer, the pad and
// "D'acord" at each question, and the verdict after a check, all in view
// with no scrolling; the help never covers the statement or the answer; a
// dialog's button in view.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { entra, navegador, obre, respon, urlDelFitxer } from './comu.mjs';

let nav;
before(async () => { nav = await navegador(); });
after(() => nav.close());

// The ids not wholly in the window as it is, unscrolled, or covered at
// their middle by something else.
const foraDeVista = (p, ids) => p.evaluate((llista) => {
  const fora = [];
  if (scrollX !== 0 || scrollY !== 0) fora.push(`scrolled to ${scrollX},${scrollY}`);
  const finestra = visualViewport ?? { width: innerWidth, height: innerHeight };
  for (const id of llista) {
    const e = document.getElementById(id);
    const r = e.getBoundingClientRect();
    const damunt = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
    if (r.width === 0 || r.top < -0.5 || r.left < -0.5 || r.bottom > finestra.height + 0.5 ||
        r.right > finestra.width + 0.5) {
      fora.push(`${id} at ${Math.round(r.left)},${Math.round(r.top)}-${Math.round(r.right)},${Math.round(r.bottom)}`);
    } else if (!e.contains(damunt) && !damunt?.contains(e)) {
      fora.push(`${id} under ${damunt?.tagName}#${damunt?.id}`);
    }
  }
  return fora;
}, ids);

// The longest name the dialog takes, so that the question is at its longest.
const NOM = 'Maria de les Neus Pi';

describe('the drill fits the window', () => {
  const mides = [
    { nom: 'a phone, 360 by 640', amplada: 360, alcada: 640, escala: 2, tactil: true },
    { nom: 'a tablet upright, 768 by 1024', amplada: 768, alcada: 1024, escala: 1, tactil: true },
    { nom: 'a whiteboard of 1920 by 1080 at 150 %', amplada: 1280, alcada: 720, escala: 1.5, tactil: true },
    { nom: 'a whiteboard of 1920 by 1080 at 200 %', amplada: 960, alcada: 540, escala: 2, tactil: true },
    { nom: 'a small laptop, 1024 by 600', amplada: 1024, alcada: 600, escala: 1, tactil: false },
  ];
  for (const mida of mides) {
    test(mida.nom, async () => {
      const { pagina, context, registre } = await obre(nav, urlDelFitxer, mida);
      await entra(pagina, NOM, { una: 7, tipus: 0, torna: true });
      const pregunta = ['pregunta', 'enunciat', 'resultat', 'b-dacord', ...(mida.tactil ? ['teclat'] : [])];
      assert.deepEqual(await foraDeVista(pagina, pregunta), [], 'the first question');
      // Two misses: the verdict at its longest, with the right product and
      // its hint.
      await respon(pagina, (a, b) => a * b + 1);
      assert.deepEqual(await foraDeVista(pagina, ['felicitacio', 'b-una-altra', 'b-tornar-hi']), [], 'a miss');
      await pagina.keyboard.press('Alt+t');
      assert.deepEqual(await foraDeVista(pagina, pregunta), [], 'the question again');
      await respon(pagina, (a, b) => a * b + 1);
      assert.deepEqual(await foraDeVista(pagina, ['felicitacio', 'pista', 'b-una-altra']), [], 'a second miss');
      await pagina.keyboard.press('Enter');
      assert.deepEqual(await foraDeVista(pagina, pregunta), [], 'the next question');
      // The help leaves the statement and the answer where they were, in view.
      await pagina.keyboard.press('F1');
      assert.deepEqual(await foraDeVista(pagina, ['enunciat', 'resultat', 'ajuda-titol']), [], 'with the help');
      assert.deepEqual(registre.errors, []);
      await context.close();
    });
  }
});

describe('a dialog\'s button is in view', () => {
  const mides = [
    { nom: 'on a phone', amplada: 360, alcada: 640, escala: 2, tactil: true },
    { nom: 'on a whiteboard at 200 %', amplada: 960, alcada: 540, escala: 2, tactil: true },
    { nom: 'on a phone held sideways', amplada: 640, alcada: 360, escala: 2, tactil: true },
  ];
  for (const mida of mides) {
    test(mida.nom, async () => {
      const { pagina, context } = await obre(nav, urlDelFitxer, mida);
      await pagina.locator('#d-nom').waitFor({ state: 'visible' });
      assert.deepEqual(await foraDeVista(pagina, ['ed-nom', 'bt-nom-dacord']), [], 'the name');
      await pagina.keyboard.press('Enter');
      await pagina.locator('#d-tria').waitFor({ state: 'visible' });
      // The weights make the table choice at its tallest.
      await pagina.evaluate(() => document.querySelector('input[name="general"][value="1"]').click());
      assert.deepEqual(await foraDeVista(pagina, ['bt-tria-dacord']), [], 'the table choice');
      await pagina.keyboard.press('Alt+o');
      await pagina.waitForFunction(() => document.activeElement?.id === 'resultat');
      await pagina.evaluate(() => document.getElementById('b-acabar').click());
      await pagina.locator('#d-informe').waitFor({ state: 'visible' });
      assert.deepEqual(await foraDeVista(pagina, ['bt-tancar-informe']), [], 'the report');
      await context.close();
    });
  }
});
