// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A double click or a double tap acts once, on every button that changes
// what the page shows: the second press never reaches the button that has
// come, or moved, under the pointer, nor what lay beneath a dialog that has
// just closed, and a switch does not undo itself. By mouse and by touch,
// with the second press at once, or 150 or 300 ms after the first.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { entra, navegador, obre, urlDelFitxer } from './comu.mjs';

let nav;
before(async () => { nav = await navegador(); });
after(() => nav.close());

// Everything a press could change.
const estat = (p) => p.evaluate(() => {
  const $ = (id) => document.getElementById(id);
  const esVeu = (id) => $(id).getClientRects().length > 0 && getComputedStyle($(id)).visibility === 'visible';
  return {
    enunciat: $('enunciat-escrit').textContent,
    total: $('total').textContent,
    encerts: $('encerts').textContent,
    veredicte: $('felicitacio').textContent,
    resultat: $('resultat').value,
    dialeg: document.querySelector('dialog[open]')?.id ?? '',
    // The table or the group chosen, if any: a press that reached the table
    // choice as it opened would choose one.
    triat: [...document.querySelectorAll('#rg-taules input:checked, #rg-general input:checked')]
      .map((i) => `${i.name}${i.value}`).join(),
    botons: ['b-dacord', 'b-tornar-hi', 'b-una-altra'].filter(esVeu).join(),
    teclat: $('b-teclat').getAttribute('aria-pressed'),
    ajuda: $('b-ajuda').getAttribute('aria-expanded'),
    focus: document.activeElement?.id ?? '',
  };
});

// Clicks without a pointer, as the keyboard would: setting a row up is no
// press of the learner's.
const prem = (p, id) => p.evaluate((i) => document.getElementById(i).click(), id);
const mesU = (text) => text.replace(/\d+/, (n) => String(Number(n) + 1));
const seguent = (enunciat) => enunciat.replace(/\d+$/, (n) => String(Number(n) + 1));
const obert = (p, id) => p.locator(`#${id}`).waitFor({ state: 'visible' });

// Back to a question of table 7 in order, every dialog and the help closed,
// the pad shown; `resposta` then typed in the field.
async function pregunta(p, resposta) {
  for (;;) {
    const dialeg = await p.evaluate(() => document.querySelector('dialog[open]')?.id ?? '');
    if (dialeg === '') break;
    if (dialeg === 'd-tria') {
      await p.evaluate(() => {
        document.querySelector('input[name="taula"][value="7"]').click();
        document.querySelector('input[name="tipus"][value="0"]').click();
      });
    }
    await prem(p, { 'd-nom': 'bt-nom-dacord', 'd-tria': 'bt-tria-dacord', 'd-sobre': 'bt-sobre-dacord',
      'd-informe': 'bt-tancar-informe' }[dialeg]);
  }
  if (await p.getAttribute('#b-ajuda', 'aria-expanded') === 'true') await prem(p, 'b-tanca-ajuda');
  if (await p.getAttribute('#b-teclat', 'aria-pressed') === 'false') await prem(p, 'b-teclat');
  if (await p.isVisible('#b-una-altra')) await prem(p, 'b-una-altra');
  if (/x 10$/.test(await p.textContent('#enunciat-escrit'))) await prem(p, 'b-sobre');
  if (await p.isVisible('#d-sobre')) await prem(p, 'bt-sobre-dacord');
  if (resposta !== undefined) {
    const [a, b] = (await p.textContent('#enunciat-escrit')).split(' x ').map(Number);
    await p.fill('#resultat', String(resposta(a, b)));
  }
}
const be = (a, b) => a * b;
const malament = (a, b) => a * b + 1;
const comprovada = async (p, resposta) => {
  await pregunta(p, resposta);
  await p.press('#resultat', 'Enter');
};
const novaSessio = (abans) => ({ ...abans, enunciat: '7 x 0', total: 'Has fet 0 multiplicacions.',
  encerts: 'I n\'has encertat 0.', veredicte: '', resultat: '', dialeg: '', botons: 'b-dacord',
  focus: 'resultat' });

