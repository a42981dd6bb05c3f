// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up, in each engine: the name dialog shows before the core is
// ready, and takes the name meanwhile; "D'Acord" pressed before then waits
// for the core and loses nothing; a core that cannot start closes the
// dialog and says why.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after } from 'node:test';
import { pathToFileURL } from 'node:url';
import { esperaDialeg, fitxer, perMotor, text, visible } from './comu.mjs';

// The one file with its WebAssembly held back until the test lets it go
// (`deixaNucli`), or refused; without its policy, which would refuse the
// script that does so and which WebDriver cannot pass by before the page's
// own scripts run.
const lloc = mkdtempSync(join(tmpdir(), 'xifrolet-arrencada-'));
after(() => rmSync(lloc, { recursive: true, force: true }));
const amb = (nom, script) => {
  const html = readFileSync(fitxer, 'utf8').replace(/<meta http-equiv="Content-Security-Policy"[^>]*>/, '')
    .replace('<head>', () => `<head>\n<script>${script}</script>`);
  writeFileSync(join(lloc, `${nom}.html`), html);
  return pathToFileURL(join(lloc, `${nom}.html`)).href;
};
const retingut = amb('retingut', `(() => {
  const instancia = WebAssembly.instantiate;
  const deixat = new Promise((resol) => { window.deixaNucli = resol; });
  WebAssembly.instantiate = (...args) => deixat.then(() => instancia.apply(WebAssembly, args));
})();`);
const refusat = amb('refusat', `(() => {
  const deixat = new Promise((resol) => { window.deixaNucli = resol; });
  WebAssembly.instantiate = () => deixat.then(() => { throw new WebAssembly.CompileError('refused'); });
})();`);

const llest = (p) => p.avalua(() => performance.getEntriesByName('xifrolet-nucli-llest').length > 0);

perMotor((m) => {
  m.test('the name typed and sent twice before the core is ready is the session\'s', async () => {
    const p = await m.obre(retingut);
    await esperaDialeg(p, 'Nom');
    await p.espera(() => document.activeElement?.id === 'ed-nom');
    await p.escriu('Núria');
    await p.prem('Enter');
    await p.clica('button', "D'Acord");
    assert.equal(await llest(p), false);
    assert.equal(await visible(p, '#d-nom'), true);
    await p.avalua(() => window.deixaNucli());
    await esperaDialeg(p, 'Tria de les taules');
    await p.prem('Enter');
    await p.espera(() => document.getElementById('enunciat-escrit').textContent !== '');
    assert.equal(await text(p, '#pregunta'), 'Núria, quin és el resultat d\'aquesta multiplicació?');
    assert.deepEqual(await p.errors(), []);
    await p.tanca();
  });

  m.test('a core that cannot start closes the name dialog and says why', async () => {
    const p = await m.obre(refusat);
    await esperaDialeg(p, 'Nom');
    await p.escriu('Pau');
    await p.prem('Enter');
    await p.avalua(() => window.deixaNucli());
    await p.espera(() => document.getElementById('sense-wasm').checkVisibility());
    assert.match(await text(p, '#sense-wasm'), /^Aquest navegador no pot fer funcionar Xifrolet: /);
    assert.equal(await visible(p, '#d-nom'), false);
    assert.equal(await visible(p, '#carregant'), false);
    // The core's loader says why; nothing else went wrong.
    const errors = await p.errors();
    assert.ok(errors.every((e) => /refused/.test(e)), errors.join('\n'));
    await p.tanca();
  });
});
