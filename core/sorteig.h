// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace xifrolet {

struct Dades;
class Atzar;

// Second factors run from 0 to 10; this value means the table is finished.
inline constexpr std::int32_t TaulaAcabada = 11;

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
// without repeats, and the question being asked.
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

// Forgets which second factors were asked and what was to come back: a
// session starts.
void ReiniciaSorteig(EstatSorteig& estat);

// Session start: the tallies and the products to practise go back to none,
// and the drawing starts afresh.
void IniciaSessio(Dades& dades, EstatSorteig& estat);

// Chooses the next question: a missed product whose turn has come, or else a
// table and second factor drawn from the session settings. Once a table in
// order or shuffled has been drawn whole, the products still to come back
// are asked one after another, in the order they were missed, before the
// draw yields its end. A second factor of TaulaAcabada or more means the
// whole table was asked.
void Sorteja(const Dades& dades, EstatSorteig& estat, Atzar& atzar);

// How a check of the question being asked went.
enum class Veredicte {
    Encert,
    Errada,
    // Wrong again after trying once more, with missed products asked again:
    // the learner is shown the right product.
    ErradaAmbSolucio,
};

// Counts a checked answer to the question being asked: the tallies, the
// products to practise, and, when the learner asked for it, when a product
// missed on its first check comes back.
Veredicte Comprova(Dades& dades, EstatSorteig& estat, std::int32_t resposta);

} // namespace xifrolet
