// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ampliacio.h"

#include "ui/encaix.h"
#include "ui/mida.h"
#include "ui/midesdedisseny.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace xifrolet::ui {

namespace {

bool PassaA(int percent)
{
    return percent != 0 && percent != Escala() && CanviaEscala(percent);
}

constexpr const char* Tecles = "xifrolet-tecles-d-escala";

// Ctrl++ reaches the program as other keys on some keyboards. None of these
// is a shortcut of its own where a window has the commands: two shortcuts of
// one command matching one key press would make it ambiguous, and nothing
// runs. Taken before the control with the focus: a text field would type
// the keypad's minus.
class TeclesDEscala : public QObject {
public:
    static void Vigila()
    {
        static QPointer<TeclesDEscala> unic;
        if (!unic)
            unic = new TeclesDEscala(qApp);
    }

protected:
    bool eventFilter(QObject* objecte, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !objecte->isWidgetType())
            return false;
        const QWidget* finestra = static_cast<QWidget*>(objecte)->window();
        if (!finestra->property(Tecles).toBool())
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if ((tecla->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::ControlModifier)
            return false;
        if (tecla->key() == Qt::Key_Plus || tecla->key() == Qt::Key_Equal)
            AmpliaElPrograma();
        else if (tecla->key() == Qt::Key_Minus)
            RedueixElPrograma();
        else if (tecla->key() == Qt::Key_0)
            MidaNormalDelPrograma();
        else
            return false;
        return true;
    }

private:
    explicit TeclesDEscala(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }
};

} // namespace

bool AmpliaElPrograma()
{
    return PassaA(Mida::DelPrograma().Seguent());
}

bool RedueixElPrograma()
{
    return PassaA(Mida::DelPrograma().Anterior());
}

bool MidaNormalDelPrograma()
{
    return PassaA(PassosDEscala.front());
}

void AmpliableAmbTecles(QWidget& finestra)
{
    SegueixLEscala(finestra);
    finestra.setProperty(Tecles, true);
    TeclesDEscala::Vigila();
}

Ampliacio::Ampliacio(QWidget& finestra, QAction& amplia, QAction& redueix, QAction& midaNormal,
                     Motius motius)
    : QObject(&finestra), m_finestra(finestra), m_amplia(amplia), m_redueix(redueix),
      m_midaNormal(midaNormal), m_motius(std::move(motius)), m_textAmplia(amplia.text())
{
    connect(&m_amplia, &QAction::triggered, this, &AmpliaElPrograma);
    connect(&m_redueix, &QAction::triggered, this, &RedueixElPrograma);
    connect(&m_midaNormal, &QAction::triggered, this, &MidaNormalDelPrograma);
    // Only the commands that say why they are greyed have a tip.
    for (QObject* objecte : m_amplia.associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(objecte))
            menu->setToolTipsVisible(true);
    }
    AmpliableAmbTecles(finestra);
    // After the window has followed the size itself.
    connect(&Mida::DelPrograma(), &Mida::Canviada, this, &Ampliacio::Habilita);
    connect(&Mida::DelPrograma(), &Mida::Refusada, this, &Ampliacio::Habilita);
    connect(&Mida::DelPrograma(), &Mida::Encaixada, this, [this](QWidget* encaixada) {
        if (encaixada == &m_finestra)
            Revisa();
    });
    finestra.installEventFilter(this);
    // A window made while the program shows at another size starts at it.
    AplicaEscala(finestra);
    if (Escala() != PassosDEscala.front())
        RedimensionaAEscala(finestra, Escala() / 100.0);
    Habilita();
}

void Ampliacio::Habilita()
{
    Mida& mida = Mida::DelPrograma();
    m_vist = mida.Panorama();
    const int seguent = mida.Seguent();
    QString motiu;
    QString breu;
    if (seguent == 0 || !mida.HiCap(seguent)) {
        motiu = m_motius.Tip(seguent);
        breu = m_motius.Breu(seguent);
    }
    m_amplia.setEnabled(motiu.isEmpty());
    m_amplia.setText(breu.isEmpty() ? m_textAmplia
                                    : m_textAmplia + QStringLiteral(" (%1)").arg(breu));
    m_amplia.setToolTip(motiu);
    m_amplia.setStatusTip(motiu);
    m_redueix.setEnabled(Escala() > PassosDEscala.front());
    m_midaNormal.setEnabled(Escala() > PassosDEscala.front());
}

// Back from a dialog that has closed, on another screen, or grown for a
// text or the pad, the next size may fit where it did not, or no longer fit.
// Trying it lays every window out again, so it is not done while a menu is
// open, and only when something has changed.
bool Ampliacio::eventFilter(QObject* objecte, QEvent* event)
{
    if (objecte == &m_finestra && event->type() == QEvent::WindowActivate)
        Revisa();
    return false;
}

void Ampliacio::Revisa()
{
    if (Mida::DelPrograma().Panorama() != m_vist)
        Habilita();
}

} // namespace xifrolet::ui
