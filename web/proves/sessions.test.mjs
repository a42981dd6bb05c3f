// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole sessions through the page as a learner plays them: each way of
// choosing tables, misses and second tries, the right product and its hint,
// the report, Restart, the name and About. The texts are checked against
// the native build's.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  entra, enunciat, focus, nadiuDe, navegador, obre, respon, text, triaTaules, urlDelFitxer, visible,
} from './comu.mjs';

let nav;
before(async () => { nav = await navegador(); });
after(() => nav.close());

const MAX_PREGUNTES = 60;
const encert = (a, b) => a * b;
const errada = (a, b) => (a * b + 1) % 100;

// Answers until the report opens or `n` questions have been answered;
// `resposta` picks the answer. Gives the statements asked.
async function juga(pagina, n, resposta = encert) {
  const preguntes = [];
  for (let i = 0; i < Math.min(n, MAX_PREGUNTES); ++i) {
    if (await visible(pagina, '#d-informe')) break;
    preguntes.push(await respon(pagina, resposta));
    await pagina.keyboard.press('Enter'); // "Una altra", where the focus went
  }
  return preguntes;
}

// A dialog's closing starts the session once the dialog has said it closed.
const novaSessio = (pagina) => pagina.waitForFunction(() => document.activeElement?.id === 'resultat' &&
  document.getElementById('total').textContent === 'Has fet 0 multiplicacions.');

async function informe(pagina) {
  await pagina.locator('#d-informe').waitFor({ state: 'visible' });
  return {
    // Read as written: the no-break spaces that hold a number to its words
    // are spaces.
    linies: (await Promise.all(['#lb-comentari', '#lb-tipus-taula', '#lb-estadistiques',
      '#lb-puntuacio'].map((id) => text(pagina, id)))).map((linia) => linia.replaceAll('\u00a0', ' ')),
    perRepassar: await visible(pagina, '#lb-per-repassar') ? await text(pagina, '#lb-per-repassar') : '',
  };
}

describe('the table choice decides what is asked', () => {
  const casos = [
    { nom: 'one table in order: 7 x 0 to 7 x 10, then the report', tria: { una: 7, tipus: 0 },
      comprova: (p) => assert.deepEqual(p, [...Array(11).keys()].map((f) => [7, f])), acaba: true },
    { nom: 'one table shuffled: each factor of table 3 once', tria: { una: 3, tipus: 1 },
      comprova: (p) => {
        assert.ok(p.every(([t]) => t === 3), JSON.stringify(p));
        assert.deepEqual(p.map(([, f]) => f).sort((x, y) => x - y), [...Array(11).keys()]);
      }, acaba: true },
    { nom: 'one table at random: table 5 with no end', tria: { una: 5, tipus: 2 },
      comprova: (p) => {
        assert.equal(p.length, 20);
        assert.ok(p.every(([t]) => t === 5), JSON.stringify(p));
      }, acaba: false },
    { nom: 'weights: only the tables not "Mai"', tria: { pesos: [0, 0, 2, 0, 0, 0, 0, 0, 1, 0] },
      comprova: (p) => assert.ok(p.every(([t]) => t === 2 || t === 8), JSON.stringify(p)), acaba: false },
    { nom: 'all "Mai" is all tables alike', tria: { pesos: Array(10).fill(0) },
      comprova: (p) => assert.ok(new Set(p.map(([t]) => t)).size > 2, JSON.stringify(p)), acaba: false },
    { nom: '"Totes igual"', tria: { igual: true },
      comprova: (p) => assert.ok(new Set(p.map(([t]) => t)).size > 2, JSON.stringify(p)), acaba: false },
    { nom: 'nothing chosen', tria: {},
      comprova: (p) => assert.ok(new Set(p.map(([t]) => t)).size > 2, JSON.stringify(p)), acaba: false },
  ];
  for (const cas of casos) {
    test(cas.nom, async () => {
      const { pagina, context, registre } = await obre(nav, urlDelFitxer);
      await entra(pagina, 'Núria', cas.tria);
      const preguntes = await juga(pagina, 20);
      cas.comprova(preguntes);
      if (cas.acaba) {
        const { linies } = await informe(pagina);
        assert.equal(linies[1], `de la taula del ${cas.tria.una}`);
        assert.equal(linies[3], 'Has tret un 10.');
        await pagina.keyboard.press('Enter');
        await pagina.locator('#acabat').waitFor({ state: 'visible' });
        assert.equal(await text(pagina, '#acabat-text'), 'Fins una altra.');
        assert.equal(await focus(pagina), 'b-torna-a-obrir');
      } else {
        assert.equal(await visible(pagina, '#d-informe'), false);
      }
      assert.deepEqual(registre.errors, []);
      await context.close();
    });
  }
});

