// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The time of one step of the size, Ctrl++ then Ctrl+-, with the drill
// window, the report and the help open, against the same windows simply laid
// out once at each size: the font set, the design's sizes given, the layouts
// worked out and each window resized by the step's ratio.
#include "core/sessio.h"
#include "forms/ajuda.h"
#include "forms/inffin.h"
#include "forms/taula.h"
#include "ui/encaix.h"
#include "ui/mida.h"
#include "ui/midesdedisseny.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

constexpr int Vegades = 50;
constexpr int Escalfament = 3;

void Mostra(QWidget& finestra)
{
    finestra.show();
    if (!QTest::qWaitForWindowExposed(&finestra))
        qFatal("a window did not come on screen");
}

// The least a step must do.
void Disposa(const std::vector<QWidget*>& finestres, int percent)
{
    const double proporcio = double(percent) / xifrolet::ui::Escala();
    xifrolet::ui::PosaEscala(percent);
    for (QWidget* finestra : finestres) {
        xifrolet::ui::AplicaEscala(*finestra);
        const QSize minima = xifrolet::ui::MidaMinima(*finestra);
        finestra->resize((QSizeF(finestra->size()) * proporcio).toSize().expandedTo(minima));
    }
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    xifrolet::Sessio sessio(std::make_unique<xifrolet::AtzarDelRellotge>());
    xifrolet::TForm1 form(sessio);
    Mostra(form);
    xifrolet::TFInformeFinal informe(sessio.Resum(), &form);
    Mostra(informe);
    xifrolet::TFAjuda ajuda(&form);
    ajuda.Mostra();
    Mostra(ajuda);
    QAction& amplia = *form.findChild<QAction*>(QStringLiteral("ActAmplia"));
    QAction& redueix = *form.findChild<QAction*>(QStringLiteral("ActRedueix"));
    const std::vector<QWidget*> finestres{&form, &informe, &ajuda};

    const auto pas = [&] {
        amplia.trigger();
        QCoreApplication::processEvents();
        redueix.trigger();
        QCoreApplication::processEvents();
    };
    const auto disposa = [&] {
        Disposa(finestres, 125);
        Disposa(finestres, 100);
    };
    for (int i = 0; i < Escalfament; ++i) {
        pas();
        disposa();
    }
    if (!amplia.isEnabled())
        qFatal("the windows do not fit at 125 %% on this screen");
    QElapsedTimer rellotge;
    qint64 pasNs = 0, disposaNs = 0;
    for (int i = 0; i < Vegades; ++i) {
        rellotge.start();
        pas();
        pasNs += rellotge.nsecsElapsed();
        rellotge.start();
        disposa();
        disposaNs += rellotge.nsecsElapsed();
    }
    const double pasMs = pasNs / 1e6 / (2 * Vegades), disposaMs = disposaNs / 1e6 / (2 * Vegades);
    std::printf("A step of the size on %s, drill window, report and help open: milliseconds\n",
                qPrintable(QGuiApplication::platformName()));
    std::printf("  %-34s %12s %12s %8s\n", "", "laid out", "Ctrl++/-", "ratio");
    std::printf("  %-34s %12.2f %12.2f %8.2f\n", "one step, 100 % <-> 125 %", disposaMs, pasMs,
                pasMs / disposaMs);
    return 0;
}
