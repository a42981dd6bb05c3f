// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace xifrolet {

// A product missed on its first check comes back as the fourth question after
// it, three others between; missed again when it comes back, once more.
inline constexpr std::uint32_t DistanciaDelRetorn = 4;
inline constexpr std::uint16_t RetornsMaxims = 2;

// A missed product waiting to be asked again.
struct Retorn {
    std::int32_t Taula = 0;
    std::int32_t SegonFactor = 0;
    std::uint32_t Pregunta = 0; // the question of the session it is to be
    std::uint16_t Vegada = 0;   // 1 the first time it comes back, 2 the second
};

// What the drill needs to remember to ask a table in order or shuffled
// without repeats, and the question being asked. The session keeps it; the
// windows only read it.
struct EstatSorteig {
    std::int32_t TaulaActual = 0;
    std::int32_t SegonFactor = 0;
    std::int32_t ResultatCorrecte = 0;
    std::array<bool, 11> Preguntat{};
    std::uint16_t NumPreguntats = 0;
    // Questions posed so far in the session, the one being asked included.
    std::uint32_t NumPregunta = 0;
    // 0 for a drawn question; 1 or 2 when it comes back after a miss.
    std::uint16_t Vegada = 0;
    // Checks of the question being asked, retries included.
    std::uint16_t Comprovacions = 0;
    // Missed products still to come back, in the order they were missed.
    std::vector<Retorn> Retorns;
};

} // namespace xifrolet
