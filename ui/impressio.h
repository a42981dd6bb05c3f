// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The report on paper, or in a PDF file: one page whatever its length.

#include "ui/graella.h"

#include <QFont>
#include <QStringList>

class QPagedPaintDevice;

namespace xifrolet::ui {

// Paints the printed report on one page of `pagina`, inside its margins: its
// lines, the first as a title, each wrapped to the page's width, then the
// grid and its legend. The text starts a little larger than `lletra` and
// comes down until everything fits the page. Black ink on white paper,
// whatever the desktop's theme, so that it reads printed in black and white.
void PintaInformeImpres(QPagedPaintDevice& pagina, const QStringList& linies,
                        const ContingutDeLaGraella& graella, const QFont& lletra);

} // namespace xifrolet::ui
