// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page: shows what the core answers and hands it the learner's clicks
// and keys. The drill's steps, its texts and when a session starts are the
// core's; here are only the windows, the focus and what a screen reader is
// told. Nothing is stored and nothing is sent.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  let nucli = null;
  let programa = null;
  let finestraMostrada = false;

  // A control that has just come into view ignores a pointer's click for a
  // moment: the second click of a double click, or of a double tap, would
  // otherwise press it unseen and hide the answer to the first.
  const ESPERA_EN_APAREIXER = 400;
  const aparicions = new WeakMap();
  const apareix = (element) => aparicions.set(element, performance.now());
  document.addEventListener('click', (event) => {
    if (event.detail === 0) return; // the keyboard's, which sees what it presses
    const control = event.target.closest('button, input, label');
    if (!control) return;
    const objectiu = control.control || control;
    const quan = aparicions.get(objectiu) ?? aparicions.get(control);
    if (quan !== undefined && performance.now() - quan < ESPERA_EN_APAREIXER) {
      event.preventDefault();
      event.stopImmediatePropagation();
    }
  }, true);

  // Likewise a key held down presses once: its repeats would press the
  // button the focus has just moved to.
  document.addEventListener('keydown', (event) => {
    if (event.repeat && (event.key === 'Enter' || event.key === ' ')) event.preventDefault();
  }, true);

  const mostra = (element, visible) => {
    if (visible && element.hidden) apareix(element);
    element.hidden = !visible;
  };
  const escriu = (element, text) => {
    element.textContent = text;
    mostra(element, text !== '');
  };

  // ---- Modal dialogs: one at a time, each from its design state.
  const obreModal = (dialeg) => new Promise((resol) => {
    dialeg.addEventListener('close', () => resol(), { once: true });
    dialeg.showModal();
    for (const control of dialeg.querySelectorAll('button, input')) apareix(control);
  });

  // ---- The drill.
  const taula = $('taula');
  const resultat = $('resultat');
  const teclat = $('teclat');
  const anunci = $('anunci');
  const botons = { DAcord: $('b-dacord'), TornarHi: $('b-tornar-hi'), UnaAltra: $('b-una-altra') };

  // Said once: a live region says a text only when it changes.
  const diu = (regio, text) => {
    regio.textContent = '';
    requestAnimationFrame(() => { regio.textContent = text; });
  };

  const Mostra = (vista) => {
    escriu($('pregunta'), vista.Pregunta);
    $('enunciat-escrit').textContent = vista.Enunciat;
    $('enunciat-dit').textContent = vista.EnunciatDit;
    resultat.setAttribute('aria-label', vista.NomDelResultat);
    escriu($('felicitacio'), vista.Veredicte);
    escriu($('pista'), vista.Pista);
    escriu($('error'), vista.Error);
    $('total').textContent = vista.Total;
    $('encerts').textContent = vista.Encerts;
    for (const [nom, boto] of Object.entries(botons)) mostra(boto, vista[nom]);
    for (const tecla of teclat.querySelectorAll('button')) tecla.disabled = !vista.DAcord;
    if (vista.Nova) {
      resultat.value = '';
      resultat.focus();
      diu(anunci, vista.EnunciatDit);
    } else if (vista.VeredicteDit !== '') {
      botons.UnaAltra.focus();
      diu(anunci, vista.VeredicteDit);
    } else if (vista.Error !== '') {
      botons.UnaAltra.focus();
      diu(anunci, vista.Error);
    }
    if (vista.SessioAcabada) Acaba();
  };

  const FormActivate = () => Mostra(programa.Inicia());

  // What the learner types or pastes keeps a digit last, as often as it
  // takes; the length's limit is the field's.
  resultat.addEventListener('input', () => {
    let text = resultat.value;
    for (let i = 0; i <= text.length; ++i) {
      const filtrat = nucli.FiltraResposta(text);
      if (filtrat === text) break;
      text = filtrat;
    }
    if (text !== resultat.value) resultat.value = text;
  });
  resultat.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.isComposing) return;
    // Handled here alone: the key must not also press the button that the
    // focus moves to.
    event.preventDefault();
    if (event.repeat) return;
    const vista = programa.Enter(resultat.value);
    Mostra(vista);
    if (vista.Pas === 'Preguntant' && !vista.Nova) resultat.focus();
  });
  botons.DAcord.addEventListener('click', () => {
    const vista = programa.Comprova(resultat.value);
    Mostra(vista);
    if (vista.Pas === 'Preguntant' && !vista.Nova) resultat.focus();
  });
  botons.TornarHi.addEventListener('click', () => Mostra(programa.TornaHi()));
  botons.UnaAltra.addEventListener('click', () => Mostra(programa.UnaAltra()));

  // The pad writes where the keyboard would, and the focus goes there, so
  // that Enter checks what it wrote.
  teclat.addEventListener('pointerdown', (event) => {
    if (event.target.closest('button')) event.preventDefault();
  });
  teclat.addEventListener('click', (event) => {
    const tecla = event.target.closest('button');
    if (!tecla || tecla.disabled) return;
    if (tecla.id === 'b-esborra') {
      resultat.value = resultat.value.slice(0, -1);
    } else if (resultat.value.length < resultat.maxLength) {
      resultat.value += tecla.dataset.tecla;
    }
    resultat.dispatchEvent(new Event('input'));
    resultat.focus({ preventScroll: true });
  });
  const MostraTeclat = (visible) => {
    mostra(teclat, visible);
    $('b-teclat').setAttribute('aria-pressed', String(visible));
    // With the pad the device's own keyboard stays down.
    resultat.inputMode = visible ? 'none' : 'numeric';
  };
  $('b-teclat').addEventListener('click', () => MostraTeclat(teclat.hidden));

  // ---- The dialogs and the commands that show them.
  const TancaAmb = (boto, dialeg, abans) => $(boto).addEventListener('click', () => {
    if (abans) abans();
    $(dialeg).close();
  });

  const ActNom = async () => {
    programa.PosaNom('');
    $('ed-nom').value = '';
    await obreModal($('d-nom'));
    if (nucli.IniciaSessioEnTancar(nucli.Ordre.Nom, finestraMostrada)) FormActivate();
  };
  TancaAmb('bt-nom-dacord', 'd-nom', () => programa.PosaNom($('ed-nom').value));
  $('ed-nom').addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.isComposing) return;
    event.preventDefault();
    $('bt-nom-dacord').click();
  });

  const tria = $('d-tria');
  const grup = (nom) => [...tria.querySelectorAll(`input[name="${nom}"]`)];
  const seleccio = (nom) => {
    const triat = grup(nom).find((r) => r.checked);
    return triat ? Number(triat.value) : -1;
  };
  const selecciona = (nom, valor) => {
    for (const r of grup(nom)) r.checked = Number(r.value) === valor;
  };
  const ReiniciaTaules = () => {
    mostra($('pn-taules'), false);
    for (let t = 0; t < 10; ++t) selecciona(`pes${t}`, 2);
    mostra($('rg-tipus'), false);
    programa.TriaDiversesTaules();
  };
  const ActOpcions = async () => {
    programa.PesosIguals();
    selecciona('general', -1);
    selecciona('taula', -1);
    programa.PosaTipusPreguntes(0);
    ReiniciaTaules();
    $('cb-torna').checked = programa.TornaAPreguntar();
    await obreModal(tria);
    if (nucli.IniciaSessioEnTancar(nucli.Ordre.TriaDeTaules, finestraMostrada)) FormActivate();
  };
  for (const r of grup('general')) r.addEventListener('change', () => {
    if (seleccio('general') === 0) {
      ReiniciaTaules();
    } else {
      mostra($('pn-taules'), true);
      mostra($('rg-tipus'), false);
      programa.TriaDiversesTaules();
    }
    selecciona('taula', -1);
  });
  for (const r of grup('taula')) r.addEventListener('change', () => {
    programa.TriaUnaTaula(seleccio('taula'));
    const tipus = programa.TipusPreguntes();
    mostra($('pn-taules'), false);
    selecciona('general', -1);
    const apareixent = $('rg-tipus').hidden;
    mostra($('rg-tipus'), true);
    selecciona('tipus', tipus);
    // Arriving, the order's group takes the focus, so that a screen reader
    // says it is there; the arrows then still move among the tables.
    if (apareixent) grup('tipus')[tipus].focus();
  });
  for (const r of grup('tipus')) {
    r.addEventListener('change', () => programa.PosaTipusPreguntes(seleccio('tipus')));
  }
  $('cb-torna').addEventListener('change', () => programa.PosaTornaAPreguntar($('cb-torna').checked));
  // Enter on a choice is "D'acord", as in the desktop's dialog.
  tria.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.isComposing || event.target.tagName !== 'INPUT') return;
    event.preventDefault();
    $('bt-tria-dacord').click();
  });
  TancaAmb('bt-tria-dacord', 'd-tria', () => {
    if (seleccio('taula') >= 0) return;
    if (seleccio('general') === 0) {
      programa.PesosIguals();
    } else {
      const pesos = [];
      for (let t = 0; t < 10; ++t) pesos.push(seleccio(`pes${t}`));
      programa.PosaPesos(pesos);
    }
  });

  const MostraInforme = async () => {
    const informe = programa.Informe();
    $('lb-comentari').textContent = informe.Comentari;
    $('lb-tipus-taula').textContent = informe.TipusTaula;
    $('lb-estadistiques').textContent = informe.Estadistiques;
    $('lb-puntuacio').textContent = informe.Puntuacio;
    escriu($('lb-per-repassar'), informe.PerRepassar);
    const obert = obreModal($('d-informe'));
    $('bt-tancar-informe').focus();
    diu($('informe-dit'), informe.InformeDit);
    await obert;
    $('informe-dit').textContent = '';
  };
  TancaAmb('bt-tancar-informe', 'd-informe');

  // The program ends: the report, then a farewell in place of the drill.
  const ActSortirExecute = async () => {
    await MostraInforme();
    mostra(taula, false);
    mostra($('ajuda'), false);
    for (const boto of document.querySelectorAll('.barra button')) boto.disabled = true;
    mostra($('acabat'), true);
    $('b-torna-a-obrir').focus();
  };
  let acabant = false;
  const Acaba = () => {
    if (acabant) return;
    acabant = true;
    ActSortirExecute();
  };
  $('b-acabar').addEventListener('click', Acaba);
  $('b-torna-a-obrir').addEventListener('click', () => location.reload());

  $('b-tornar-a-comencar').addEventListener('click', async () => {
    await MostraInforme();
    await ActOpcions();
    if (nucli.IniciaSessioEnTancar(nucli.Ordre.TornarAComencar, finestraMostrada)) FormActivate();
  });
  $('b-nom').addEventListener('click', ActNom);
  $('b-sobre').addEventListener('click', async () => {
    await obreModal($('d-sobre'));
    if (nucli.IniciaSessioEnTancar(nucli.Ordre.Sobre, finestraMostrada)) FormActivate();
  });
  TancaAmb('bt-sobre-dacord', 'd-sobre');

  // The help stays open beside the drill and starts nothing.
  const MostraAjuda = (visible) => {
    mostra($('ajuda'), visible);
    $('b-ajuda').setAttribute('aria-expanded', String(visible));
    if (visible) $('ajuda-titol').focus();
  };
  $('b-ajuda').addEventListener('click', () => MostraAjuda($('ajuda').hidden));
  $('b-tanca-ajuda').addEventListener('click', () => {
    MostraAjuda(false);
    $('b-ajuda').focus();
  });
  // Alt and a letter press the button whose caption has it marked, as the
  // desktop's do (the spoken verdict says "prem Alt i T"), among what the
  // learner can reach: the open dialog's, or else the page's.
  document.addEventListener('keydown', (event) => {
    const lletra = /^Key([A-Z])$/.exec(event.code);
    if (!event.altKey || event.ctrlKey || event.metaKey || !lletra) return;
    const ambit = document.querySelector('dialog[open]') ?? document;
    const boto = [...ambit.querySelectorAll(`button[aria-keyshortcuts="Alt+${lletra[1]}"]`)]
      .find((b) => !b.disabled && b.checkVisibility());
    if (!boto) return;
    event.preventDefault();
    boto.click();
  });
  document.addEventListener('keydown', (event) => {
    if (event.key === 'F1') {
      event.preventDefault();
      MostraAjuda(true);
    }
  });

  const OmpleTextos = () => {
    const sobre = nucli.TextSobre();
    $('d-sobre-titol').textContent = sobre.Titol;
    $('sobre-icona').alt = sobre.NomDeLaIcona;
    $('sobre-producte').textContent = sobre.Producte;
    $('sobre-versio').textContent = sobre.Versio;
    $('sobre-autoria').textContent = sobre.Autoria;
    $('sobre-comentari').textContent = sobre.Comentari;
    // The core's own text, made by the program, not by anyone who types.
    $('ajuda-text').innerHTML = nucli.TextAjuda();
  };

  // Start-up: the name, the tables, then the drill window and its first
  // session.
  const Inicia = async (modul) => {
    nucli = modul;
    programa = new nucli.Programa();
    OmpleTextos();
    MostraTeclat(matchMedia('(pointer: coarse)').matches);
    mostra($('carregant'), false);
    await ActNom();
    await ActOpcions();
    mostra(taula, true);
    finestraMostrada = true;
    FormActivate();
  };

  // Offline once installed from a web host; a file opened from a disk needs
  // nothing more.
  if (document.querySelector('link[rel="manifest"]') && 'serviceWorker' in navigator &&
      location.protocol.startsWith('http')) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
  window.XifroletWasm().then((wasm) => window.XifroletNucli({ wasmBinary: wasm })).then((modul) => {
    Inicia(modul);
    // The name dialog is open: the benchmark reads when it is first painted.
    requestAnimationFrame(() => performance.mark('xifrolet-primera-pantalla'));
  });
})();
