// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/programa.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Only X11 and Wayland desktops announce themselves in the environment;
// Windows has no such variable and always has its desktop.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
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
#endif

} // namespace

int main(int argc, char* argv[])
{
    // X11 and Wayland only, as above.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!HiHaOnMostrarFinestres()) {
        std::fputs("xifrolet: there is no display to open its window on (DISPLAY is not set).\n",
                   stderr);
        return 1;
    }
#endif
    QApplication app(argc, argv);
    xifrolet::Programa programa;
    programa.Inicia();
    return app.exec();
}
