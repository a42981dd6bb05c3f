// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's tests share: the page in three browser engines behind one
// small driver, the page as one file or from a local web host, the native
// build's texts, and the learner's moves. Controls are found as a screen
// reader finds them, by role and accessible name, and used with the keys,
// the mouse or a finger.
//
// Engines: XIFROLET_MOTORS=chromium,firefox,webkit (the default, all
// three). Chromium (Debian's chromium) and Firefox (firefox-esr) run
// headless through puppeteer-core, over CDP and WebDriver BiDi; WebKit is
// WebKitGTK's MiniBrowser through WebKitWebDriver and selenium-webdriver,
// on a private Xvfb display.
//
// A test file:
//   perMotor((m) => {
//     m.test('a name', async () => {
//       const p = await m.obre(urlDelFitxer, { amplada: 320 });
//       await p.clica('button', 'Acabar');
//       ...
//       await p.tanca();
//     });
//   });
// Each test's name starts with its engine's, as "[firefox] a name".
//
// Porting a test written for Playwright's Page (old call → new call):
//   nav = await navegador(); before/after        → perMotor((m) => { ... })
//   test(nom, fn)                                → m.test(nom, fn)
//   const { pagina, context, registre } = await obre(nav, url, o)
//                                                → const p = await m.obre(url, o)
//   context.close()                              → p.tanca()
//   registre.errors / registre.peticions         → await p.errors() / await p.peticions()
//   pagina.click('#b-acabar')                    → p.clica('button', 'Acabar')
//   pagina.dblclick('#b-x', { delay: 0 })        → p.clica('button', 'X', { cops: 2 })
//   pagina.tap(s)                                → p.toca('button', nom)
//   pagina.check('input[name="taula"][value="6"]')
//                                                → p.clica('radio', '6')
//   a radio among others of the same name        → p.clica('radio', 'Molt', { dins: ['group', 'Taula del 2'] })
//   pagina.fill('#ed-nom', t); press Enter       → p.escriu(t); p.prem('Enter') (as typed where the focus is)
//   pagina.focus('#resultat')                    → p.clica('textbox', nadiuDe('... NomDelResultat')),
//                                                  or p.enfoca(rol, nom) as Tab would
//   pagina.evaluate(() => el.click()) to set up  → p.premSenseDit(rol, nom)
//   pagina.keyboard.press('Alt+t')               → p.prem('Alt+t')
//   pagina.keyboard.type(t)                      → p.escriu(t)
//   pagina.keyboard.down/up(k)                   → p.baixa(k) / p.puja(k)
//   pagina.evaluate(fn, arg)                     → p.avalua(fn, arg) (arguments and result as JSON)
//   pagina.waitForFunction(fn, arg)              → p.espera(fn, arg)
//   pagina.waitForTimeout(ms)                    → p.pausa(ms)
//   pagina.locator(s).waitFor({ state })         → p.espera(() => ...), or esperaDialeg(p, nom, obert)
//   pagina.inputValue(s) / getAttribute(s, a)    → valor(p, s) / atribut(p, s, a)
//   pagina.emulateMedia({ colorScheme })         → p.esquema('dark')
//   pagina.reload() / goto(url)                  → p.recarrega() / p.va(url)
//   pagina.screenshot({ path })                  → p.captura(fitxer)
//   pagina.addInitScript(fn); goto(url)          → m.obre(url, { abans: fn }), where m.abans
//   text, visible, focus, entra, triaTaules, respon, enunciat, nadiuDe, servidor, urlDelFitxer:
//                                                  the same names and arguments, with p for pagina.
// Functions handed to avalua and espera run in the page and may call
// resol(rol, nom, dins), which gives the one element that has that role and
// name and that the learner can reach now.
import { execFileSync, spawn } from 'node:child_process';
import { createReadStream, existsSync, mkdtempSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import { Builder, Key, Origin } from 'selenium-webdriver';
import { Pointer } from 'selenium-webdriver/lib/input.js';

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

// The native build's sentences, by key: what the desktop shows. Read when
// first asked for, so that what needs no native build runs without one.
let nadius;
export const textNadiu = () => {
  nadius ??= execFileSync(nadiu, { encoding: 'utf8', maxBuffer: 1 << 26 });
  return nadius;
};
const perClau = new Map();
export const nadiuDe = (clau) => {
  if (perClau.size === 0) {
    for (const linia of textNadiu().split('\n').filter(Boolean)) {
      const [c, ...valor] = linia.split('\t');
      perClau.set(c, valor.join('\t'));
    }
  }
  if (!perClau.has(clau)) throw new Error(`no native text ${clau}`);
  return perClau.get(clau);
};

export const ESPERA_MS = Number(process.env.XIFROLET_ESPERA_MS ?? 5000);
export const motors = (process.env.XIFROLET_MOTORS ?? 'chromium,firefox,webkit')
  .split(',').map((m) => m.trim()).filter(Boolean);

// ---- In the page.

// The element with that role and accessible name that the learner can reach:
// shown, and inside the modal dialog if one is open. `dins` narrows it to
// a container, given as [role, name]. Gives { element } or { motiu }.
function resol(rol, nom, dins) {
  const net = (t) => (t ?? '').replace(/\s+/g, ' ').trim();
  const textDe = (node) => [...node.childNodes].map((n) => {
    if (n.nodeType === Node.TEXT_NODE) return n.textContent;
    if (n.nodeType !== Node.ELEMENT_NODE || n.getAttribute('aria-hidden') === 'true') return '';
    return n.tagName === 'IMG' ? ` ${n.alt} ` : textDe(n);
  }).join('');
  const perIds = (ids) => ids.split(/\s+/).map((id) => document.getElementById(id)?.textContent ?? '').join(' ');
  const nomDe = (e) => {
    if (e.hasAttribute('aria-labelledby')) return net(perIds(e.getAttribute('aria-labelledby')));
    if (e.hasAttribute('aria-label')) return net(e.getAttribute('aria-label'));
    if (e.labels?.length) return net([...e.labels].map(textDe).join(' '));
    if (e.tagName === 'FIELDSET') return net(e.querySelector(':scope > legend')?.textContent);
    if (e.tagName === 'IMG') return net(e.alt);
    if (e.tagName === 'TABLE') return net(e.querySelector(':scope > caption')?.textContent);
    if (/^(BUTTON|A|H[1-6]|TD|TH)$/.test(e.tagName) || e.hasAttribute('role')) return net(textDe(e));
    return net(e.title);
  };
  const selectors = {
    button: 'button, input[type=button], input[type=submit]',
    radio: 'input[type=radio]',
    checkbox: 'input[type=checkbox]',
    textbox: 'input:not([type]), input[type=text], textarea',
    dialog: 'dialog',
    group: 'fieldset',
    heading: 'h1, h2, h3, h4, h5, h6',
    status: 'output',
    region: 'section[aria-label], section[aria-labelledby], aside[aria-label], aside[aria-labelledby]',
    img: 'img[alt]:not([alt=""])',
    link: 'a[href]',
    table: 'table',
    cell: 'td',
    rowheader: 'th[scope=row]',
    columnheader: 'th[scope=col]',
  };
  const deRol = (d) => [...document.querySelectorAll(`${selectors[d] ?? 'x-cap'}, [role="${d}"]`)]
    .filter((e) => !e.hasAttribute('role') || e.getAttribute('role') === d);
  const modal = document.querySelector('dialog:modal');
  const abast = (e) => e.checkVisibility({ visibilityProperty: true }) && (!modal || modal.contains(e)) && !e.closest('[inert]');
  let candidats = deRol(rol).filter(abast);
  if (dins) {
    const caixes = deRol(dins[0]).filter((c) => nomDe(c) === dins[1]);
    candidats = candidats.filter((e) => caixes.some((c) => c.contains(e)));
  }
  // No name (undefined, or null as WebDriver hands it over): any.
  const iguals = candidats.filter((e) => nom === undefined || nom === null || nomDe(e) === nom);
  if (iguals.length === 1) return { element: iguals[0] };
  const on = dins ? ` in ${dins[0]} "${dins[1]}"` : '';
  return {
    motiu: `${iguals.length} ${rol} "${nom}"${on} within reach; ${rol}s there: ` +
      (candidats.map((e) => `"${nomDe(e)}"`).join(', ') || 'none'),
  };
}

// What the page does wrong, kept in the page from its first script on:
// errors, rejections nobody caught, what its security policy stopped, and
// what it writes to the console as an error or a warning.
function vigila() {
  if (window.xifroletRegistre) return;
  const registre = [];
  Object.defineProperty(window, 'xifroletRegistre', { value: registre });
  // The last press, as the page's double-press guard sees it.
  addEventListener('pointerdown', (e) => {
    window.xifroletPremuda = { quan: e.timeStamp, x: e.clientX, y: e.clientY };
  }, true);
  addEventListener('error', (e) => registre.push(e.message));
  addEventListener('unhandledrejection', (e) => registre.push(`unhandled: ${e.reason}`));
  addEventListener('securitypolicyviolation', (e) =>
    registre.push(`Content Security Policy: ${e.effectiveDirective} refused ${e.blockedURI}`));
  for (const nivell of ['error', 'warn']) {
    const original = console[nivell];
    console[nivell] = (...args) => {
      registre.push(args.join(' '));
      original.apply(console, args);
    };
  }
}

// A function to run in the page with resol() beside it, as the source of a
// function body that takes its arguments as `arguments`.
const cos = (fn) => `${resol}\nreturn (${fn}).apply(null, arguments);`;

// ---- One page in one engine: what every engine shares.

class Pagina {
  constructor(motor) {
    this.motor = motor;
  }

  // Runs `fn` in the page with `args`; JSON in, JSON out; awaits a promise.
  avalua(fn, ...args) {
    return this.executa(cos(fn), args);
  }

  // Asks `fn` until it gives something truthy, and gives that; fails after
  // a few seconds saying what it waited for and what it last got.
  async espera(fn, ...args) {
    const limit = Date.now() + ESPERA_MS;
    let darrer;
    for (;;) {
      darrer = await this.avalua(fn, ...args);
      if (darrer && !darrer.motiu) return darrer;
      if (Date.now() > limit) {
        throw new Error(`[${this.motor}] waited ${ESPERA_MS} ms for ${fn}${args.length ? ` ${JSON.stringify(args)}` : ''}` +
          `; last: ${JSON.stringify(darrer)}`);
      }
      await this.pausa(50);
    }
  }

  pausa(ms) {
    return new Promise((r) => setTimeout(r, ms));
  }

  // The control, once it is within reach and enabled, scrolled into view
  // and still there two frames later (in WebKit what follows a dialog's
  // closing may still move it): its box in the viewport's pixels, and the
  // page's last press (where, and how many ms ago), if any.
  caixa(rol, nom, { dins } = {}) {
    return this.espera(async (r, n, d) => {
      const { element, motiu } = resol(r, n, d);
      if (!element) return { motiu };
      if (element.disabled) return { motiu: `${r} "${n}" is disabled` };
      element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      const abans = JSON.stringify(element.getBoundingClientRect());
      for (let i = 0; i < 2; ++i) await new Promise((resol) => requestAnimationFrame(resol));
      const c = element.getBoundingClientRect();
      if (JSON.stringify(c) !== abans) return { motiu: `${r} "${n}" moves` };
      const darrera = window.xifroletPremuda;
      return { x: c.x, y: c.y, width: c.width, height: c.height,
        darrera: darrera && { x: darrera.x, y: darrera.y, fa: performance.now() - darrera.quan } };
    }, rol, nom, dins);
  }

  // A learner's press: at the control's middle, later than the page's
  // double-press time if the last press was close to it.
  async premut(rol, nom, dins) {
    const c = await this.caixa(rol, nom, { dins });
    const [x, y] = [c.x + c.width / 2, c.y + c.height / 2];
    const d = c.darrera;
    if (d && d.fa < REACCIO_MS && Math.hypot(x - d.x, y - d.y) < A_PROP) await this.pausa(REACCIO_MS - d.fa);
    return [x, y];
  }

  async clica(rol, nom, { cops = 1, dins } = {}) {
    const [x, y] = await this.premut(rol, nom, dins);
    await this.clicaA(x, y, cops);
  }

  // Gives the control the focus, as Tab would.
  enfoca(rol, nom, { dins } = {}) {
    return this.alControl('focus', rol, nom, dins);
  }

  // Clicks the control as the keyboard would, with no pointer: a step that
  // sets a test up, and no press of the learner's.
  premSenseDit(rol, nom, { dins } = {}) {
    return this.alControl('click', rol, nom, dins);
  }

  alControl(metode, rol, nom, dins) {
    return this.avalua((m, r, n, d) => {
      const { element, motiu } = resol(r, n, d);
      if (!element) throw new Error(motiu);
      element[m]();
    }, metode, rol, nom, dins);
  }

  async toca(rol, nom, { dins } = {}) {
    const [x, y] = await this.premut(rol, nom, dins);
    await this.tocaA(x, y);
  }

  // A key or a chord, as "Enter", "Alt+t", "Shift+Tab".
  async prem(acord) {
    const tecles = acord.split('+');
    for (const t of tecles) await this.baixa(t);
    for (const t of tecles.reverse()) await this.puja(t);
  }

  // Light or dark, as the system's setting would choose it.
  esquema(nom) {
    return this.avalua((n) => { document.documentElement.style.colorScheme = n; }, nom);
  }

  // Runs a script's source in the page, whatever its security policy says.
  injecta(font) {
    return this.executa(`${font}\n;return null;`, []);
  }

  async errors() {
    return this.avalua(() => [...window.xifroletRegistre]);
  }
}

// Chromium and Firefox, through puppeteer-core: one tab for the whole file,
// as WebKit's one window, brought to the size asked for and to each page in
// turn (a new tab costs Chromium a process of its own, and a second).
class PaginaPuppeteer extends Pagina {
  static async pestanya(nav) {
    const context = await nav.createBrowserContext();
    const t = { pagina: await context.newPage(), actual: null, abans: null, pagines: 0 };
    // Requests that went out; one the policy stopped fails without going,
    // and without a network error.
    t.pagina.on('requestfinished', (r) => t.actual?.anota(r.url()));
    t.pagina.on('requestfailed', (r) => {
      const error = r.failure()?.errorText;
      if (error && !/csp/i.test(error)) t.actual?.anota(r.url());
    });
    await t.pagina.evaluateOnNewDocument(vigila);
    return t;
  }

  static async obre(motor, t, url, opcions) {
    const { pagina } = t;
    const p = new PaginaPuppeteer(motor);
    p.pagina = pagina;
    p.llistaPeticions = [];
    t.actual = p;
    const tactil = opcions.tactil ?? false;
    p.tactil = tactil;
    await pagina.setViewport({
      width: opcions.amplada ?? 1024, height: opcions.alcada ?? 768,
      deviceScaleFactor: opcions.escala ?? 1, hasTouch: tactil, isMobile: tactil,
    });
    if (t.abans) await pagina.removeScriptToEvaluateOnNewDocument(t.abans);
    t.abans = opcions.abans ? (await pagina.evaluateOnNewDocument(opcions.abans)).identifier : null;
    await pagina.goto(url);
    // Where the engine cannot pretend a touch screen, the page sees a mouse.
    if (tactil) p.tactil = await p.avalua(() => matchMedia('(pointer: coarse)').matches);
    return p;
  }

  anota(url) {
    if (!url.startsWith('data:')) this.llistaPeticions.push(url);
  }

  executa(font, args) {
    // eslint-disable-next-line no-new-func
    return this.pagina.evaluate(new Function(font), ...args);
  }

  // `cops` clicks, `interval` ms between them, as a double click's count.
  async clicaA(x, y, cops, interval = 0) {
    if (!interval) return this.pagina.mouse.click(x, y, { count: cops, delay: 0 });
    await this.pagina.mouse.move(x, y);
    for (let i = 1; i <= cops; ++i) {
      if (i > 1) await this.pausa(interval);
      await this.pagina.mouse.down({ clickCount: i });
      await this.pagina.mouse.up({ clickCount: i });
    }
  }

  tocaA(x, y) {
    return this.pagina.touchscreen.tap(x, y);
  }

  baixa(tecla) {
    return this.pagina.keyboard.down(tecla);
  }

  puja(tecla) {
    return this.pagina.keyboard.up(tecla);
  }

  escriu(text) {
    return this.pagina.keyboard.type(text);
  }

  async va(url) {
    await this.pagina.goto(url);
  }

  async recarrega() {
    await this.pagina.reload();
  }

  captura(fitxer) {
    return this.pagina.screenshot({ path: fitxer });
  }

  // The page printed, as the paper size its style asks for: the PDF's bytes.
  pdf() {
    return this.pagina.pdf({ preferCSSPageSize: true });
  }

  async peticions() {
    return [...this.llistaPeticions];
  }

  async tanca() {
    await this.pagina.goto('about:blank');
  }
}

// WebKit, through WebDriver: one window for the whole file, brought to the
// size asked for and to each page in turn.
const tecles = { Enter: Key.ENTER, Escape: Key.ESCAPE, Tab: Key.TAB, Alt: Key.ALT, Shift: Key.SHIFT,
  Control: Key.CONTROL, Backspace: Key.BACK_SPACE, F1: Key.F1, ArrowDown: Key.ARROW_DOWN,
  ArrowUp: Key.ARROW_UP, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ' ': Key.SPACE };
class PaginaWebDriver extends Pagina {
  static async obre(motor, nav, url, opcions) {
    const p = new PaginaWebDriver(motor);
    p.d = nav.d;
    // WebKit has no way here to pretend a touch screen: the page sees a mouse.
    p.tactil = false;
    const { marcX, marcY } = nav;
    await p.d.manage().window().setRect({
      x: 0, y: 0, width: (opcions.amplada ?? 1024) + marcX, height: (opcions.alcada ?? 768) + marcY,
    });
    await p.va(url);
    return p;
  }

  executa(font, args) {
    return this.d.executeScript(font, ...args);
  }

  // A step's actions, the pointer's at the viewport's coordinates: in one
  // request, so that the pauses between clicks are what was asked.
  clicaA(x, y, cops, interval = 0) {
    let accions = this.d.actions().move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT });
    for (let i = 0; i < cops; ++i) {
      if (i > 0 && interval) accions = accions.pause(interval);
      accions = accions.press().release();
    }
    return accions.perform();
  }

  async tocaA(x, y) {
    const dit = new Pointer('dit', Pointer.Type.TOUCH);
    await this.d.actions().insert(dit, dit.move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT }),
      dit.press(), dit.release()).perform();
  }

  // A chord in one go: each step through WebDriver is a request of its own.
  async prem(acord) {
    const claus = acord.split('+').map((t) => tecles[t] ?? t);
    let accions = this.d.actions();
    for (const c of claus) accions = accions.keyDown(c);
    for (const c of claus.reverse()) accions = accions.keyUp(c);
    await accions.perform();
  }

  baixa(tecla) {
    return this.d.actions().keyDown(tecles[tecla] ?? tecla).perform();
  }

  puja(tecla) {
    return this.d.actions().keyUp(tecles[tecla] ?? tecla).perform();
  }

  escriu(text) {
    return this.d.actions().sendKeys(text).perform();
  }

  // What the page did wrong before this point is not seen: WebDriver runs
  // nothing in a page before its own scripts.
  async va(url) {
    await this.d.get(url);
    await this.executa(`(${vigila})()`, []);
  }

  async recarrega() {
    await this.d.navigate().refresh();
    await this.executa(`(${vigila})()`, []);
  }

  async captura(fitxer) {
    writeFileSync(fitxer, Buffer.from(await this.d.takeScreenshot(), 'base64'));
  }

  // What the document fetched, as its own timings list it.
  peticions() {
    return this.avalua(() => performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
      .map((e) => e.name).filter((u) => !u.startsWith('data:')));
  }

  async tanca() {
    await this.d.get('about:blank');
  }
}

