// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mida.h"

#include "ui/encaix.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace xifrolet::ui {

Mida::Mida(QObject* parent) : QObject(parent) {}

Mida& Mida::DelPrograma()
{
    // Made again should a test make a second application.
    static QPointer<Mida> unica;
    if (!unica)
        unica = new Mida(qApp);
    return *unica;
}

int Mida::Seguent() const
{
    const auto pas = std::upper_bound(PassosDEscala.begin(), PassosDEscala.end(), m_escala);
    return pas == PassosDEscala.end() ? 0 : *pas;
}

int Mida::Anterior() const
{
    const auto pas = std::lower_bound(PassosDEscala.begin(), PassosDEscala.end(), m_escala);
    return pas == PassosDEscala.begin() ? 0 : *(pas - 1);
}

void Mida::Posa(int percent)
{
    if (percent == m_escala)
        return;
    if (m_escala == 100)
        m_lletraUsual = QApplication::font();
    m_escala = percent;
    QFont lletra = m_lletraUsual;
    const double factor = percent / 100.0;
    if (lletra.pointSizeF() > 0)
        lletra.setPointSizeF(lletra.pointSizeF() * factor);
    else
        lletra.setPixelSize(qRound(lletra.pixelSize() * factor));
    QApplication::setFont(lletra);
    // Qt tells only the windows, which hand the new font down to what has no
    // font of its own; the texts that stand out from it work theirs out again
    // when they hear of it, as Qt tells them when the style sets class fonts.
    QEvent canvi(QEvent::ApplicationFontChange);
    for (QWidget* control : QApplication::allWidgets()) {
        if (!control->isWindow())
            QCoreApplication::sendEvent(control, &canvi);
    }
}

bool Mida::Canvia(int percent)
{
    const int abans = m_escala;
    if (percent == abans)
        return true;
    if (percent > abans && !HiCap(percent)) {
        emit Refusada(percent);
        return false;
    }
    emit Canviant();
    Posa(percent);
    emit Canviada(percent, double(percent) / abans);
    // Judged from the windows as they stood, a larger size may still fall a
    // few pixels short: they go back to the size they had.
    if (percent > abans && !TotesHiCaben()) {
        emit Canviant();
        Posa(abans);
        m_provada = percent;
        m_hiCabia = false;
        m_panoramaProvat = Panorama();
        emit Canviada(abans, double(abans) / percent);
        emit Refusada(percent);
        return false;
    }
    return true;
}

bool Mida::HiCap(int percent)
{
    // Only the windows on the screen decide: one closed for now, as the help
    // often is, is fitted to the screen when it opens again.
    bool dubte = false;
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (!finestra->isVisible() || !EsDeLEscala(*finestra))
            continue;
        switch (HiCabriaA(*finestra, percent)) {
        case Judici::NoHiCap:
            return false;
        case Judici::Dubte:
            dubte = true;
            break;
        case Judici::HiCap:
            break;
        }
    }
    if (!dubte)
        return true;
    const QString panorama = Panorama();
    if (percent != m_provada || panorama != m_panoramaProvat) {
        m_hiCabia = HiCabenProvant(percent);
        m_provada = percent;
        m_panoramaProvat = panorama;
    }
    return m_hiCabia;
}

QString Mida::Panorama() const
{
    QString panorama = QString::number(m_escala);
    for (const QWidget* finestra : QApplication::topLevelWidgets()) {
        if (!finestra->isVisible() || !EsDeLEscala(*finestra))
            continue;
        const QRect lloc = finestra->screen()->availableGeometry();
        panorama += QStringLiteral(" %1:%2x%3@%4,%5,%6x%7")
                        .arg(quintptr(finestra), 0, 16)
                        .arg(finestra->width())
                        .arg(finestra->height())
                        .arg(lloc.x())
                        .arg(lloc.y())
                        .arg(lloc.width())
                        .arg(lloc.height());
    }
    return panorama;
}

bool Mida::TotesHiCaben() const
{
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (finestra->isVisible() && EsDeLEscala(*finestra) && !HiCabria(*finestra))
            return false;
    }
    return true;
}

int Escala()
{
    return Mida::DelPrograma().Escala();
}

void PosaEscala(int percent)
{
    Mida::DelPrograma().Posa(percent);
}

bool CanviaEscala(int percent)
{
    return Mida::DelPrograma().Canvia(percent);
}

void PosaMarcMinim(const QMargins& marc)
{
    Mida::DelPrograma().PosaMarcMinim(marc);
}

} // namespace xifrolet::ui
