// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/campdetext.h"

#include <QLineEdit>

namespace xifrolet::ui {

QValidator::State SenseMeitats::validate(QString& text, int&) const
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return Invalid;
    }
    return Acceptable;
}

void CaractersSencers(QLineEdit& camp)
{
    camp.setValidator(new SenseMeitats(&camp));
}

void AmplePerAlMesLlarg(QLineEdit& camp)
{
    const int text = camp.fontMetrics().horizontalAdvance(QString(camp.maxLength(), u'W'));
    // The frame and the few pixels Qt keeps each side of the text.
    const int vora = camp.sizeHint().width() - camp.fontMetrics().horizontalAdvance(u'x') * 17;
    camp.setMinimumWidth(text + vora);
}

} // namespace xifrolet::ui
