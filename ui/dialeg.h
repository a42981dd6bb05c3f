// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/midesdedisseny.h"

#include <QDialog>

class QWidget;

namespace xifrolet::ui {

// Esc does nothing in the main window, in the program's dialogs and in the
// error box: a child pressing it by mistake must not throw away a dialog.
// The help alone, which holds nothing to lose, closes with it. Installs that
// rule on a window.
void IgnoraEscape(QWidget& finestra);

// A modal dialog of the program: Esc does nothing, the close box closes it,
// it shows at the size the program shows at, Ctrl++, Ctrl+- and Ctrl+0 in it
// change that size for the whole program, and FormActivate runs each time it
// is shown.
class Dialeg : public QDialog {
    Q_OBJECT
public:
    explicit Dialeg(QWidget* parent);

protected:
    // Builds the controls of the dialog's design, at the program's size,
    // before anything is measured from them.
    template <typename Disseny> void Munta(Disseny& disseny)
    {
        disseny.setupUi(this);
        AplicaEscala(*this);
    }

    virtual void FormActivate() {}
    void showEvent(QShowEvent* event) override;
};

// The standard box for an answer that is not a whole number, saying
// `missatge`. It is not one of the program's dialogs: closing it starts no
// session.
void MostraErrorConversio(QWidget* pare, const QString& missatge);

} // namespace xifrolet::ui
