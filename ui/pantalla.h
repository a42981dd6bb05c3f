// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace xifrolet::ui {

// The program's own word when there is no display to open its window on, on
// X11 and Wayland desktops: one line saying what became of each display
// tried, and an exit with an error, instead of Qt's abort with a long message
// about its plugins that nobody sees when the program was started from a
// menu. It opens no display itself and changes nothing once one is found.
// Windows and macOS always have their screen: there it does nothing.
//
// Built right before the QApplication, it holds Qt's messages and stderr
// back while Qt looks for a display, and prefers XWayland where the session
// has it; Trobada, called right after, lets them go as they came.
class BuscaDePantalla {
public:
    BuscaDePantalla();
    ~BuscaDePantalla();
    BuscaDePantalla(const BuscaDePantalla&) = delete;
    BuscaDePantalla& operator=(const BuscaDePantalla&) = delete;

    // The application exists, so Qt found a display: what was held back goes
    // out, and Qt's messages go where they went before.
    void Trobada();

private:
    struct Missatge {
        QtMsgType tipus;
        QByteArray categoria;
        QString text;
    };

    static void MentreEsBusca(QtMsgType tipus, const QMessageLogContext& context,
                              const QString& missatge);
    static BuscaDePantalla*& EnCurs();

    void ReteStderr();
    QByteArray AlliberaStderr();
    void PrefereixXWayland() const;
    bool NomesFaltaLaPantalla(const QString& fatal) const;
    void DiuPerQueNoArrenca(const QString& fatal, const QByteArray& escrit) const;

    // What QT_QPA_PLATFORM named before the program touched it; empty when
    // the choice was left to Qt, which picks the desktop's own window system.
    QByteArray m_plataformaTriada;
    QtMessageHandler m_missatgesDeQt = nullptr;
    std::vector<Missatge> m_retinguts;
    int m_stderrDesat = -1;
    int m_stderrRetingut = -1;
    bool m_buscant = false;
};

} // namespace xifrolet::ui
