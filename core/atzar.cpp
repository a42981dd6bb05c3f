// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/atzar.h"

#include <chrono>

namespace xifrolet {

void AtzarDelRellotge::SembraAmbLaHora()
{
    const auto ara = std::chrono::system_clock::now().time_since_epoch();
    // Microseconds rather than seconds, so that two starts within the same second get different
    // seeds.
    m_generador.seed(static_cast<std::mt19937::result_type>(
        std::chrono::duration_cast<std::chrono::microseconds>(ara).count()));
}

int AtzarDelRellotge::Random(int n)
{
    // The distribution needs its lower bound no higher than its upper, and n = 0 would ask for 0
    // to -1.
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(m_generador);
}

} // namespace xifrolet
