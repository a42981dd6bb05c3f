// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole sessions through the page as a learner plays them, in each engine:
// each way of choosing tables, misses and second tries, the right product
// and its hint, the report, Restart, the name and About. The texts are
// checked against the native build's.
import assert from 'node:assert/strict';
import {
  PESOS, TIPUS, atribut, entra, enunciat, esperaDialeg, focus, nadiuDe, nomDeLaTaula, perMotor, respon,
  text, triaTaules, urlDelFitxer, valor, visible,
} from './comu.mjs';

const MAX_PREGUNTES = 60;
const encert = (a, b) => a * b;
const errada = (a, b) => (a * b + 1) % 100;

// Answers until the report opens or `n` questions have been answered;
// `resposta` picks the answer. Gives the statements asked.
async function juga(p, n, resposta = encert) {
  const preguntes = [];
  for (let i = 0; i < Math.min(n, MAX_PREGUNTES); ++i) {
    if (await visible(p, '#d-informe')) break;
    preguntes.push(await respon(p, resposta));
    await p.prem('Enter'); // "Una altra", where the focus went
  }
  return preguntes;
}

// A dialog's closing starts the session once the dialog has said it closed.
const novaSessio = (p) => p.espera(() => document.activeElement?.id === 'resultat' &&
  document.getElementById('total').textContent === 'Has fet 0 multiplicacions.');

async function informe(p) {
  await esperaDialeg(p, 'Informe final');
  return {
    // Read as written: the no-break spaces that hold a number to its words
    // are spaces.
    linies: (await Promise.all(['#lb-comentari', '#lb-tipus-taula', '#lb-estadistiques',
      '#lb-puntuacio'].map((id) => text(p, id)))).map((linia) => linia.replaceAll('\u00a0', ' ')),
    perRepassar: await visible(p, '#lb-per-repassar') ? await text(p, '#lb-per-repassar') : '',
  };
}

