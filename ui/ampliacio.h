// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace xifrolet::ui {

// The program one step larger or smaller, or at the usual size again, with
// every window that follows the size; each tells whether the size changed.
bool AmpliaElPrograma();
bool RedueixElPrograma();
bool MidaNormalDelPrograma();

// The window follows the program's size, and Ctrl++, Ctrl+- and Ctrl+0 in it
// change that size, with the keys that some keyboards send for them: with
// Shift where "+" is a shifted key, as "=" when Shift is left out, or from
// the keypad.
void AmpliableAmbTecles(QWidget& finestra);

// The sizes of "Visualitza": the commands that make every window of the
// program larger, smaller or the usual size again, each greyed where it can
// go no further: "Amplia" too where the next size would not fit on the
// screen, and then it says why after its name, and in its tip. The main
// window that carries them grows and shrinks with the size, wherever it is
// changed from.
class Ampliacio : public QObject {
    Q_OBJECT
public:
    // Why "Amplia" is greyed, given the next size in percent, 0 at the
    // largest: in its tip, and short after its name, where a finger or a pen
    // that never brings a tip up reads it. The window that carries the
    // commands words them.
    struct Motius {
        std::function<QString(int percent)> Tip;
        std::function<QString(int percent)> Breu;
    };

    // Works the three commands of `finestra`, and brings it to the size the
    // program shows at now.
    Ampliacio(QWidget& finestra, QAction& amplia, QAction& redueix, QAction& midaNormal,
              Motius motius);

protected:
    bool eventFilter(QObject* objecte, QEvent* event) override;

private:
    // Greys or enables each command as the windows and the screen now stand.
    void Habilita();
    // Habilita, if the windows or the screen have changed since it last ran.
    void Revisa();

    QWidget& m_finestra;
    QAction& m_amplia;
    QAction& m_redueix;
    QAction& m_midaNormal;
    Motius m_motius;
    QString m_textAmplia; // "Amplia" as offered; greyed, it says why after
    QString m_vist;       // Mida::Panorama when the commands were last set
};

} // namespace xifrolet::ui