// ---- Engines.

// Each process started goes in a group of its own, so that what it starts
// in turn ends with it.
function engega(ordre, args, opcions = {}) {
  const proces = spawn(ordre, args, { detached: true, ...opcions });
  const sortida = new Promise((r) => {
    proces.once('exit', r);
    proces.once('error', r);
  });
  const atura = async () => {
    try { process.kill(-proces.pid, 'SIGTERM'); } catch { return; }
    await Promise.race([sortida, new Promise((r) => setTimeout(r, 3000))]);
    try { process.kill(-proces.pid, 'SIGKILL'); } catch { /* the group is gone */ }
  };
  return { proces, sortida, atura };
}

async function finsQue(condicio, que) {
  const limit = Date.now() + 30000;
  while (!(await condicio())) {
    if (Date.now() > limit) throw new Error(`waited 30 s for ${que}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// A private X display: gives its DISPLAY and a way to stop it.
async function pantalla(entorn = process.env) {
  const xvfb = engega('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'], env: entorn });
  let numero = '';
  xvfb.proces.stdio[3].on('data', (d) => { numero += d; });
  await finsQue(() => numero.includes('\n') || xvfb.proces.exitCode !== null, 'Xvfb to give its display');
  return { display: `:${numero.trim()}`, atura: xvfb.atura };
}

const lliure = () => new Promise((r) => {
  const s = createServer().listen(0, '127.0.0.1', () => {
    const { port } = s.address();
    s.close(() => r(port));
  });
});

// Where Debian puts it, under the machine's own architecture's folder.
const miniBrowser = () => process.env.XIFROLET_MINIBROWSER ?? readdirSync('/usr/lib')
  .map((d) => join('/usr/lib', d, 'webkit2gtk-4.1', 'MiniBrowser')).find((f) => existsSync(f));

// The engine's browser, started; `opcions`: ambPantalla (Chromium on a
// display, not headless), entorn (its environment), args (Chromium's).
export async function navegador(motor, opcions = {}) {
  if (motor === 'chromium' || motor === 'firefox') {
    const nav = await puppeteer.launch(motor === 'chromium' ? {
      browser: 'chrome',
      executablePath: process.env.XIFROLET_CHROMIUM ?? '/usr/bin/chromium',
      headless: !opcions.ambPantalla,
      args: ['--no-sandbox', ...(opcions.args ?? [])],
      env: opcions.entorn ?? process.env,
      timeout: 30000,
    } : {
      browser: 'firefox',
      executablePath: process.env.XIFROLET_FIREFOX ?? '/usr/bin/firefox-esr',
      headless: true,
      timeout: 30000,
    });
    let pestanya;
    const obre = async (url, o = {}) => {
      const t = await (pestanya ??= PaginaPuppeteer.pestanya(nav));
      const p = await PaginaPuppeteer.obre(motor, t, url, o);
      if (t.pagines++ === 0 || await p.avalua(() => document.hasFocus())) return p;
      // A tab whose pages lost the keyboard's focus (Firefox, once Tab went
      // on past a page's last control) keeps it lost: a new one.
      pestanya = null;
      await t.pagina.browserContext().close();
      return obre(url, o);
    };
    return { motor, obre, tanca: () => nav.close() };
  }
  if (motor !== 'webkit') throw new Error(`XIFROLET_MOTORS: no engine "${motor}" (chromium, firefox, webkit)`);
  const lloc = mkdtempSync(join(tmpdir(), 'xifrolet-webkit-'));
  // Its data and caches in a folder of its own, left behind by no run.
  const entorn = { ...process.env, XDG_DATA_HOME: join(lloc, 'dades'), XDG_CACHE_HOME: join(lloc, 'memoria'),
    XDG_CONFIG_HOME: join(lloc, 'config') };
  const x = await pantalla(entorn);
  entorn.DISPLAY = x.display;
  const port = await lliure();
  const driver = engega('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore', env: entorn });
  const atura = async () => {
    await driver.atura();
    await x.atura();
    rmSync(lloc, { recursive: true, force: true });
  };
  try {
    await finsQue(() => fetch(`http://127.0.0.1:${port}/status`).then((r) => r.ok, () => false), 'WebKitWebDriver');
    const d = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] },
    }).build();
    // The window's frame and toolbar, which the viewport's size leaves out.
    const [marcX, marcY] = await d.executeScript('return [outerWidth - innerWidth, outerHeight - innerHeight]');
    const nav = { d, marcX, marcY };
    return {
      motor,
      obre: (url, o = {}) => PaginaWebDriver.obre(motor, nav, url, o),
      tanca: async () => {
        await d.quit();
        await atura();
      },
    };
  } catch (e) {
    await atura();
    throw e;
  }
}

