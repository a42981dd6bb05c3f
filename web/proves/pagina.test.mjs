// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as a whole, in each engine: both forms load and run, the folder
// works offline once installed, nothing is stored or sent, every screen
// passes axe-core at the usual size and at 200 %, nothing scrolls sideways
// at 320 pixels, and the pad comes by itself on touch screens.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import {
  atribut, entra, enunciat, esperaDialeg, focus, perMotor, respon, servidor, text,
  urlDelFitxer, valor, visible,
} from './comu.mjs';

const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
// Every rule in light; in dark, whose only change is the colours, the rules
// that read colours.
const REGLES = {
  light: {},
  dark: { runOnly: { type: 'rule', values: ['color-contrast', 'link-in-text-block'] } },
};

// Every screen the learner meets, each reached from the last.
const pantalles = [
  { nom: 'the name dialog', hi: async () => {} },
  { nom: 'the table choice with the weights', hi: async (p) => {
    await p.escriu('Núria');
    await p.prem('Enter');
    await esperaDialeg(p, 'Tria de les taules');
    await p.clica('radio', 'Algunes més que les altres');
  } },
  { nom: 'the table choice with one table', hi: async (p) => {
    await p.clica('radio', '6');
  } },
  { nom: 'a question', hi: async (p) => {
    await p.clica('checkbox', "Torna'm a preguntar les que falli");
    await p.prem('Enter');
    await p.espera(() => document.activeElement?.id === 'resultat');
  } },
  { nom: 'a miss', hi: async (p) => respon(p, (a, b) => a * b + 1) },
  { nom: 'the right product, its hint, the pad and the help', hi: async (p) => {
    await p.prem('Alt+t');
    await respon(p, (a, b) => a * b + 1);
    await p.clica('button', 'Teclat numèric');
    await p.clica('button', 'Com funciona');
  } },
  { nom: 'an answer that is not a number', hi: async (p) => {
    // Back in the drill from the help, whose Alt letters are its own.
    await p.clica('textbox');
    await p.prem('Alt+a');
    await p.espera(() => document.activeElement?.id === 'resultat');
    await p.avalua(() => document.execCommand('insertText', false, 'a1'));
    await p.prem('Enter');
  } },
  { nom: 'About', hi: async (p) => {
    await p.clica('button', 'Sobre...');
    await esperaDialeg(p, 'Sobre les xifrolles');
  } },
  { nom: 'the report', hi: async (p) => {
    await p.prem('Enter');
    await p.espera(() => document.activeElement?.id === 'resultat');
    // "Acabar", scrolled into view, may stand where "Sobre..." was pressed:
    // clica waits past a double tap's time.
    await p.clica('button', 'Acabar');
    await esperaDialeg(p, 'Informe final');
  } },
  { nom: 'the farewell', hi: async (p) => {
    await p.clica('button', 'Tancar');
    await p.espera(() => document.getElementById('acabat').checkVisibility());
  } },
];

