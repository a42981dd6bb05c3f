// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every test file here in one process, so that each engine's browser starts
// once for all of them: `node web/proves/tots.mjs`, as scripts/web.sh runs
// each engine. `node --test web/proves/` runs the same tests, a browser for
// each file.
import { readdirSync } from 'node:fs';
import { after } from 'node:test';
import { comparteixNavegadors, tancaCompartits } from './comu.mjs';

comparteixNavegadors();
for (const nom of readdirSync(import.meta.dirname).filter((f) => f.endsWith('.test.mjs')).sort()) {
  await import(`./${nom}`);
}
after(tancaCompartits);
