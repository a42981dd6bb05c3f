// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as a whole: both forms load and run, the folder works offline
// once installed, nothing is stored or sent, every screen passes axe-core at
// the usual size and at 200 %, nothing scrolls sideways at 320 pixels, and
// the pad comes by itself on touch screens.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import {
  entra, enunciat, focus, navegador, obre, respon, servidor, text, urlDelFitxer, visible,
} from './comu.mjs';

const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

let nav;
before(async () => { nav = await navegador(); });
after(() => nav.close());

// Every screen the learner meets, each reached from the last.
const pantalles = [
  { nom: 'the name dialog', hi: async () => {} },
  { nom: 'the table choice with the weights', hi: async (p) => {
    await p.fill('#ed-nom', 'Núria');
    await p.press('#ed-nom', 'Enter');
    await p.locator('#d-tria').waitFor({ state: 'visible' });
    await p.waitForTimeout(450);
    await p.check('#rg-general input[value="1"]');
  } },
  { nom: 'the table choice with one table', hi: async (p) => {
    await p.check('input[name="taula"][value="6"]');
  } },
  { nom: 'a question', hi: async (p) => {
    await p.check('#cb-torna');
    await p.press('#bt-tria-dacord', 'Enter');
    await p.waitForFunction(() => document.activeElement?.id === 'resultat');
  } },
  { nom: 'a miss', hi: async (p) => respon(p, (a, b) => a * b + 1) },
  { nom: 'the right product, its hint, the pad and the help', hi: async (p) => {
    await p.keyboard.press('Alt+t');
    await respon(p, (a, b) => a * b + 1);
    await p.click('#b-teclat');
    await p.click('#b-ajuda');
  } },
  { nom: 'an answer that is not a number', hi: async (p) => {
    await p.keyboard.press('Alt+a');
    await p.evaluate(() => {
      const camp = document.getElementById('resultat');
      camp.focus();
      document.execCommand('insertText', false, 'a1');
    });
    await p.keyboard.press('Enter');
  } },
  { nom: 'About', hi: async (p) => {
    await p.click('#b-sobre');
    await p.locator('#d-sobre').waitFor({ state: 'visible' });
  } },
  { nom: 'the report', hi: async (p) => {
    await p.keyboard.press('Enter');
    await p.waitForFunction(() => document.activeElement?.id === 'resultat');
    await p.click('#b-acabar');
    await p.locator('#d-informe').waitFor({ state: 'visible' });
  } },
  { nom: 'the farewell', hi: async (p) => {
    await p.waitForTimeout(450);
    await p.click('#bt-tancar-informe');
    await p.locator('#acabat').waitFor({ state: 'visible' });
  } },
];

// No element wider than the window or running past the group box it is in,
// and nothing to scroll sideways.
const desbordaments = (p) => p.evaluate(() => {
  const ample = document.documentElement.clientWidth;
  const fora = [...document.querySelectorAll('body *')].filter((e) => {
    const r = e.getBoundingClientRect();
    const caixa = e.parentElement?.closest('fieldset')?.getBoundingClientRect();
    return r.width > 0 && !e.closest('.vh') &&
      (r.right > ample + 0.5 || r.left < -0.5 || (caixa && r.right > caixa.right + 0.5));
  }).map((e) => `${e.tagName}#${e.id} ${Math.round(e.getBoundingClientRect().right)}`);
  if (document.documentElement.scrollWidth > ample) fora.push(`page ${document.documentElement.scrollWidth}`);
  return fora;
});

// Targets the pointer can hit smaller than 24 by 24 pixels.
const petits = (p) => p.evaluate(() => [...document.querySelectorAll('button, input, label')]
  .filter((e) => e.checkVisibility() && !e.closest('.vh'))
  .map((e) => ({ e, r: (e.closest('label') ?? e).getBoundingClientRect() }))
  .filter(({ r }) => r.width < 24 || r.height < 24)
  .map(({ e, r }) => `${e.tagName}#${e.id} ${r.width}x${r.height}`));

