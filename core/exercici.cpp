// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/exercici.h"

#include "core/missatges.h"

namespace xifrolet {

bool IniciaSessioEnTancar(Ordre ordre, bool finestraMostrada)
{
    switch (ordre) {
    case Ordre::Nom:
        // At start-up the window's first appearance starts it.
        return finestraMostrada;
    case Ordre::TornarAComencar:
    case Ordre::Sobre:
        return true;
    // Listed one by one, without a default, so that compilers can warn when a new Ordre is not
    // handled here.
    case Ordre::TriaDeTaules:
    case Ordre::Acabar:
    case Ordre::ComFunciona:
        break;
    }
    return false;
}

// Drops characters from the end until the last one is a digit: "42è" gives "42" and "abc" gives an
// empty string. Only the end is looked at, so "4a2" comes back unchanged.
std::string FiltraResposta(std::string_view text)
{
    while (!text.empty() && (text.back() < '0' || text.back() > '9')) {
        // Back over the continuation bytes to where the last code point starts.
        std::size_t inici = text.size() - 1;
        // Continuation bytes have the form 10xxxxxx. For "è", two bytes long, this steps back
        // once, so the cut removes both and never leaves half a character.
        while (inici > 0 && (static_cast<unsigned char>(text[inici]) & 0xC0) == 0x80)
            --inici;
        text = text.substr(0, inici);
    }
    return std::string(text);
}

Exercici::Exercici(Sessio& sessio) : m_sessio(sessio) {}

Vista Exercici::Inicia()
{
    m_sessio.IniciaSessio();
    return Pregunta();
}

Vista Exercici::Pregunta()
{
    // No question left to draw: the view goes to Acabada, where all three actions are off, so
    // Enter changes nothing until Inicia or Pregunta is called.
    if (!m_sessio.Sorteja()) {
        m_vista = Posa(Pas::Acabada);
        m_vista.SessioAcabada = true;
        return m_vista;
    }
    m_vista = Posa(Pas::Preguntant);
    m_vista.Nova = true;
    return m_vista;
}

// Builds the view from an empty Vista, so the verdict, hint or error of the step before cannot
// linger. Callers add their own texts and flags afterwards.
Vista Exercici::Posa(Pas pas)
{
    const Dades& dades = m_sessio.dades();
    const Producte producte = m_sessio.PreguntaActual().producte();
    Vista vista;
    vista.Pas = pas;
    // At a table's end the last statement stays, under the question, as the
    // report opens over it.
    if (pas == Pas::Preguntant || pas == Pas::Acabada)
        vista.Pregunta = TextPregunta(dades);
    vista.Enunciat = TextEnunciat(producte);
    vista.EnunciatDit = TextEnunciatDit(producte);
    vista.NomDelResultat = TextNomDelResultat(producte);
    vista.Total = TextTotal(dades);
    vista.Encerts = TextEncerts(dades);
    // Preguntant allows only the check; a wrong answer allows a retry or the next question;
    // Encertada and NoEsEnter allow only the next; Acabada allows nothing.
    vista.DAcord = pas == Pas::Preguntant;
    vista.TornarHi = pas == Pas::Errada || pas == Pas::Solucio;
    vista.UnaAltra = pas != Pas::Preguntant && pas != Pas::Acabada;
    return vista;
}

// The reply to an action that does not apply now: the same view, with its one-time flags lowered
// so that a new question or the session's end is not announced twice.
Vista Exercici::Igual()
{
    m_vista.Nova = false;
    m_vista.SessioAcabada = false;
    return m_vista;
}

Vista Exercici::Comprova(std::string_view text)
{
    if (m_vista.Pas != Pas::Preguntant || text.empty())
        return Igual();
    const auto valor = ConverteixEnter(text);
    // Returns before the session is asked to check anything, so text that is not an integer never
    // reaches it as an answer.
    if (!valor) {
        m_vista = Posa(Pas::NoEsEnter);
        m_vista.Error = TextNoEsEnter(text);
        return m_vista;
    }
    const Comprovacio comprovacio = m_sessio.Comprova(*valor);
    const Producte producte = m_sessio.PreguntaActual().producte();
    const Dades& dades = m_sessio.dades();
    switch (comprovacio.Resultat) {
    case Veredicte::Encert:
        m_vista = Posa(Pas::Encertada);
        break;
    case Veredicte::Errada:
        m_vista = Posa(Pas::Errada);
        break;
    case Veredicte::ErradaAmbSolucio:
        m_vista = Posa(Pas::Solucio);
        m_vista.Pista = TextPista(producte);
        m_vista.PistaDita = TextPistaDita(producte);
        break;
    }
    // Set after the switch because Posa replaces the whole view.
    m_vista.Veredicte = TextVeredicte(dades, comprovacio, producte);
    m_vista.VeredicteDit = TextVeredicteDit(dades, comprovacio, producte);
    return m_vista;
}

Vista Exercici::TornaHi()
{
    if (!m_vista.TornarHi)
        return Igual();
    // Nothing is drawn, so the same product is asked again.
    m_vista = Posa(Pas::Preguntant);
    m_vista.Nova = true;
    return m_vista;
}

Vista Exercici::UnaAltra()
{
    if (!m_vista.UnaAltra)
        return Igual();
    return Pregunta();
}

Vista Exercici::Enter(std::string_view text)
{
    // Enter checks while a question is open and otherwise moves on; at Acabada, UnaAltra itself
    // leaves the view as it is.
    return m_vista.DAcord ? Comprova(text) : UnaAltra();
}

} // namespace xifrolet
