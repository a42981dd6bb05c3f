// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/dades.h"

#include <array>
#include <cstdint>

namespace xifrolet {

class Sessio;

// Everything a front end shows of the table choice: which item each group
// has selected (-1 for none) and which groups show. The two groups on top,
// "Vull pràcticar només la taula del:" and "Vull practicar unes quantes
// taules:", always show; the weights' panel and the order's group never
// together.
struct VistaDeTria {
    // "Totes igual" 0, "Algunes més que les altres" 1.
    int General = -1;
    // The single table chosen.
    int Taula = -1;
    // "Mai", "Poc" or "Molt" in each table's group, shown or not: hidden,
    // they keep what they showed.
    bool Pesos = false;
    std::array<std::uint16_t, 10> Pes{Molt, Molt, Molt, Molt, Molt, Molt, Molt, Molt, Molt, Molt};
    // "Pregunta'm:", with the order's item.
    bool Ordre = false;
    int Tipus = PerOrdre;
    // "Torna'm a preguntar les que falli".
    bool TornaAPreguntar = false;
    // "D'acord" was pressed: the dialog closes.
    bool Tancada = false;

    friend bool operator==(const VistaDeTria&, const VistaDeTria&) = default;
};

// The table choice, as every front end shows it: all ten tables equally,
// some more than others, or a single table in order, shuffled or at random.
// Each of the learner's moves answers with the `VistaDeTria` to show. The
// moves write the session's settings as they are made, as the learner sees
// them: closing the dialog by its frame keeps what was written, and only
// "D'acord" adds the weights. Esc does nothing, as in every dialog of the
// program: a child pressing it by mistake loses no choice.
class TriaDeTaules {
public:
    explicit TriaDeTaules(Sessio& sessio);

    // The dialog shows, from its design state whatever was chosen before:
    // nothing selected, every weight "Molt" and written so, several tables,
    // in order; the option alone as the learner left it.
    VistaDeTria Obre();
    // "Totes igual" (0) or "Algunes més que les altres" (1): several tables,
    // "Totes igual" with every weight's group back to "Molt". The single
    // table's choice goes.
    VistaDeTria TriaGeneral(int item);
    // A single table: its weight "Molt" and the others "Mai", in the order
    // last chosen, which shows; the weights' panel hides.
    VistaDeTria TriaTaula(int taula);
    // `pes` in the group of `taula`; written only by "D'acord".
    VistaDeTria TriaPes(int taula, int pes);
    // The single table's order, 0 to 2.
    VistaDeTria TriaTipus(int tipus);
    VistaDeTria MarcaTornaAPreguntar(bool marcada);
    // With no single table chosen, "Totes igual" writes every weight "Molt",
    // and otherwise the weights as their groups show them, ten times "Mai"
    // becoming ten times "Molt". The dialog closes.
    VistaDeTria DAcord();
    // Nothing: the dialog stays open as it is.
    VistaDeTria Esc();

    const VistaDeTria& vista() const { return m_vista; }

private:
    // Every weight's group back to "Molt", the panel and the order hidden,
    // several tables.
    void ReiniciaTaules();

    Sessio& m_sessio;
    VistaDeTria m_vista;
};

} // namespace xifrolet
