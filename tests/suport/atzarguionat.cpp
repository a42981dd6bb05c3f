// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/suport/atzarguionat.h"

int AtzarGuionat::Random(int n)
{
    demandes.push_back(n);
    if (!guio.empty()) {
        const int valor = guio.front();
        guio.pop_front();
        fora = fora || valor < 0 || (n > 0 && valor >= n) || (n == 0 && valor != 0);
        return valor;
    }
    return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_generador);
}