perMotor((m) => {
  m.describe('the table choice decides what is asked', () => {
    // `nucli`: what is asked is the core's alone, and every press these rows
    // make is made in every engine by the other rows, the moves below, the
    // keyboard alone and pagina.test.mjs.
    const casos = [
      { nom: 'one table in order: 7 x 0 to 7 x 10, then the report', tria: { una: 7, tipus: 0 },
        comprova: (p) => assert.deepEqual(p, [...Array(11).keys()].map((f) => [7, f])), acaba: true },
      { nom: 'one table shuffled: each factor of table 3 once', nucli: true, tria: { una: 3, tipus: 1 },
        comprova: (p) => {
          assert.ok(p.every(([t]) => t === 3), JSON.stringify(p));
          assert.deepEqual(p.map(([, f]) => f).sort((x, y) => x - y), [...Array(11).keys()]);
        }, acaba: true },
      { nom: 'one table at random: table 5 with no end', nucli: true, tria: { una: 5, tipus: 2 },
        comprova: (p) => {
          assert.equal(p.length, 20);
          assert.ok(p.every(([t]) => t === 5), JSON.stringify(p));
        }, acaba: false },
      { nom: 'weights: only the tables not "Mai"', tria: { pesos: [0, 0, 2, 0, 0, 0, 0, 0, 1, 0] },
        comprova: (p) => assert.ok(p.every(([t]) => t === 2 || t === 8), JSON.stringify(p)), acaba: false },
      { nom: 'all "Mai" is all tables alike', nucli: true, tria: { pesos: Array(10).fill(0) },
        comprova: (p) => assert.ok(new Set(p.map(([t]) => t)).size > 2, JSON.stringify(p)), acaba: false },
      { nom: '"Totes igual"', nucli: true, tria: { igual: true },
        comprova: (p) => assert.ok(new Set(p.map(([t]) => t)).size > 2, JSON.stringify(p)), acaba: false },
      { nom: 'nothing chosen', nucli: true, tria: {},
        comprova: (p) => assert.ok(new Set(p.map(([t]) => t)).size > 2, JSON.stringify(p)), acaba: false },
    ];
    for (const cas of casos) {
      m.test(cas.nom, { nucli: cas.nucli }, async () => {
        const p = await m.obre(urlDelFitxer);
        await entra(p, 'Núria', cas.tria);
        const preguntes = await juga(p, 20);
        cas.comprova(preguntes);
        if (cas.acaba) {
          const { linies } = await informe(p);
          assert.equal(linies[1], `de la taula del ${cas.tria.una}`);
          assert.equal(linies[3], 'Has tret un 10.');
          await p.prem('Enter');
          await p.espera(() => document.getElementById('acabat').checkVisibility());
          assert.equal(await text(p, '#acabat-text'), 'Fins una altra.');
          assert.equal(await focus(p), 'b-torna-a-obrir');
        } else {
          assert.equal(await visible(p, '#d-informe'), false);
        }
        assert.deepEqual(await p.errors(), []);
        await p.tanca();
      });
    }
  });

  m.describe('the table choice shows what the core answers to each move', () => {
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
    const GENERAL = ['Totes igual', 'Algunes més que les altres'];
    const fes = {
      G: (p, n) => p.clica('radio', GENERAL[n]),
      T: (p, n) => p.clica('radio', String(n)),
      P: (p, n, pes) => p.clica('radio', PESOS[pes], { dins: ['group', nomDeLaTaula(n)] }),
      O: (p, n) => p.clica('radio', TIPUS[n]),
    };
    const triat = (p, nom) => p.avalua((n) =>
      Number(document.querySelector(`#d-tria input[name="${n}"]:checked`)?.value ?? -1), nom);
    for (const cas of casos) {
      m.test(cas.nom, async () => {
        const p = await m.obre(urlDelFitxer);
        await esperaDialeg(p, 'Nom');
        await p.prem('Enter');
        await esperaDialeg(p, 'Tria de les taules');
        for (const moviment of cas.moviments) {
          if (moviment === 'Esc') {
            await p.prem('Escape');
          } else {
            const [n, pes] = moviment.slice(1).split('=').map(Number);
            await fes[moviment[0]](p, n, pes);
          }
        }
        assert.equal(await visible(p, '#d-tria'), true);
        assert.equal(await triat(p, 'general'), cas.general);
        assert.equal(await triat(p, 'taula'), cas.taula);
        assert.equal(await visible(p, '#pn-taules'), cas.pesos);
        assert.equal(await visible(p, '#rg-tipus'), cas.ordre);
        if (cas.ordre) assert.equal(await triat(p, 'tipus'), cas.tipus);
        if (cas.pes3 !== undefined) assert.equal(await triat(p, 'pes3'), cas.pes3);
        await p.clica('button', "D'acord");
        await esperaDialeg(p, 'Tria de les taules', false);
        await p.espera(() => document.activeElement?.id === 'resultat');
        cas.comprova(await juga(p, 15));
        assert.deepEqual(await p.errors(), []);
        await p.tanca();
      });
    }
  });

  m.test('a miss, a second try, the right product and its hint, the tallies and the report', async () => {
    const p = await m.obre(urlDelFitxer);
    await entra(p, 'Núria', { una: 6, tipus: 0, torna: true });
    assert.equal(await text(p, '#pregunta'), nadiuDe('nom1 Pregunta'));
    assert.equal(await text(p, '#total'), 'Has fet 0 multiplicacions.');
    assert.equal(await focus(p), 'resultat');
    assert.equal(await atribut(p, '#resultat', 'aria-label'), nadiuDe('6x0 NomDelResultat'));

    // First miss: consolation, "Tornar-hi" and "Una altra", the focus on the latter.
    await respon(p, errada);
    assert.equal(await text(p, '#felicitacio'), nadiuDe('6x0 nom1 veredicte1'));
    assert.equal(await visible(p, '#b-tornar-hi'), true);
    assert.equal(await visible(p, '#b-dacord'), false);
    assert.equal(await visible(p, '#pregunta'), false);
    assert.equal(await focus(p), 'b-una-altra');
    assert.equal(await text(p, '#total'), 'Has fet 1 multiplicacions.');

    // Again, and wrong again: the right product and the hint beneath it.
    await p.prem('Alt+t');
    assert.deepEqual(await enunciat(p), [6, 0]);
    assert.equal(await focus(p), 'resultat');
    assert.equal(await valor(p, '#resultat'), '');
    await respon(p, errada);
    assert.equal(await text(p, '#felicitacio'), nadiuDe('6x0 nom1 veredicte2'));
    assert.equal(await text(p, '#pista'), nadiuDe('6x0 Pista'));
    assert.equal(await text(p, '#encerts'), 'I n\'has encertat 0.');

    // Again, right this time: praise with the name, and no "Tornar-hi".
    await p.clica('button', 'Tornar-hi');
    await respon(p, encert);
    assert.equal(await text(p, '#felicitacio'), nadiuDe('6x0 nom1 veredicte0'));
    assert.equal(await visible(p, '#b-tornar-hi'), false);
    assert.equal(await visible(p, '#pista'), false);
    assert.equal(await text(p, '#total'), 'Has fet 3 multiplicacions.');
    assert.equal(await text(p, '#encerts'), 'I n\'has encertat 1.');

    // "Acabar": the mark, 1 of 3 right, and what to practise.
    await p.clica('button', 'Acabar');
    const { linies, perRepassar } = await informe(p);
    assert.deepEqual(linies, ['Núria, avui has fet 3 multiplicacions', 'de la taula del 6',
      'i n\'has encertat 1.', 'Has tret un 3.']);
    assert.equal(perRepassar, 'Per repassar: 6\u00a0x\u00a00\u00a0=\u00a00.');
    assert.equal(await focus(p), 'bt-tancar-informe');
    assert.match(await p.espera(() => document.getElementById('informe-dit').textContent),
      /^Núria, avui has fet 3 multiplicacions de la taula del 6/);
    assert.deepEqual(await p.errors(), []);
    await p.tanca();
  });

  m.test('Restart shows the report, then the table choice, then a new session', async () => {
    const p = await m.obre(urlDelFitxer);
    await entra(p, '', { igual: true });
    assert.equal(await text(p, '#pregunta'), nadiuDe('nom0 Pregunta'));
    await juga(p, 4);
    assert.equal(await text(p, '#total'), 'Has fet 4 multiplicacions.');
    await p.clica('button', 'Tornar a començar');
    const { linies } = await informe(p);
    assert.deepEqual(linies, ['Avui has fet 4 multiplicacions', 'de diverses taules de multiplicar',
      'i n\'has encertat 4.', 'Has tret un 10.']);
    await p.prem('Enter');
    await triaTaules(p, { una: 9, tipus: 0 });
    assert.deepEqual(await enunciat(p), [9, 0]);
    assert.equal(await text(p, '#total'), 'Has fet 0 multiplicacions.');
    assert.equal(await focus(p), 'resultat');
    await p.tanca();
  });

  m.test('the name and About each start a new session; the help starts none', async () => {
    const p = await m.obre(urlDelFitxer);
    await entra(p, '', { una: 4, tipus: 0 });
    await juga(p, 3);
    assert.deepEqual(await enunciat(p), [4, 3]);

    await p.clica('button', 'Com funciona');
    assert.equal(await visible(p, '#ajuda'), true);
    assert.equal(await focus(p), 'ajuda-titol');
    await p.clica('button', 'Tancar');
    assert.deepEqual(await enunciat(p), [4, 3]);
    assert.equal(await text(p, '#total'), 'Has fet 3 multiplicacions.');

    await p.clica('button', 'Nom...');
    await esperaDialeg(p, 'Nom');
    assert.equal(await valor(p, '#ed-nom'), '');
    assert.equal(await focus(p), 'ed-nom');
    await p.escriu('Pau');
    await p.prem('Enter');
    await novaSessio(p);
    assert.equal(await text(p, '#pregunta'), 'Pau, quin és el resultat d\'aquesta multiplicació?');
    assert.deepEqual(await enunciat(p), [4, 0]);
    assert.equal(await text(p, '#total'), 'Has fet 0 multiplicacions.');
    await juga(p, 2);

    await p.clica('button', 'Sobre...');
    await esperaDialeg(p, 'Sobre les xifrolles');
    assert.equal(await text(p, '#sobre-producte'), 'Xifrolles');
    assert.match(await text(p, '#sobre-versio'), /^Versió \d+\.\d+\.$/);
    assert.equal(await atribut(p, '#sobre-icona', 'alt'), 'Icona de les xifrolles');
    // Esc does nothing, as on the desktop; "D'acord" closes it.
    await p.prem('Escape');
    assert.equal(await visible(p, '#d-sobre'), true);
    await p.prem('Enter');
    await novaSessio(p);
    assert.deepEqual(await enunciat(p), [4, 0]);
    assert.equal(await text(p, '#total'), 'Has fet 0 multiplicacions.');
    await p.tanca();
  });

  m.describe('what the answer field takes', () => {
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
      m.test(cas.nom, async () => {
        const p = await m.obre(urlDelFitxer);
        await entra(p, '', { una: 2, tipus: 0 });
        if (cas.teclegi) {
          await p.escriu(cas.teclegi);
        } else {
          // Pasted: the text arrives whole, as one input.
          await p.avalua((t) => document.execCommand('insertText', false, t), cas.enganxa);
        }
        assert.equal(await valor(p, '#resultat'), cas.queda);
        await p.prem('Enter');
        if (cas.error) {
          assert.equal(await text(p, '#error'), cas.error);
          assert.equal(await text(p, '#total'), 'Has fet 0 multiplicacions.');
          assert.equal(await visible(p, '#felicitacio'), false);
          assert.equal(await visible(p, '#b-una-altra'), true);
          assert.equal(await visible(p, '#b-tornar-hi'), false);
        } else if (cas.queda === '') {
          assert.equal(await visible(p, '#b-dacord'), true);
          assert.equal(await focus(p), 'resultat');
        }
        await p.tanca();
      });
    }
  });

  m.test('the keyboard alone: a name, Enter, Enter on the tables, and the drill starts', async () => {
    const p = await m.obre(urlDelFitxer);
    await esperaDialeg(p, 'Nom');
    await p.escriu('Pol');
    await p.prem('Enter');
    await esperaDialeg(p, 'Tria de les taules');
    await p.prem('Enter');
    await esperaDialeg(p, 'Tria de les taules', false);
    await p.espera(() => document.activeElement?.id === 'resultat');
    assert.match(await text(p, '#pregunta'), /^Pol, quin és/);
    await p.tanca();
  });

  m.test('Enter, then Enter: checks, then asks the next; never both at once', async () => {
    const p = await m.obre(urlDelFitxer);
    await entra(p, '', { una: 8, tipus: 0 });
    await p.escriu('0');
    await p.prem('Enter');
    assert.deepEqual(await enunciat(p), [8, 0]);
    assert.equal(await text(p, '#felicitacio'), 'Molt bé!');
    assert.equal(await text(p, '#total'), 'Has fet 1 multiplicacions.');
    await p.prem('Enter');
    assert.deepEqual(await enunciat(p), [8, 1]);
    assert.equal(await focus(p), 'resultat');
    // Enter held down repeats: only the first press counts.
    await p.escriu('8');
    await p.baixa('Enter');
    await p.baixa('Enter');
    await p.puja('Enter');
    assert.deepEqual(await enunciat(p), [8, 1]);
    assert.equal(await text(p, '#total'), 'Has fet 2 multiplicacions.');
    assert.equal(await focus(p), 'b-una-altra');
    // Enter in the field after a check asks the next one, as "Una altra".
    await p.clica('textbox', nadiuDe('8x1 NomDelResultat'));
    await p.prem('Enter');
    assert.deepEqual(await enunciat(p), [8, 2]);
    // An empty answer changes nothing, and the focus stays in the field.
    await p.prem('Enter');
    assert.deepEqual(await enunciat(p), [8, 2]);
    assert.equal(await text(p, '#total'), 'Has fet 2 multiplicacions.');
    assert.equal(await visible(p, '#b-dacord'), true);
    assert.equal(await focus(p), 'resultat');
    await p.tanca();
  });

  m.describe('a double click never loses what the first click showed', () => {
    // Each: how to get there, the button clicked twice, and what must then show.
    const casos = [
      { nom: '"D\'acord" on a miss: the consolation stays, "Tornar-hi" unpressed', resposta: errada,
        boto: "D'acord", comprova: async (p) => {
          assert.equal(await text(p, '#felicitacio'), 'Llàstima, però no ho has fet bé.');
          assert.equal(await text(p, '#total'), 'Has fet 1 multiplicacions.');
        } },
      { nom: '"D\'acord" on a right answer: the praise stays', resposta: encert, boto: "D'acord",
        comprova: async (p) => assert.equal(await text(p, '#felicitacio'), 'Molt bé!') },
      { nom: '"Una altra": one new question, not two', resposta: encert, abans: true, boto: 'Una altra',
        comprova: async (p) => assert.deepEqual(await enunciat(p), [3, 1]) },
      { nom: '"Tornar-hi": the same question, waiting', resposta: errada, abans: true, boto: 'Tornar-hi',
        comprova: async (p) => {
          assert.deepEqual(await enunciat(p), [3, 0]);
          assert.equal(await visible(p, '#b-dacord'), true);
        } },
      { nom: '"Acabar": the report stays open', boto: 'Acabar',
        comprova: async (p) => assert.equal(await visible(p, '#d-informe'), true) },
      { nom: '"Tornar a començar": the report stays open', boto: 'Tornar a començar',
        comprova: async (p) => assert.equal(await visible(p, '#d-informe'), true) },
      { nom: '"Sobre...": the box stays open', boto: 'Sobre...',
        comprova: async (p) => assert.equal(await visible(p, '#d-sobre'), true) },
    ];
    for (const cas of casos) {
      m.test(cas.nom, async () => {
        const p = await m.obre(urlDelFitxer);
        await entra(p, '', { una: 3, tipus: 0 });
        if (cas.resposta) {
          await p.escriu(String(cas.resposta(3, 0)));
          if (cas.abans) await p.prem('Enter');
        }
        await p.clica('button', cas.boto, { cops: 2 });
        await cas.comprova(p);
        await p.tanca();
      });
    }
  });
});
