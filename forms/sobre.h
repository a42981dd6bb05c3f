// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/dialeg.h"

#include <memory>

namespace Ui {
class TAboutBox;
}

namespace xifrolet {

// The program's name and version; nothing to do but close it.
class TAboutBox : public ui::Dialeg {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent);
    ~TAboutBox() override;

protected:
    void FormActivate() override;

private:
    std::unique_ptr<Ui::TAboutBox> m_ui;
};

} // namespace xifrolet
