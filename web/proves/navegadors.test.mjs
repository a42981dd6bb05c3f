// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What iPads and older or locked-down engines need: a sentence, not an
// endless wait, where WebAssembly is missing or refused; the focus given
// before a dialog says it closed; no double-tap zoom on what a child taps;
// the pad on any touch screen; the verdict that ends a table said in the
// report, where a screen reader inside the dialog hears it.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { entra, navegador, obre, respon, urlDelFitxer } from './comu.mjs';

let nav;
before(async () => { nav = await navegador(); });
after(() => nav.close());

// A page whose scripts see the engine changed by `script` before they run.
async function obreAmb(script, opcions = {}) {
  const { pagina, context, registre } = await obre(nav, 'about:blank', opcions);
  await pagina.addInitScript(script);
  await pagina.goto(urlDelFitxer);
  return { pagina, context, registre };
}

describe('with no WebAssembly the page says why it cannot run', () => {
  const casos = [
    { nom: 'none at all, as in Lockdown Mode', script: () => { delete window.WebAssembly; } },
    { nom: 'refused, as by an engine that does not know the policy\'s wasm-unsafe-eval', script: () => {
      const refusa = () => Promise.reject(new WebAssembly.CompileError('refused by the policy'));
      WebAssembly.instantiate = refusa;
      WebAssembly.instantiateStreaming = refusa;
    } },
  ];
  for (const cas of casos) {
    test(cas.nom, async () => {
      const { pagina, context } = await obreAmb(cas.script);
      await pagina.locator('#sense-wasm').waitFor({ state: 'visible' });
      assert.match(await pagina.textContent('#sense-wasm'), /^Aquest navegador no pot fer funcionar Xifrolet: /);
      assert.equal(await pagina.isVisible('#carregant'), false);
      assert.equal(await pagina.isVisible('#d-nom'), false);
      await context.close();
    });
  }
});

test('a dialog\'s closing gives the focus before the dialog says it closed', async () => {
  const { pagina, context } = await obre(nav, urlDelFitxer);
  await pagina.locator('#d-nom').waitFor({ state: 'visible' });
  await pagina.evaluate(() => {
    window.focusEnTancar = {};
    for (const d of document.querySelectorAll('dialog')) {
      d.addEventListener('close', () => { window.focusEnTancar[d.id] = document.activeElement.id; });
    }
  });
  await entra(pagina, '', { una: 4, tipus: 0 });
  await pagina.click('#b-sobre');
  await pagina.keyboard.press('Enter');
  await pagina.waitForFunction(() => window.focusEnTancar['d-sobre'] !== undefined);
  // The name's closing opens the table choice, which takes the focus.
  assert.deepEqual(await pagina.evaluate(() => window.focusEnTancar),
    { 'd-nom': '', 'd-tria': 'resultat', 'd-sobre': 'resultat' });
  await context.close();
});

test('every control a child taps has no double-tap zoom', async () => {
  const { pagina, context } = await obre(nav, urlDelFitxer, { tactil: true, amplada: 360, alcada: 640 });
  await entra(pagina, '', { una: 4, tipus: 0 });
  const amb = await pagina.evaluate(() => [...document.querySelectorAll('button, input, label')]
    .filter((e) => getComputedStyle(e).touchAction !== 'manipulation').map((e) => e.id || e.outerHTML.slice(0, 40)));
  assert.deepEqual(amb, []);
  await context.close();
});

describe('the pad shows by itself on any touch screen', () => {
  const casos = [
    { nom: 'a tablet', opcions: { tactil: true } },
    { nom: 'a whiteboard a computer drives, whose main pointer is a mouse', opcions: {},
      script: () => Object.defineProperty(Navigator.prototype, 'maxTouchPoints', { get: () => 10 }) },
  ];
  for (const cas of casos) {
    test(cas.nom, async () => {
      const { pagina, context } = await obreAmb(cas.script ?? (() => {}), cas.opcions);
      await entra(pagina, '', { una: 4, tipus: 0 });
      assert.equal(await pagina.isVisible('#teclat'), true);
      assert.equal(await pagina.evaluate(() => matchMedia('(pointer: coarse)').matches), cas.opcions.tactil === true);
      await context.close();
    });
  }
});

test('the verdict that ends a table is said again in the report, before it', async () => {
  const { pagina, context } = await obre(nav, urlDelFitxer);
  await entra(pagina, '', { una: 2, tipus: 0 });
  for (let f = 0; f <= 10; ++f) {
    await respon(pagina, (a, b) => a * b);
    await pagina.keyboard.press('Enter');
  }
  await pagina.locator('#d-informe').waitFor({ state: 'visible' });
  const dit = await pagina.waitForFunction(() => document.getElementById('informe-dit').textContent)
    .then((h) => h.jsonValue());
  assert.match(dit, /^Molt bé! Has fet 11 multiplicacions\. I n'has encertat 11\. Avui has fet 11 multiplicacions de la taula del 2/);
  await context.close();
});
