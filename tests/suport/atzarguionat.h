// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/atzar.h"
#include "core/sessio.h"

#include <deque>
#include <memory>
#include <random>
#include <vector>

// Plays back scripted draws. A scripted value that Random(n) could never
// return fails the test that drew it, as does a draw past the end of the
// script unless the test lets free draws follow; free draws come from a
// fixed-seed generator. Failures name the draw by its index in `demandes`.
class AtzarGuionat : public xifrolet::Atzar {
public:
    // What a draw past the end of the script does.
    enum class Despres { Falla, Lliure };

    // No script: every draw is free.
    AtzarGuionat() = default;
    AtzarGuionat(std::initializer_list<int> guio, Despres despres = Despres::Falla)
        : guio(guio), m_despres(despres)
    {
    }

    void SembraAmbLaHora() override { ++sembres; }
    int Random(int n) override;

    std::deque<int> guio;
    std::vector<int> demandes; // the n of every call, in order
    int sembres = 0;

private:
    int Lliure(int n);

    Despres m_despres = Despres::Lliure;
    std::mt19937 m_generador{12345};
};

// A session for a dialog tested on its own, drawing freely.
inline xifrolet::Sessio SessioLliure()
{
    return xifrolet::Sessio(std::make_unique<AtzarGuionat>());
}
