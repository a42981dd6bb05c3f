// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace xifrolet::ui {

// The sizes of "Visualitza": the commands that make every window of the
// program larger, smaller or the usual size again, each greyed where it can
// go no further, and the keys that some keyboards send for them. The main
// window that carries them grows and shrinks with the size; a larger size at
// which it would not fit on the screen is not taken.
class Ampliacio : public QObject {
    Q_OBJECT
public:
    // Works the three commands of `finestra`, and brings it to the size the
    // program shows at now.
    Ampliacio(QWidget& finestra, QAction& amplia, QAction& redueix, QAction& midaNormal);

    // One step smaller, if there is one; tells whether it went down.
    bool Redueix();

protected:
    bool eventFilter(QObject* objecte, QEvent* event) override;

private:
    void Amplia();
    void MidaNormal();
    void CanviaEscala(int percent);
    void Habilita();

    QWidget& m_finestra;
    QAction& m_amplia;
    QAction& m_redueix;
    QAction& m_midaNormal;
};

} // namespace xifrolet::ui
