// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The scroll area of the windows' designs for a text that may run long, or
// a picture that may not fit. It does not decide when to scroll:
// ui::CapALaPantalla (ui/encaix.h) does.

#include <QScrollArea>

namespace xifrolet::ui {

// Holds a text that may run long, or a picture too tall for a small screen:
// it asks for the whole height its contents need at the width it is given,
// so that its window grows to show them whole, yet lets itself be made
// smaller, and scrolls, where the screen has no more room. It never scrolls
// sideways: a text wraps instead, and what cannot wrap keeps its width. Its
// scroll bar is as wide as a finger.
class Desplacable : public QScrollArea {
    Q_OBJECT
public:
    explicit Desplacable(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override;
    int heightForWidth(int amplada) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace xifrolet::ui