describe('the table choice shows what the core answers to each move', () => {
  // Moves as the core's table of moves writes them: "G1" an item on top,
  // "T7" table 7 alone, "P3=0" a weight, "O2" an order, "Esc"; then what
  // shows, and the tables asked once "D'acord" is pressed.
  const casos = [
    { nom: 'a table, then "Totes igual": the order goes, the weights stay hidden',
      moviments: ['T7', 'G0'], general: 0, taula: -1, pesos: false, ordre: false,
      comprova: (p) => assert.ok(new Set(p.map(([t]) => t)).size > 2, JSON.stringify(p)) },
    { nom: 'a weight set, a table, "Algunes més" again: the weight as it was left',
      moviments: ['G1', 'P3=0', 'T7', 'G1'], general: 1, taula: -1, pesos: true, ordre: false,
      pes3: 0, comprova: (p) => assert.ok(p.every(([t]) => t !== 3), JSON.stringify(p)) },
    { nom: 'Esc leaves the choice open as it was', moviments: ['T5', 'O2', 'Esc', 'Esc'],
      general: -1, taula: 5, pesos: false, ordre: true, tipus: 2,
      comprova: (p) => assert.ok(p.every(([t]) => t === 5), JSON.stringify(p)) },
  ];
  const selector = {
    G: (n) => `#rg-general input[value="${n}"]`,
    T: (n) => `input[name="taula"][value="${n}"]`,
    P: (n, pes) => `input[name="pes${n}"][value="${pes}"]`,
    O: (n) => `input[name="tipus"][value="${n}"]`,
  };
  const triat = (pagina, nom) => pagina.evaluate((n) =>
    Number(document.querySelector(`#d-tria input[name="${n}"]:checked`)?.value ?? -1), nom);
  for (const cas of casos) {
    test(cas.nom, async () => {
      const { pagina, context, registre } = await obre(nav, urlDelFitxer);
      await pagina.locator('#d-nom').waitFor({ state: 'visible' });
      await pagina.press('#ed-nom', 'Enter');
      await pagina.locator('#d-tria').waitFor({ state: 'visible' });
      await pagina.waitForTimeout(450);
      for (const moviment of cas.moviments) {
        if (moviment === 'Esc') {
          await pagina.keyboard.press('Escape');
        } else {
          const [n, pes] = moviment.slice(1).split('=').map(Number);
          await pagina.check(selector[moviment[0]](n, pes));
        }
      }
      assert.equal(await visible(pagina, '#d-tria'), true);
      assert.equal(await triat(pagina, 'general'), cas.general);
      assert.equal(await triat(pagina, 'taula'), cas.taula);
      assert.equal(await visible(pagina, '#pn-taules'), cas.pesos);
      assert.equal(await visible(pagina, '#rg-tipus'), cas.ordre);
      if (cas.ordre) assert.equal(await triat(pagina, 'tipus'), cas.tipus);
      if (cas.pes3 !== undefined) assert.equal(await triat(pagina, 'pes3'), cas.pes3);
      await pagina.click('#bt-tria-dacord');
      await pagina.locator('#d-tria').waitFor({ state: 'hidden' });
      await pagina.waitForFunction(() => document.activeElement?.id === 'resultat');
      cas.comprova(await juga(pagina, 15));
      assert.deepEqual(registre.errors, []);
      await context.close();
    });
  }
});

