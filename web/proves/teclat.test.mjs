// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard as on the desktop: the arrows among the tables, Space, Tab on
// to the order, Esc that throws nothing away, the underlined Alt letters,
// typing after "Teclat numèric"; a focus ring that stands out, light and
// dark, and pictures drawn in their caption's colour; a farewell that
// announces nothing it cannot do.
import assert from 'node:assert/strict';
import {
  entra, esperaDialeg, focus, nadiuDe, perMotor, respon, text, urlDelFitxer, visible,
} from './comu.mjs';

// The focused control, as its id or its group and value, and what the
// table choice has chosen.
const onEs = (p) => p.avalua(() => {
  const e = document.activeElement;
  return e?.id || `${e?.name}${e?.value}`;
});
const triat = (p) => p.avalua(() => [...document.querySelectorAll('#d-tria input:checked')]
  .map((i) => i.id || `${i.name}${i.value}`).filter((n) => !/^(pes|tipus)/.test(n)).join());

async function aLaTria(p) {
  await esperaDialeg(p, 'Nom');
  await p.prem('Enter');
  await esperaDialeg(p, 'Tria de les taules');
}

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

perMotor((m) => {
  m.describe('the table choice by keyboard', () => {
    // Each: keys pressed from the first table, with the focus there; where the
    // focus then is, and what is chosen.
    const casos = [
      { nom: '→ three times from table 0 chooses table 3, and stays among the tables',
        tecles: [' ', 'ArrowRight', 'ArrowRight', 'ArrowRight'], focus: 'taula3', triat: 'taula3' },
      { nom: '↓ and ← move among the tables too',
        tecles: [' ', 'ArrowDown', 'ArrowDown', 'ArrowLeft'], focus: 'taula1', triat: 'taula1' },
      { nom: 'Space chooses a table and keeps the focus on it',
        abans: (p) => p.enfoca('radio', '6'), tecles: [' '], focus: 'taula6', triat: 'taula6' },
      { nom: 'Tab goes on from the tables to their order',
        tecles: [' ', 'ArrowRight', 'Tab'], focus: 'tipus0', triat: 'taula1' },
      { nom: 'Esc keeps the dialog and the weights chosen', abans: async (p) => {
        await p.premSenseDit('radio', 'Algunes més que les altres');
        await p.premSenseDit('radio', 'Mai', { dins: ['group', 'Taula del 4'] });
        await p.enfoca('radio', 'Mai', { dins: ['group', 'Taula del 4'] });
      }, tecles: ['Escape', 'Escape'], focus: 'pes40', triat: 'general1' },
      { nom: 'Alt+T ticks "Torna\'m a preguntar les que falli" and goes to it',
        tecles: ['Alt+t'], focus: 'cb-torna', triat: 'cb-torna' },
    ];
    for (const cas of casos) {
      m.test(cas.nom, async () => {
        const p = await m.obre(urlDelFitxer);
        await aLaTria(p);
        await p.enfoca('radio', '0');
        if (cas.abans) await cas.abans(p);
        for (const tecla of cas.tecles) await p.prem(tecla);
        assert.equal(await visible(p, '#d-tria'), true);
        assert.equal(await onEs(p), cas.focus);
        assert.equal(await triat(p), cas.triat);
        await p.tanca();
      });
    }
  });

  m.test('every Alt letter is underlined in its caption, once', async () => {
    const p = await m.obre(urlDelFitxer);
    await esperaDialeg(p, 'Nom');
    const lletres = await p.avalua(() => [...document.querySelectorAll('[aria-keyshortcuts^="Alt+"]')]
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
      'd-informe Alt+I', 'd-informe Alt+T', 'd-sobre Alt+O']);
    await p.tanca();
  });

  m.describe('the Alt letters press what the desktop\'s do', () => {
    // Each: how to get there, the key, and what it must have done.
    const casos = [
      { nom: 'Alt+O checks the answer', abans: (p) => p.escriu('0'), tecla: 'Alt+o',
        despres: async (p) => assert.equal(await text(p, '#total'), 'Has fet 1 multiplicacions.') },
      { nom: 'Alt+T asks again after a miss', abans: (p) => respon(p, (a, b) => a * b + 1), tecla: 'Alt+t',
        despres: async (p) => {
          assert.equal(await visible(p, '#b-dacord'), true);
          assert.equal(await focus(p), 'resultat');
        } },
      { nom: 'Alt+A asks the next', abans: (p) => respon(p, (a, b) => a * b), tecla: 'Alt+a',
        despres: async (p) => assert.equal(await text(p, '#enunciat-escrit'), '5 x 1') },
      { nom: 'Alt+T in the help closes it, and the focus goes back to the answer', abans: async (p) => {
        await p.prem('F1');
        assert.equal(await focus(p), 'ajuda-titol');
      }, tecla: 'Alt+t', despres: async (p) => {
        assert.equal(await visible(p, '#ajuda'), false);
        assert.equal(await focus(p), 'resultat');
      } },
      { nom: 'Alt+T in the drill leaves the help open', abans: async (p) => {
        await p.prem('F1');
        await p.clica('textbox', nadiuDe('5x0 NomDelResultat'));
      }, tecla: 'Alt+t', despres: async (p) => assert.equal(await visible(p, '#ajuda'), true) },
      { nom: 'Alt+O closes "Sobre..."', abans: async (p) => {
        await p.clica('button', 'Sobre...');
      }, tecla: 'Alt+o', despres: async (p) => {
        assert.equal(await visible(p, '#d-sobre'), false);
        assert.equal(await focus(p), 'resultat');
      } },
      { nom: 'Alt+T closes the report', abans: async (p) => {
        await p.clica('button', 'Tornar a començar');
      }, tecla: 'Alt+t', despres: async (p) => {
        assert.equal(await visible(p, '#d-informe'), false);
        assert.equal(await visible(p, '#d-tria'), true);
      } },
      ...[['by keyboard', async (p) => {
        await p.enfoca('button', 'Teclat numèric');
        await p.prem('Enter');
      }], ['by pointer', (p) => p.clica('button', 'Teclat numèric')]].map(([com, prem]) => ({
        nom: `"Teclat numèric" ${com} leaves the focus in the answer: digits go there, and Enter checks`,
        abans: async (p) => {
          await prem(p);
          assert.equal(await p.avalua(() => resol('button', 'Teclat numèric').element.ariaPressed), 'true');
          await p.escriu('0');
        }, tecla: 'Enter', despres: async (p) => {
          assert.equal(await p.avalua(() => resol('button', 'Teclat numèric').element.ariaPressed), 'true');
          assert.equal(await text(p, '#felicitacio'), 'Molt bé!');
        } })),
    ];
    for (const cas of casos) {
      m.test(cas.nom, async () => {
        const p = await m.obre(urlDelFitxer);
        await entra(p, '', { una: 5, tipus: 0 });
        await cas.abans(p);
        await p.prem(cas.tecla);
        await cas.despres(p);
        await p.tanca();
      });
    }
  });

  m.describe('the focus ring, the borders and the pictures stand out', () => {
    for (const esquema of ['light', 'dark']) {
      m.test(`at least 3:1 against what surrounds them, ${esquema}`, async () => {
        const p = await m.obre(urlDelFitxer);
        await p.esquema(esquema);
        await entra(p, '', { una: 5, tipus: 0 });
        // Reached by Tab: the answer field, then D'acord and the buttons after it.
        const vistos = [];
        for (let i = 0; i < 4; ++i) {
          vistos.push(await p.avalua(() => {
            const e = document.activeElement;
            let fons = e.parentElement;
            while (getComputedStyle(fons).backgroundColor === 'rgba(0, 0, 0, 0)') fons = fons.parentElement;
            const estil = getComputedStyle(e);
            return { id: e.id, anell: e.matches(':focus-visible') ? estil.outlineColor : 'none',
              gruix: estil.outlineWidth, vora: estil.borderTopColor, fons: getComputedStyle(fons).backgroundColor };
          }));
          await p.prem('Tab');
        }
        for (const v of vistos) {
          assert.notEqual(v.anell, 'none', v.id);
          assert.ok(contrast(v.anell, v.fons) >= 3, `${v.id}: ring ${v.anell} on ${v.fons}`);
          assert.ok(parseFloat(v.gruix) >= 2, `${v.id}: ring ${v.gruix}`);
          assert.ok(contrast(v.vora, v.fons) >= 3, `${v.id}: border ${v.vora} on ${v.fons}`);
        }
        assert.deepEqual(vistos.map((v) => v.id), ['resultat', 'b-dacord', 'b-tornar-a-comencar', 'b-acabar']);
        // A plain glyph is painted in one colour through its picture, as the
        // caption is: it stands out from the button's face as the text does.
        const glifs = await p.avalua(() => [...document.querySelectorAll('button img')]
          .filter((img) => getComputedStyle(img).maskImage?.startsWith('url(') ||
            getComputedStyle(img).webkitMaskImage?.startsWith('url('))
          .map((img) => ({ boto: img.closest('button').id, tinta: getComputedStyle(img).backgroundColor,
            fons: getComputedStyle(img.closest('button')).backgroundColor })));
        assert.deepEqual(glifs.map((g) => g.boto), ['b-dacord', 'b-tornar-hi', 'b-una-altra', 'bt-nom-dacord',
          'bt-tria-dacord', 'bt-tancar-informe', 'bt-sobre-dacord']);
        for (const g of glifs) assert.ok(contrast(g.tinta, g.fons) >= 4.5, `${g.boto}: glyph ${g.tinta} on ${g.fons}`);
        await p.tanca();
      });
    }
  });

  m.test('the farewell announces nothing as disabled, pressed or expanded', async () => {
    const p = await m.obre(urlDelFitxer);
    await entra(p, '', { una: 5, tipus: 0 });
    await p.prem('F1');
    await p.clica('button', 'Acabar');
    await esperaDialeg(p, 'Informe final');
    await p.prem('Enter');
    await p.espera(() => resol('button', 'Tornar a obrir Xifrolet').element !== undefined);
    // What a screen reader is given: every element shown, and the states
    // it would announce.
    const estats = await p.avalua(() => [...document.body.querySelectorAll('*')]
      .filter((e) => e.checkVisibility({ visibilityProperty: true }) && !e.closest('[aria-hidden="true"]'))
      .flatMap((e) => [e.disabled && 'disabled', ...['aria-disabled', 'aria-pressed', 'aria-expanded']
        .filter((a) => e.hasAttribute(a))].filter(Boolean).map((s) => `${e.tagName}#${e.id} ${s}`)));
    assert.deepEqual(estats, []);
    assert.equal(await focus(p), 'b-torna-a-obrir');
    await p.tanca();
  });
});
