// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page fits where the learner looks, on a phone, a tablet, a laptop and
// a whiteboard at 150 % and 200 %: the statement, the answer, the pad and
// "D'acord" at each question, and the verdict after a check, all in view
// with no scrolling; the help never covers the statement or the answer; a
// dialog's button in view.
import assert from 'node:assert/strict';
import { entra, esperaDialeg, perMotor, respon, urlDelFitxer } from './comu.mjs';

// What is not wholly in the window as it is, unscrolled, or is covered at
// its middle by something else: controls by role and name, [rol, nom] (the
// one textbox, with no name), and the texts by their id.
const foraDeVista = (p, llista) => p.avalua((quins) => {
  const fora = [];
  if (scrollX !== 0 || scrollY !== 0) fora.push(`scrolled to ${scrollX},${scrollY}`);
  const finestra = visualViewport ?? { width: innerWidth, height: innerHeight };
  for (const que of quins) {
    const e = Array.isArray(que) ? resol(que[0], que[1] ?? undefined).element : document.getElementById(que);
    if (!e) {
      fora.push(`${que} not within reach`);
      continue;
    }
    const r = e.getBoundingClientRect();
    const damunt = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
    if (r.width === 0 || r.top < -0.5 || r.left < -0.5 || r.bottom > finestra.height + 0.5 ||
        r.right > finestra.width + 0.5) {
      fora.push(`${que} at ${Math.round(r.left)},${Math.round(r.top)}-${Math.round(r.right)},${Math.round(r.bottom)}`);
    } else if (!e.contains(damunt) && !damunt?.contains(e)) {
      fora.push(`${que} under ${damunt?.tagName}#${damunt?.id}`);
    }
  }
  return fora;
}, llista);

// The longest name the dialog takes, so that the question is at its longest.
const NOM = 'Maria de les Neus Pi';
const RESULTAT = ['textbox'];
const PAD = ['group', 'Teclat numèric'];

perMotor((m) => {
  m.describe('the drill fits the window', () => {
    const mides = [
      { nom: 'a phone, 360 by 640', amplada: 360, alcada: 640, escala: 2, tactil: true },
      { nom: 'a tablet upright, 768 by 1024', amplada: 768, alcada: 1024, escala: 1, tactil: true },
      { nom: 'a whiteboard of 1920 by 1080 at 150 %', amplada: 1280, alcada: 720, escala: 1.5, tactil: true },
      { nom: 'a whiteboard of 1920 by 1080 at 200 %', amplada: 960, alcada: 540, escala: 2, tactil: true },
      { nom: 'a small laptop, 1024 by 600', amplada: 1024, alcada: 600, escala: 1, tactil: false },
    ];
    for (const mida of mides) {
      m.test(mida.nom, async () => {
        const p = await m.obre(urlDelFitxer, mida);
        await entra(p, NOM, { una: 7, tipus: 0, torna: true });
        // An engine that cannot pretend a touch screen shows the pad as the
        // learner would, with its switch: the pad is what must fit.
        if (mida.tactil && !p.tactil) await p.clica('button', 'Teclat numèric');
        const pregunta = ['pregunta', 'enunciat', RESULTAT, ['button', "D'acord"], ...(mida.tactil ? [PAD] : [])];
        assert.deepEqual(await foraDeVista(p, pregunta), [], 'the first question');
        // Two misses: the verdict at its longest, with the right product and
        // its hint.
        await respon(p, (a, b) => a * b + 1);
        assert.deepEqual(await foraDeVista(p, ['felicitacio', ['button', 'Una altra'], ['button', 'Tornar-hi']]), [],
          'a miss');
        await p.prem('Alt+t');
        assert.deepEqual(await foraDeVista(p, pregunta), [], 'the question again');
        await respon(p, (a, b) => a * b + 1);
        assert.deepEqual(await foraDeVista(p, ['felicitacio', 'pista', ['button', 'Una altra']]), [], 'a second miss');
        await p.prem('Enter');
        assert.deepEqual(await foraDeVista(p, pregunta), [], 'the next question');
        // The help leaves the statement and the answer where they were, in view.
        await p.prem('F1');
        assert.deepEqual(await foraDeVista(p, ['enunciat', RESULTAT, ['heading', 'Com funciona Xifrolet']]), [],
          'with the help');
        assert.deepEqual(await p.errors(), []);
        await p.tanca();
      });
    }
  });

  m.describe('a dialog\'s button is in view', () => {
    const mides = [
      { nom: 'on a phone', amplada: 360, alcada: 640, escala: 2, tactil: true },
      { nom: 'on a whiteboard at 200 %', amplada: 960, alcada: 540, escala: 2, tactil: true },
      { nom: 'on a phone held sideways', amplada: 640, alcada: 360, escala: 2, tactil: true },
      // Smaller both ways than a whiteboard at 150 %.
      { nom: 'on a small laptop, 1024 by 600', amplada: 1024, alcada: 600, escala: 1, tactil: false },
    ];
    for (const mida of mides) {
      m.test(mida.nom, async () => {
        const p = await m.obre(urlDelFitxer, mida);
        await esperaDialeg(p, 'Nom');
        assert.deepEqual(await foraDeVista(p, [RESULTAT, ['button', "D'Acord"]]), [], 'the name');
        await p.prem('Enter');
        await esperaDialeg(p, 'Tria de les taules');
        // The weights make the table choice at its tallest.
        await p.clica('radio', 'Algunes més que les altres');
        assert.deepEqual(await foraDeVista(p, [['button', "D'acord"]]), [], 'the table choice');
        await p.prem('Alt+o');
        await p.espera(() => document.activeElement?.id === 'resultat');
        // Pressed with no pointer: on a phone the learner scrolls to it, and
        // the window must be unscrolled for the report.
        await p.premSenseDit('button', 'Acabar');
        await esperaDialeg(p, 'Informe final');
        // Its buttons at its foot, its picture of all ten tables scrolling
        // under them, as wide as the dialog.
        assert.deepEqual(await foraDeVista(p, [['button', 'Imprimeix...'], ['button', 'Tancar']]), [], 'the report');
        assert.equal(await p.avalua(() => {
          const graella = document.querySelector('#d-informe .graella');
          return graella.scrollWidth <= graella.clientWidth;
        }), true, 'the report\'s picture fits its width');
        await p.tanca();
      });
    }
  });
});
