// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace xifrolet::ui {

// The least side of what a finger presses or drags: 24 pixels at the usual
// size, the least target WCAG 2.2 asks for, grown with the program's size.
int CostatDUnDit();

// The program's style: the desktop's own (or the one asked for with -style),
// drawing everything as it does but for these things.
// - What the style measures in pixels of its own, as radio circles, check
//   boxes and scroll bars, grows with the program's size as the texts do. A
//   style that draws a circle or a box at a size of its own whatever the
//   room (Windows' themed one) has it drawn at that size and magnified.
// - A radio button or a check box takes a press anywhere on its circle or box
//   and its caption, over the whole height of the control, and is never less
//   than a fingertip high and wide: 24 pixels at the usual size.
// - A menu keeps a gap before each shortcut, at every size.
// - Some styles draw an empty radio circle in shades of the window's colour,
//   which on a dark theme all but vanish: every circle gets a ring in a shade
//   of the text colour, whatever the theme.
// - The arrow that a menu bar too narrow for its menus shows is the program's
//   own glyph in the bar's text colour, drawn the first time it shows. The
//   style's own is a dark bitmap, lost on a dark theme, and the program's
//   first bitmap makes Qt load every image-format plugin it has: read while
//   the main window is being built, it delayed the first dialog.
class Estil : public QProxyStyle {
    Q_OBJECT
public:
    int pixelMetric(PixelMetric metrica, const QStyleOption* opcio = nullptr,
                    const QWidget* control = nullptr) const override;
    QSize sizeFromContents(ContentsType tipus, const QStyleOption* opcio, const QSize& mida,
                           const QWidget* control) const override;
    QRect subElementRect(SubElement element, const QStyleOption* opcio,
                         const QWidget* control) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* opcio, QPainter* pintor,
                       const QWidget* control = nullptr) const override;
    QIcon standardIcon(StandardPixmap quina, const QStyleOption* opcio = nullptr,
                       const QWidget* control = nullptr) const override;
};

} // namespace xifrolet::ui
