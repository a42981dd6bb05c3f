// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QScrollArea>

namespace xifrolet::ui {

// Holds a text that may run long: it asks for the whole height its text
// needs at the width it is given, so that its window grows to show it whole,
// yet lets itself be made smaller, and scrolls, where the screen has no more
// room. It never scrolls sideways: the text wraps instead.
class Desplacable : public QScrollArea {
    Q_OBJECT
public:
    explicit Desplacable(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override;
    int heightForWidth(int amplada) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

// Makes a window no taller than the screen it is on, frame and all, moving it
// up or left if it would reach past the screen's edge; what gives way
// scrolls: its Desplacables first, and the whole of its contents where the
// screen is too short even for the rest. A Desplacable inside it takes the
// keyboard's focus only if it then has to scroll.
void CapALaPantalla(QWidget& finestra);

} // namespace xifrolet::ui