// No element wider than the window or running past the group box it is in,
// and nothing to scroll sideways.
const desbordaments = (p) => p.avalua(() => {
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
const petits = (p) => p.avalua(() => [...document.querySelectorAll('button, input, label')]
  .filter((e) => e.checkVisibility() && !e.closest('.vh'))
  .map((e) => ({ e, r: (e.closest('label') ?? e).getBoundingClientRect() }))
  .filter(({ r }) => r.width < 24 || r.height < 24)
  .map(({ e, r }) => `${e.tagName}#${e.id} ${r.width}x${r.height}`));

// Plays a question and goes through every dialog once.
async function jugaUnaMica(p) {
  await entra(p, 'Núria', { una: 3, tipus: 1 });
  await respon(p, (a, b) => a * b);
  await p.prem('Enter');
  await p.clica('button', 'Sobre...');
  await esperaDialeg(p, 'Sobre les xifrolles');
  await p.prem('Enter');
  await p.espera(() => document.activeElement?.id === 'resultat');
}

// What the page has left behind in the browser.
const desat = (p) => p.avalua(async () => ({
  local: localStorage.length,
  sessio: sessionStorage.length,
  bases: (await indexedDB.databases()).map((b) => b.name),
  galetes: document.cookie,
}));
const res0 = { local: 0, sessio: 0, bases: [], galetes: '' };

perMotor((m) => {
  m.describe('every screen', () => {
    // The usual size, 200 % of a 1280 by 800 window, and a phone's 320
    // pixels (which is also 400 % of that window).
    const mides = [
      { nom: '100 %', amplada: 1280, alcada: 800, escala: 1 },
      { nom: '200 %', amplada: 640, alcada: 400, escala: 2 },
      { nom: '320 px', amplada: 320, alcada: 480, escala: 1 },
    ];
    for (const mida of mides) {
      m.test(`passes axe-core, fits and has large targets at ${mida.nom}`, async () => {
        const p = await m.obre(urlDelFitxer, mida);
        await esperaDialeg(p, 'Nom');
        await p.injecta(axe);
        for (const pantalla of pantalles) {
          await pantalla.hi(p);
          for (const esquema of ['light', 'dark']) {
            await p.esquema(esquema);
            const violacions = await p.avalua(async (regles) => (await window.axe.run(document, regles)).violations
              .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`), REGLES[esquema]);
            assert.deepEqual(violacions, [], `${pantalla.nom}, ${esquema}`);
          }
          assert.deepEqual(await desbordaments(p), [], `${pantalla.nom}: wider than the window`);
          assert.deepEqual(await petits(p), [], `${pantalla.nom}: targets under 24 px`);
        }
        assert.deepEqual(await p.errors(), []);
        await p.tanca();
      });
    }
  });

  m.test('the one file runs from file://, fetches nothing, stores nothing, and may not send', async () => {
    const p = await m.obre(urlDelFitxer);
    const nomesElMateix = async () => (await p.peticions()).filter((u) => u !== urlDelFitxer);
    await jugaUnaMica(p);
    assert.deepEqual(await nomesElMateix(), []);
    assert.deepEqual(await desat(p), res0);
    const intents = await p.avalua(async () => {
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
    assert.deepEqual(await nomesElMateix(), []);
    const errors = await p.errors();
    assert.ok(errors.length >= 3 && errors.every((e) => /Content Security Policy/.test(e)), errors.join('\n'));
    await p.tanca();
  });

  m.test('the folder runs from a web host, and again offline once installed', async () => {
    const host = await servidor();
    const p = await m.obre(host.url);
    await esperaDialeg(p, 'Nom');
    // Installed: the service worker has the files and answers the page.
    await p.avalua(() => navigator.serviceWorker.ready.then(() => true));
    await p.recarrega();
    await p.espera(() => navigator.serviceWorker.controller !== null);
    await jugaUnaMica(p);
    const peticions = await p.peticions();
    assert.ok(peticions.every((u) => u.startsWith(host.url)), peticions.join('\n'));
    const abans = host.servits.length;
    assert.ok(host.servits.every((c) => !c.includes('..')));
    await host.atura();
    await p.recarrega();
    await esperaDialeg(p, 'Nom');
    await jugaUnaMica(p);
    assert.ok(await visible(p, '#taula'));
    // Every request the page made after it loaded went to the worker's copy.
    assert.equal(host.servits.length, abans);
    // Nothing of the learner's is kept: only the page's own files.
    const estat = await p.avalua(async () => ({
      local: localStorage.length,
      bases: (await indexedDB.databases()).length,
      galetes: document.cookie,
      memories: await Promise.all((await caches.keys()).map(async (nom) =>
        (await (await caches.open(nom)).keys()).map((r) => new URL(r.url).pathname).sort())),
    }));
    assert.deepEqual(estat, { local: 0, bases: 0, galetes: '', memories: [[
      '/', '/app.js', '/comencar.svg', '/dacord.svg', '/estil.css', '/icona.svg', '/index.html', '/informe.svg',
      '/manifest.webmanifest', '/nom.svg', '/nucli.js', '/sobre.svg', '/sortir.svg', '/tancar.svg',
      '/tornarhi.svg', '/wasm.js']] });
    assert.deepEqual(await p.errors(), []);
    await p.tanca();
  });

  m.describe('the numeric pad', () => {
    const casos = [
      { nom: 'comes by itself on a touch screen', tactil: true, visible: true },
      { nom: 'stays away with a mouse', tactil: false, visible: false },
    ];
    for (const cas of casos) {
      m.test(cas.nom, async (t) => {
        const p = await m.obre(urlDelFitxer, { tactil: cas.tactil, amplada: 400, alcada: 700 });
        if (p.tactil !== cas.tactil) {
          await p.tanca();
          t.skip(`${m.motor} here cannot pretend a touch screen`);
          return;
        }
        await entra(p, '', { una: 6, tipus: 0 });
        assert.equal(await visible(p, '#teclat'), cas.visible);
        assert.equal(await atribut(p, '#b-teclat', 'aria-pressed'), String(cas.visible));
        if (!cas.visible) await p.clica('button', 'Teclat numèric');
        const prem = (nom) => (cas.tactil ? p.toca('button', nom) : p.clica('button', nom));
        await prem('4');
        await prem('2');
        await prem('7');
        assert.equal(await valor(p, '#resultat'), '42');
        await prem('Esborra');
        assert.equal(await valor(p, '#resultat'), '4');
        await prem('Esborra');
        await prem('0');
        assert.equal(await focus(p), 'resultat');
        await prem("D'acord");
        assert.equal(await text(p, '#felicitacio'), 'Molt bé!');
        assert.equal(await p.avalua(() => document.querySelector('[data-tecla="5"]').disabled), true);
        // A double tap on "Una altra" asks one question, not two.
        await p.clica('button', 'Una altra', { cops: 2 });
        assert.deepEqual(await enunciat(p), [6, 1]);
        await p.tanca();
      });
    }
  });
});