test('a miss, a second try, the right product and its hint, the tallies and the report', async () => {
  const { pagina, context, registre } = await obre(nav, urlDelFitxer);
  await entra(pagina, 'Núria', { una: 6, tipus: 0, torna: true });
  assert.equal(await text(pagina, '#pregunta'), nadiuDe('nom1 Pregunta'));
  assert.equal(await text(pagina, '#total'), 'Has fet 0 multiplicacions.');
  assert.equal(await focus(pagina), 'resultat');
  assert.equal(await pagina.getAttribute('#resultat', 'aria-label'), nadiuDe('6x0 NomDelResultat'));

  // First miss: consolation, "Tornar-hi" and "Una altra", the focus on the latter.
  await respon(pagina, errada);
  assert.equal(await text(pagina, '#felicitacio'), nadiuDe('6x0 nom1 veredicte1'));
  assert.equal(await visible(pagina, '#b-tornar-hi'), true);
  assert.equal(await visible(pagina, '#b-dacord'), false);
  assert.equal(await visible(pagina, '#pregunta'), false);
  assert.equal(await focus(pagina), 'b-una-altra');
  assert.equal(await text(pagina, '#total'), 'Has fet 1 multiplicacions.');

  // Again, and wrong again: the right product and the hint beneath it.
  await pagina.keyboard.press('Alt+t');
  assert.deepEqual(await enunciat(pagina), [6, 0]);
  assert.equal(await focus(pagina), 'resultat');
  assert.equal(await pagina.inputValue('#resultat'), '');
  await respon(pagina, errada);
  assert.equal(await text(pagina, '#felicitacio'), nadiuDe('6x0 nom1 veredicte2'));
  assert.equal(await text(pagina, '#pista'), nadiuDe('6x0 Pista'));
  assert.equal(await text(pagina, '#encerts'), 'I n\'has encertat 0.');

  // Again, right this time: praise with the name, and no "Tornar-hi".
  await pagina.waitForTimeout(450); // as long as a learner takes at the least
  await pagina.click('#b-tornar-hi');
  await respon(pagina, encert);
  assert.equal(await text(pagina, '#felicitacio'), nadiuDe('6x0 nom1 veredicte0'));
  assert.equal(await visible(pagina, '#b-tornar-hi'), false);
  assert.equal(await visible(pagina, '#pista'), false);
  assert.equal(await text(pagina, '#total'), 'Has fet 3 multiplicacions.');
  assert.equal(await text(pagina, '#encerts'), 'I n\'has encertat 1.');

  // "Acabar": the mark, 1 of 3 right, and what to practise.
  await pagina.click('#b-acabar');
  const { linies, perRepassar } = await informe(pagina);
  assert.deepEqual(linies, ['Núria, avui has fet 3 multiplicacions', 'de la taula del 6',
    'i n\'has encertat 1.', 'Has tret un 3.']);
  assert.equal(perRepassar, 'Per repassar: 6\u00a0x\u00a00\u00a0=\u00a00.');
  assert.equal(await focus(pagina), 'bt-tancar-informe');
  assert.match(await pagina.locator('#informe-dit').textContent({ timeout: 2000 }) ||
    await pagina.waitForFunction(() => document.getElementById('informe-dit').textContent)
      .then((h) => h.jsonValue()), /^Núria, avui has fet 3 multiplicacions de la taula del 6/);
  assert.deepEqual(registre.errors, []);
  await context.close();
});

test('Restart shows the report, then the table choice, then a new session', async () => {
  const { pagina, context } = await obre(nav, urlDelFitxer);
  await entra(pagina, '', { igual: true });
  assert.equal(await text(pagina, '#pregunta'), nadiuDe('nom0 Pregunta'));
  await juga(pagina, 4);
  assert.equal(await text(pagina, '#total'), 'Has fet 4 multiplicacions.');
  await pagina.click('#b-tornar-a-comencar');
  const { linies } = await informe(pagina);
  assert.deepEqual(linies, ['Avui has fet 4 multiplicacions', 'de diverses taules de multiplicar',
    'i n\'has encertat 4.', 'Has tret un 10.']);
  await pagina.keyboard.press('Enter');
  await triaTaules(pagina, { una: 9, tipus: 0 });
  assert.deepEqual(await enunciat(pagina), [9, 0]);
  assert.equal(await text(pagina, '#total'), 'Has fet 0 multiplicacions.');
  assert.equal(await focus(pagina), 'resultat');
  await context.close();
});

