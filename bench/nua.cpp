// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline a start-up is compared with: the least a Qt Widgets program
// shows, a label in a window, watched the same way as the program.
#include "bench/suport.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel finestra(QStringLiteral("6 x 7"));
    bench::InformaDeLArrencada([&finestra] { return &finestra; });
    finestra.show();
    return app.exec();
}
