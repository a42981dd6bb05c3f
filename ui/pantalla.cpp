// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pantalla.h"

#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace xifrolet::ui {

// On X11 and Wayland desktops there may be no display to reach: none named,
// no X server, or a Wayland session without Qt's Wayland plugin. A platform
// named in QT_QPA_PLATFORM that Qt cannot start for another reason, a
// misspelt name or a plugin that is not installed, gets Qt's own reason as
// well, which says what to fix.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)

namespace {

// Whether a stream socket at a path (with a leading '@', in Linux's abstract
// namespace), or at a host's port, accepts a connection: whether a server is
// there at all.
bool Respon(const QByteArray& cami)
{
    sockaddr_un adreca{};
    if (cami.size() >= qsizetype(sizeof adreca.sun_path))
        return false;
    adreca.sun_family = AF_UNIX;
    std::copy(cami.begin(), cami.end(), adreca.sun_path);
    socklen_t mida = sizeof(sa_family_t) + socklen_t(cami.size());
    if (cami.startsWith('@'))
        adreca.sun_path[0] = '\0';
    else
        mida += 1;
    const int connector = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connector < 0)
        return false;
    const bool respon = connect(connector, reinterpret_cast<sockaddr*>(&adreca), mida) == 0;
    close(connector);
    return respon;
}

bool Respon(const QByteArray& maquina, int port)
{
    addrinfo pista{};
    pista.ai_socktype = SOCK_STREAM;
    addrinfo* adreces = nullptr;
    if (getaddrinfo(maquina.constData(), QByteArray::number(port).constData(), &pista, &adreces) !=
        0)
        return false;
    bool respon = false;
    for (const addrinfo* a = adreces; a && !respon; a = a->ai_next) {
        const int connector = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (connector < 0)
            continue;
        respon = connect(connector, a->ai_addr, a->ai_addrlen) == 0;
        close(connector);
    }
    freeaddrinfo(adreces);
    return respon;
}

// The platforms Qt has, as the last line of its fatal message lists them.
QStringList PluginsDeQt(const QString& fatal)
{
    const QString disponibles =
        fatal.trimmed().section(u'\n', -1).section(QStringLiteral(": "), -1);
    return disponibles.chopped(disponibles.endsWith(u'.') ? 1 : 0).split(QStringLiteral(", "));
}

// What a server that answers did for Qt: it turned Qt away, or Qt, lacking
// the plugin for its kind, never spoke to it.
QString Contesta(const QString& servidor, const QString& citat, bool teElPlugin)
{
    return teElPlugin ? QStringLiteral("the %1 at %2 refused the connection").arg(servidor, citat)
                      : QStringLiteral("a %1 answers at %2, but Qt has no plugin for it")
                            .arg(servidor, citat);
}

// What became of the X display DISPLAY names: not named, no server there, or
// a server that answered and still turned Qt away (most often for want of
// the right XAUTHORITY).
QString QueNaDiuX11(const QStringList& plugins)
{
    const QByteArray nom = qgetenv("DISPLAY");
    if (nom.isEmpty())
        return QStringLiteral("DISPLAY is not set");
    const QString citat = QStringLiteral("DISPLAY=\"%1\"").arg(QString::fromLocal8Bit(nom));
    // [host]:number[.screen], or a socket's path as some systems set it.
    const qsizetype dosPunts = nom.lastIndexOf(':');
    bool esNombre = false;
    const int numero = nom.mid(dosPunts + 1).split('.').first().toInt(&esNombre);
    bool respon = false;
    if (nom.startsWith('/'))
        respon = Respon(nom.left(dosPunts));
    else if (dosPunts >= 0 && esNombre) {
        const QByteArray maquina = nom.left(dosPunts);
        const QByteArray socol = "/tmp/.X11-unix/X" + QByteArray::number(numero);
        if (maquina.isEmpty() || maquina == "unix")
            respon = Respon(socol) || Respon('@' + socol);
        else
            respon = Respon(maquina, 6000 + numero);
    }
    return respon ? Contesta(QStringLiteral("X server"), citat, plugins.contains(u"xcb"))
                  : QStringLiteral("no X server answers at %1").arg(citat);
}

