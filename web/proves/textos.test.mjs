// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core built for the browser says, word for word, what the native build
// says: every statement, field name, verdict, hint and report line.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { navegador, obre, textNadiu, urlDelFitxer } from './comu.mjs';

let nav;
before(async () => { nav = await navegador(); });
after(() => nav.close());

test('the page\'s core makes the native build\'s texts, all of them', async () => {
  const { pagina, context } = await obre(nav, urlDelFitxer);
  await pagina.locator('#d-nom').waitFor({ state: 'visible' });
  // A second instance of the page's own core, beside the page's.
  const web = await pagina.evaluate(async () => {
    const wasm = Uint8Array.from(atob(window.XifroletWasm), (c) => c.charCodeAt(0));
    const nucli = await window.XifroletNucli({ wasmBinary: wasm });
    return nucli.Bolcat();
  });
  const liniesWeb = web.split('\n');
  const liniesNadiu = textNadiu.split('\n');
  assert.ok(liniesNadiu.length > 110 * 7, `the native dump has ${liniesNadiu.length} lines`);
  for (let i = 0; i < Math.max(liniesWeb.length, liniesNadiu.length); ++i) {
    assert.equal(liniesWeb[i], liniesNadiu[i], `line ${i + 1} differs`);
  }
  await context.close();
});
