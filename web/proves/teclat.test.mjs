// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard as on the desktop: the arrows among the tables, Space, Tab on
// to the order, Esc that throws nothing away, the underlined Alt letters,
// typing after "Teclat numèric"; a focus ring that stands out, light and
// dark; a farewell that announces nothing it cannot do.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { entra, focus, navegador, obre, respon, urlDelFitxer } from './comu.mjs';

let nav;
before(async () => { nav = await navegador(); });
after(() => nav.close());

// The focused control, as its id or its group and value, and what the
// table choice has chosen.
const onEs = (p) => p.evaluate(() => {
  const e = document.activeElement;
  return e?.id || `${e?.name}${e?.value}`;
});
const triat = (p) => p.evaluate(() => [...document.querySelectorAll('#d-tria input:checked')]
  .map((i) => i.id || `${i.name}${i.value}`).filter((n) => !/^(pes|tipus)/.test(n)).join());

async function aLaTria(pagina) {
  await pagina.locator('#d-nom').waitFor({ state: 'visible' });
  await pagina.keyboard.press('Enter');
  await pagina.locator('#d-tria').waitFor({ state: 'visible' });
}

describe('the table choice by keyboard', () => {
  // Each: keys pressed from the first table, with the focus there; where the
  // focus then is, and what is chosen.
  const casos = [
    { nom: '→ three times from table 0 chooses table 3, and stays among the tables',
      tecles: ['Space', 'ArrowRight', 'ArrowRight', 'ArrowRight'], focus: 'taula3', triat: 'taula3' },
    { nom: '↓ and ← move among the tables too',
      tecles: ['Space', 'ArrowDown', 'ArrowDown', 'ArrowLeft'], focus: 'taula1', triat: 'taula1' },
    { nom: 'Space chooses a table and keeps the focus on it',
      abans: (p) => p.focus('input[name="taula"][value="6"]'), tecles: ['Space'], focus: 'taula6', triat: 'taula6' },
    { nom: 'Tab goes on from the tables to their order',
      tecles: ['Space', 'ArrowRight', 'Tab'], focus: 'tipus0', triat: 'taula1' },
    { nom: 'Esc keeps the dialog and the weights chosen', abans: async (p) => {
      await p.evaluate(() => {
        document.querySelector('input[name="general"][value="1"]').click();
        document.querySelector('input[name="pes4"][value="0"]').click();
        document.querySelector('input[name="pes4"][value="0"]').focus();
      });
    }, tecles: ['Escape', 'Escape'], focus: 'pes40', triat: 'general1' },
    { nom: 'Alt+T ticks "Torna\'m a preguntar les que falli" and goes to it',
      tecles: ['Alt+t'], focus: 'cb-torna', triat: 'cb-torna' },
  ];
  for (const cas of casos) {
    test(cas.nom, async () => {
      const { pagina, context } = await obre(nav, urlDelFitxer);
      await aLaTria(pagina);
      await pagina.focus('input[name="taula"][value="0"]');
      if (cas.abans) await cas.abans(pagina);
      for (const tecla of cas.tecles) await pagina.keyboard.press(tecla);
      assert.equal(await pagina.isVisible('#d-tria'), true);
      assert.equal(await onEs(pagina), cas.focus);
      assert.equal(await triat(pagina), cas.triat);
      await context.close();
    });
  }
});

test('every Alt letter is underlined in its caption, once', async () => {
  const { pagina, context } = await obre(nav, urlDelFitxer);
  const lletres = await pagina.evaluate(() => [...document.querySelectorAll('[aria-keyshortcuts^="Alt+"]')]
    .map((c) => {
      const caption = c.closest('label') ?? c;
      return {
        finestra: c.closest('dialog, aside, main').id,
        tecla: c.getAttribute('aria-keyshortcuts'),
        marcades: [...caption.querySelectorAll('u')].map((u) => `Alt+${u.textContent.toUpperCase()}`),
      };
    }));
  for (const { finestra, tecla, marcades } of lletres) assert.deepEqual(marcades, [tecla], `${finestra} ${tecla}`);
  assert.deepEqual(lletres.map((l) => `${l.finestra} ${l.tecla}`), [
    'principal Alt+O', 'principal Alt+T', 'principal Alt+A', 'ajuda Alt+T', 'd-tria Alt+T', 'd-tria Alt+O',
    'd-informe Alt+T', 'd-sobre Alt+O']);
  await context.close();
});

