// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TFAjuda;
}

namespace xifrolet {

// How the program works, for the child and the adult beside it. It is not
// modal: it stays open beside the drill, and neither opening it, nor going
// back to the main window, nor closing it starts a new session. Esc closes
// it, unlike the other windows: it holds nothing the learner could lose.
class TFAjuda : public QDialog {
    Q_OBJECT
public:
    explicit TFAjuda(QWidget* parent);
    ~TFAjuda() override;

    // Shows the window, or brings it to the front if it is open already,
    // with the focus in the text so that a screen reader reads it. Opening,
    // it goes beside the main window, never over `destapat`, the control
    // the learner answers in, where the screen leaves room for that.
    void Mostra(const QWidget* destapat = nullptr);

private:
    void FesLlocAlText();
    void PosaAlCostat(const QWidget* destapat);

    std::unique_ptr<Ui::TFAjuda> m_ui;
};

} // namespace xifrolet
