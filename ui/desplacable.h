// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The scroll areas of the windows' designs: a text that may run long, and a
// window's whole contents where a screen is too short for them. Neither
// decides when to scroll: CapALaPantalla (ui/encaix.h) does.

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

// Holds the whole of a window's contents but the row of buttons under them:
// as large as they are, and, only where told that the screen is too short
// for them, as short as a few lines, with room for its scroll bar.
class ContingutDesplacable : public QScrollArea {
    Q_OBJECT
public:
    explicit ContingutDesplacable(QWidget* parent = nullptr);

    // Lets it be made shorter than its contents, or not.
    void Encongeix(bool encongida);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    bool m_encongida = false;
};

} // namespace xifrolet::ui