// The same for the Wayland compositor WAYLAND_DISPLAY names: a socket's name
// in XDG_RUNTIME_DIR, or its path.
QString QueNaDiuWayland(const QStringList& plugins)
{
    const QByteArray nom = qgetenv("WAYLAND_DISPLAY");
    if (nom.isEmpty())
        return QStringLiteral("WAYLAND_DISPLAY is not set");
    const QString citat = QStringLiteral("WAYLAND_DISPLAY=\"%1\"").arg(QString::fromLocal8Bit(nom));
    const QByteArray cami = nom.startsWith('/') ? nom : qgetenv("XDG_RUNTIME_DIR") + '/' + nom;
    return Respon(cami)
               ? Contesta(QStringLiteral("Wayland compositor"), citat, plugins.contains(u"wayland"))
               : QStringLiteral("no Wayland compositor answers at %1").arg(citat);
}

// Which displays were tried and what became of each, in one line, with what
// the libraries wrote to stderr on the way: those of the platforms
// QT_QPA_PLATFORM names, as the program left it, or both when Qt chose.
// Asked only once Qt has failed, so that a start that succeeds pays nothing
// for it.
void DiuQueNoHiHaPantalla(const QString& fatal, const QByteArray& escrit)
{
    const QStringList plugins = PluginsDeQt(fatal);
    const QByteArray triades = qgetenv("QT_QPA_PLATFORM").toLower();
    QStringList pantalles;
    if (triades.isEmpty() || triades.contains("xcb"))
        pantalles.append(QueNaDiuX11(plugins));
    if (triades.isEmpty() || triades.contains("wayland"))
        pantalles.append(QueNaDiuWayland(plugins));
    const QString dit = QString::fromLocal8Bit(escrit).simplified();
    std::fprintf(stderr, "xifrolet: there is no display to open its window on (%s)%s.\n",
                 qPrintable(pantalles.join(QStringLiteral("; "))),
                 qPrintable(dit.isEmpty() ? dit : QStringLiteral(": ") + dit));
}

} // namespace

BuscaDePantalla::BuscaDePantalla() : m_plataformaTriada(qgetenv("QT_QPA_PLATFORM"))
{
    PrefereixXWayland();
    EnCurs() = this;
    m_buscant = true;
    m_missatgesDeQt = qInstallMessageHandler(&BuscaDePantalla::MentreEsBusca);
    ReteStderr();
}

BuscaDePantalla::~BuscaDePantalla()
{
    Trobada();
}

// Qt's message handler is a plain function, with no room for a pointer to
// the search it serves: it finds it here. There is one search, in main,
// before any other thread exists, and this points to it only while it runs.
BuscaDePantalla*& BuscaDePantalla::EnCurs()
{
    static BuscaDePantalla* busca = nullptr;
    return busca;
}

// While Qt looks for a display its messages wait: failing to find one is
// said in the program's own line alone, and once found they go out as usual.
void BuscaDePantalla::MentreEsBusca(QtMsgType tipus, const QMessageLogContext& context,
                                    const QString& missatge)
{
    BuscaDePantalla& busca = *EnCurs();
    if (tipus == QtFatalMsg) {
        const QByteArray escrit = busca.AlliberaStderr();
        if (busca.m_plataformaTriada.isEmpty() || busca.NomesFaltaLaPantalla(missatge))
            DiuQueNoHiHaPantalla(missatge, escrit);
        else
            busca.DiuPerQueNoArrenca(missatge, escrit);
        std::_Exit(1);
    }
    busca.m_retinguts.push_back({tipus, context.category, missatge});
}