// Each row: how to get there, the button pressed twice, and the page after.
const files = [
  { nom: '"D\'acord" on a right answer', prepara: (p) => pregunta(p, be), boto: 'b-dacord',
    despres: (a) => ({ ...a, total: mesU(a.total), encerts: mesU(a.encerts), veredicte: 'Molt bé!',
      botons: 'b-una-altra', focus: 'b-una-altra' }) },
  { nom: '"D\'acord" on a miss', prepara: (p) => pregunta(p, malament), boto: 'b-dacord',
    despres: (a) => ({ ...a, total: mesU(a.total), veredicte: 'Llàstima, però no ho has fet bé.',
      botons: 'b-tornar-hi,b-una-altra', focus: 'b-una-altra' }) },
  { nom: '"Tornar-hi"', prepara: (p) => comprovada(p, malament), boto: 'b-tornar-hi',
    despres: (a) => ({ ...a, veredicte: '', resultat: '', botons: 'b-dacord', focus: 'resultat' }) },
  { nom: '"Una altra" after a right answer', prepara: (p) => comprovada(p, be), boto: 'b-una-altra',
    despres: (a) => ({ ...a, enunciat: seguent(a.enunciat), veredicte: '', resultat: '', botons: 'b-dacord',
      focus: 'resultat' }) },
  { nom: '"Una altra" after a miss', prepara: (p) => comprovada(p, malament), boto: 'b-una-altra',
    despres: (a) => ({ ...a, enunciat: seguent(a.enunciat), veredicte: '', resultat: '', botons: 'b-dacord',
      focus: 'resultat' }) },
  { nom: '"Teclat numèric"', prepara: (p) => pregunta(p), boto: 'b-teclat',
    despres: (a) => ({ ...a, teclat: 'false' }) },
  { nom: '"Com funciona"', prepara: (p) => pregunta(p), boto: 'b-ajuda',
    despres: (a) => ({ ...a, ajuda: 'true', focus: 'ajuda-titol' }) },
  { nom: 'the help\'s "Tancar"', prepara: async (p) => {
    await pregunta(p);
    await prem(p, 'b-ajuda');
    await p.focus('#resultat');
  }, boto: 'b-tanca-ajuda', despres: (a) => ({ ...a, ajuda: 'false' }) },
  { nom: '"Nom..."\'s "D\'Acord"', prepara: async (p) => {
    await pregunta(p, be);
    await prem(p, 'b-nom');
    await obert(p, 'd-nom');
  }, boto: 'bt-nom-dacord', despres: novaSessio },
  { nom: '"Sobre..."', prepara: (p) => pregunta(p), boto: 'b-sobre',
    despres: (a) => ({ ...a, dialeg: 'd-sobre', focus: 'bt-sobre-dacord' }) },
  { nom: '"Sobre..."\'s "D\'acord"', prepara: async (p) => {
    await pregunta(p, be);
    await prem(p, 'b-sobre');
    await obert(p, 'd-sobre');
  }, boto: 'bt-sobre-dacord', despres: novaSessio },
  { nom: '"Tornar a començar"', prepara: (p) => pregunta(p), boto: 'b-tornar-a-comencar',
    despres: (a) => ({ ...a, dialeg: 'd-informe', focus: 'bt-tancar-informe' }) },
  { nom: 'the report\'s "Tancar", then the table choice', prepara: async (p) => {
    await pregunta(p);
    await prem(p, 'b-tornar-a-comencar');
    await obert(p, 'd-informe');
  }, boto: 'bt-tancar-informe', despres: (a) => ({ ...a, dialeg: 'd-tria', triat: '', focus: '' }) },
  { nom: 'the table choice\'s "D\'acord"', prepara: async (p) => {
    await pregunta(p, be);
    await prem(p, 'b-tornar-a-comencar');
    await prem(p, 'bt-tancar-informe');
    await p.evaluate(() => {
      document.querySelector('input[name="taula"][value="7"]').click();
      document.querySelector('input[name="tipus"][value="0"]').click();
    });
  }, boto: 'bt-tria-dacord', despres: novaSessio },
];

