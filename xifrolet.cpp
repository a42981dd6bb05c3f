// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/programa.h"

#include <QApplication>

#include <cstdio>
#include <vector>

namespace {

// On X11 and Wayland desktops there may be no display to reach: none named,
// no X server, or a Wayland session without Qt's Wayland plugin. Qt then
// aborts with a long message about its plugins, and started from a menu
// nothing visible happens: say it in one line and exit with an error instead.
// Windows always has its screen, so the check is left out there.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#define XIFROLET_COMPROVA_LA_PANTALLA

constexpr const char* SensePantalla =
    "xifrolet: there is no display to open its window on (no X11 or Wayland display could be "
    "reached).\n";

struct Missatge {
    QtMsgType tipus;
    QByteArray categoria;
    QString text;
};

QtMessageHandler MissatgesDeQt = nullptr;
std::vector<Missatge> Retinguts;

// While Qt looks for a display its messages wait: failing to find one is
// said in the program's own line alone, and once found they go out as usual.
void MentreEsBuscaLaPantalla(QtMsgType tipus, const QMessageLogContext& context,
                             const QString& missatge)
{
    if (tipus == QtFatalMsg) {
        std::fputs(SensePantalla, stderr);
        std::_Exit(1);
    }
    Retinguts.push_back({tipus, context.category, missatge});
}

// Qt 6.4's Wayland side loses keys: a click on the main window while a
// dialog is open takes the keyboard from the dialog, and GNOME's compositor
// then neither hands it back nor places the dialog over its window (tried
// with mutter 43). Through XWayland, when the session has it, both work as on
// X11; without it Wayland is still tried.
void PrefereixXWayland()
{
    const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY") &&
        (plataforma.isEmpty() || plataforma == "wayland"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

void DeixaAnarElsMissatges()
{
    qInstallMessageHandler(MissatgesDeQt);
    for (const Missatge& m : Retinguts)
        MissatgesDeQt(m.tipus, QMessageLogContext(nullptr, 0, nullptr, m.categoria.constData()),
                      m.text);
    Retinguts.clear();
}
#endif

} // namespace

int main(int argc, char* argv[])
{
#ifdef XIFROLET_COMPROVA_LA_PANTALLA
    PrefereixXWayland();
    MissatgesDeQt = qInstallMessageHandler(MentreEsBuscaLaPantalla);
#endif
    QApplication app(argc, argv);
#ifdef XIFROLET_COMPROVA_LA_PANTALLA
    DeixaAnarElsMissatges();
#endif
    xifrolet::Programa programa;
    programa.Inicia();
    return app.exec();
}
