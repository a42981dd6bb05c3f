// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

namespace xifrolet {

struct Dades;
class Atzar;

// Second factors run from 0 to 10; this value means the table is finished.
inline constexpr std::int32_t TaulaAcabada = 11;

// What the drill needs to remember to ask a table in order or shuffled
// without repeats, and the question being asked.
struct EstatSorteig {
    std::int32_t TaulaActual = 0;
    std::int32_t SegonFactor = 0;
    std::int32_t ResultatCorrecte = 0;
    std::array<bool, 11> Preguntat{};
    std::uint16_t NumPreguntats = 0;
};

// Forgets which second factors were asked: a session starts.
void ReiniciaSorteig(EstatSorteig& estat);

// Chooses the next table and second factor from the session settings. A
// second factor of TaulaAcabada or more means the whole table was asked.
void Sorteja(const Dades& dades, EstatSorteig& estat, Atzar& atzar);

} // namespace xifrolet