// Two presses at the middle of `id`, `interval` ms apart.
async function duesVegades(p, tactil, id, interval) {
  const boto = p.locator(`#${id}`);
  await boto.scrollIntoViewIfNeeded();
  const caixa = await boto.boundingBox();
  const x = caixa.x + caixa.width / 2;
  const y = caixa.y + caixa.height / 2;
  if (tactil) {
    await p.touchscreen.tap(x, y);
    if (interval) await p.waitForTimeout(interval);
    await p.touchscreen.tap(x, y);
  } else {
    await p.mouse.move(x, y);
    await p.mouse.down();
    await p.mouse.up();
    if (interval) await p.waitForTimeout(interval);
    await p.mouse.down({ clickCount: 2 });
    await p.mouse.up({ clickCount: 2 });
  }
}

// The last press the page saw was far away and long ago: each row's
// first press is a first one.
const premudaLlunyana = (p) => p.evaluate(() => document.dispatchEvent(
  new PointerEvent('pointerdown', { clientX: -1e4, clientY: -1e4 })));

describe('a double click or a double tap acts once', () => {
  const maneres = [
    { nom: 'mouse at 100 %', mida: { amplada: 1280, alcada: 800 } },
    { nom: 'touch on a whiteboard at 200 %', mida: { amplada: 960, alcada: 540, escala: 2, tactil: true } },
    { nom: 'touch on a phone', mida: { amplada: 360, alcada: 640, escala: 2, tactil: true } },
  ];
  for (const manera of maneres) {
    for (const interval of [0, 150, 300]) {
      test(`${manera.nom}, ${interval} ms apart`, async () => {
        const { pagina, context, registre } = await obre(nav, urlDelFitxer, manera.mida);
        await entra(pagina, '', { una: 7, tipus: 0 });
        for (const fila of files) {
          await fila.prepara(pagina);
          const abans = await estat(pagina);
          await premudaLlunyana(pagina);
          await duesVegades(pagina, manera.mida.tactil, fila.boto, interval);
          assert.deepEqual(await estat(pagina), fila.despres(abans), fila.nom);
        }
        assert.deepEqual(registre.errors, []);
        await context.close();
      });
    }
  }
});

describe('the pad\'s keys write at every press, however quick', () => {
  // Each: the keys pressed and where on them, as a fraction of their width.
  const casos = [
    { nom: 'one key twice', tecles: [['4', 0.5], ['4', 0.5]], escrit: '44' },
    { nom: 'two neighbours, close to the edge between them', tecles: [['4', 0.95], ['5', 0.05]], escrit: '45' },
  ];
  for (const tactil of [false, true]) {
    for (const cas of casos) {
      test(`${cas.nom}, by ${tactil ? 'touch' : 'mouse'}`, async () => {
        const { pagina, context } = await obre(nav, urlDelFitxer, { tactil, amplada: 360, alcada: 640 });
        await entra(pagina, '', { una: 7, tipus: 0 });
        if (!tactil) await prem(pagina, 'b-teclat');
        for (const [tecla, on] of cas.tecles) {
          const caixa = await pagina.locator(`[data-tecla="${tecla}"]`).boundingBox();
          const [x, y] = [caixa.x + caixa.width * on, caixa.y + caixa.height / 2];
          if (tactil) await pagina.touchscreen.tap(x, y);
          else await pagina.mouse.click(x, y);
        }
        assert.equal(await pagina.inputValue('#resultat'), cas.escrit);
        await context.close();
      });
    }
  }
});
