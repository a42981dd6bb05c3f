// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/sessio.h"

#include <string>
#include <string_view>

namespace xifrolet {

// The drill, as every front end shows it: the steps of one question, from
// posing it to the next one, on top of a session. Each action answers with
// a `Vista`, everything a window or a page shows of the drill at that
// moment; a front end shows it and keeps no flow of its own. It does not
// draw, count or word anything itself (the session and the texts do), nor
// does it know of windows, focus or keys beyond what Enter means.

// Where a question stands.
enum class Pas {
    // Posed, waiting for an answer: "D'acord" is offered.
    Preguntant,
    // Checked right: only "Una altra".
    Encertada,
    // Checked wrong: "Tornar-hi" and "Una altra".
    Errada,
    // Wrong again, the right product and its hint shown: "Tornar-hi" and
    // "Una altra".
    Solucio,
    // What was checked is not a whole number: the error is shown, nothing is
    // counted, and only "Una altra" is offered.
    NoEsEnter,
    // The whole table has been asked: the session has ended, and the report
    // follows.
    Acabada,
};

// Everything a front end shows of the drill. Texts are UTF-8 and empty when
// not shown.
struct Vista {
    xifrolet::Pas Pas = xifrolet::Pas::Preguntant;
    // Above the statement while a question waits: "Quin és el resultat...".
    std::string Pregunta;
    // The statement, "7 x 1", as a screen reader says it, and the name of the
    // field where the answer is typed.
    std::string Enunciat;
    std::string EnunciatDit;
    std::string NomDelResultat;
    // The praise or consolation after a check, and as a screen reader hears
    // it with the tallies.
    std::string Veredicte;
    std::string VeredicteDit;
    // How to find the right product, shown beneath it.
    std::string Pista;
    std::string PistaDita;
    // The error of an answer that is not a whole number.
    std::string Error;
    std::string Total;
    std::string Encerts;
    // The commands offered.
    bool DAcord = false;
    bool TornarHi = false;
    bool UnaAltra = false;
    // The two below say what this action did, once: an action that was
    // refused or changed nothing answers both false, whatever came before.
    // Whether this action ended the session (the table is done): the report
    // follows.
    bool SessioAcabada = false;
    // Whether this action posed a question, a new one or the same one again:
    // the statement shows afresh, the answer field empties and takes the
    // keyboard, and a screen reader says the statement.
    bool Nova = false;

    friend bool operator==(const Vista&, const Vista&) = default;
};

// The commands of the drill window, for the rule of when a session starts.
enum class Ordre {
    Nom,
    TriaDeTaules, // at start-up, or as the second dialog of TornarAComencar
    TornarAComencar,
    Acabar,
    Sobre,
    ComFunciona,
};

// Whether a new session starts once `ordre`'s dialogs have closed, given
// whether the drill window had already appeared. A session starts when the
// window first appears, then after the name and About, and once after
// Restart's report and table choice; never after "Acabar"'s report, which
// the program's end follows, nor for help, which is no dialog, nor when the
// window is only minimised, restored or switched to.
bool IniciaSessioEnTancar(Ordre ordre, bool finestraMostrada);

// The answer field's filter, as the learner types or pastes: what ends in
// characters that are not digits loses them, each a whole code point however
// many bytes it takes, so that the text kept ends in a digit or is empty.
// Filtered again, it stays as it is.
std::string FiltraResposta(std::string_view text);

class Exercici {
public:
    explicit Exercici(Sessio& sessio);

    // Session start: tallies back to none, and the first question.
    Vista Inicia();
    // Each command below that is not offered changes nothing: it answers the
    // view as it stands, its `Nova` and `SessioAcabada` false.
    // "D'acord": checks `text` as typed. An empty answer changes nothing.
    Vista Comprova(std::string_view text);
    // "Tornar-hi": the same question again.
    Vista TornaHi();
    // "Una altra": the next question, or the end of the table.
    Vista UnaAltra();
    // Enter in the answer field: "D'acord" while a question waits, "Una
    // altra" after a check.
    Vista Enter(std::string_view text);

    const Vista& vista() const { return m_vista; }

private:
    Vista Posa(Pas pas);
    // The view as it stands, with nothing done.
    Vista Igual();
    Vista Pregunta();

    Sessio& m_sessio;
    Vista m_vista;
};

} // namespace xifrolet
