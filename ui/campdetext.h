// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QValidator>

class QLineEdit;

namespace xifrolet::ui {

// A field with a length limit counts UTF-16 units, and when text does not fit
// it keeps what fits: half of a character outside the basic plane (an emoji,
// say) would be left behind. This refuses such an edit whole instead.
class SenseMeitats : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& text, int& posicio) const override;
};

// Installs that rule on a field.
void CaractersSencers(QLineEdit& camp);

// Makes a field wide enough to show its longest text whole, of the widest
// letters, in its own font.
void AmplePerAlMesLlarg(QLineEdit& camp);

} // namespace xifrolet::ui
