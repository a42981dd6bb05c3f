// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/dialeg.h"

#include <memory>

namespace Ui {
class TFNom;
}

namespace xifrolet {

class Sessio;

// Asks the learner's name, which the prompt, the praise and the report carry.
class TFNom : public ui::Dialeg {
    Q_OBJECT
public:
    // Showing the dialog makes the learner anonymous until OK is pressed;
    // creating it changes nothing.
    TFNom(Sessio& sessio, QWidget* parent);
    ~TFNom() override;

protected:
    void FormActivate() override;

private:
    void BtDAcordClick();

    std::unique_ptr<Ui::TFNom> m_ui;
    Sessio& m_sessio;
};

} // namespace xifrolet
