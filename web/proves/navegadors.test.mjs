// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What iPads and older or locked-down engines need: a sentence, not an
// endless wait, where WebAssembly is missing or refused; the focus given
// before a dialog says it closed; no double-tap zoom on what a child taps;
// the pad on any touch screen; the verdict that ends a table said in the
// report, where a screen reader inside the dialog hears it.
import assert from 'node:assert/strict';
import { entra, esperaDialeg, perMotor, respon, text, urlDelFitxer, visible } from './comu.mjs';

const SENSE_ABANS = 'WebDriver runs nothing in a page before its own scripts';
const SENSE_TACTIL = 'here cannot pretend a touch screen';

perMotor((m) => {
  m.describe('with no WebAssembly the page says why it cannot run', () => {
    const casos = [
      { nom: 'none at all, as in Lockdown Mode', script: () => { delete window.WebAssembly; } },
      { nom: 'refused, as by an engine that does not know the policy\'s wasm-unsafe-eval', script: () => {
        const refusa = () => Promise.reject(new WebAssembly.CompileError('refused by the policy'));
        WebAssembly.instantiate = refusa;
        WebAssembly.instantiateStreaming = refusa;
      } },
    ];
    for (const cas of casos) {
      m.test(cas.nom, { skip: !m.abans && SENSE_ABANS }, async () => {
        const p = await m.obre(urlDelFitxer, { abans: cas.script });
        await p.espera(() => resol('alert').element !== undefined);
        assert.match(await text(p, '#sense-wasm'), /^Aquest navegador no pot fer funcionar Xifrolet: /);
        assert.equal(await visible(p, '#carregant'), false);
        assert.equal(await visible(p, '#d-nom'), false);
        await p.tanca();
      });
    }
  });

  m.test('a dialog\'s closing gives the focus before the dialog says it closed', async () => {
    const p = await m.obre(urlDelFitxer);
    await esperaDialeg(p, 'Nom');
    await p.avalua(() => {
      window.focusEnTancar = {};
      for (const d of document.querySelectorAll('dialog')) {
        d.addEventListener('close', () => { window.focusEnTancar[d.id] = document.activeElement.id; });
      }
    });
    await entra(p, '', { una: 4, tipus: 0 });
    await p.clica('button', 'Sobre...');
    await p.prem('Enter');
    await p.espera(() => window.focusEnTancar['d-sobre'] !== undefined);
    // The name's closing opens the table choice, which takes the focus.
    assert.deepEqual(await p.avalua(() => window.focusEnTancar),
      { 'd-nom': '', 'd-tria': 'resultat', 'd-sobre': 'resultat' });
    await p.tanca();
  });

  m.test('every control a child taps has no double-tap zoom', async () => {
    const p = await m.obre(urlDelFitxer, { tactil: true, amplada: 360, alcada: 640 });
    await entra(p, '', { una: 4, tipus: 0 });
    const amb = await p.avalua(() => [...document.querySelectorAll('button, input, label')]
      .filter((e) => getComputedStyle(e).touchAction !== 'manipulation').map((e) => e.id || e.outerHTML.slice(0, 40)));
    assert.deepEqual(amb, []);
    await p.tanca();
  });

  m.describe('the pad shows by itself on any touch screen', () => {
    const casos = [
      { nom: 'a tablet', opcions: { tactil: true } },
      { nom: 'a whiteboard a computer drives, whose main pointer is a mouse', opcions: {
        abans: () => Object.defineProperty(Navigator.prototype, 'maxTouchPoints', { get: () => 10 }) } },
    ];
    for (const cas of casos) {
      m.test(cas.nom, { skip: cas.opcions.abans && !m.abans && SENSE_ABANS }, async (t) => {
        const p = await m.obre(urlDelFitxer, cas.opcions);
        if (p.tactil !== (cas.opcions.tactil ?? false)) {
          await p.tanca();
          t.skip(`${m.motor} ${SENSE_TACTIL}`);
          return;
        }
        await entra(p, '', { una: 4, tipus: 0 });
        assert.equal(await visible(p, '#teclat'), true);
        assert.equal(await p.avalua(() => matchMedia('(pointer: coarse)').matches), cas.opcions.tactil === true);
        await p.tanca();
      });
    }
  });

  m.test('the verdict that ends a table is said again in the report, before it', async () => {
    const p = await m.obre(urlDelFitxer);
    await entra(p, '', { una: 2, tipus: 0 });
    for (let f = 0; f <= 10; ++f) {
      await respon(p, (a, b) => a * b);
      await p.prem('Enter');
    }
    await esperaDialeg(p, 'Informe final');
    const dit = await p.espera(() => document.getElementById('informe-dit').textContent);
    assert.match(dit, /^Molt bé! Has fet 11 multiplicacions\. I n'has encertat 11\. Avui has fet 11 multiplicacions de la taula del 2/);
    await p.tanca();
  });
});
