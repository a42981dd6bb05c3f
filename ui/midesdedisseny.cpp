// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/midesdedisseny.h"

#include "ui/mida.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>

#include <vector>

namespace xifrolet::ui {

namespace {

int Escalat(int pixels, double factor)
{
    return qRound(pixels * factor);
}

QSize Escalada(const QSize& mida, double factor)
{
    return {Escalat(mida.width(), factor), Escalat(mida.height(), factor)};
}

} // namespace

// What a window's design measures in pixels, as it was before it was first
// scaled: each size is worked out from these, so that going up and down the
// steps never drifts. Kept with the window, and found there by its class.
class MidesDeDisseny : public QObject {
    Q_OBJECT
public:
    explicit MidesDeDisseny(QWidget& finestra) : QObject(&finestra)
    {
        // Only the window's own: a dialog it is the parent of has its own
        // design, which would otherwise be scaled twice over.
        for (QLayout* disposicio : finestra.findChildren<QLayout*>()) {
            // The main window's own frame of bars and a central widget.
            if (qobject_cast<QMainWindow*>(disposicio->parent()))
                continue;
            if (const QWidget* propietari = disposicio->parentWidget();
                !propietari || propietari->window() != &finestra)
                continue;
            auto* graella = qobject_cast<QGridLayout*>(disposicio);
            m_disposicions.push_back(
                {disposicio, disposicio->contentsMargins(),
                 graella ? graella->horizontalSpacing() : disposicio->spacing(),
                 graella ? graella->verticalSpacing() : disposicio->spacing()});
            for (int i = 0; i < disposicio->count(); ++i) {
                if (QSpacerItem* espai = disposicio->itemAt(i)->spacerItem())
                    m_espais.push_back({disposicio, espai, espai->sizeHint(), espai->sizePolicy()});
            }
        }
        for (QWidget* control : finestra.findChildren<QWidget*>()) {
            if (control->window() != &finestra)
                continue;
            Control mides{control, control->minimumSize(), {}, {}};
            if (auto* boto = qobject_cast<QAbstractButton*>(control))
                mides.icona = boto->iconSize();
            mides.disseny = control->property("midaDeDisseny").toSize();
            m_controls.push_back(mides);
        }
    }

    void Aplica(double factor)
    {
        for (const Disposicio& d : m_disposicions) {
            if (!d.disposicio)
                continue;
            const QMargins& m = d.marges;
            d.disposicio->setContentsMargins(Escalat(m.left(), factor), Escalat(m.top(), factor),
                                             Escalat(m.right(), factor),
                                             Escalat(m.bottom(), factor));
            // A negative spacing is the style's to choose, control by control.
            if (auto* graella = qobject_cast<QGridLayout*>(d.disposicio)) {
                if (d.horitzontal >= 0)
                    graella->setHorizontalSpacing(Escalat(d.horitzontal, factor));
                if (d.vertical >= 0)
                    graella->setVerticalSpacing(Escalat(d.vertical, factor));
            } else if (d.horitzontal >= 0) {
                d.disposicio->setSpacing(Escalat(d.horitzontal, factor));
            }
        }
        for (const Espai& e : m_espais) {
            if (!e.disposicio)
                continue;
            const QSize mida = Escalada(e.mida, factor);
            e.espai->changeSize(mida.width(), mida.height(), e.politica.horizontalPolicy(),
                                e.politica.verticalPolicy());
            e.disposicio->invalidate();
        }
        for (const Control& c : m_controls) {
            if (!c.control)
                continue;
            if (!c.minima.isNull())
                c.control->setMinimumSize(Escalada(c.minima, factor));
            if (c.icona.isValid())
                static_cast<QAbstractButton*>(c.control.get())
                    ->setIconSize(Escalada(c.icona, factor));
            if (c.disseny.isValid())
                c.control->setProperty("midaDeDisseny", Escalada(c.disseny, factor));
        }
    }

private:
    struct Disposicio {
        QPointer<QLayout> disposicio;
        QMargins marges;
        int horitzontal;
        int vertical;
    };
    struct Espai {
        QPointer<QLayout> disposicio; // which owns the spacer
        QSpacerItem* espai;
        QSize mida;
        QSizePolicy politica;
    };
    struct Control {
        QPointer<QWidget> control;
        QSize minima;
        QSize icona;
        QSize disseny;
    };
    std::vector<Disposicio> m_disposicions;
    std::vector<Espai> m_espais;
    std::vector<Control> m_controls;
};

void AplicaEscala(QWidget& finestra)
{
    const int escala = Escala();
    auto* mides = finestra.findChild<MidesDeDisseny*>(QString(), Qt::FindDirectChildrenOnly);
    if (!mides) {
        if (escala == 100)
            return;
        mides = new MidesDeDisseny(finestra);
    }
    mides->Aplica(escala / 100.0);
}

} // namespace xifrolet::ui

#include "midesdedisseny.moc"