void BuscaDePantalla::Trobada()
{
    if (!m_buscant)
        return;
    m_buscant = false;
    const QByteArray escrit = AlliberaStderr();
    if (!escrit.isEmpty())
        std::fwrite(escrit.constData(), 1, size_t(escrit.size()), stderr);
    qInstallMessageHandler(m_missatgesDeQt);
    EnCurs() = nullptr;
    for (const Missatge& m : m_retinguts)
        m_missatgesDeQt(m.tipus, QMessageLogContext(nullptr, 0, nullptr, m.categoria.constData()),
                        m.text);
    m_retinguts.clear();
}

// Xlib writes an X server's refusal ("Invalid MIT-MAGIC-COOKIE-1 key")
// straight to stderr. While Qt looks for a display, stderr goes into a pipe:
// what is written there joins the program's own line if no display is found,
// and goes out as it came if one is. The pipe does not block its writers: if
// it ever filled, the rest would be lost, not the program stopped.
void BuscaDePantalla::ReteStderr()
{
    int tub[2];
    if (pipe2(tub, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_stderrDesat = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (m_stderrDesat < 0 || dup2(tub[1], STDERR_FILENO) < 0) {
        close(tub[0]);
        close(tub[1]);
        if (m_stderrDesat >= 0)
            close(m_stderrDesat);
        m_stderrDesat = -1;
        return;
    }
    close(tub[1]);
    m_stderrRetingut = tub[0];
}

// Gives stderr back and returns what was written to it meanwhile.
QByteArray BuscaDePantalla::AlliberaStderr()
{
    if (m_stderrRetingut < 0)
        return {};
    QByteArray escrit;
    char tros[4096];
    for (ssize_t llegits; (llegits = read(m_stderrRetingut, tros, sizeof tros)) > 0;)
        escrit.append(tros, llegits);
    dup2(m_stderrDesat, STDERR_FILENO);
    close(m_stderrDesat);
    close(m_stderrRetingut);
    m_stderrDesat = m_stderrRetingut = -1;
    return escrit;
}

// Qt 6.4's Wayland side loses keys: a click on the main window while a
// dialog is open takes the keyboard from the dialog, and GNOME's compositor
// then neither hands it back nor places the dialog over its window (tried
// with mutter 43). Through XWayland, when the session has it, both work as on
// X11; without it Wayland is still tried. A platform the user names is the
// user's choice, Wayland included.
void BuscaDePantalla::PrefereixXWayland() const
{
    if (m_plataformaTriada.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

// Whether every platform named is a window system whose plugin Qt has, as
// the last line of its fatal message lists them: then what failed was
// reaching a display.
bool BuscaDePantalla::NomesFaltaLaPantalla(const QString& fatal) const
{
    const QStringList plugins = PluginsDeQt(fatal);
    for (const QByteArray& triada : m_plataformaTriada.split(';')) {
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
void BuscaDePantalla::DiuPerQueNoArrenca(const QString& fatal, const QByteArray& escrit) const
{
    QStringList motius;
    for (const Missatge& m : m_retinguts) {
        if (m.tipus != QtDebugMsg && m.tipus != QtInfoMsg)
            motius.append(m.text.simplified());
    }
    if (!escrit.trimmed().isEmpty())
        motius.append(QString::fromLocal8Bit(escrit).simplified());
    const QString motiu =
        motius.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + motius.join(u' ');
    std::fprintf(stderr,
                 "xifrolet: cannot open its window on the platform \"%s\" that QT_QPA_PLATFORM "
                 "names%s\n%s\n",
                 m_plataformaTriada.constData(), qPrintable(motiu),
                 qPrintable(fatal.trimmed().section(u'\n', -1)));
}

#else

BuscaDePantalla::BuscaDePantalla() = default;
BuscaDePantalla::~BuscaDePantalla() = default;
void BuscaDePantalla::Trobada() {}

#endif

} // namespace xifrolet::ui
