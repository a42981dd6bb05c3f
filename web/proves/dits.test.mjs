// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A double click or a double tap acts once, on every button that changes
// what the page shows: the second press never reaches the button that has
// come, or moved, under the pointer, nor what lay beneath a dialog that has
// just closed, and a switch does not undo itself. By mouse and by touch,
// with the second press at once, or 150 or 300 ms after the first.
import assert from 'node:assert/strict';
import { entra, perMotor, urlDelFitxer, valor } from './comu.mjs';

// Everything a press could change.
const estat = (p) => p.avalua(() => {
  const $ = (id) => document.getElementById(id);
  const esVeu = (id) => $(id).checkVisibility({ visibilityProperty: true });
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

const mesU = (text) => text.replace(/\d+/, (n) => String(Number(n) + 1));
const seguent = (enunciat) => enunciat.replace(/\d+$/, (n) => String(Number(n) + 1));
const obert = (p, titol) => p.espera((t) => {
  const d = document.querySelector('dialog:modal');
  return d !== null && document.getElementById(d.getAttribute('aria-labelledby')).textContent === t;
}, titol);
const triaLaDel7 = (p) => p.avalua(() => {
  for (const nom of ['7', 'La taula completa per ordre']) resol('radio', nom).element.click();
});

// Back to a question of table 7 in order, every dialog and the help closed,
// the pad shown, the focus in the field; `resposta` then typed there. In
// one go in the page, with no pointer: no press of the learner's.
async function pregunta(p, resposta) {
  const enunciat = await p.avalua(async () => {
    const prem = async (rol, nom) => {
      const { element, motiu } = resol(rol, nom);
      if (!element) throw new Error(motiu);
      element.click();
      // What follows a dialog runs once its promise has settled.
      await new Promise((r) => setTimeout(r));
    };
    const tanca = { Nom: "D'Acord", 'Tria de les taules': "D'acord", 'Sobre les xifrolles': "D'acord",
      'Informe final': 'Tancar' };
    for (let d = document.querySelector('dialog:modal'); d; d = document.querySelector('dialog:modal')) {
      const titol = document.getElementById(d.getAttribute('aria-labelledby')).textContent;
      if (titol === 'Tria de les taules') {
        for (const nom of ['7', 'La taula completa per ordre']) resol('radio', nom).element.click();
      }
      await prem('button', tanca[titol]);
    }
    const boto = (nom) => resol('button', nom).element;
    if (boto('Com funciona').ariaExpanded === 'true') await prem('button', 'Tancar');
    if (boto('Teclat numèric').ariaPressed !== 'true') await prem('button', 'Teclat numèric');
    if (boto('Una altra')) await prem('button', 'Una altra');
    // The table's last question: a new session starts it again.
    if (/x 10$/.test(document.getElementById('enunciat-escrit').textContent)) {
      await prem('button', 'Sobre...');
      await prem('button', "D'acord");
    }
    resol('textbox').element.focus();
    return document.getElementById('enunciat-escrit').textContent;
  });
  if (resposta !== undefined) {
    const [a, b] = enunciat.split(' x ').map(Number);
    await p.escriu(String(resposta(a, b)));
  }
}
const be = (a, b) => a * b;
const malament = (a, b) => a * b + 1;
const comprovada = async (p, resposta) => {
  await pregunta(p, resposta);
  await p.prem('Enter');
};
const novaSessio = (abans) => ({ ...abans, enunciat: '7 x 0', total: 'Has fet 0 multiplicacions.',
  encerts: 'I n\'has encertat 0.', veredicte: '', resultat: '', dialeg: '', botons: 'b-dacord',
  focus: 'resultat' });

// Each row: how to get there, the button pressed twice, and the page after.
const files = [
  { nom: '"D\'acord" on a right answer', prepara: (p) => pregunta(p, be), boto: "D'acord",
    despres: (a) => ({ ...a, total: mesU(a.total), encerts: mesU(a.encerts), veredicte: 'Molt bé!',
      botons: 'b-una-altra', focus: 'b-una-altra' }) },
  { nom: '"D\'acord" on a miss', prepara: (p) => pregunta(p, malament), boto: "D'acord",
    despres: (a) => ({ ...a, total: mesU(a.total), veredicte: 'Llàstima, però no ho has fet bé.',
      botons: 'b-tornar-hi,b-una-altra', focus: 'b-una-altra' }) },
  { nom: '"Tornar-hi"', prepara: (p) => comprovada(p, malament), boto: 'Tornar-hi',
    despres: (a) => ({ ...a, veredicte: '', resultat: '', botons: 'b-dacord', focus: 'resultat' }) },
  { nom: '"Una altra" after a right answer', prepara: (p) => comprovada(p, be), boto: 'Una altra',
    despres: (a) => ({ ...a, enunciat: seguent(a.enunciat), veredicte: '', resultat: '', botons: 'b-dacord',
      focus: 'resultat' }) },
  { nom: '"Una altra" after a miss', prepara: (p) => comprovada(p, malament), boto: 'Una altra',
    despres: (a) => ({ ...a, enunciat: seguent(a.enunciat), veredicte: '', resultat: '', botons: 'b-dacord',
      focus: 'resultat' }) },
  { nom: '"Teclat numèric"', prepara: (p) => pregunta(p), boto: 'Teclat numèric',
    despres: (a) => ({ ...a, teclat: 'false' }) },
  { nom: '"Com funciona"', prepara: (p) => pregunta(p), boto: 'Com funciona',
    despres: (a) => ({ ...a, ajuda: 'true', focus: 'ajuda-titol' }) },
  { nom: 'the help\'s "Tancar"', prepara: async (p) => {
    await pregunta(p);
    await p.premSenseDit('button', 'Com funciona');
    await p.enfoca('textbox');
  }, boto: 'Tancar', despres: (a) => ({ ...a, ajuda: 'false' }) },
  { nom: '"Nom..."\'s "D\'Acord"', prepara: async (p) => {
    await pregunta(p, be);
    await p.premSenseDit('button', 'Nom...');
    await obert(p, 'Nom');
  }, boto: "D'Acord", despres: novaSessio },
  { nom: '"Sobre..."', prepara: (p) => pregunta(p), boto: 'Sobre...',
    despres: (a) => ({ ...a, dialeg: 'd-sobre', focus: 'bt-sobre-dacord' }) },
  { nom: '"Sobre..."\'s "D\'acord"', prepara: async (p) => {
    await pregunta(p, be);
    await p.premSenseDit('button', 'Sobre...');
    await obert(p, 'Sobre les xifrolles');
  }, boto: "D'acord", despres: novaSessio },
  { nom: '"Tornar a començar"', prepara: (p) => pregunta(p), boto: 'Tornar a començar',
    despres: (a) => ({ ...a, dialeg: 'd-informe', focus: 'bt-tancar-informe' }) },
  { nom: 'the report\'s "Tancar", then the table choice', prepara: async (p) => {
    await pregunta(p);
    await p.premSenseDit('button', 'Tornar a començar');
    await obert(p, 'Informe final');
  }, boto: 'Tancar', despres: (a) => ({ ...a, dialeg: 'd-tria', triat: '', focus: '' }) },
  { nom: 'the table choice\'s "D\'acord"', prepara: async (p) => {
    await pregunta(p, be);
    await p.premSenseDit('button', 'Tornar a començar');
    await p.premSenseDit('button', 'Tancar');
    await obert(p, 'Tria de les taules');
    await triaLaDel7(p);
  }, boto: "D'acord", despres: novaSessio },
];

// Two presses at the middle of the button, `interval` ms apart.
async function duesVegades(p, tactil, nom, interval) {
  const caixa = await p.caixa('button', nom);
  const x = caixa.x + caixa.width / 2;
  const y = caixa.y + caixa.height / 2;
  if (tactil) {
    await p.tocaA(x, y);
    if (interval) await p.pausa(interval);
    await p.tocaA(x, y);
  } else {
    await p.clicaA(x, y, 2, interval);
  }
}

// The last press the page saw was far away and long ago: each row's
// first press is a first one. From then on the presses' times are kept.
const premudaLlunyana = (p) => p.avalua(() => {
  if (!window.premudes) addEventListener('pointerdown', (e) => e.isTrusted && window.premudes.push(e.timeStamp), true);
  window.premudes = [];
  document.dispatchEvent(new PointerEvent('pointerdown', { clientX: -1e4, clientY: -1e4 }));
});
// How far apart two presses may come and be one double press, as app.js
// has it. A machine under load may deliver two presses sent 300 ms apart
// further apart than that: the row is then tried again.
const DOBLE_PREMUDA = 600;
const INTENTS = 3;

perMotor((m) => {
  m.describe('a double click or a double tap acts once', () => {
    const maneres = [
      { nom: 'mouse at 100 %', mida: { amplada: 1280, alcada: 800 } },
      { nom: 'touch on a whiteboard at 200 %', mida: { amplada: 960, alcada: 540, escala: 2, tactil: true } },
      { nom: 'touch on a phone', mida: { amplada: 360, alcada: 640, escala: 2, tactil: true } },
    ];
    for (const manera of maneres) {
      for (const interval of [0, 150, 300]) {
        m.test(`${manera.nom}, ${interval} ms apart`, async (t) => {
          const p = await m.obre(urlDelFitxer, manera.mida);
          if (p.tactil !== (manera.mida.tactil ?? false)) {
            await p.tanca();
            t.skip(`${m.motor} here cannot pretend a touch screen`);
            return;
          }
          await entra(p, '', { una: 7, tipus: 0 });
          for (const fila of files) {
            for (let intent = 1; ; ++intent) {
              await fila.prepara(p);
              const abans = await estat(p);
              await premudaLlunyana(p);
              await duesVegades(p, p.tactil, fila.boto, interval);
              const separades = await p.avalua(() => window.premudes[1] - window.premudes[0]);
              if (separades < DOBLE_PREMUDA) {
                assert.deepEqual(await estat(p), fila.despres(abans), fila.nom);
                break;
              }
              assert.ok(intent < INTENTS, `${fila.nom}: the presses came ${separades} ms apart, ${INTENTS} times`);
              t.diagnostic(`${fila.nom}: the presses came ${separades} ms apart; again`);
            }
          }
          assert.deepEqual(await p.errors(), []);
          await p.tanca();
        });
      }
    }
  });

  m.describe('the pad\'s keys write at every press, however quick', () => {
    // Each: the keys pressed and where on them, as a fraction of their width.
    const casos = [
      { nom: 'one key twice', tecles: [['4', 0.5], ['4', 0.5]], escrit: '44' },
      { nom: 'two neighbours, close to the edge between them', tecles: [['4', 0.95], ['5', 0.05]], escrit: '45' },
    ];
    for (const tactil of [false, true]) {
      for (const cas of casos) {
        m.test(`${cas.nom}, by ${tactil ? 'touch' : 'mouse'}`, async (t) => {
          const p = await m.obre(urlDelFitxer, { tactil, amplada: 360, alcada: 640 });
          if (p.tactil !== tactil) {
            await p.tanca();
            t.skip(`${m.motor} here cannot pretend a touch screen`);
            return;
          }
          await entra(p, '', { una: 7, tipus: 0 });
          if (!tactil) await p.premSenseDit('button', 'Teclat numèric');
          for (const [tecla, on] of cas.tecles) {
            const caixa = await p.caixa('button', tecla, { dins: ['group', 'Teclat numèric'] });
            const [x, y] = [caixa.x + caixa.width * on, caixa.y + caixa.height / 2];
            if (tactil) await p.tocaA(x, y);
            else await p.clicaA(x, y, 1);
          }
          assert.equal(await valor(p, '#resultat'), cas.escrit);
          await p.tanca();
        });
      }
    }
  });
});
