// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/sessio.h"

#include <memory>

namespace xifrolet {

class TForm1;

// One run of the program: the learner's session, with its random source, and
// the main window that owns every dialog.
class Programa {
public:
    // The program draws from the clock-seeded generator; tests pass their own.
    explicit Programa(std::unique_ptr<Atzar> atzar = nullptr);
    ~Programa();

    // Names the application, creates the main window (which asks the
    // start-up dialogs) and shows it, starting the first session.
    void Inicia();

    Sessio& sessio() { return m_sessio; }
    TForm1* form1() { return m_form1.get(); }

private:
    Sessio m_sessio;
    std::unique_ptr<TForm1> m_form1;
};

} // namespace xifrolet