test('the name and About each start a new session; the help starts none', async () => {
  const { pagina, context } = await obre(nav, urlDelFitxer);
  await entra(pagina, '', { una: 4, tipus: 0 });
  await juga(pagina, 3);
  assert.deepEqual(await enunciat(pagina), [4, 3]);

  await pagina.click('#b-ajuda');
  assert.equal(await visible(pagina, '#ajuda'), true);
  assert.equal(await focus(pagina), 'ajuda-titol');
  await pagina.click('#b-tanca-ajuda');
  assert.deepEqual(await enunciat(pagina), [4, 3]);
  assert.equal(await text(pagina, '#total'), 'Has fet 3 multiplicacions.');

  await pagina.click('#b-nom');
  await pagina.locator('#d-nom').waitFor({ state: 'visible' });
  assert.equal(await pagina.inputValue('#ed-nom'), '');
  assert.equal(await focus(pagina), 'ed-nom');
  await pagina.fill('#ed-nom', 'Pau');
  await pagina.press('#ed-nom', 'Enter');
  await novaSessio(pagina);
  assert.equal(await text(pagina, '#pregunta'), 'Pau, quin és el resultat d\'aquesta multiplicació?');
  assert.deepEqual(await enunciat(pagina), [4, 0]);
  assert.equal(await text(pagina, '#total'), 'Has fet 0 multiplicacions.');
  await juga(pagina, 2);

  await pagina.click('#b-sobre');
  await pagina.locator('#d-sobre').waitFor({ state: 'visible' });
  assert.equal(await text(pagina, '#d-sobre-titol'), 'Sobre les xifrolles');
  assert.equal(await text(pagina, '#sobre-producte'), 'Xifrolles');
  assert.match(await text(pagina, '#sobre-versio'), /^Versió \d+\.\d+\.$/);
  assert.equal(await pagina.getAttribute('#sobre-icona', 'alt'), 'Icona de les xifrolles');
  // Esc does nothing, as on the desktop; "D'acord" closes it.
  await pagina.keyboard.press('Escape');
  assert.equal(await visible(pagina, '#d-sobre'), true);
  await pagina.keyboard.press('Enter');
  await novaSessio(pagina);
  assert.deepEqual(await enunciat(pagina), [4, 0]);
  assert.equal(await text(pagina, '#total'), 'Has fet 0 multiplicacions.');
  await context.close();
});

describe('what the answer field takes', () => {
  const casos = [
    { nom: 'a letter after a digit is dropped', teclegi: '1a', queda: '1' },
    { nom: 'a letter alone leaves it empty', teclegi: 'x', queda: '' },
    { nom: 'an emoji is dropped whole', teclegi: '4😀', queda: '4' },
    { nom: 'no more than two characters', teclegi: '123', queda: '12' },
    { nom: 'pasted junk ending in a digit stays, and is not a number', enganxa: 'a1', queda: 'a1',
      error: "'a1' is not a valid integer value" },
    { nom: 'pasted text is cut to two characters', enganxa: '7.5', queda: '7' },
  ];
  for (const cas of casos) {
    test(cas.nom, async () => {
      const { pagina, context } = await obre(nav, urlDelFitxer);
      await entra(pagina, '', { una: 2, tipus: 0 });
      if (cas.teclegi) {
        await pagina.keyboard.type(cas.teclegi);
      } else {
        await pagina.evaluate((t) => {
          const camp = document.getElementById('resultat');
          camp.focus();
          document.execCommand('insertText', false, t);
        }, cas.enganxa);
      }
      assert.equal(await pagina.inputValue('#resultat'), cas.queda);
      await pagina.keyboard.press('Enter');
      if (cas.error) {
        assert.equal(await text(pagina, '#error'), cas.error);
        assert.equal(await text(pagina, '#total'), 'Has fet 0 multiplicacions.');
        assert.equal(await visible(pagina, '#felicitacio'), false);
        assert.equal(await visible(pagina, '#b-una-altra'), true);
        assert.equal(await visible(pagina, '#b-tornar-hi'), false);
      } else if (cas.queda === '') {
        assert.equal(await visible(pagina, '#b-dacord'), true);
        assert.equal(await focus(pagina), 'resultat');
      }
      await context.close();
    });
  }
});

test('the keyboard alone: a name, Enter, Enter on the tables, and the drill starts', async () => {
  const { pagina, context } = await obre(nav, urlDelFitxer);
  await pagina.locator('#d-nom').waitFor({ state: 'visible' });
  await pagina.keyboard.type('Pol');
  await pagina.keyboard.press('Enter');
  await pagina.locator('#d-tria').waitFor({ state: 'visible' });
  await pagina.keyboard.press('Enter');
  await pagina.locator('#d-tria').waitFor({ state: 'hidden', timeout: 2000 });
  await pagina.waitForFunction(() => document.activeElement?.id === 'resultat');
  assert.match(await text(pagina, '#pregunta'), /^Pol, quin és/);
  await context.close();
});

