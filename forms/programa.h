// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/atzar.h"
#include "core/dades.h"
#include "core/sorteig.h"

#include <memory>

namespace xifrolet {

class TForm1;

// One run of the program: the session and drawing state, the random source
// and the main window that owns every dialog.
class Programa {
public:
    // The program draws from the clock-seeded generator; tests pass their own.
    explicit Programa(std::unique_ptr<Atzar> atzar = nullptr);
    ~Programa();

    // Names the application, creates the main window (which asks the
    // start-up dialogs) and shows it, starting the first session.
    void Inicia();

    Dades& dades() { return m_dades; }
    EstatSorteig& sorteig() { return m_sorteig; }
    TForm1* form1() { return m_form1.get(); }

private:
    Dades m_dades;
    EstatSorteig m_sorteig;
    std::unique_ptr<Atzar> m_atzar;
    std::unique_ptr<TForm1> m_form1;
};

} // namespace xifrolet
