// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The size every window of the program shows at, and its one owner: the step
// in use, the application's font at it, and the change from one step to
// another, which windows hear of by a signal. It neither resizes nor moves a
// window, nor measures one: whether windows fit at a size, and fitting them,
// is ui/encaix.h's, which it asks before taking a larger size.

#include <QFont>
#include <QMargins>
#include <QObject>
#include <QString>

#include <array>

class QWidget;

namespace xifrolet::ui {

// The sizes the program's windows can show at, in percent of the usual one.
inline constexpr std::array<int, 7> PassosDEscala{100, 125, 150, 175, 200, 250, 300};

class Mida : public QObject {
    Q_OBJECT
public:
    // The program's, made when first asked for and owned by the application.
    static Mida& DelPrograma();

    // The size in use, in percent. Every run starts at 100: it is kept nowhere.
    int Escala() const { return m_escala; }

    // The step above and below the one in use; 0 where there is none.
    int Seguent() const;
    int Anterior() const;

    // Gives the application's font the size `percent` at once, so that all
    // texts follow; nothing else. Windows opened after take the size as they
    // are built (AplicaEscala).
    void Posa(int percent);

    // Brings the program to `percent`: the font, then every window that
    // follows the size, told by Canviada. A larger size at which a window
    // showing would not fit on its screen, frame and all, is not taken, and
    // nothing changes. Tells whether the program is at `percent` now.
    bool Canvia(int percent);

    // Whether every window that follows the size and shows would fit at
    // `percent`, judged from how each is laid out now; only where that cannot
    // tell, near the screen's edge, are they laid out at `percent` and back.
    bool HiCap(int percent);

    // What decides whether a size fits: the size, and the windows that
    // follow it and show, with their sizes and their screens.
    QString Panorama() const;

    // The least frame counted round every window, whatever the window
    // manager says of it; and the last frame a window was seen with.
    QMargins marcMinim() const { return m_marcMinim; }
    void PosaMarcMinim(const QMargins& marc) { m_marcMinim = marc; }
    QMargins marcVist() const { return m_marcVist; }
    void PosaMarcVist(const QMargins& marc) { m_marcVist = marc; }

signals:
    // The size is about to change: each window takes note of how it stands.
    void Canviant();
    // The program is now at `percent`, `proporcio` times the size before.
    void Canviada(int percent, double proporcio);
    // A larger size was asked for that would not fit: nothing changed.
    void Refusada(int percent);
    // `finestra` has just been fitted to its screen (ui::CapALaPantalla).
    void Encaixada(QWidget* finestra);

private:
    explicit Mida(QObject* parent);
    bool TotesHiCaben() const;

    int m_escala = 100;
    QFont m_lletraUsual; // the application's font at the usual size
    QMargins m_marcMinim;
    QMargins m_marcVist;
    // The last size found not to fit, or tried, and as what stood then.
    int m_provada = 0;
    QString m_panoramaProvat;
    bool m_hiCabia = false;
};

// The program's size, as Mida::DelPrograma() has it.
int Escala();
void PosaEscala(int percent);
bool CanviaEscala(int percent);
void PosaMarcMinim(const QMargins& marc);

} // namespace xifrolet::ui
