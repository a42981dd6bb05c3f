// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/costat.h"

#include <algorithm>

namespace xifrolet::ui {

QRect AlCostat(const QRect& principal, const QSize& mida, int alcadaMinima, const QRect& destapat,
               const QRect& pantalla)
{
    const QSize cap = mida.boundedTo(pantalla.size());
    // The same place, moved as little as it takes to be whole on the screen.
    const auto dins = [&](QPoint lloc, int alcada) {
        lloc.setX(std::clamp(lloc.x(), pantalla.left(), pantalla.right() + 1 - cap.width()));
        lloc.setY(std::clamp(lloc.y(), pantalla.top(), pantalla.bottom() + 1 - alcada));
        return QRect(lloc, QSize(cap.width(), alcada));
    };
    const int dalt = principal.top();
    if (principal.right() + 1 + cap.width() <= pantalla.right() + 1)
        return dins({principal.right() + 1, dalt}, cap.height());
    if (principal.left() - cap.width() >= pantalla.left())
        return dins({principal.left() - cap.width(), dalt}, cap.height());

    const QRect aLaDreta = dins({pantalla.right() + 1 - cap.width(), dalt}, cap.height());
    if (!aLaDreta.intersects(destapat))
        return aLaDreta;
    const QRect aLEsquerra = dins({pantalla.left(), dalt}, cap.height());
    if (!aLEsquerra.intersects(destapat))
        return aLEsquerra;
    const int sota = pantalla.bottom() - destapat.bottom();
    const int sobre = destapat.top() - pantalla.top();
    if (std::max(sota, sobre) < alcadaMinima)
        return aLaDreta;
    if (sota >= sobre)
        return dins({aLaDreta.left(), destapat.bottom() + 1}, std::min(cap.height(), sota));
    const int alcada = std::min(cap.height(), sobre);
    return dins({aLaDreta.left(), destapat.top() - alcada}, alcada);
}

} // namespace xifrolet::ui