test('Enter, then Enter: checks, then asks the next; never both at once', async () => {
  const { pagina, context } = await obre(nav, urlDelFitxer);
  await entra(pagina, '', { una: 8, tipus: 0 });
  await pagina.fill('#resultat', '0');
  await pagina.keyboard.press('Enter');
  assert.deepEqual(await enunciat(pagina), [8, 0]);
  assert.equal(await text(pagina, '#felicitacio'), 'Molt bé!');
  assert.equal(await text(pagina, '#total'), 'Has fet 1 multiplicacions.');
  await pagina.keyboard.press('Enter');
  assert.deepEqual(await enunciat(pagina), [8, 1]);
  assert.equal(await focus(pagina), 'resultat');
  // Enter held down repeats: only the first press counts.
  await pagina.fill('#resultat', '8');
  await pagina.keyboard.down('Enter');
  await pagina.keyboard.down('Enter');
  await pagina.keyboard.up('Enter');
  assert.deepEqual(await enunciat(pagina), [8, 1]);
  assert.equal(await text(pagina, '#total'), 'Has fet 2 multiplicacions.');
  assert.equal(await focus(pagina), 'b-una-altra');
  // Enter in the field after a check asks the next one, as "Una altra".
  await pagina.focus('#resultat');
  await pagina.keyboard.press('Enter');
  assert.deepEqual(await enunciat(pagina), [8, 2]);
  // An empty answer changes nothing, and the focus stays in the field.
  await pagina.keyboard.press('Enter');
  assert.deepEqual(await enunciat(pagina), [8, 2]);
  assert.equal(await text(pagina, '#total'), 'Has fet 2 multiplicacions.');
  assert.equal(await visible(pagina, '#b-dacord'), true);
  assert.equal(await focus(pagina), 'resultat');
  await context.close();
});

describe('a double click never loses what the first click showed', () => {
  // Each: how to get there, the button clicked twice, and what must then show.
  const casos = [
    { nom: '"D\'acord" on a miss: the consolation stays, "Tornar-hi" unpressed', resposta: errada,
      boto: '#b-dacord', comprova: async (p) => {
        assert.equal(await text(p, '#felicitacio'), 'Llàstima, però no ho has fet bé.');
        assert.equal(await text(p, '#total'), 'Has fet 1 multiplicacions.');
      } },
    { nom: '"D\'acord" on a right answer: the praise stays', resposta: encert, boto: '#b-dacord',
      comprova: async (p) => assert.equal(await text(p, '#felicitacio'), 'Molt bé!') },
    { nom: '"Una altra": one new question, not two', resposta: encert, abans: true, boto: '#b-una-altra',
      comprova: async (p) => assert.deepEqual(await enunciat(p), [3, 1]) },
    { nom: '"Tornar-hi": the same question, waiting', resposta: errada, abans: true, boto: '#b-tornar-hi',
      comprova: async (p) => {
        assert.deepEqual(await enunciat(p), [3, 0]);
        assert.equal(await visible(p, '#b-dacord'), true);
      } },
    { nom: '"Acabar": the report stays open', boto: '#b-acabar',
      comprova: async (p) => assert.equal(await visible(p, '#d-informe'), true) },
    { nom: '"Tornar a començar": the report stays open', boto: '#b-tornar-a-comencar',
      comprova: async (p) => assert.equal(await visible(p, '#d-informe'), true) },
    { nom: '"Sobre...": the box stays open', boto: '#b-sobre',
      comprova: async (p) => assert.equal(await visible(p, '#d-sobre'), true) },
  ];
  for (const cas of casos) {
    test(cas.nom, async () => {
      const { pagina, context } = await obre(nav, urlDelFitxer);
      await entra(pagina, '', { una: 3, tipus: 0 });
      if (cas.resposta) {
        await pagina.fill('#resultat', String(cas.resposta(3, 0)));
        if (cas.abans) {
          await pagina.keyboard.press('Enter');
          await pagina.waitForTimeout(450);
        }
      }
      await pagina.dblclick(cas.boto, { delay: 0 });
      await cas.comprova(pagina);
      await context.close();
    });
  }
});
