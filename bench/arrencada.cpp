// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program starting as a learner starts it, taking the defaults of the
// start-up dialogs with Enter, watched the same way as the bare window.
#include "bench/suport.h"
#include "forms/programa.h"
#include "forms/taula.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    xifrolet::Programa programa;
    bench::InformaDeLArrencada([&programa] { return programa.form1(); });
    programa.Inicia();
    return app.exec();
}
