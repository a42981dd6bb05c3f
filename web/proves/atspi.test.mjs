// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears: Chromium, not headless, on a private X display
// with its own session bus and accessibility bus, and a listener there that
// hears every text insertion as Orca does. The verdict the page's live
// region says after a check must reach that bus word for word.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { entra, motors, nadiuDe, navegador, respon, urlDelFitxer } from './comu.mjs';

const ESPERA_MS = 15000;
const VIVA = 'status bar'; // the live region's role, as AT-SPI names it
const LLANÇADOR = '/usr/libexec/at-spi-bus-launcher';
const escolta = join(import.meta.dirname, 'escolta_atspi.py');
// Debian's own Python, which has python3-gi, whatever else comes first in PATH.
const PYTHON = '/usr/bin/python3';

const teEina = (nom) => {
  try {
    execFileSync('sh', ['-c', `command -v ${nom}`], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
};
const teAtspiPython = () => {
  try {
    execFileSync(PYTHON, ['-c', 'import gi; gi.require_version("Atspi", "2.0")'], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
};
const falta = ['Xvfb', 'dbus-daemon'].find((eina) => !teEina(eina)) ??
  [LLANÇADOR, PYTHON].find((fitxer) => !existsSync(fitxer)) ??
  (!teAtspiPython() ? "python3's gi.repository.Atspi (gir1.2-atspi-2.0, python3-gi)" : undefined);
const salta = (!motors.includes('chromium') && 'Chromium is not among XIFROLET_MOTORS') ||
  (falta ? `${falta} is missing (scripts/setup.sh installs it)` : false);

// Polls, up to the longest wait, until `condicio` holds; says what it waited for.
async function finsQue(condicio, que, ms = ESPERA_MS) {
  const limit = Date.now() + ms;
  for (;;) {
    if (await condicio()) return;
    if (Date.now() > limit) throw new Error(`waited ${ms} ms for ${que}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// Each process started goes in a group of its own, so that what it starts
// in turn (the accessibility bus's own daemon) ends with it.
const engegats = [];
function engega(ordre, args, opcions = {}) {
  const proces = spawn(ordre, args, { detached: true, ...opcions });
  const sortida = new Promise((r) => {
    proces.once('exit', r);
    proces.once('error', (e) => r(e));
  });
  engegats.push({ proces, sortida });
  return proces;
}
// Asks each group to end, waits a moment for its leader, then ends what is
// left of it.
async function aturaTots() {
  for (const { proces, sortida } of engegats.reverse()) {
    if (proces.pid === undefined) continue;
    try { process.kill(-proces.pid, 'SIGTERM'); } catch { continue; }
    if (proces.exitCode === null && proces.signalCode === null) {
      await Promise.race([sortida, new Promise((r) => setTimeout(r, 5000))]);
    }
    try { process.kill(-proces.pid, 'SIGKILL'); } catch { /* the group is gone */ }
  }
}

let arrel;
let nav;
const sentit = [];   // every insertion heard, in order: { text, rol }
let llest = false;

before(async () => {
  if (salta) return;
  arrel = mkdtempSync(join(tmpdir(), 'xifrolet-atspi-'));
  const entorn = {
    ...process.env,
    HOME: join(arrel, 'home'),
    XDG_RUNTIME_DIR: join(arrel, 'run'),
    XDG_CONFIG_HOME: join(arrel, 'home', '.config'),
    XDG_CACHE_HOME: join(arrel, 'home', '.cache'),
    GSETTINGS_BACKEND: 'memory',
  };
  delete entorn.AT_SPI_BUS_ADDRESS;
  delete entorn.SESSION_MANAGER;
  mkdirSync(entorn.HOME);
  mkdirSync(entorn.XDG_RUNTIME_DIR, { mode: 0o700 });

  const xvfb = engega('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'], env: entorn });
  let pantalla = '';
  xvfb.stdio[3].on('data', (d) => { pantalla += d; });
  await finsQue(() => pantalla.includes('\n'), 'Xvfb to give its display');
  entorn.DISPLAY = `:${pantalla.trim()}`;

  const bus = join(arrel, 'bus');
  engega('dbus-daemon', ['--session', '--nofork', '--nopidfile', `--address=unix:path=${bus}`],
    { stdio: 'ignore', env: entorn });
  entorn.DBUS_SESSION_BUS_ADDRESS = `unix:path=${bus}`;
  await finsQue(() => existsSync(bus), 'the session bus');
  engega(LLANÇADOR, ['--launch-immediately'], { stdio: 'ignore', env: entorn });

  const oient = engega(PYTHON, [escolta], { stdio: ['ignore', 'pipe', 'pipe'], env: entorn });
  let resta = '';
  oient.stdout.setEncoding('utf8').on('data', (d) => {
    const linies = (resta + d).split('\n');
    resta = linies.pop();
    for (const linia of linies) {
      const dades = JSON.parse(linia);
      if (dades.llest) llest = true;
      else sentit.push(dades);
    }
  });
  let errors = '';
  oient.stderr.setEncoding('utf8').on('data', (d) => { errors += d; });
  await finsQue(() => llest || oient.exitCode !== null, 'the listener on the accessibility bus');
  assert.ok(llest, `the listener did not start: ${errors}`);

  nav = await navegador('chromium', {
    ambPantalla: true,
    args: ['--force-renderer-accessibility'],
    // Chromium starts its bridge to AT-SPI only when told someone may be
    // listening: a desktop says so in its settings, this run in the environment.
    entorn: { ...entorn, ACCESSIBILITY_ENABLED: '1' },
  });
});

after(async () => {
  await nav?.tanca();
  await aturaTots();
  if (arrel) rmSync(arrel, { recursive: true, force: true });
});

// Waits until the listener has heard `text` inserted in the live region
// (role "status"), after the `desDe` first insertions; gives how many it
// had heard by then.
async function sent(text, desDe, que) {
  try {
    await finsQue(() => sentit.slice(desDe).some((s) => s.text === text && s.rol === VIVA), que);
  } catch {
    assert.fail(`${que}: never heard "${text}"; heard since:\n` +
      (sentit.slice(desDe).map((s) => `  ${s.rol}: "${s.text}"`).join('\n') || '  (nothing)'));
  }
  return sentit.length;
}

// What the live region says, once it says something starting with `inici`.
const diuLaRegio = (p, inici) => p.espera((i) => {
  const dit = document.getElementById('anunci').textContent;
  return dit.startsWith(i) && dit;
}, inici);

test('[chromium] the verdict reaches the accessibility bus as a screen reader hears it', { skip: salta },
  async () => {
    const pagina = await nav.obre(urlDelFitxer);
    try {
      await entra(pagina, 'Núria', { una: 7, tipus: 0 }); // the dump's "nom1"

      let fins = sentit.length;
      assert.deepEqual(await respon(pagina, 5), [7, 0]);
      const consol = await diuLaRegio(pagina, nadiuDe('7x0 nom1 veredicte1'));
      assert.match(consol, /Has fet 1 multiplicacions\. I n'has encertat 0\./);
      fins = await sent(consol, fins, 'the consolation');

      await pagina.prem('Enter'); // "Una altra", where the focus went
      await sent(nadiuDe('7x1 EnunciatDit'), fins, 'the next question');
      fins = sentit.length;
      assert.deepEqual(await respon(pagina, 7), [7, 1]);
      const lloança = await diuLaRegio(pagina, nadiuDe('7x1 nom1 veredicte0'));
      assert.match(lloança, /Has fet 2 multiplicacions\. I n'has encertat 1\./);
      await sent(lloança, fins, 'the praise');
    } finally {
      await pagina.tanca();
    }
  });
