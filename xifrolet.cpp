// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/programa.h"
#include "ui/pantalla.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Spans the application's construction, where Qt looks for a display.
    xifrolet::ui::BuscaDePantalla busca;
    QApplication app(argc, argv);
    busca.Trobada();
    xifrolet::Programa programa;
    programa.Inicia();
    return app.exec();
}
