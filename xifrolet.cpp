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
// A platform named in QT_QPA_PLATFORM that Qt cannot start for another reason,
// a misspelt name or a plugin that is not installed, gets Qt's own reason as
// well, which says what to fix.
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
// What QT_QPA_PLATFORM named before the program touched it; empty when the
// choice was left to Qt, which picks the desktop's own window system.
QByteArray PlataformaTriada;

// Whether every platform named is a window system whose plugin Qt has, as
// the last line of its fatal message lists them: then what failed was
// reaching a display.
bool NomesFaltaLaPantalla(const QString& fatal)
{
    const QString disponibles =
        fatal.trimmed().section(u'\n', -1).section(QStringLiteral(": "), -1);
    const QStringList plugins =
        disponibles.chopped(disponibles.endsWith(u'.') ? 1 : 0).split(QStringLiteral(", "));
    for (const QByteArray& triada : PlataformaTriada.split(';')) {
        const QString nom = QString::fromLocal8Bit(triada.split(':').first()).toLower();
        if (nom.isEmpty())
            continue;
        if (!(nom == u"xcb" || nom.startsWith(u"wayland")) || !plugins.contains(nom))
            return false;
    }
    return true;
}

// The program's line naming the platform, followed by what Qt said about it
// and by the platforms Qt has.
void DiuPerQueNoArrenca(const QString& fatal)
{
    QStringList motius;
    for (const Missatge& m : Retinguts) {
        if (m.tipus != QtDebugMsg && m.tipus != QtInfoMsg)
            motius.append(m.text.simplified());
    }
    const QString motiu =
        motius.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + motius.join(u' ');
    std::fprintf(stderr,
                 "xifrolet: cannot open its window on the platform \"%s\" that QT_QPA_PLATFORM "
                 "names%s\n%s\n",
                 PlataformaTriada.constData(), qPrintable(motiu),
                 qPrintable(fatal.trimmed().section(u'\n', -1)));
}

// While Qt looks for a display its messages wait: failing to find one is
// said in the program's own line alone, and once found they go out as usual.
void MentreEsBuscaLaPantalla(QtMsgType tipus, const QMessageLogContext& context,
                             const QString& missatge)
{
    if (tipus == QtFatalMsg) {
        if (PlataformaTriada.isEmpty() || NomesFaltaLaPantalla(missatge))
            std::fputs(SensePantalla, stderr);
        else
            DiuPerQueNoArrenca(missatge);
        std::_Exit(1);
    }
    Retinguts.push_back({tipus, context.category, missatge});
}

// Qt 6.4's Wayland side loses keys: a click on the main window while a
// dialog is open takes the keyboard from the dialog, and GNOME's compositor
// then neither hands it back nor places the dialog over its window (tried
// with mutter 43). Through XWayland, when the session has it, both work as on
// X11; without it Wayland is still tried. A platform the user names is the
// user's choice, Wayland included.
void PrefereixXWayland()
{
    if (PlataformaTriada.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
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
    PlataformaTriada = qgetenv("QT_QPA_PLATFORM");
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
