// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desplacable.h"

#include "ui/estil.h"

#include <QScrollBar>

#include <algorithm>

namespace xifrolet::ui {

namespace {

// Wider than this, a long text is harder to follow from line to line.
constexpr int CaractersPerLinia = 45;
// Shown at least, however little room the screen leaves.
constexpr int LiniesMinimes = 3;

// A scroll bar a finger can take, on a touch screen or a whiteboard.
class BarraPerAlDit : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    QSize sizeHint() const override
    {
        QSize mida = QScrollBar::sizeHint();
        mida.setWidth(std::max(mida.width(), CostatDUnDit()));
        return mida;
    }
};

} // namespace

Desplacable::Desplacable(QWidget* parent) : QScrollArea(parent)
{
    setVerticalScrollBar(new BarraPerAlDit(Qt::Vertical, this));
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
    // Never narrower than what its contents cannot wrap, beside its bar.
    const int contingut =
        widget() ? widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width()
                 : 0;
    return {std::max(fm.averageCharWidth() * CaractersPerLinia / 2, contingut) + vora,
            fm.lineSpacing() * LiniesMinimes + vora};
}

} // namespace xifrolet::ui