describe('the Alt letters press what the desktop\'s do', () => {
  // Each: how to get there, the key, and what it must have done.
  const casos = [
    { nom: 'Alt+O checks the answer', abans: (p) => p.fill('#resultat', '0'), tecla: 'Alt+o',
      despres: async (p) => assert.equal(await p.textContent('#total'), 'Has fet 1 multiplicacions.') },
    { nom: 'Alt+T asks again after a miss', abans: (p) => respon(p, (a, b) => a * b + 1), tecla: 'Alt+t',
      despres: async (p) => {
        assert.equal(await p.isVisible('#b-dacord'), true);
        assert.equal(await focus(p), 'resultat');
      } },
    { nom: 'Alt+A asks the next', abans: (p) => respon(p, (a, b) => a * b), tecla: 'Alt+a',
      despres: async (p) => assert.equal(await p.textContent('#enunciat-escrit'), '5 x 1') },
    { nom: 'Alt+T in the help closes it, and the focus goes back to the answer', abans: async (p) => {
      await p.keyboard.press('F1');
      assert.equal(await focus(p), 'ajuda-titol');
    }, tecla: 'Alt+t', despres: async (p) => {
      assert.equal(await p.isVisible('#ajuda'), false);
      assert.equal(await focus(p), 'resultat');
    } },
    { nom: 'Alt+T in the drill leaves the help open', abans: async (p) => {
      await p.keyboard.press('F1');
      await p.focus('#resultat');
    }, tecla: 'Alt+t', despres: async (p) => assert.equal(await p.isVisible('#ajuda'), true) },
    { nom: 'Alt+O closes "Sobre..."', abans: (p) => p.click('#b-sobre'), tecla: 'Alt+o',
      despres: async (p) => {
        assert.equal(await p.isVisible('#d-sobre'), false);
        assert.equal(await focus(p), 'resultat');
      } },
    { nom: 'Alt+T closes the report', abans: (p) => p.click('#b-tornar-a-comencar'), tecla: 'Alt+t',
      despres: async (p) => {
        assert.equal(await p.isVisible('#d-informe'), false);
        assert.equal(await p.isVisible('#d-tria'), true);
      } },
    ...[['by keyboard', async (p) => {
      await p.focus('#b-teclat');
      await p.keyboard.press('Enter');
    }], ['by pointer', (p) => p.click('#b-teclat')]].map(([com, prem]) => ({
      nom: `"Teclat numèric" ${com} leaves the focus in the answer: digits go there, and Enter checks`,
      abans: async (p) => {
        await prem(p);
        assert.equal(await p.getAttribute('#b-teclat', 'aria-pressed'), 'true');
        await p.keyboard.type('0');
      }, tecla: 'Enter', despres: async (p) => {
        assert.equal(await p.getAttribute('#b-teclat', 'aria-pressed'), 'true');
        assert.equal(await p.textContent('#felicitacio'), 'Molt bé!');
      } })),
  ];
  for (const cas of casos) {
    test(cas.nom, async () => {
      const { pagina, context } = await obre(nav, urlDelFitxer);
      await entra(pagina, '', { una: 5, tipus: 0 });
      await cas.abans(pagina);
      await pagina.keyboard.press(cas.tecla);
      await cas.despres(pagina);
      await context.close();
    });
  }
});

// WCAG's contrast ratio of two computed colours.
const contrast = (a, b) => {
  const lum = (c) => {
    const [r, g, b2] = c.match(/[\d.]+/g).slice(0, 3).map(Number).map((v) => {
      const s = v / 255;
      return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b2;
  };
  const [x, y] = [lum(a), lum(b)].sort((m, n) => n - m);
  return (x + 0.05) / (y + 0.05);
};

describe('the focus ring and the borders stand out', () => {
  for (const esquema of ['light', 'dark']) {
    test(`at least 3:1 against what surrounds them, ${esquema}`, async () => {
      const { pagina, context } = await obre(nav, urlDelFitxer);
      await pagina.emulateMedia({ colorScheme: esquema });
      await entra(pagina, '', { una: 5, tipus: 0 });
      // Reached by Tab: the answer field, then D'acord and the buttons after it.
      const vistos = [];
      for (let i = 0; i < 4; ++i) {
        vistos.push(await pagina.evaluate(() => {
          const e = document.activeElement;
          let fons = e.parentElement;
          while (getComputedStyle(fons).backgroundColor === 'rgba(0, 0, 0, 0)') fons = fons.parentElement;
          const estil = getComputedStyle(e);
          return { id: e.id, anell: e.matches(':focus-visible') ? estil.outlineColor : 'none',
            gruix: estil.outlineWidth, vora: estil.borderTopColor, fons: getComputedStyle(fons).backgroundColor };
        }));
        await pagina.keyboard.press('Tab');
      }
      for (const v of vistos) {
        assert.notEqual(v.anell, 'none', v.id);
        assert.ok(contrast(v.anell, v.fons) >= 3, `${v.id}: ring ${v.anell} on ${v.fons}`);
        assert.ok(parseFloat(v.gruix) >= 2, `${v.id}: ring ${v.gruix}`);
        assert.ok(contrast(v.vora, v.fons) >= 3, `${v.id}: border ${v.vora} on ${v.fons}`);
      }
      assert.deepEqual(vistos.map((v) => v.id), ['resultat', 'b-dacord', 'b-tornar-a-comencar', 'b-acabar']);
      await context.close();
    });
  }
});

test('the farewell announces nothing as disabled, pressed or expanded', async () => {
  const { pagina, context } = await obre(nav, urlDelFitxer);
  await entra(pagina, '', { una: 5, tipus: 0 });
  await pagina.keyboard.press('F1');
  await pagina.click('#b-acabar');
  await pagina.locator('#d-informe').waitFor({ state: 'visible' });
  await pagina.keyboard.press('Enter');
  await pagina.locator('#acabat').waitFor({ state: 'visible' });
  const arbre = await pagina.locator('body').ariaSnapshot();
  assert.doesNotMatch(arbre, /disabled|expanded|pressed/, arbre);
  assert.match(arbre, /button "Tornar a obrir Xifrolet"/);
  assert.equal(await focus(pagina), 'b-torna-a-obrir');
  await context.close();
});
