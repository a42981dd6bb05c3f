// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the page from web/pagina and the core's script: one HTML file with
// everything inside it, its pictures, style and scripts, that runs offline
// from a disk; and a folder for a static web host, with the same page in
// separate files, a web app manifest and a service worker that keeps it
// for offline use. Each page carries a security policy that lets it load
// only what it holds and fetch nothing afterwards.
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { minify } from 'terser';

const { values: arg } = parseArgs({
  options: Object.fromEntries(['nucli', 'wasm', 'versio', 'pagina', 'imatges', 'fitxer', 'carpeta']
    .map((nom) => [nom, { type: 'string' }])),
});
for (const [nom, valor] of Object.entries(arg)) if (!valor) throw new Error(`munta.mjs: --${nom} is missing`);

const llegeix = (...parts) => readFileSync(join(...parts), 'utf8');
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

// The scripts as small as they go, and none may end its element early
// inside the page.
const minimitza = async (codi) => (await minify(codi, {
  ecma: 2020, module: false, compress: { passes: 2 }, mangle: true, format: { comments: false },
})).code.replaceAll('</script', '<\\/script');
const nucli = await minimitza(llegeix(arg.nucli));
const app = await minimitza(llegeix(arg.pagina, 'app.js'));
// The WebAssembly, as a script that gives it as bytes. A plain loop turns
// the base64 into bytes several times as fast as Uint8Array.from(atob(...)).
const wasm = await minimitza(`window.XifroletWasm = () => {
  const text = atob('${readFileSync(arg.wasm).toString('base64')}');
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return Promise.resolve(bytes);
};`);
const estil = llegeix(arg.pagina, 'estil.css');
const icona = readFileSync(join(arg.imatges, 'icona.svg'));

// A picture without its comments, XML declaration and the room between
// its tags; then as a data URI, its attributes in single quotes so that it
// sits in a double-quoted one, escaped only where a URI must be.
const svg = (nom) => {
  const text = llegeix(arg.imatges, `${nom}.svg`).replace(/<\?xml[^>]*\?>/, '')
    .replace(/<!--[\s\S]*?-->/g, '').replace(/>\s+</g, '><').replace(/\s+/g, ' ').trim();
  if (text.includes("'")) throw new Error(`munta.mjs: ${nom}.svg has a single quote`);
  return text;
};
const uri = (nom) => 'data:image/svg+xml,' + svg(nom).replaceAll('"', "'").replace(/[%#<>]/g, encodeURIComponent);

// The table choice: the tables in two rows of five, and each table's
// weight, as the desktop's dialog has them.
const taules = [...Array(10).keys()].map((t) =>
  `<label><input type="radio" name="taula" value="${t}"> ${t}</label>`).join('\n');
const nomDeLaTaula = (t) => (t === 1 ? "Taula de l'1" : `Taula del ${t}`);
const pesos = [...Array(10).keys()].map((t) => `<fieldset><legend>${nomDeLaTaula(t)}</legend>` +
  ['Mai', 'Poc', 'Molt'].map((pes, i) =>
    `<label><input type="radio" name="pes${t}" value="${i}"> ${pes}</label>`).join('') +
  '</fieldset>').join('\n');

// Replaced by functions: a replacement text would read "$" in the scripts
// as a pattern.
const pagina = (cap, scripts, csp, imatge) => llegeix(arg.pagina, 'index.html')
  .replace('<!--CAP-->', () => cap)
  .replace('<!--SCRIPTS-->', () => scripts)
  .replace('<!--TAULES-->', () => taules)
  .replace('<!--PESOS-->', () => pesos)
  .replace('@CSP@', () => csp)
  .replaceAll(/src="@IMG:([a-z]+)@"/g, (_, nom) => imatge(nom));

// Each picture once: in the one file, a script gives every <img> of a
// picture its data URI; in the folder, each is a file. Each is read only
// when shown: read all at once, the pictures of the closed dialogs held up
// the start by as long as the page's own scripts took.
const imatges = [...new Set([...llegeix(arg.pagina, 'index.html').matchAll(/@IMG:([a-z]+)@/g)].map((m) => m[1]))];
const posaImatges = `(() => {
  const imatges = ${JSON.stringify(Object.fromEntries(imatges.map((nom) => [nom, uri(nom)])))};
  for (const img of document.querySelectorAll('img[data-img]')) {
    img.loading = 'lazy';
    img.src = imatges[img.dataset.img];
  }
})();
`;

const comu = "default-src 'none'; connect-src 'none'; form-action 'none'; base-uri 'none'; " +
  "object-src 'none'; frame-src 'none'";

// One file. The page's own script comes before the core's: it opens the
// name dialog, which is painted while they are still being parsed.
{
  const scripts = [posaImatges, app, wasm, nucli];
  const csp = `${comu}; script-src ${scripts.map(hash).join(' ')} 'wasm-unsafe-eval'; ` +
    `style-src ${hash(estil)}; img-src data:`;
  const cap = `<link rel="icon" href="${uri('icona')}">\n<style>${estil}</style>`;
  writeFileSync(arg.fitxer, pagina(cap, scripts.map((s) => `<script>${s}</script>`).join('\n'), csp,
    (nom) => `data-img="${nom}"`));
}

// The folder.
{
  rmSync(arg.carpeta, { recursive: true, force: true });
  mkdirSync(arg.carpeta, { recursive: true });
  const fitxers = {
    'wasm.js': wasm,
    'nucli.js': nucli,
    'app.js': app,
    'estil.css': estil,
    'icona.svg': icona,
    ...Object.fromEntries(imatges.map((nom) => [`${nom}.svg`, svg(nom)])),
    'manifest.webmanifest': JSON.stringify({
      name: 'Xifrolet',
      short_name: 'Xifrolet',
      description: 'Per practicar les taules de multiplicar.',
      lang: 'ca',
      start_url: './',
      scope: './',
      display: 'standalone',
      icons: [{ src: 'icona.svg', sizes: 'any', type: 'image/svg+xml', purpose: 'any' }],
    }, null, 2) + '\n',
  };
  const csp = `${comu}; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; ` +
    "img-src 'self' data:; manifest-src 'self'; worker-src 'self'";
  const cap = '<link rel="icon" href="icona.svg">\n<link rel="manifest" href="manifest.webmanifest">\n' +
    '<link rel="stylesheet" href="estil.css">';
  // Likewise the core's scripts are deferred: the name dialog need not
  // wait for them to arrive.
  fitxers['index.html'] = pagina(cap, '<script src="app.js"></script>\n<script defer src="wasm.js"></script>\n' +
    '<script defer src="nucli.js"></script>', csp,
    (nom) => `loading="lazy" src="${nom}.svg"`);
  // The cache's name changes with any file, so that an installed copy takes
  // a new version whole.
  const empremta = createHash('sha256');
  for (const nom of Object.keys(fitxers).sort()) empremta.update(nom).update(fitxers[nom]);
  const desa = ['./', ...Object.keys(fitxers).sort()];
  fitxers['sw.js'] = llegeix(arg.pagina, 'sw.js')
    .replace('@MEMORIA@', () => `xifrolet-${arg.versio}-${empremta.digest('hex').slice(0, 16)}`)
    .replace('@FITXERS@', () => JSON.stringify(desa));
  for (const [nom, contingut] of Object.entries(fitxers)) writeFileSync(join(arg.carpeta, nom), contingut);
}
