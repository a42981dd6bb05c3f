// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ampliacio.h"

#include "ui/escala.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace xifrolet::ui {

Ampliacio::Ampliacio(QWidget& finestra, QAction& amplia, QAction& redueix, QAction& midaNormal)
    : QObject(&finestra), m_finestra(finestra), m_amplia(amplia), m_redueix(redueix),
      m_midaNormal(midaNormal)
{
    connect(&m_amplia, &QAction::triggered, this, &Ampliacio::Amplia);
    connect(&m_redueix, &QAction::triggered, this, &Ampliacio::Redueix);
    connect(&m_midaNormal, &QAction::triggered, this, &Ampliacio::MidaNormal);
    finestra.installEventFilter(this);
    // A window made while the program shows at another size starts at it.
    AplicaEscala(finestra);
    if (Escala() != PassosDEscala.front())
        RedimensionaAEscala(finestra, Escala() / 100.0);
    Habilita();
}

void Ampliacio::Amplia()
{
    const auto seguent = std::upper_bound(PassosDEscala.begin(), PassosDEscala.end(), Escala());
    if (seguent != PassosDEscala.end())
        CanviaEscala(*seguent);
}

bool Ampliacio::Redueix()
{
    const auto pas = std::lower_bound(PassosDEscala.begin(), PassosDEscala.end(), Escala());
    if (pas == PassosDEscala.begin())
        return false;
    CanviaEscala(*(pas - 1));
    return true;
}

void Ampliacio::MidaNormal()
{
    CanviaEscala(PassosDEscala.front());
}

// Every window at the size asked, the window growing or shrinking with it.
void Ampliacio::CanviaEscala(int percent)
{
    const int abans = Escala();
    const QSize mida = m_finestra.size();
    PosaEscala(percent);
    AplicaEscala(m_finestra);
    if (!RedimensionaAEscala(m_finestra, double(percent) / abans) && percent > abans) {
        // Measuring it made the window as large as that size needs.
        PosaEscala(abans);
        AplicaEscala(m_finestra);
        MidaMinima(m_finestra);
        m_finestra.resize(mida);
    }
    Habilita();
}

void Ampliacio::Habilita()
{
    m_amplia.setEnabled(Escala() < PassosDEscala.back());
    m_redueix.setEnabled(Escala() > PassosDEscala.front());
    m_midaNormal.setEnabled(Escala() > PassosDEscala.front());
}

// Ctrl++ reaches the program as other keys on some keyboards: with Shift
// where "+" is a shifted key, as "=" when Shift is left out, or from the
// keypad. None of these is a shortcut of its own: two shortcuts of one
// command matching one key press would make it ambiguous, and nothing runs.
// Seen here once no control of the window took the key.
bool Ampliacio::eventFilter(QObject* objecte, QEvent* event)
{
    if (objecte != &m_finestra || event->type() != QEvent::KeyPress)
        return false;
    const auto* tecla = static_cast<QKeyEvent*>(event);
    if ((tecla->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::ControlModifier)
        return false;
    QAction* accio = nullptr;
    if (tecla->key() == Qt::Key_Plus || tecla->key() == Qt::Key_Equal)
        accio = &m_amplia;
    else if (tecla->key() == Qt::Key_Minus)
        accio = &m_redueix;
    else if (tecla->key() == Qt::Key_0)
        accio = &m_midaNormal;
    if (!accio)
        return false;
    accio->trigger();
    return true;
}

} // namespace xifrolet::ui
