// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>

namespace xifrolet::ui {

// The program's main window. Every session starts on activation, which this
// window runs itself rather than waiting on the window system (whose
// activation events differ between platforms and never come without a
// window manager, and come too when the learner only switches to another
// application and back): when it is first shown, and again, as each command
// says, when one of its modal dialogs returns.
class FinestraPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit FinestraPrincipal(QWidget* parent = nullptr);

    // Shows one of the program's dialogs modally, and gives the keyboard back
    // to this window once it closes.
    int MostraModal(QDialog& dialeg);

    // Whether the window has appeared: a dialog shown before that, at
    // start-up, starts no session, as the first showing does.
    bool JaMostrada() const { return m_jaMostrada; }

protected:
    virtual void FormActivate() = 0;

    void showEvent(QShowEvent* event) override;

private:
    bool m_jaMostrada = false;
};

} // namespace xifrolet::ui
