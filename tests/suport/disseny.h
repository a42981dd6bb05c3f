// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>
#include <QStringList>

class QImage;
class QWidget;

// Checks on how a window looks as it stands on the screen, whatever the
// desktop's font, palette and scale.
namespace disseny {

// What a child could not read in full: a shown text larger than the room its
// control gives it, a control reaching past its window (or whatever holds
// it), or two shown controls lying over each other. Empty when all is well.
QStringList Retalls(const QWidget& finestra);

// Shown texts drawn smaller than the application's font: a window that
// fixes its own size leaves out the learner who enlarged the desktop's font.
QStringList LletresMesPetites(const QWidget& finestra);

// A dark desktop theme, as it reaches Qt.
QPalette PaletaFosca();

// WCAG 2 contrast ratio between two colours, from 1 to 21.
double Contrast(const QColor& a, const QColor& b);

// Shown texts whose colour against the background behind them is below
// `minim` (WCAG AA asks 4.5 for ordinary text).
QStringList ContrastsFebles(const QWidget& finestra, double minim = 4.5);

// The strongest contrast between what is drawn in `imatge` and `fons`, the
// colour behind it: a glyph or a ring that vanishes on a theme stays near 1.
double ContrastDelDibuix(const QImage& imatge, const QColor& fons);

// The shown radio buttons whose empty circle stands out from the window by
// less than `minim` (WCAG asks 3 for what is not text).
QStringList CerclesFebles(const QWidget& finestra, double minim = 3);

} // namespace disseny
