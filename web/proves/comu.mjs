// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's tests share: headless Chromium, the page as one file or
// from a local web host, the native build's texts, and the learner's moves.
import { execFileSync } from 'node:child_process';
import { createReadStream, existsSync, readdirSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const arrel = resolve(import.meta.dirname, '..', '..');
export const construccio = process.env.XIFROLET_WEB_BUILD ?? join(arrel, 'build-web');
const nadiu = process.env.XIFROLET_BOLCAT ?? join(arrel, 'build-web-nadiu', 'bolcat_textos');

const buscaUn = (patro) => {
  const trobats = readdirSync(construccio).filter((nom) => patro.test(nom));
  if (trobats.length !== 1) throw new Error(`${construccio}: expected one ${patro}, found ${trobats}`);
  return join(construccio, trobats[0]);
};
export const fitxer = buscaUn(/^xifrolet-[0-9.]+\.html$/);
export const carpeta = buscaUn(/^xifrolet-[0-9.]+-web$/);
export const urlDelFitxer = pathToFileURL(fitxer).href;

// The native build's sentences, by key: what the desktop shows.
export const textNadiu = execFileSync(nadiu, { encoding: 'utf8', maxBuffer: 1 << 26 });
export const nadius = new Map(textNadiu.split('\n').filter(Boolean).map((linia) => {
  const [clau, ...valor] = linia.split('\t');
  return [clau, valor.join('\t')];
}));
export const nadiuDe = (clau) => {
  if (!nadius.has(clau)) throw new Error(`no native text ${clau}`);
  return nadius.get(clau);
};

export const navegador = () => chromium.launch({
  executablePath: process.env.XIFROLET_CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox'],
});

// A page in a fresh context; every error, request and security complaint
// it makes is kept for the test to look at.
export async function obre(nav, url, opcions = {}) {
  const context = await nav.newContext({
    viewport: { width: opcions.amplada ?? 1024, height: opcions.alcada ?? 768 },
    deviceScaleFactor: opcions.escala ?? 1,
    hasTouch: opcions.tactil ?? false,
    isMobile: opcions.tactil ?? false,
    bypassCSP: opcions.bypassCSP ?? false,
  });
  const pagina = await context.newPage();
  const registre = { errors: [], peticions: [] };
  pagina.on('pageerror', (e) => registre.errors.push(e.message));
  pagina.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warning') registre.errors.push(m.text());
  });
  // Requests that went out; one the policy stopped fails without going.
  pagina.on('requestfinished', (r) => registre.peticions.push(r.url()));
  pagina.on('requestfailed', (r) => {
    if (!/^csp$|BLOCKED_BY_CSP/.test(r.failure()?.errorText ?? '')) registre.peticions.push(r.url());
  });
  await pagina.goto(url);
  return { context, pagina, registre };
}

// A static host on 127.0.0.1 for the folder; `atura` takes it away.
export async function servidor(dir = carpeta) {
  const tipus = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
    '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json' };
  const servits = [];
  const s = createServer((req, res) => {
    const cami = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    servits.push(cami);
    let lloc = join(dir, cami);
    if (cami.endsWith('/')) lloc = join(lloc, 'index.html');
    if (!lloc.startsWith(dir) || !existsSync(lloc) || !statSync(lloc).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': tipus[extname(lloc)] ?? 'application/octet-stream' });
    createReadStream(lloc).pipe(res);
  });
  await new Promise((r) => s.listen(0, '127.0.0.1', r));
  return {
    url: `http://127.0.0.1:${s.address().port}/`,
    servits,
    atura: () => new Promise((r) => { s.closeAllConnections(); s.close(r); }),
  };
}

// ---- The learner's moves.

export const text = (pagina, selector) => pagina.locator(selector).innerText();
export const visible = (pagina, selector) => pagina.locator(selector).isVisible();

// The name dialog, then the table choice: `tria` says what to choose.
//   { una: 7, tipus: 0 }           one table, in order (0), shuffled (1), at random (2)
//   { pesos: [2, 0, ...] }         "Algunes més que les altres", a weight a table
//   { igual: true }                "Totes igual"
//   {}                             nothing chosen
//   torna: true                    "Torna'm a preguntar les que falli" checked
export async function entra(pagina, nom, tria = {}) {
  await pagina.locator('#d-nom').waitFor({ state: 'visible' });
  await pagina.fill('#ed-nom', nom);
  await pagina.press('#ed-nom', 'Enter');
  await triaTaules(pagina, tria);
}

export async function triaTaules(pagina, tria) {
  await pagina.locator('#d-tria').waitFor({ state: 'visible' });
  // A dialog's controls ignore a pointer for a moment as they appear.
  await pagina.waitForTimeout(450);
  if (tria.igual) await pagina.check('#rg-general input[value="0"]');
  if (tria.pesos) {
    await pagina.check('#rg-general input[value="1"]');
    for (let t = 0; t < 10; ++t) await pagina.check(`input[name="pes${t}"][value="${tria.pesos[t]}"]`);
  }
  if (tria.una !== undefined) {
    await pagina.check(`input[name="taula"][value="${tria.una}"]`);
    if (tria.tipus !== undefined) await pagina.check(`input[name="tipus"][value="${tria.tipus}"]`);
  }
  if (tria.torna) await pagina.check('#cb-torna');
  await pagina.press('#bt-tria-dacord', 'Enter');
  await pagina.locator('#d-tria').waitFor({ state: 'hidden' });
  // The session starts once the dialog has said it closed.
  await pagina.waitForFunction(() => document.activeElement?.id === 'resultat');
}

// The statement shown, as its two factors.
export async function enunciat(pagina) {
  const escrit = await text(pagina, '#enunciat-escrit');
  const m = /^(\d+) x (\d+)$/.exec(escrit);
  if (!m) throw new Error(`statement "${escrit}"`);
  return [Number(m[1]), Number(m[2])];
}

// Types an answer and checks it with Enter; answers the statement's factors.
export async function respon(pagina, resposta) {
  const [a, b] = await enunciat(pagina);
  const valor = typeof resposta === 'function' ? resposta(a, b) : resposta;
  await pagina.fill('#resultat', String(valor));
  await pagina.press('#resultat', 'Enter');
  return [a, b];
}

// The focused element's id.
export const focus = (pagina) => pagina.evaluate(() => document.activeElement?.id ?? '');
