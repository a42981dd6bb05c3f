// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/programa.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt would abort with a long plugin message; say it plainly.
bool HiHaOnMostrarFinestres()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* valor = std::getenv(variable);
        if (valor && *valor)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!HiHaOnMostrarFinestres()) {
        std::fputs("xifrolet: there is no display to open its window on (DISPLAY is not set).\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    xifrolet::Programa programa;
    programa.Inicia();
    return app.exec();
}