// With every test file in one process (tots.mjs), each engine's browser
// starts once for them all, and is closed by tancaCompartits.
let compartits = null;
const comparteix = (motor) => {
  if (!compartits.has(motor)) compartits.set(motor, navegador(motor));
  return compartits.get(motor);
};
export const comparteixNavegadors = () => { compartits ??= new Map(); };
export const tancaCompartits = async () => {
  for (const nav of compartits?.values() ?? []) await (await nav).tanca();
};

// The engine that runs alone the tests whose outcome is the core's logic
// (the same WebAssembly in every engine), where another test already drives
// the same controls in every engine: the first of XIFROLET_MOTORS, or
// XIFROLET_MOTOR_PRINCIPAL where each engine runs in a process of its own.
export const principal = process.env.XIFROLET_MOTOR_PRINCIPAL ?? motors[0];

// The tests `cos` declares, once in each engine of XIFROLET_MOTORS, each
// engine's browser started once for them all. `abans` says whether the
// engine can run a script in a page before the page's own (obre's option
// `abans`, a function): WebDriver cannot. A test's options may name
// the page's faults known in an engine, `conegudes: { webkit: 'what' }`:
// there it runs as a "todo", which says what fails without failing the run;
// `nucli: true` runs it in the engine `principal` alone, and skips it in
// the others.
export function perMotor(cos) {
  for (const motor of motors) {
    describe(motor, () => {
      let nav;
      before(async () => { nav = await (compartits ? comparteix(motor) : navegador(motor)); });
      after(() => !compartits && nav?.tanca());
      cos({
        motor,
        abans: motor !== 'webkit',
        test: (nom, ...resta) => {
          const fn = resta.pop();
          const { conegudes, nucli, ...opcions } = resta[0] ?? {};
          if (conegudes?.[motor]) opcions.todo = `known in ${motor}: ${conegudes[motor]}`;
          if (nucli && motor !== principal) opcions.skip = `the core's logic alone: run in ${principal}`;
          return test(`[${motor}] ${nom}`, opcions, fn);
        },
        describe: (nom, fn) => describe(`[${motor}] ${nom}`, fn),
        obre: (url, opcions) => nav.obre(url, opcions),
      });
    });
  }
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

// ---- What the page shows, read by the element's id.

export const text = (p, selector) => p.avalua((s) => document.querySelector(s).innerText, selector);
// Shown, and not merely keeping its room (visibility: hidden).
export const visible = (p, selector) => p.avalua((s) =>
  document.querySelector(s)?.checkVisibility({ visibilityProperty: true }) ?? false, selector);
export const valor = (p, selector) => p.avalua((s) => document.querySelector(s).value, selector);
export const atribut = (p, selector, nom) =>
  p.avalua((s, a) => document.querySelector(s).getAttribute(a), selector, nom);
// The focused element's id.
export const focus = (p) => p.avalua(() => document.activeElement?.id ?? '');

// Waits until the dialog with that title is open (or closed).
export const esperaDialeg = (p, titol, obert = true) => p.espera((t, o) => {
  const d = [...document.querySelectorAll('dialog')]
    .find((e) => e.getAttribute('aria-labelledby') &&
      document.getElementById(e.getAttribute('aria-labelledby')).textContent === t);
  return (d?.open ?? false) === o;
}, titol, obert);

// ---- The learner's moves.

// A second press within the page's double-press time (600 ms) and 24 px
// of the first is taken as the second of a double tap: a learner's next
// press there comes later than that. clica and toca wait for it themselves.
export const REACCIO_MS = 650;
const A_PROP = 32;

// The name dialog, then the table choice: `tria` says what to choose.
//   { una: 7, tipus: 0 }           one table, in order (0), shuffled (1), at random (2)
//   { pesos: [2, 0, ...] }         "Algunes més que les altres", a weight a table
//   { igual: true }                "Totes igual"
//   {}                             nothing chosen
//   torna: true                    "Torna'm a preguntar les que falli" checked
export async function entra(p, nom, tria = {}) {
  await esperaDialeg(p, 'Nom');
  await p.espera(() => document.activeElement?.id === 'ed-nom');
  if (nom) await p.escriu(nom);
  await p.prem('Enter');
  await triaTaules(p, tria);
}

export const TIPUS = ['La taula completa per ordre', 'La taula completa saltejada', 'En qualsevol ordre'];
export const PESOS = ['Mai', 'Poc', 'Molt'];
export const nomDeLaTaula = (t) => (t === 1 ? "Taula de l'1" : `Taula del ${t}`);

export async function triaTaules(p, tria) {
  await esperaDialeg(p, 'Tria de les taules');
  if (tria.igual) await p.clica('radio', 'Totes igual');
  if (tria.pesos) {
    await p.clica('radio', 'Algunes més que les altres');
    for (let t = 0; t < 10; ++t) {
      await p.clica('radio', PESOS[tria.pesos[t]], { dins: ['group', nomDeLaTaula(t)] });
    }
  }
  if (tria.una !== undefined) {
    await p.clica('radio', String(tria.una));
    if (tria.tipus !== undefined) await p.clica('radio', TIPUS[tria.tipus]);
  }
  if (tria.torna) await p.clica('checkbox', "Torna'm a preguntar les que falli");
  await p.prem('Enter');
  await esperaDialeg(p, 'Tria de les taules', false);
  // The session starts once the dialog has said it closed.
  await p.espera(() => document.activeElement?.id === 'resultat');
}

// The statement shown, as its two factors.
export async function enunciat(p) {
  const escrit = await text(p, '#enunciat-escrit');
  const m = /^(\d+) x (\d+)$/.exec(escrit);
  if (!m) throw new Error(`[${p.motor}] statement "${escrit}"`);
  return [Number(m[1]), Number(m[2])];
}

// Types an answer in the field, where the focus is, and checks it with
// Enter; answers the statement's factors.
export async function respon(p, resposta) {
  const [a, b] = await enunciat(p);
  const valor = typeof resposta === 'function' ? resposta(a, b) : resposta;
  await p.espera(() => document.activeElement?.id === 'resultat');
  await p.escriu(String(valor));
  await p.prem('Enter');
  return [a, b];
}