describe('every screen', () => {
  // The usual size, 200 % of a 1280 by 800 window, and a phone's 320
  // pixels (which is also 400 % of that window).
  const mides = [
    { nom: '100 %', amplada: 1280, alcada: 800, escala: 1 },
    { nom: '200 %', amplada: 640, alcada: 400, escala: 2 },
    { nom: '320 px', amplada: 320, alcada: 480, escala: 1 },
  ];
  for (const mida of mides) {
    test(`passes axe-core, fits and has large targets at ${mida.nom}`, async () => {
      // axe-core is added as a script, which the page's own policy forbids:
      // this context sets the policy aside; the tests below keep it.
      const { pagina, context, registre } = await obre(nav, urlDelFitxer, { ...mida, bypassCSP: true });
      await pagina.locator('#d-nom').waitFor({ state: 'visible' });
      await pagina.addScriptTag({ content: axe });
      for (const pantalla of pantalles) {
        await pantalla.hi(pagina);
        for (const esquema of ['light', 'dark']) {
          await pagina.emulateMedia({ colorScheme: esquema });
          const violacions = await pagina.evaluate(async () => (await window.axe.run(document)).violations
            .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
          assert.deepEqual(violacions, [], `${pantalla.nom}, ${esquema}`);
        }
        assert.deepEqual(await desbordaments(pagina), [], `${pantalla.nom}: wider than the window`);
        assert.deepEqual(await petits(pagina), [], `${pantalla.nom}: targets under 24 px`);
      }
      assert.deepEqual(registre.errors, []);
      await context.close();
    });
  }
});

// Plays a question and goes through every dialog once.
async function jugaUnaMica(pagina) {
  await entra(pagina, 'Núria', { una: 3, tipus: 1 });
  await respon(pagina, (a, b) => a * b);
  await pagina.keyboard.press('Enter');
  await pagina.click('#b-sobre');
  await pagina.keyboard.press('Enter');
  await pagina.waitForFunction(() => document.activeElement?.id === 'resultat');
}

// What the page has left behind in the browser.
async function desat(pagina, context) {
  const estat = await context.storageState();
  const dins = await pagina.evaluate(async () => ({
    local: localStorage.length,
    sessio: sessionStorage.length,
    bases: (await indexedDB.databases()).map((b) => b.name),
    galetaDelDocument: document.cookie,
  }));
  return { galetes: estat.cookies.length, origens: estat.origins.length, ...dins };
}
const res0 = { galetes: 0, origens: 0, local: 0, sessio: 0, bases: [], galetaDelDocument: '' };

test('the one file runs from file://, fetches nothing, stores nothing, and may not send', async () => {
  const { pagina, context, registre } = await obre(nav, urlDelFitxer);
  await jugaUnaMica(pagina);
  assert.deepEqual(registre.peticions, [urlDelFitxer]);
  assert.deepEqual(await desat(pagina, context), res0);
  const intents = await pagina.evaluate(async () => {
    const prova = async (fer) => { try { await fer(); return 'sent'; } catch { return 'blocked'; } };
    return [
      await prova(() => fetch('http://127.0.0.1:9/')),
      await prova(() => fetch('data:text/plain,x')),
      await prova(() => new Promise((resol, rebutja) => {
        const img = new Image();
        img.onload = resol;
        img.onerror = rebutja;
        img.src = 'http://127.0.0.1:9/x.png';
      })),
    ];
  });
  assert.deepEqual(intents, ['blocked', 'blocked', 'blocked']);
  // Those three were stopped by the policy before any request.
  assert.deepEqual(registre.peticions, [urlDelFitxer]);
  assert.ok(registre.errors.every((e) => /Content Security Policy/.test(e)), registre.errors.join('\n'));
  await context.close();
});

test('the folder runs from a web host, and again offline once installed', async () => {
  const host = await servidor();
  const { pagina, context, registre } = await obre(nav, host.url);
  await pagina.locator('#d-nom').waitFor({ state: 'visible' });
  // Installed: the service worker has the files and answers the page.
  await pagina.evaluate(() => navigator.serviceWorker.ready);
  await pagina.reload();
  await pagina.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await jugaUnaMica(pagina);
  assert.ok(registre.peticions.every((u) => u.startsWith(host.url)), registre.peticions.join('\n'));
  const abans = host.servits.length;
  // Every request the page made after it loaded went to the worker's copy.
  assert.ok(host.servits.every((c) => !c.includes('..')));
  await host.atura();
  await pagina.reload();
  await pagina.locator('#d-nom').waitFor({ state: 'visible' });
  await jugaUnaMica(pagina);
  assert.ok(await visible(pagina, '#taula'));
  assert.equal(host.servits.length, abans);
  // Nothing of the learner's is kept: only the page's own files.
  const estat = await pagina.evaluate(async () => ({
    local: localStorage.length,
    bases: (await indexedDB.databases()).length,
    galetes: document.cookie,
    memories: await Promise.all((await caches.keys()).map(async (nom) =>
      (await (await caches.open(nom)).keys()).map((r) => new URL(r.url).pathname).sort())),
  }));
  assert.deepEqual(estat, { local: 0, bases: 0, galetes: '', memories: [[
    '/', '/app.js', '/estil.css', '/icona.svg', '/index.html', '/manifest.webmanifest', '/nucli.js', '/wasm.js']] });
  assert.deepEqual(registre.errors, []);
  await context.close();
});

describe('the numeric pad', () => {
  const casos = [
    { nom: 'comes by itself on a touch screen', tactil: true, visible: true },
    { nom: 'stays away with a mouse', tactil: false, visible: false },
  ];
  for (const cas of casos) {
    test(cas.nom, async () => {
      const { pagina, context } = await obre(nav, urlDelFitxer, { tactil: cas.tactil, amplada: 400, alcada: 700 });
      await entra(pagina, '', { una: 6, tipus: 0 });
      assert.equal(await visible(pagina, '#teclat'), cas.visible);
      assert.equal(await pagina.getAttribute('#b-teclat', 'aria-pressed'), String(cas.visible));
      if (!cas.visible) await pagina.click('#b-teclat');
      const prem = (s) => (cas.tactil ? pagina.tap(s) : pagina.click(s));
      await prem('[data-tecla="4"]');
      await prem('[data-tecla="2"]');
      await prem('[data-tecla="7"]');
      assert.equal(await pagina.inputValue('#resultat'), '42');
      await prem('#b-esborra');
      assert.equal(await pagina.inputValue('#resultat'), '4');
      await prem('#b-esborra');
      await prem('[data-tecla="0"]');
      assert.equal(await focus(pagina), 'resultat');
      await prem('#b-dacord');
      assert.equal(await text(pagina, '#felicitacio'), 'Molt bé!');
      assert.equal(await pagina.locator('[data-tecla="5"]').isDisabled(), true);
      // A double tap on "Una altra" asks one question, not two.
      await pagina.waitForTimeout(450);
      await pagina.dblclick('#b-una-altra', { delay: 0 });
      assert.deepEqual(await enunciat(pagina), [6, 1]);
      await context.close();
    });
  }
});
