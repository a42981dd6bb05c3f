// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace xifrolet::ui {

// The desktop's own style (or the one asked for with -style), drawing
// everything as it does, with one difference in timing: the arrow that a bar
// too narrow for its entries shows is fetched the first time it is drawn.
// The style reads that arrow from a bitmap, and the program's first bitmap
// makes Qt load every image-format plugin it has; done while the main window
// is being built, that delays the first dialog for a picture that only a
// very narrow menu bar ever shows.
class Estil : public QProxyStyle {
    Q_OBJECT
public:
    QIcon standardIcon(StandardPixmap quina, const QStyleOption* opcio = nullptr,
                       const QWidget* control = nullptr) const override;
};

} // namespace xifrolet::ui
