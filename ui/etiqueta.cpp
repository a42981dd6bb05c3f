// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/etiqueta.h"

#include <QLabel>

namespace xifrolet::ui {

void PosaText(QLabel& etiqueta, std::string_view utf8)
{
    etiqueta.setText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    etiqueta.adjustSize();
}

} // namespace xifrolet::ui
