// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace xifrolet {

// A product missed on its first check comes back as the fourth question after
// it, three others between. Right when it comes back, it comes back once more
// as the ninth question after, to see that it stuck; missed there, as the
// fourth. Never more than twice for one miss.
inline constexpr std::uint32_t DistanciaDelRetorn = 4;
inline constexpr std::uint32_t DistanciaDespresDelEncert = 9;
inline constexpr std::uint16_t RetornsMaxims = 2;
// Two askings of the same product have at least this many others between.
inline constexpr std::uint32_t SeparacioMinima = 2;

// A missed product waiting to be asked again.
struct Retorn {
    std::int32_t Taula = 0;
    std::int32_t SegonFactor = 0;
    // The question of the session it is to be: no two returns share one.
    std::uint32_t Pregunta = 0;
    // 1 the first time it comes back; 2 the last time: its second return, or
    // the turned-around product of a miss.
    std::uint16_t Vegada = 0;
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
    // The question being asked fills the gap at a table's end until a
    // return's turn: a product already answered right, asked again.
    bool Farciment = false;
    // Missed products still to come back, in the order they come back.
    std::vector<Retorn> Retorns;
    // Per table and second factor, the last question of the session that
    // asked it, and the last one answered right; 0 for none.
    std::array<std::array<std::uint32_t, 11>, 10> DarreraPregunta{};
    std::array<std::array<std::uint32_t, 11>, 10> DarrerEncert{};
};

} // namespace xifrolet
