// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desplacable.h"

#include "ui/escala.h"
#include "ui/etiqueta.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace xifrolet::ui {

namespace {

// Wider than this, a long text is harder to follow from line to line.
constexpr int CaractersPerLinia = 45;
// Shown at least, however little room the screen leaves.
constexpr int LiniesMinimes = 3;

// The height the window needs at its width with its scrolling texts at their
// smallest: less than that, and its other texts would be cut.
int AlcadaMinima(QWidget& finestra, const QList<Desplacable*>& arees)
{
    QLayout* disposicio = finestra.layout();
    const int minima = finestra.minimumSizeHint().height();
    if (!disposicio || !disposicio->hasHeightForWidth())
        return minima;
    for (Desplacable* area : arees)
        area->setMaximumHeight(area->minimumSizeHint().height());
    disposicio->invalidate();
    const int alcada = disposicio->totalHeightForWidth(finestra.width());
    for (Desplacable* area : arees)
        area->setMaximumHeight(QWIDGETSIZE_MAX);
    disposicio->invalidate();
    return std::max(alcada, minima);
}

constexpr const char* NomDelContingut = "xifrolet-contingut";

// Holds the whole of a window's contents where the screen is too short for
// them: as wide as they are, with room for the scroll bar, and as tall as
// the screen lets it.
class Contingut : public QScrollArea {
public:
    explicit Contingut(QWidget& finestra) : QScrollArea(&finestra)
    {
        setObjectName(QLatin1String(NomDelContingut));
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    QSize sizeHint() const override
    {
        return widget()->sizeHint() + QSize(verticalScrollBar()->sizeHint().width(), 0);
    }

    QSize minimumSizeHint() const override
    {
        const QSize minima = widget()->minimumSizeHint();
        return {minima.width() + verticalScrollBar()->sizeHint().width(),
                std::min(minima.height(), fontMetrics().lineSpacing() * LiniesMinimes)};
    }
};

// Whether a layout's item holds only buttons, and what spaces them out.
bool NomesBotons(QLayoutItem& item)
{
    if (item.spacerItem())
        return true;
    if (QWidget* control = item.widget())
        return qobject_cast<QAbstractButton*>(control) != nullptr;
    QLayout* disposicio = item.layout();
    if (!disposicio || disposicio->count() == 0)
        return false;
    for (int i = 0; i < disposicio->count(); ++i) {
        if (!NomesBotons(*disposicio->itemAt(i)))
            return false;
    }
    return true;
}

// Takes out of a grid its last row where it holds only buttons.
std::vector<QLayoutItem*> TreuElsBotons(QLayout& disposicio)
{
    auto* graella = qobject_cast<QGridLayout*>(&disposicio);
    if (!graella)
        return {};
    int darrera = -1;
    std::vector<int> fila;
    for (int i = 0; i < graella->count(); ++i) {
        int r = 0, c = 0, files = 0, columnes = 0;
        graella->getItemPosition(i, &r, &c, &files, &columnes);
        if (r > darrera) {
            darrera = r;
            fila.clear();
        }
        if (r == darrera)
            fila.push_back(i);
    }
    for (const int i : fila) {
        if (!NomesBotons(*graella->itemAt(i)))
            return {};
    }
    std::vector<QLayoutItem*> botons;
    for (auto i = fila.rbegin(); i != fila.rend(); ++i)
        botons.insert(botons.begin(), graella->takeAt(*i));
    return botons;
}

// Moves the window's contents, layout and all, into a Contingut that fills
// the window, and makes the window wider by its scroll bar. The buttons of
// its last row stay in view, under what scrolls.
void EmbolcallaElContingut(QWidget& finestra)
{
    QLayout* disposicio = finestra.layout();
    if (!disposicio || finestra.findChild<QScrollArea*>(QLatin1String(NomDelContingut),
                                                        Qt::FindDirectChildrenOnly))
        return;
    const QSize mida = finestra.size();
    const QMargins marges = disposicio->contentsMargins();
    auto* graella = qobject_cast<QGridLayout*>(disposicio);
    const int espai = graella ? graella->verticalSpacing() : disposicio->spacing();
    const std::vector<QLayoutItem*> botons = TreuElsBotons(*disposicio);
    auto* area = new Contingut(finestra);
    auto* contingut = new QWidget(area);
    // Qt takes the layout from the window, and its controls with it.
    contingut->setLayout(disposicio);
    area->setWidget(contingut);
    auto* marc = new QVBoxLayout(&finestra);
    marc->setContentsMargins(0, 0, 0, 0);
    marc->setSpacing(0);
    marc->addWidget(area);
    if (!botons.empty()) {
        auto* peu = new QVBoxLayout;
        peu->setContentsMargins(marges.left(), std::max(espai, 0), marges.right(), marges.bottom());
        for (QLayoutItem* item : botons) {
            if (QWidget* control = item->widget()) {
                // The item only; the button lives on in the window.
                const std::unique_ptr<QLayoutItem> lliure(item);
                peu->addWidget(control, 0, item->alignment());
            } else if (QLayout* fila = item->layout()) {
                peu->addLayout(fila);
            } else {
                peu->addItem(item);
            }
        }
        marc->addLayout(peu);
    }
    // The controls show with it, now, as they did in the window.
    area->show();
    finestra.resize(mida + QSize(area->verticalScrollBar()->sizeHint().width(), 0));
}

} // namespace

Desplacable::Desplacable(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    QSizePolicy politica(QSizePolicy::Preferred, QSizePolicy::Expanding);
    politica.setHeightForWidth(true);
    setSizePolicy(politica);
}

bool Desplacable::hasHeightForWidth() const
{
    return widget() && widget()->hasHeightForWidth();
}

int Desplacable::heightForWidth(int amplada) const
{
    const int vora = 2 * frameWidth();
    if (!widget())
        return vora;
    return widget()->heightForWidth(amplada - vora) + vora;
}

QSize Desplacable::sizeHint() const
{
    const int vora = 2 * frameWidth();
    if (!widget())
        return {vora, vora};
    const int amplada = std::min(widget()->sizeHint().width(),
                                 fontMetrics().averageCharWidth() * CaractersPerLinia) +
                        vora;
    return {amplada, heightForWidth(amplada)};
}

QSize Desplacable::minimumSizeHint() const
{
    const int vora = 2 * frameWidth();
    const QFontMetrics fm = widget() ? widget()->fontMetrics() : fontMetrics();
    return {fm.averageCharWidth() * CaractersPerLinia / 2 + vora,
            fm.lineSpacing() * LiniesMinimes + vora};
}

void CapALaPantalla(QWidget& finestra)
{
    const QScreen* pantalla = finestra.screen();
    if (!pantalla)
        return;
    // The frame's title bar and borders are the window manager's, outside the
    // window's own size.
    const QSize lliure = pantalla->availableGeometry().size().shrunkBy(Marc(finestra));
    // Narrower first: lines that wrap then take more height.
    const int amplada = std::max(lliure.width(), finestra.minimumSizeHint().width());
    if (finestra.width() > amplada) {
        finestra.resize(amplada, finestra.height());
        FesLloc(finestra);
    }
    const QList<Desplacable*> arees = finestra.findChildren<Desplacable*>();
    // Too short a screen even for what does not scroll: the whole scrolls,
    // where the screen is wide enough for it and its scroll bar.
    const int barra = finestra.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &finestra);
    if (AlcadaMinima(finestra, arees) > lliure.height() &&
        finestra.minimumSizeHint().width() + barra <= lliure.width()) {
        EmbolcallaElContingut(finestra);
        finestra.resize(
            std::min(std::max(finestra.width(), finestra.sizeHint().width()), lliure.width()),
            finestra.height());
    }
    // Where even that does not fit, nothing is squeezed: it all shows, past
    // the screen's edge.
    const bool retallada =
        finestra.height() > lliure.height() && AlcadaMinima(finestra, arees) <= lliure.height();
    if (retallada)
        finestra.resize(finestra.width(), lliure.height());
    DinsDeLaPantalla(finestra, finestra.size());
    for (Desplacable* area : arees)
        area->setFocusPolicy(retallada ? Qt::StrongFocus : Qt::NoFocus);
}

} // namespace xifrolet::ui
