// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/tria.h"

#include "core/sessio.h"

namespace xifrolet {

// Turns the learner's moves in the table dialog into session settings and into the view to show.
// Choices of table, order and repetition reach the shared Sessio at once, while weights picked one
// by one wait in m_vista until DAcord. Each move returns a copy of m_vista; one out of range goes
// to Esc, which changes no choice.
TriaDeTaules::TriaDeTaules(Sessio& sessio) : m_sessio(sessio) {}

VistaDeTria TriaDeTaules::Obre()
{
    m_sessio.PesosIguals();
    // Matches the PerOrdre that a fresh VistaDeTria shows.
    m_sessio.PosaTipusPreguntes(PerOrdre);
    m_vista = {};
    ReiniciaTaules();
    // Unlike the other choices, this one stays as the learner left it.
    m_vista.TornaAPreguntar = m_sessio.dades().TornaAPreguntar;
    return m_vista;
}

void TriaDeTaules::ReiniciaTaules()
{
    m_vista.Pesos = false;
    m_vista.Pes.fill(Molt);
    m_vista.Ordre = false;
    m_sessio.TriaDiversesTaules();
}

VistaDeTria TriaDeTaules::TriaGeneral(int item)
{
    if (item != 0 && item != 1)
        return Esc();
    m_vista.Tancada = false;
    m_vista.General = item;
    if (item == 0) {
        ReiniciaTaules();
    } else {
        m_vista.Pesos = true;
        m_vista.Ordre = false;
        m_sessio.TriaDiversesTaules();
    }
    // DAcord writes weights only while Taula is negative; with the old table left here, its
    // single-table weights would stay.
    m_vista.Taula = -1;
    return m_vista;
}

VistaDeTria TriaDeTaules::TriaTaula(int taula)
{
    if (taula < 0 || taula >= static_cast<int>(m_vista.Pes.size()))
        return Esc();
    m_vista.Tancada = false;
    m_sessio.TriaUnaTaula(taula);
    m_vista.Taula = taula;
    m_vista.Pesos = false;
    m_vista.General = -1;
    m_vista.Ordre = true;
    // Read back from the session, which holds the order last chosen while its group was hidden.
    m_vista.Tipus = m_sessio.dades().TipusPreguntes;
    return m_vista;
}

VistaDeTria TriaDeTaules::TriaPes(int taula, int pes)
{
    if (taula < 0 || taula >= static_cast<int>(m_vista.Pes.size()) || pes < Mai || pes > Molt)
        return Esc();
    m_vista.Tancada = false;
    m_vista.Pes[taula] = static_cast<std::uint16_t>(pes);
    return m_vista;
}

VistaDeTria TriaDeTaules::TriaTipus(int tipus)
{
    if (tipus < PerOrdre || tipus > QualsevolOrdre)
        return Esc();
    m_vista.Tancada = false;
    m_sessio.PosaTipusPreguntes(static_cast<TipusPregunta>(tipus));
    m_vista.Tipus = tipus;
    return m_vista;
}

VistaDeTria TriaDeTaules::MarcaTornaAPreguntar(bool marcada)
{
    m_vista.Tancada = false;
    m_sessio.PosaTornaAPreguntar(marcada);
    m_vista.TornaAPreguntar = marcada;
    return m_vista;
}

VistaDeTria TriaDeTaules::DAcord()
{
    // A single table chosen was written as it was chosen.
    if (m_vista.Taula < 0) {
        // General at -1 takes the second branch too: pressed straight after Obre, it writes ten
        // times Molt from m_vista.Pes.
        if (m_vista.General == 0)
            m_sessio.PesosIguals();
        else
            m_sessio.PosaPesos(m_vista.Pes);
    }
    m_vista.Tancada = true;
    return m_vista;
}

VistaDeTria TriaDeTaules::Esc()
{
    m_vista.Tancada = false;
    return m_vista;
}

} // namespace xifrolet
