// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QRegion>

#include <functional>
#include <memory>

namespace Ui {
class TFAjuda;
}

namespace xifrolet {

// How the program works, for the child and the adult beside it, the text
// the page shows too, worded for the desktop (core/ajuda.h). It is not
// modal: it stays open beside the drill, and neither opening it, nor going
// back to the main window, nor closing it starts a new session. Esc closes
// it, unlike the program's dialogs (ui::Dialeg) and its main window: it
// holds nothing the learner could lose.
class TFAjuda : public QDialog {
    Q_OBJECT
public:
    // What the learner must see of the main window, in the screen's
    // coordinates: the help keeps clear of it.
    using ALaVista = std::function<QRegion()>;

    explicit TFAjuda(QWidget* parent, ALaVista aLaVista = {});
    ~TFAjuda() override;

    // Shows the window, or brings it to the front if it is open already,
    // with the focus in the text so that a screen reader reads it. Opening,
    // and at each change of the program's size while open, it goes beside
    // the main window, or else narrower or shorter, or else over what the
    // main window leaves free (ui::AlCostat).
    void Mostra();

    // Moves out of the way if the main window now shows something the
    // learner must see where the help lies; elsewhere it stays put.
    void Destapa();

private:
    // Its size for the text at the program's size, as far as the screen
    // allows.
    QSize MidaDelText();
    void PosaAlCostat(const QSize& mida);

    std::unique_ptr<Ui::TFAjuda> m_ui;
    ALaVista m_aLaVista;
    int m_ampladaUsual = 0; // of the text's field, at the usual size
};

} // namespace xifrolet
