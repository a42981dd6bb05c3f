// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/programa.h"

#include "core/atzar.h"
#include "forms/taula.h"
#include "ui/cursor.h"
#include "ui/estil.h"
#include "ui/icona.h"

#include <QApplication>

namespace xifrolet {

Programa::Programa(std::unique_ptr<Atzar> atzar)
    : m_sessio(atzar ? std::move(atzar) : std::make_unique<AtzarDelRellotge>())
{
}

Programa::~Programa() = default;

void Programa::Inicia()
{
    // One style for the whole process, set before any window exists.
    static const bool ambEstil = (QApplication::setStyle(new ui::Estil), true);
    Q_UNUSED(ambEstil);
    QApplication::setApplicationDisplayName(QStringLiteral("Xifrolet"));
    QApplication::setApplicationName(QStringLiteral("xifrolet"));
    QGuiApplication::setDesktopFileName(QStringLiteral("cat.xifrolet.Xifrolet"));
    // Every window, the start-up dialogs included, carries the program's icon.
    QApplication::setWindowIcon(ui::IconaDeFinestra(QStringLiteral(":/imatges/icona.svg"),
                                                    QStringLiteral(":/imatges/icona-64.rgba")));
    ui::ParpelleigBreu();
    m_form1 = std::make_unique<TForm1>(m_sessio);
    m_form1->FormCreate();
    m_form1->show();
}

} // namespace xifrolet
