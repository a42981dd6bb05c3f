// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/botons.h"

#include "ui/icona.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>

namespace xifrolet::ui {

namespace {

// Follows the pointer through every press, release and move the program
// hears of; touch and pen come as such events too, to buttons.
class Punter : public QObject {
public:
    static Punter& Unic()
    {
        static QPointer<Punter> unic;
        if (!unic)
            unic = new Punter(qApp);
        return *unic;
    }
    static const MomentDelPunter& Darrer() { return Unic().m_darrer; }

    // Where the keyboard was before the press that just gave it to `boto`,
    // if that press did; null otherwise.
    static QWidget* FocusAbansDe(const QWidget& boto)
    {
        const Punter& punter = Unic();
        return punter.m_focusNou == &boto ? punter.m_focusAnterior.data() : nullptr;
    }

protected:
    bool eventFilter(QObject* objecte, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            const auto* ratoli = static_cast<QMouseEvent*>(event);
            m_darrer = {true, ratoli->timestamp(), ratoli->globalPosition()};
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(objecte, event);
    }

private:
    explicit Punter(QObject* parent) : QObject(parent)
    {
        qApp->installEventFilter(this);
        // A press gives the keyboard to what it lands on before the widget
        // hears of it: the last change is remembered to be undone.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* abans, QWidget* ara) {
            m_focusAnterior = abans;
            m_focusNou = ara;
        });
    }

    MomentDelPunter m_darrer;
    QPointer<QWidget> m_focusAnterior;
    QPointer<QWidget> m_focusNou;
};

} // namespace

Boto::Boto(QWidget* parent) : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(true);
    Punter::Darrer();
}

void Boto::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
    m_aparicio = Punter::Darrer();
}

bool Boto::event(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const auto* premut = static_cast<QMouseEvent*>(event);
        const quint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        if (m_aparicio.conegut && premut->timestamp() >= m_aparicio.moment &&
            premut->timestamp() - m_aparicio.moment < interval &&
            rect().contains(mapFromGlobal(m_aparicio.lloc.toPoint()))) {
            // Nor does it keep the keyboard the press gave it: typing and
            // Enter go on where a single tap left them.
            if (QWidget* abans = Punter::FocusAbansDe(*this); abans && hasFocus())
                abans->setFocus(Qt::OtherFocusReason);
            event->accept();
            return true;
        }
    }
    return QPushButton::event(event);
}

void Boto::setMidaDeDisseny(const QSize& mida)
{
    m_midaDeDisseny = mida;
    updateGeometry();
}

QSize Boto::sizeHint() const
{
    return QPushButton::sizeHint().expandedTo(m_midaDeDisseny);
}

QSize Boto::minimumSizeHint() const
{
    return sizeHint();
}

BotoOk::BotoOk(QWidget* parent) : Boto(parent)
{
    setDefault(true);
    setIcon(GlifTenyit(QStringLiteral(":/imatges/dacord.svg"), this));
}

BotoTornarHi::BotoTornarHi(QWidget* parent) : Boto(parent)
{
    setIcon(GlifTenyit(QStringLiteral(":/imatges/tornarhi.svg"), this));
}

BotoTancar::BotoTancar(QWidget* parent) : Boto(parent)
{
    setIcon(GlifTenyit(QStringLiteral(":/imatges/tancar.svg"), this));
    connect(this, &QPushButton::clicked, this, [this] { window()->close(); });
}

BotoGlif::BotoGlif(QWidget* parent) : Boto(parent) {}

void BotoGlif::setGlif(const QString& fitxer)
{
    m_glif = fitxer;
    setIcon(IconaSvg(fitxer));
}

void LligaAccio(QAbstractButton& boto, QAction& accio)
{
    boto.setText(accio.text());
    QObject::connect(&boto, &QAbstractButton::clicked, &accio, &QAction::trigger);
}

} // namespace xifrolet::ui
