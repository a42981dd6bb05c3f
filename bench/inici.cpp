// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up against a bare Qt window: each is started afresh, by turns, many
// times; prints the medians of the time to the first window on screen and of
// the memory then, of the time to the first question and the CPU and memory
// used by then, and the CPU each uses sitting idle afterwards.
#include "bench/suport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

constexpr int Vegades = 20;
constexpr int SegonsDeRepos = 10;
// How much later, and how much bigger, the name dialog may come than the bare
// window.
constexpr double Limit = 1.15;

using Mesura = std::map<QString, double>;

// Runs one of the benchmark programs to its end. Instants come back as
// milliseconds from the moment it was started, CPU times in milliseconds.
Mesura Executa(const char* programa, const QStringList& arguments = {})
{
    QProcess proces;
    const QString cami = QCoreApplication::applicationDirPath() + u'/' + QLatin1String(programa);
    const std::int64_t iniciNs = bench::AraNs();
    proces.start(cami, arguments);
    if (!proces.waitForFinished(5 * 60'000) || proces.exitCode() != 0) {
        std::fprintf(stderr, "%s did not run to its end:\n%s\n", programa,
                     proces.readAllStandardError().constData());
        std::exit(1);
    }
    Mesura mesura;
    for (const QString& parell : QString::fromLatin1(proces.readAllStandardOutput()).split(u' ')) {
        const QString clau = parell.section(u'=', 0, 0);
        const qint64 valor = parell.section(u'=', 1).trimmed().toLongLong();
        if (clau == u"finestra" || clau == u"pregunta")
            mesura[clau] = (valor - iniciNs) / 1e6;
        else if (clau == u"cpu" || clau == u"repos")
            mesura[clau] = valor / 1e3;
        else
            mesura[clau] = double(valor);
    }
    return mesura;
}

double Mediana(const std::vector<Mesura>& mesures, const QString& clau)
{
    std::vector<double> valors;
    for (const Mesura& mesura : mesures)
        valors.push_back(mesura.at(clau));
    std::sort(valors.begin(), valors.end());
    const std::size_t meitat = valors.size() / 2;
    return valors.size() % 2 ? valors[meitat] : (valors[meitat - 1] + valors[meitat]) / 2;
}

void Fila(const char* nom, double nua, double programa)
{
    std::printf("  %-34s %12.1f %12.1f %8.2f\n", nom, nua, programa, programa / nua);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::vector<Mesura> nua, programa;
    for (int i = 0; i < Vegades; ++i) {
        nua.push_back(Executa("bench_nua"));
        programa.push_back(Executa("bench_arrencada"));
    }
    const QStringList repos{QStringLiteral("--repos"), QString::number(SegonsDeRepos)};
    const double reposNua = Executa("bench_nua", repos).at(QStringLiteral("repos"));
    const double reposPrograma = Executa("bench_arrencada", repos).at(QStringLiteral("repos"));

    std::printf("Start-up on %s, Qt %s, %d cores: %d runs of each, by turns (medians)\n",
                qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default"))),
                qVersion(), QThread::idealThreadCount(), Vegades);
    std::printf("  %-34s %12s %12s %8s\n", "", "bare window", "Xifrolet", "ratio");
    const double finestraNua = Mediana(nua, "finestra"), finestra = Mediana(programa, "finestra");
    const double memoriaNua = Mediana(nua, "rssfinestra"),
                 memoria = Mediana(programa, "rssfinestra");
    Fila("first window on screen (ms)", finestraNua, finestra);
    Fila("VmRSS at the first window (KiB)", memoriaNua, memoria);
    Fila("first question posed (ms)", Mediana(nua, "pregunta"), Mediana(programa, "pregunta"));
    Fila("CPU by the first question (ms)", Mediana(nua, "cpu"), Mediana(programa, "cpu"));
    Fila("VmRSS at the first question (KiB)", Mediana(nua, "rss"), Mediana(programa, "rss"));
    Fila("VmHWM at the first question (KiB)", Mediana(nua, "hwm"), Mediana(programa, "hwm"));
    char nom[64];
    std::snprintf(nom, sizeof nom, "CPU idle %d s, window shown (ms)", SegonsDeRepos);
    std::printf("  %-34s %12.1f %12.1f\n", nom, reposNua, reposPrograma);
    std::printf("First window on screen: %.2fx the bare window; memory then: %.2fx (limit %.2fx "
                "each)\n",
                finestra / finestraNua, memoria / memoriaNua, Limit);
    return 0;
}
