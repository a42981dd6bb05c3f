// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Memory the dialogs leave behind: each command that opens them is run 50
// times to warm up, then 1,000 times more; the resident size after each.
#include "bench/suport.h"
#include "forms/programa.h"
#include "forms/taula.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <functional>
#include <vector>

namespace {

constexpr int Escalfament = 50;
constexpr int Vegades = 1000;
constexpr long LimitKiB = 1024;

// Steps run one at a time from the application's event loop, as a learner's
// clicks are, so that what a command leaves to delete later is deleted.
class Passos {
public:
    void Afegeix(const std::function<void()>& pas, int vegades = 1)
    {
        m_passos.insert(m_passos.end(), vegades, pas);
    }
    void Comenca()
    {
        QTimer::singleShot(0, [this] { Seguent(); });
    }

private:
    void Seguent()
    {
        if (m_passos.empty())
            return;
        const auto pas = std::move(m_passos.front());
        m_passos.pop_front();
        pas();
        Comenca();
    }

    std::deque<std::function<void()>> m_passos;
};

struct Ordre {
    const char* accio;
    const char* nom;
    long rssAbansKiB = 0;
    long creixementKiB = 0;
    int dialegs = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    bench::Acceptador acceptador;
    xifrolet::Programa programa;
    programa.Inicia();

    std::vector<Ordre> ordres{{"ActNom", "Nom...: name"},
                              {"ActTornarAComencar", "Tornar a comencar: report, tables"},
                              {"MAjudaSobre", "Sobre...: About box"}};
    Passos passos;
    for (Ordre& ordre : ordres) {
        Ordre* o = &ordre;
        QAction* accio = programa.form1()->findChild<QAction*>(QLatin1String(o->accio));
        passos.Afegeix([accio] { accio->trigger(); }, Escalfament);
        passos.Afegeix([o, &acceptador] {
            o->rssAbansKiB = bench::LlegeixMemoria().rssKiB;
            o->dialegs = -acceptador.dialegs();
        });
        passos.Afegeix([accio] { accio->trigger(); }, Vegades);
        passos.Afegeix([o, &acceptador] {
            o->creixementKiB = bench::LlegeixMemoria().rssKiB - o->rssAbansKiB;
            o->dialegs += acceptador.dialegs();
        });
    }
    passos.Afegeix([&ordres] {
        std::printf("Dialog memory: VmRSS growth over %d runs of each command, after %d to warm "
                    "up\n",
                    Vegades, Escalfament);
        std::printf("  %-34s %14s %14s\n", "command", "dialogs shown", "growth (KiB)");
        long total = 0;
        for (const Ordre& ordre : ordres) {
            std::printf("  %-34s %14d %14ld\n", ordre.nom, ordre.dialegs, ordre.creixementKiB);
            total += ordre.creixementKiB;
        }
        std::printf("  %-34s %14s %14ld  %s (limit %ld KiB)\n", "total", "", total,
                    total < LimitKiB ? "PASS" : "FAIL", LimitKiB);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    passos.Comenca();
    return app.exec();
}
