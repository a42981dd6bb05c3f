// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core built for the browser says, word for word, what the native build
// says: every statement, field name, verdict, hint and report line.
import assert from 'node:assert/strict';
import { esperaDialeg, perMotor, textNadiu, urlDelFitxer } from './comu.mjs';

perMotor((m) => {
  m.test('the page\'s core makes the native build\'s texts, all of them', async () => {
    const p = await m.obre(urlDelFitxer);
    await esperaDialeg(p, 'Nom');
    // A second instance of the page's own core, beside the page's.
    const web = await p.avalua(async () => {
      const nucli = await window.XifroletNucli({ wasmBinary: await window.XifroletWasm() });
      return nucli.Bolcat();
    });
    const liniesWeb = web.split('\n');
    const liniesNadiu = textNadiu().split('\n');
    assert.ok(liniesNadiu.length > 110 * 7, `the native dump has ${liniesNadiu.length} lines`);
    for (let i = 0; i < Math.max(liniesWeb.length, liniesNadiu.length); ++i) {
      assert.equal(liniesWeb[i], liniesNadiu[i], `line ${i + 1} differs`);
    }
    await p.tanca();
  });
});
