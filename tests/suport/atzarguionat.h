// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/atzar.h"

#include <deque>
#include <random>
#include <vector>

// Plays back scripted draws; once the script runs out it draws from a
// fixed-seed generator, so a test scripts only the draws it is about.
class AtzarGuionat : public xifrolet::Atzar {
public:
    AtzarGuionat() = default;
    AtzarGuionat(std::initializer_list<int> guio) : guio(guio) {}

    void SembraAmbLaHora() override { ++sembres; }
    int Random(int n) override;

    std::deque<int> guio;
    std::vector<int> demandes; // the n of every call, in order
    int sembres = 0;
    bool fora = false; // a scripted value was out of 0..n-1

private:
    std::mt19937 m_generador{12345};
};
