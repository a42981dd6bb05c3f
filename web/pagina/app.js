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

  // A double click or a double tap acts once, as on the desktop. Its second
  // press, soon after the first and close to it, is dropped whole (no focus,
  // no click) when it lands on another control than the first did: one that
  // came or moved under the pointer, or lay beneath a dialog that has just
  // closed, or no control at all where one was (which would take the focus
  // away). On a switch it is dropped too, or the switch would undo itself,
  // and on a button that must act once, as printing.
  // The pad's keys never move: pressed twice, or one after another however
  // quickly, they write each time.
  const DOBLE_PREMUDA = 600; // ms: above any system's double-click time, and a child's
  const A_PROP = 24; // CSS pixels: a fingertip's wobble
  let premuda = null;
  let refusada = false;
  // Where the focus was as a press was dropped: WebKit still moves it.
  let focusAbans = null;
  const controlDe = (element) => {
    const control = element instanceof Element ? element.closest('button, input, label') : null;
    return control?.control ?? control;
  };
  document.addEventListener('pointerdown', (event) => {
    const abans = premuda;
    const control = controlDe(event.target);
    premuda = { quan: event.timeStamp, x: event.clientX, y: event.clientY, control };
    refusada = abans !== null && event.timeStamp - abans.quan < DOBLE_PREMUDA &&
      Math.hypot(event.clientX - abans.x, event.clientY - abans.y) < A_PROP &&
      (control !== abans.control || control?.matches('.commutador, .una-vegada') === true) &&
      !(control?.closest('#teclat') && abans.control?.closest('#teclat'));
    if (refusada) event.preventDefault();
    focusAbans = refusada ? document.activeElement : null;
  }, true);
  // Within the dropped press, not a later move of the learner's.
  const aTemps = (event) => event.timeStamp - premuda.quan < DOBLE_PREMUDA;
  document.addEventListener('focusout', (event) => {
    if (focusAbans !== event.target || !aTemps(event)) return;
    focusAbans = null;
    setTimeout(() => event.target.focus({ preventScroll: true }));
  }, true);
  document.addEventListener('focusin', (event) => {
    if (focusAbans !== document.body || !aTemps(event)) return;
    focusAbans = null;
    event.target.blur();
  }, true);
  document.addEventListener('keydown', () => { focusAbans = null; }, true);
  for (const tipus of ['mousedown', 'click']) {
    document.addEventListener(tipus, (event) => {
      // A click with no count is the keyboard's, which sees what it presses.
      if (!refusada || (tipus === 'click' && event.detail === 0)) return;
      event.preventDefault();
      event.stopImmediatePropagation();
    }, true);
  }

  // Likewise a key held down presses once: its repeats would press the
  // button the focus has just moved to.
  document.addEventListener('keydown', (event) => {
    if (event.repeat && (event.key === 'Enter' || event.key === ' ')) event.preventDefault();
  }, true);

  // An element of class "lloc" keeps its room while hidden, and its last
  // text, so that nothing below it moves under the learner's pointer.
  const mostra = (element, visible) => { element.hidden = !visible; };
  const escriu = (element, text) => {
    if (text !== '' || !element.classList.contains('lloc')) element.textContent = text;
    mostra(element, text !== '');
  };
  // Shown and not hidden, in every engine the page runs in.
  const esVeu = (element) => element.getClientRects().length > 0 &&
    getComputedStyle(element).visibility === 'visible';
  // WebKit gives no focus to an element shown in the same task until its
  // layout is brought up to date: the focus stayed on the page's body.
  const enfoca = (element, opcions) => {
    element.getClientRects();
    element.focus(opcions);
  };

  // The glyphs drawn in the caption's colour (estil.css): each its own
  // picture as its mask.
  for (const img of document.querySelectorAll('img.glif')) img.style.setProperty('--glif', `url("${img.src}")`);

  // The on-screen keyboard hides the foot of the layout's viewport, which
  // keeps its height: a dialog fits what is seen.
  if (window.visualViewport) {
    const ajusta = () => document.documentElement.style.setProperty('--alt-visible', `${visualViewport.height}px`);
    visualViewport.addEventListener('resize', ajusta);
    ajusta();
  }

  // ---- Modal dialogs: one at a time, each from its design state. What
  // follows a dialog runs as its closing button's click ends, before the
  // dialog says it closed: inside the tap, so that the focus lands (WebKit
  // drops a focus given later) and a phone raises its keyboard for it.
  const tancaments = new Map();
  const obreModal = (dialeg) => new Promise((resol) => {
    tancaments.set(dialeg, resol);
    dialeg.showModal();
  });
  const tanca = (dialeg) => {
    dialeg.close();
    tancaments.get(dialeg)?.();
    tancaments.delete(dialeg);
  };
  // Esc does nothing in a dialog, as on the desktop: a child pressing it by
  // mistake must not throw a choice away.
  for (const dialeg of document.querySelectorAll('dialog')) {
    dialeg.addEventListener('cancel', (event) => event.preventDefault());
  }
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && document.querySelector('dialog[open]')) event.preventDefault();
  }, true);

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

  let darrerVeredicte = '';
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
    // The verdict takes the pad's room while the pad can write nothing.
    teclat.classList.toggle('en-repos', !vista.DAcord);
    if (vista.Nova) {
      resultat.value = '';
      enfoca(resultat);
      diu(anunci, vista.EnunciatDit);
    } else if (vista.SessioAcabada) {
      // The last verdict again, in the report that opens at once: a screen
      // reader may not go on with a region outside a modal dialog, and the
      // verdict may have been cut short.
      Acaba(darrerVeredicte);
    } else if (vista.VeredicteDit !== '') {
      enfoca(botons.UnaAltra);
      darrerVeredicte = vista.VeredicteDit;
      diu(anunci, vista.VeredicteDit);
    } else if (vista.Error !== '') {
      enfoca(botons.UnaAltra);
      diu(anunci, vista.Error);
    }
  };

  // The drill's control that had the focus last, for the focus to go back to
  // once a command of the bar is done.
  let focusDelExercici = resultat;
  taula.addEventListener('focusin', (event) => { focusDelExercici = event.target; });
  const TornaAlExercici = () => {
    const lloc = esVeu(focusDelExercici) && !focusDelExercici.disabled ? focusDelExercici : resultat;
    enfoca(lloc, { preventScroll: true });
  };

  const FormActivate = () => Mostra(programa.Inicia());

  // What the learner types or pastes keeps a digit last; the length's limit
  // is the field's.
  resultat.addEventListener('input', () => {
    const text = nucli.FiltraResposta(resultat.value);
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
    taula.classList.toggle('amb-teclat', visible);
    $('b-teclat').setAttribute('aria-pressed', String(visible));
    // With the pad the device's own keyboard stays down.
    resultat.inputMode = visible ? 'none' : 'numeric';
  };
  // Then typing goes on in the answer field, as after the desktop's menu.
  $('b-teclat').addEventListener('click', () => {
    MostraTeclat(teclat.hidden);
    TornaAlExercici();
  });

  // ---- The dialogs and the commands that show them.
  const TancaAmb = (boto, dialeg, abans) => $(boto).addEventListener('click', () => {
    if (abans) abans();
    tanca($(dialeg));
  });

  // The core, once it is ready: at start-up the name dialog shows before.
  let esLlest;
  const nucliLlest = new Promise((resol) => { esLlest = resol; });
  const DemanaNom = async () => {
    await obreModal($('d-nom'));
    if (nucli.IniciaSessioEnTancar(nucli.Ordre.Nom, finestraMostrada)) FormActivate();
  };
  const ActNom = () => {
    programa.PosaNom('');
    $('ed-nom').value = '';
    return DemanaNom();
  };
  // Pressed before the core is ready, "D'Acord" waits for it, and the name
  // is what the field holds then.
  const DAcordNom = () => {
    if (!$('d-nom').open) return;
    programa.PosaNom($('ed-nom').value);
    tanca($('d-nom'));
  };
  $('bt-nom-dacord').addEventListener('click', () => (programa ? DAcordNom() : nucliLlest.then(DAcordNom)));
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
  // Shows what the core's table choice answered: the dialog keeps no rule of
  // its own.
  const MostraTria = (vista) => {
    selecciona('general', vista.General);
    selecciona('taula', vista.Taula);
    for (let t = 0; t < 10; ++t) selecciona(`pes${t}`, vista.Pes[t]);
    selecciona('tipus', vista.Tipus);
    $('cb-torna').checked = vista.TornaAPreguntar;
    mostra($('pn-taules'), vista.Pesos);
    mostra($('rg-tipus'), vista.Ordre);
    if (vista.Tancada) tanca(tria);
    return vista;
  };
  const ActOpcions = async () => {
    MostraTria(programa.ObreTria());
    await obreModal(tria);
    if (nucli.IniciaSessioEnTancar(nucli.Ordre.TriaDeTaules, finestraMostrada)) FormActivate();
  };
  for (const r of grup('general')) {
    r.addEventListener('change', () => MostraTria(programa.TriaGeneral(seleccio('general'))));
  }
  for (const r of grup('taula')) r.addEventListener('change', () => {
    MostraTria(programa.TriaTaula(seleccio('taula')));
  });
  for (let t = 0; t < 10; ++t) {
    for (const r of grup(`pes${t}`)) {
      r.addEventListener('change', () => MostraTria(programa.TriaPes(t, seleccio(`pes${t}`))));
    }
  }
  for (const r of grup('tipus')) {
    r.addEventListener('change', () => MostraTria(programa.TriaTipus(seleccio('tipus'))));
  }
  $('cb-torna').addEventListener('change',
    () => MostraTria(programa.MarcaTornaAPreguntar($('cb-torna').checked)));
  // Enter on a choice is "D'acord", as in the desktop's dialog.
  tria.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.isComposing || event.target.tagName !== 'INPUT') return;
    event.preventDefault();
    $('bt-tria-dacord').click();
  });
  $('bt-tria-dacord').addEventListener('click', () => MostraTria(programa.DAcordTria()));

  const element = (etiqueta, text = '', classe = '') => {
    const e = document.createElement(etiqueta);
    e.textContent = text;
    if (classe) e.className = classe;
    return e;
  };
  // What is seen in place of words that a screen reader says instead.
  const signe = (text, classe = '') => {
    const e = element('span', text, `signe ${classe}`.trim());
    e.setAttribute('aria-hidden', 'true');
    return e;
  };
  // The picture of the session and its legend: a row a table, a cell a
  // product, its sign seen and its words heard.
  const Graella = (informe) => {
    const graella = $('graella').content.cloneNode(true);
    graella.querySelector('tbody').replaceChildren(...informe.Graella.map((fila) => {
      const tr = element('tr');
      const cap = element('th');
      cap.scope = 'row';
      cap.append(signe(fila.Cap), element('span', fila.CapDit, 'vh'));
      tr.append(cap, ...fila.Fets.map((fet) => {
        const cella = element('td', '', fet.Classe);
        cella.append(signe(fet.Signe), element('span', fet.Dit, 'vh'));
        return cella;
      }));
      return tr;
    }));
    graella.querySelector('.llegenda').replaceChildren(...informe.Llegenda.map((entrada) => {
      const li = element('li');
      li.append(signe(entrada.Signe, entrada.Classe), element('span', entrada.Nom));
      return li;
    }));
    return graella;
  };
  // The printed report: its lines, dated today, above the picture.
  const OmplePaper = (informe) => {
    const avui = new Date();
    const linies = programa.LiniesImpreses(avui.getFullYear(), avui.getMonth() + 1, avui.getDate());
    $('paper').replaceChildren(...linies.map((linia, i) => element(i === 0 ? 'h1' : 'p', linia)), Graella(informe));
  };

  // `veredicte`: what the last answer got, said before the report.
  const MostraInforme = async (veredicte = '') => {
    const informe = programa.Informe();
    $('lb-comentari').textContent = informe.Comentari;
    $('lb-tipus-taula').textContent = informe.TipusTaula;
    $('lb-estadistiques').textContent = informe.Estadistiques;
    $('lb-puntuacio').textContent = informe.Puntuacio;
    escriu($('lb-per-repassar'), informe.PerRepassar);
    $('lloc-graella').replaceChildren(Graella(informe));
    OmplePaper(informe);
    const obert = obreModal($('d-informe'));
    // The report is read from its top: its buttons stay in view at its foot.
    enfoca($('bt-tancar-informe'), { preventScroll: true });
    $('d-informe').scrollTop = 0;
    diu($('informe-dit'), veredicte === '' ? informe.InformeDit : `${veredicte} ${informe.InformeDit}`);
    // What the browser prints while the report is open.
    document.body.classList.add('amb-informe');
    await obert;
    document.body.classList.remove('amb-informe');
    $('informe-dit').textContent = '';
  };
  TancaAmb('bt-tancar-informe', 'd-informe');
  // The browser's own print dialog, where the learner may choose a printer
  // or to save it as PDF.
  $('bt-imprimeix-informe').addEventListener('click', () => window.print());

  // The program ends: the report, then a farewell in place of the window,
  // with none of its commands.
  const ActSortirExecute = async (veredicte) => {
    await MostraInforme(veredicte);
    if (nucli.IniciaSessioEnTancar(nucli.Ordre.Acabar, finestraMostrada)) FormActivate();
    mostra(taula, false);
    MostraAjuda(false);
    mostra($('barra'), false);
    mostra($('acabat'), true);
    enfoca($('b-torna-a-obrir'));
  };
  let acabant = false;
  const Acaba = (veredicte) => {
    if (acabant) return;
    acabant = true;
    ActSortirExecute(veredicte);
  };
  $('b-acabar').addEventListener('click', () => Acaba());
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

  // The help stays open beside the drill, or over its lower part on a
  // narrow screen, and starts nothing.
  const MostraAjuda = (visible) => {
    mostra($('ajuda'), visible);
    document.body.classList.toggle('amb-ajuda', visible);
    $('b-ajuda').setAttribute('aria-expanded', String(visible));
    if (visible) enfoca($('ajuda-titol'), { preventScroll: true });
  };
  $('b-ajuda').addEventListener('click', () => {
    MostraAjuda($('ajuda').hidden);
    if ($('ajuda').hidden) TornaAlExercici();
  });
  $('b-tanca-ajuda').addEventListener('click', () => {
    MostraAjuda(false);
    TornaAlExercici();
  });
  // Alt and a letter press the control whose caption has it underlined, as
  // the desktop's do (the spoken verdict says "prem Alt i T"), in the window
  // the learner is in: the open dialog, else the help when the focus is in
  // it, else the drill.
  document.addEventListener('keydown', (event) => {
    const lletra = /^Key([A-Z])$/.exec(event.code);
    if (!event.altKey || event.ctrlKey || event.metaKey || !lletra) return;
    const ambit = document.querySelector('dialog[open]') ??
      document.activeElement?.closest('#ajuda') ?? $('principal');
    const control = [...ambit.querySelectorAll(`[aria-keyshortcuts="Alt+${lletra[1]}"]`)]
      .find((c) => !c.disabled && esVeu(c));
    if (!control) return;
    event.preventDefault();
    if (control.type === 'checkbox') control.focus();
    control.click();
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

  // Start-up: the name dialog, painted first, as the page's scripts are
  // still being parsed; then the core, which takes longer to make ready than
  // anything else the page does; the tables once both are done, then the
  // drill window and its first session.
  const Inicia = async () => {
    // Any touch screen, a whiteboard's too, whatever drives the pointer.
    MostraTeclat(navigator.maxTouchPoints > 0 || matchMedia('(any-pointer: coarse)').matches);
    mostra($('carregant'), false);
    const nom = DemanaNom();
    requestAnimationFrame(() => {
      // The benchmark reads when the name dialog is first painted.
      performance.mark('xifrolet-primera-pantalla');
      setTimeout(CarregaNucli);
    });
    await nom;
    await ActOpcions();
    mostra(taula, true);
    finestraMostrada = true;
    FormActivate();
  };

  // An engine with no WebAssembly, or one that refuses it (an old Safari,
  // an iPad in Lockdown Mode), says so rather than wait for ever.
  const NoPotFuncionar = () => {
    $('d-nom').close();
    mostra($('carregant'), false);
    mostra($('sense-wasm'), true);
  };

  // The core's scripts come after this one in the page, or deferred, and
  // have run once the document is read (not as soon as it says it is
  // "interactive": deferred scripts run after that). Its WebAssembly is made
  // ready after the first screen is painted.
  const documentLlegit = new Promise((resol) => document.addEventListener('DOMContentLoaded', resol, { once: true }));
  const CarregaNucli = () => documentLlegit
    .then(() => window.XifroletWasm())
    .then((wasm) => window.XifroletNucli({ wasmBinary: wasm }))
    .then((modul) => {
      nucli = modul;
      programa = new nucli.Programa();
      OmpleTextos();
      performance.mark('xifrolet-nucli-llest');
      esLlest();
    }, NoPotFuncionar);

  // Offline once installed from a web host; a file opened from a disk needs
  // nothing more.
  if (document.querySelector('link[rel="manifest"]') && 'serviceWorker' in navigator &&
      location.protocol.startsWith('http')) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
  if (typeof WebAssembly !== 'object') {
    NoPotFuncionar();
    return;
  }
  Inicia();
})();
