// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/textcurt.h"

#include <array>
#include <cstdint>

namespace xifrolet {

// Weight levels of a table in several-tables mode.
enum Pes : std::uint16_t { Mai = 0, Poc = 1, Molt = 2 };

// Question orders in single-table mode.
enum TipusPregunta : std::uint16_t { PerOrdre = 0, Saltejada = 1, QualsevolOrdre = 2 };

// How a product went in a session, for the report's picture of it, from the
// best to the worst: asked several times, it shows the worst.
enum class Fet : std::uint8_t {
    NoPreguntat,
    // Right at its first check.
    ALaPrimera,
    // Wrong, then right after "Tornar-hi".
    EnTornarHi,
    // Left wrong: "Una altra" after a miss, or missed twice.
    Fallat,
};

// The session state that ties the windows together: who practises, what,
// and how the session under way has gone. The session (core/sessio.h) keeps
// it and changes it through its operations; the windows only read it.
struct Dades {
    TextCurt NomAlumne;
    std::array<std::uint16_t, 10> PesTaula{Molt, Molt, Molt, Molt, Molt,
                                           Molt, Molt, Molt, Molt, Molt};
    std::uint16_t TipusPreguntes = PerOrdre;
    bool UnaTaula = false;
    std::int32_t TaulaTriada = 0;
    std::int32_t NumFetes = 0;
    std::int32_t NumEncerts = 0;
    // Asked by the learner in the table choice: a product missed on its
    // first check is asked again, and a second miss shows the right product.
    // Kept for the whole run, like the other choices.
    bool TornaAPreguntar = false;
    // How each product went in the session under way, by table and second
    // factor: one with a wrong check is "en tornar-hi" or worse, what the
    // report says to practise.
    std::array<std::array<Fet, 11>, 10> Fets{};
};

} // namespace xifrolet
