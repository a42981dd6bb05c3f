// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

namespace xifrolet {

// The source of random numbers the drill draws from. The program uses the
// generator below; tests substitute one that plays back scripted draws.
class Atzar {
public:
    virtual ~Atzar() = default;
    // Seeds the generator from the time of day, once per run.
    virtual void SembraAmbLaHora() = 0;
    // A uniformly distributed integer from 0 to n - 1, and 0 when n is 0.
    virtual int Random(int n) = 0;
};

class AtzarDelRellotge : public Atzar {
public:
    void SembraAmbLaHora() override;
    int Random(int n) override;

private:
    std::mt19937 m_generador;
};

} // namespace xifrolet
