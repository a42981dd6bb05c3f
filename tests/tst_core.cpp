// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill's logic without any window: short texts, question drawing in
// every mode, missed products asked again, the sentences, the mark and the
// reading of answers.
#include "core/dades.h"
#include "core/missatges.h"
#include "core/sorteig.h"
#include "core/textcurt.h"
#include "tests/suport/atzarguionat.h"

#include <QPoint>
#include <QTest>

#include <array>
#include <cmath>
#include <set>

using namespace xifrolet;

using Pesos = std::array<std::uint16_t, 10>;
Q_DECLARE_METATYPE(Dades)
Q_DECLARE_METATYPE(Veredicte)

namespace {

std::string Repeteix(std::string_view tros, int vegades)
{
    std::string text;
    for (int i = 0; i < vegades; ++i)
        text += tros;
    return text;
}

Dades UnaTaula(int taula, TipusPregunta tipus)
{
    Dades dades;
    dades.UnaTaula = true;
    dades.TaulaTriada = taula;
    dades.TipusPreguntes = tipus;
    dades.PesTaula.fill(Mai);
    dades.PesTaula[taula] = Molt;
    return dades;
}

// How each question of a session is answered, one letter per check: "b" right,
// "d" wrong, so "db" is a miss then a right retry. Questions past the list are
// answered right at once.
using Respostes = QStringList;

// Runs a session on `dades` as the drill does, answering as `respostes` says,
// and returns the products asked, "7x1", ending with "fi" when the draw
// reports the end (or after 40 questions).
QStringList Sessio(const Dades& inicials, const Respostes& respostes, AtzarGuionat& atzar)
{
    Dades dades = inicials;
    EstatSorteig estat;
    IniciaSessio(dades, estat);
    QStringList preguntes;
    for (int i = 0; i < 40; ++i) {
        Sorteja(dades, estat, atzar);
        if (estat.SegonFactor >= TaulaAcabada) {
            preguntes << QStringLiteral("fi");
            break;
        }
        preguntes << QStringLiteral("%1x%2").arg(estat.TaulaActual).arg(estat.SegonFactor);
        estat.ResultatCorrecte = estat.TaulaActual * estat.SegonFactor;
        const QString checks = i < respostes.size() ? respostes[i] : QStringLiteral("b");
        for (QChar check : checks)
            Comprova(dades, estat, estat.ResultatCorrecte + (check == u'b' ? 0 : 1));
    }
    return preguntes;
}

// The products of one table, `de` to `a` in order.
QStringList Taula(int taula, int de, int a)
{
    QStringList productes;
    for (int factor = de; factor <= a; ++factor)
        productes << QStringLiteral("%1x%2").arg(taula).arg(factor);
    return productes;
}

} // namespace

class TstCore : public QObject {
    Q_OBJECT
private slots:
    void valorsInicials();
    void textCurt_data();
    void textCurt();

    void perOrdre();
    void saltejadaTriaEntreElsLliures_data();
    void saltejadaTriaEntreElsLliures();
    void saltejadaAcabada();
    void saltejadaPreguntaCadaFactorUnCop();
    void qualsevolOrdre();
    void ponderada_data();
    void ponderada();
    void distribucioPerPesos_data();
    void distribucioPerPesos();

    void retorns_data();
    void retorns();
    void veredictes_data();
    void veredictes();
    void perRepassar_data();
    void perRepassar();
    void iniciDeSessioHoOblida();

    void frases_data();
    void frases();
    void salutacioLlargaEsRetalla();
    void puntuacio_data();
    void puntuacio();
    void converteixEnter_data();
    void converteixEnter();
};

void TstCore::valorsInicials()
{
    const Dades dades;
    QVERIFY(dades.NomAlumne.empty());
    for (auto pes : dades.PesTaula)
        QCOMPARE(pes, std::uint16_t(2));
    QCOMPARE(dades.TipusPreguntes, std::uint16_t(PerOrdre));
    QVERIFY(!dades.UnaTaula);
    QCOMPARE(dades.TaulaTriada, 0);
    QCOMPARE(dades.NumFetes, 0);
    QCOMPARE(dades.NumEncerts, 0);
}

void TstCore::textCurt_data()
{
    QTest::addColumn<QByteArray>("entrada");
    QTest::addColumn<QByteArray>("esperat");
    const auto a255 = Repeteix("a", 255);
    QTest::newRow("curt queda igual") << QByteArray("Núria") << QByteArray("Núria");
    QTest::newRow("255 exactes") << QByteArray::fromStdString(a255)
                                 << QByteArray::fromStdString(a255);
    QTest::newRow("300 ascii") << QByteArray::fromStdString(Repeteix("a", 300))
                               << QByteArray::fromStdString(a255);
    QTest::newRow("accents, per caracters") << QByteArray::fromStdString(Repeteix("é", 300))
                                            << QByteArray::fromStdString(Repeteix("é", 255));
    QTest::newRow("l·l travessa el tall") << QByteArray::fromStdString(Repeteix("a", 254) + "·l")
                                          << QByteArray::fromStdString(Repeteix("a", 254) + "·");
    QTest::newRow("emoji de quatre bytes al tall")
        << QByteArray::fromStdString(Repeteix("x", 254) + "😀😀")
        << QByteArray::fromStdString(Repeteix("x", 254) + "😀");
    QTest::newRow("escriptura no llatina") << QByteArray::fromStdString(Repeteix("漢", 256))
                                           << QByteArray::fromStdString(Repeteix("漢", 255));
}

void TstCore::textCurt()
{
    QFETCH(QByteArray, entrada);
    QFETCH(QByteArray, esperat);
    Dades dades;
    dades.NomAlumne = entrada.toStdString();
    QCOMPARE(QByteArray::fromStdString(dades.NomAlumne.str()), esperat);
    QVERIFY(TextCurt::Caracters(dades.NomAlumne.str()) <= 255);
    // Still valid UTF-8: nothing was cut inside a character.
    QCOMPARE(QString::fromUtf8(esperat).toUtf8(), esperat);
}

void TstCore::perOrdre()
{
    const Dades dades = UnaTaula(7, PerOrdre);
    EstatSorteig estat;
    AtzarGuionat atzar;
    ReiniciaSorteig(estat);
    for (int factor = 0; factor <= 10; ++factor) {
        Sorteja(dades, estat, atzar);
        QCOMPARE(estat.TaulaActual, 7);
        QCOMPARE(estat.SegonFactor, factor);
    }
    Sorteja(dades, estat, atzar);
    QCOMPARE(estat.SegonFactor, TaulaAcabada);
    QVERIFY(atzar.demandes.empty());
}

void TstCore::saltejadaTriaEntreElsLliures_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("factor");
    // 0, 4 and 7 already asked: the free ones are 1 2 3 5 6 8 9 10.
    QTest::newRow("r=0 dona 1") << 0 << 1;
    QTest::newRow("r=3 dona 5") << 3 << 5;
    QTest::newRow("r=4 dona 6") << 4 << 6;
    QTest::newRow("r=7 dona 10") << 7 << 10;
}

void TstCore::saltejadaTriaEntreElsLliures()
{
    QFETCH(int, r);
    QFETCH(int, factor);
    const Dades dades = UnaTaula(3, Saltejada);
    EstatSorteig estat;
    estat.Preguntat[0] = estat.Preguntat[4] = estat.Preguntat[7] = true;
    estat.NumPreguntats = 3;
    AtzarGuionat atzar{r};
    Sorteja(dades, estat, atzar);
    QCOMPARE(atzar.demandes, std::vector<int>{8});
    QCOMPARE(estat.TaulaActual, 3);
    QCOMPARE(estat.SegonFactor, factor);
    QVERIFY(estat.Preguntat[factor]);
    QCOMPARE(estat.NumPreguntats, std::uint16_t(4));
}

void TstCore::saltejadaAcabada()
{
    const Dades dades = UnaTaula(3, Saltejada);
    EstatSorteig estat;
    estat.Preguntat.fill(true);
    estat.NumPreguntats = 11;
    AtzarGuionat atzar;
    Sorteja(dades, estat, atzar);
    QCOMPARE(estat.SegonFactor, TaulaAcabada);
    QCOMPARE(estat.NumPreguntats, std::uint16_t(11));
    QVERIFY(atzar.demandes.empty());
}

void TstCore::saltejadaPreguntaCadaFactorUnCop()
{
    const Dades dades = UnaTaula(9, Saltejada);
    EstatSorteig estat;
    AtzarGuionat atzar;
    ReiniciaSorteig(estat);
    std::set<int> vistos;
    for (int i = 0; i < 11; ++i) {
        Sorteja(dades, estat, atzar);
        QVERIFY(vistos.insert(estat.SegonFactor).second);
    }
    QCOMPARE(vistos.size(), std::size_t(11));
    QCOMPARE(*vistos.rbegin(), 10);
    Sorteja(dades, estat, atzar);
    QCOMPARE(estat.SegonFactor, TaulaAcabada);
    // The twelfth draw asks the generator nothing.
    QCOMPARE(atzar.demandes, (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

void TstCore::qualsevolOrdre()
{
    const Dades dades = UnaTaula(4, QualsevolOrdre);
    EstatSorteig estat;
    AtzarGuionat atzar{6, 6, 10};
    for (int esperat : {6, 6, 10}) {
        Sorteja(dades, estat, atzar);
        QCOMPARE(estat.TaulaActual, 4);
        QCOMPARE(estat.SegonFactor, esperat);
    }
    QCOMPARE(atzar.demandes, (std::vector<int>{11, 11, 11}));
    QCOMPARE(estat.NumPreguntats, std::uint16_t(0));
    QVERIFY((estat.Preguntat == std::array<bool, 11>{}));
}

void TstCore::ponderada_data()
{
    QTest::addColumn<Pesos>("pesos");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("suma");
    QTest::addColumn<int>("taula");
    const Pesos dosISet{0, 0, 2, 0, 0, 0, 0, 1, 0, 0};
    QTest::newRow("2 i 7: r=0 dona 2") << dosISet << 0 << 3 << 2;
    QTest::newRow("2 i 7: r=1 dona 2") << dosISet << 1 << 3 << 2;
    QTest::newRow("2 i 7: r=2 dona 7") << dosISet << 2 << 3 << 7;
    const Pesos iguals{2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    QTest::newRow("iguals: r=0 dona 0") << iguals << 0 << 20 << 0;
    QTest::newRow("iguals: r=19 dona 9") << iguals << 19 << 20 << 9;
    const Pesos nomesNou{0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    QTest::newRow("nomes la 9") << nomesNou << 0 << 1 << 9;
    const Pesos nomesZero{2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("nomes la 0, r=1") << nomesZero << 1 << 2 << 0;
}

void TstCore::ponderada()
{
    QFETCH(Pesos, pesos);
    QFETCH(int, r);
    QFETCH(int, suma);
    QFETCH(int, taula);
    Dades dades;
    dades.PesTaula = pesos;
    EstatSorteig estat;
    AtzarGuionat atzar{r, 5};
    Sorteja(dades, estat, atzar);
    // The table is drawn first, then the second factor.
    QCOMPARE(atzar.demandes, (std::vector<int>{suma, 11}));
    QCOMPARE(estat.TaulaActual, taula);
    QCOMPARE(estat.SegonFactor, 5);
    QCOMPARE(estat.NumPreguntats, std::uint16_t(0));
}

void TstCore::distribucioPerPesos_data()
{
    QTest::addColumn<Pesos>("pesos");
    QTest::newRow("totes iguals") << Pesos{2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    QTest::newRow("la 3 poc, la 8 mai") << Pesos{2, 2, 2, 1, 2, 2, 2, 2, 0, 2};
}

void TstCore::distribucioPerPesos()
{
    QFETCH(Pesos, pesos);
    Dades dades;
    dades.PesTaula = pesos;
    EstatSorteig estat;
    AtzarGuionat atzar;
    const int n = 200000;
    std::array<int, 10> taules{};
    std::array<int, 11> factors{};
    for (int i = 0; i < n; ++i) {
        Sorteja(dades, estat, atzar);
        ++taules[estat.TaulaActual];
        ++factors[estat.SegonFactor];
    }
    int suma = 0;
    for (auto pes : pesos)
        suma += pes;
    for (int t = 0; t < 10; ++t) {
        const double esperat = double(n) * pesos[t] / suma;
        // Five standard deviations: a fault shows, chance does not.
        QVERIFY2(
            std::abs(taules[t] - esperat) <= 5 * std::sqrt(esperat) + (esperat == 0 ? 0 : 1),
            qPrintable(
                QStringLiteral("taula %1: %2, esperat %3").arg(t).arg(taules[t]).arg(esperat)));
    }
    for (int f = 0; f <= 10; ++f) {
        const double esperat = double(n) / 11;
        QVERIFY(std::abs(factors[f] - esperat) <= 5 * std::sqrt(esperat));
    }
}

void TstCore::retorns_data()
{
    QTest::addColumn<Dades>("dades");
    QTest::addColumn<Respostes>("respostes");
    QTest::addColumn<QList<int>>("guio"); // every random draw, none more
    QTest::addColumn<QStringList>("preguntes");

    Dades perOrdre = UnaTaula(7, PerOrdre);
    perOrdre.TornaAPreguntar = true;
    const QStringList fi{"fi"};
    QTest::newRow("per ordre: 7x1 fallat, encertat quan torna")
        << perOrdre << Respostes{"b", "d"} << QList<int>{}
        << Taula(7, 0, 4) + QStringList{"7x1"} + Taula(7, 5, 10) + fi;
    QTest::newRow("els reintents no hi canvien res")
        << perOrdre << Respostes{"b", "ddb"} << QList<int>{}
        << Taula(7, 0, 4) + QStringList{"7x1"} + Taula(7, 5, 10) + fi;
    QTest::newRow("encertat al primer intent, no torna")
        << perOrdre << Respostes{"b", "b"} << QList<int>{} << Taula(7, 0, 10) + fi;
    QTest::newRow("fallat quan torna: torna un altre cop")
        << perOrdre << Respostes{"b", "d", "b", "b", "b", "db"} << QList<int>{}
        << Taula(7, 0, 4) + QStringList{"7x1"} + Taula(7, 5, 7) + QStringList{"7x1"} +
               Taula(7, 8, 10) + fi;
    QTest::newRow("mai una tercera vegada")
        << perOrdre << Respostes{"b", "d", "b", "b", "b", "d", "b", "b", "b", "d"} << QList<int>{}
        << Taula(7, 0, 4) + QStringList{"7x1"} + Taula(7, 5, 7) + QStringList{"7x1"} +
               Taula(7, 8, 10) + fi;
    QTest::newRow("dues seguides tornen seguides")
        << perOrdre << Respostes{"d", "d"} << QList<int>{}
        << Taula(7, 0, 3) + QStringList{"7x0", "7x1"} + Taula(7, 4, 10) + fi;
    QTest::newRow("al final, les pendents per ordre de fallada")
        << perOrdre << Respostes{"b", "b", "b", "b", "b", "b", "b", "b", "b", "d", "d"}
        << QList<int>{} << Taula(7, 0, 10) + QStringList{"7x9", "7x10"} + fi;
    QTest::newRow("al final, fallada quan torna: encara torna")
        << perOrdre << Respostes{"b", "b", "b", "b", "b", "b", "b", "b", "b", "b", "d", "d"}
        << QList<int>{} << Taula(7, 0, 10) + QStringList{"7x10", "7x10"} + fi;
    Dades senseOpcio = perOrdre;
    senseOpcio.TornaAPreguntar = false;
    QTest::newRow("sense l'opcio, res no torna")
        << senseOpcio << Respostes{"d", "d", "dd"} << QList<int>{} << Taula(7, 0, 10) + fi;

    Dades saltejada = UnaTaula(3, Saltejada);
    saltejada.TornaAPreguntar = true;
    // r = 0 each time takes the lowest free factor: 0, 1, ... 10. The draw of
    // the end asks nothing, nor does a return.
    QTest::newRow("saltejada: la que torna no es sorteja")
        << saltejada << Respostes{"d"} << QList<int>(11, 0)
        << Taula(3, 0, 3) + QStringList{"3x0"} + Taula(3, 4, 10) + fi;
    QTest::newRow("saltejada: les pendents abans del final")
        << saltejada << Respostes{"b", "b", "b", "b", "b", "b", "b", "b", "d", "b", "d"}
        << QList<int>(11, 0) << Taula(3, 0, 10) + QStringList{"3x8", "3x10"} + fi;

    Dades qualsevol = UnaTaula(4, QualsevolOrdre);
    qualsevol.TornaAPreguntar = true;
    QTest::newRow("qualsevol ordre: torna la quarta despres")
        << qualsevol << Respostes{"d", "b", "b", "b", "b", "b"} << QList<int>{5, 6, 7, 8, 9}
        << QStringList{"4x5", "4x6", "4x7", "4x8", "4x5", "4x9"};

    Dades diverses;
    diverses.TornaAPreguntar = true;
    // Weights all 2: r = 13 is table 6, r = 14 table 7.
    QTest::newRow("diverses taules: torna sense sortejar")
        << diverses << Respostes{"b", "d", "b", "b", "b", "b"}
        << QList<int>{13, 9, 14, 1, 13, 2, 13, 3, 13, 4, 13, 5}
        << QStringList{"6x9", "7x1", "6x2", "6x3", "6x4", "7x1", "6x5"};
}

void TstCore::retorns()
{
    QFETCH(Dades, dades);
    QFETCH(Respostes, respostes);
    QFETCH(QList<int>, guio);
    QFETCH(QStringList, preguntes);
    // A table that ends draws exactly its script; a session that never ends
    // draws freely once the script is played, and is cut there.
    const bool acaba = preguntes.endsWith(QStringLiteral("fi"));
    AtzarGuionat atzar({}, acaba ? AtzarGuionat::Despres::Falla : AtzarGuionat::Despres::Lliure);
    atzar.guio.assign(guio.begin(), guio.end());
    QStringList fetes = Sessio(dades, respostes, atzar);
    if (!acaba)
        fetes = fetes.mid(0, preguntes.size());
    QCOMPARE(fetes, preguntes);
    QVERIFY(atzar.guio.empty());
}

void TstCore::veredictes_data()
{
    QTest::addColumn<bool>("opcio");
    QTest::addColumn<QString>("checks");
    QTest::addColumn<QList<Veredicte>>("veredictes");
    using V = Veredicte;
    QTest::newRow("encert") << true << "b" << QList<V>{V::Encert};
    QTest::newRow("primera errada, sense solucio") << true << "d" << QList<V>{V::Errada};
    QTest::newRow("segona errada, amb solucio")
        << true << "ddd" << QList<V>{V::Errada, V::ErradaAmbSolucio, V::ErradaAmbSolucio};
    QTest::newRow("errada i encert") << true << "db" << QList<V>{V::Errada, V::Encert};
    QTest::newRow("sense l'opcio, mai la solucio")
        << false << "ddd" << QList<V>{V::Errada, V::Errada, V::Errada};
}

void TstCore::veredictes()
{
    QFETCH(bool, opcio);
    QFETCH(QString, checks);
    QFETCH(QList<Veredicte>, veredictes);
    Dades dades = UnaTaula(7, PerOrdre);
    dades.TornaAPreguntar = opcio;
    EstatSorteig estat;
    AtzarGuionat atzar;
    IniciaSessio(dades, estat);
    Sorteja(dades, estat, atzar);
    estat.ResultatCorrecte = 0;
    QList<Veredicte> vistos;
    for (QChar check : checks)
        vistos << Comprova(dades, estat, check == u'b' ? 0 : 5);
    QCOMPARE(vistos, veredictes);
    // Every check counts in the tallies, whatever the option.
    QCOMPARE(dades.NumFetes, int(checks.size()));
    QCOMPARE(dades.NumEncerts, int(checks.count(u'b')));
    QCOMPARE(QString::fromStdString(TextSolucio(7, 1)), "7 x 1 = 7");
    QCOMPARE(QString::fromStdString(TextSolucioDita(9, 10)), "9 per 10 fan 90");
}

void TstCore::perRepassar_data()
{
    QTest::addColumn<QList<QPoint>>("checks"); // table, second factor; all wrong
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("dit");
    QTest::newRow("cap errada") << QList<QPoint>{} << QString() << QString();
    QTest::newRow("per taula i factor, un cop cada una")
        << QList<QPoint>{{7, 1}, {6, 9}, {7, 1}, {6, 9}} << "Per repassar: 6 x 9 = 54, 7 x 1 = 7."
        << "Per repassar: 6 per 9 fan 54, 7 per 1 fan 7.";
    QTest::newRow("el 10 despres del 9") << QList<QPoint>{{2, 10}, {2, 9}, {0, 0}}
                                         << "Per repassar: 0 x 0 = 0, 2 x 9 = 18, 2 x 10 = 20."
                                         << "Per repassar: 0 per 0 fan 0, 2 per 9 fan 18, 2 per "
                                            "10 fan 20.";
}

void TstCore::perRepassar()
{
    QFETCH(QList<QPoint>, checks);
    QFETCH(QString, text);
    QFETCH(QString, dit);
    for (bool opcio : {false, true}) {
        Dades dades;
        dades.TornaAPreguntar = opcio;
        EstatSorteig estat;
        for (const QPoint& producte : checks) {
            estat.TaulaActual = producte.x();
            estat.SegonFactor = producte.y();
            estat.ResultatCorrecte = producte.x() * producte.y();
            Comprova(dades, estat, estat.ResultatCorrecte + 1);
            // A right check takes nothing off the list.
            Comprova(dades, estat, estat.ResultatCorrecte);
        }
        QCOMPARE(QString::fromStdString(TextPerRepassar(dades)), text);
        QCOMPARE(QString::fromStdString(TextPerRepassarDit(dades)), dit);
    }
    // Every product missed: all 110, in order.
    Dades totes;
    for (auto& taula : totes.Fallades)
        taula.fill(true);
    const QString llista = QString::fromStdString(TextPerRepassar(totes));
    QVERIFY(llista.startsWith("Per repassar: 0 x 0 = 0, 0 x 1 = 0,"));
    QVERIFY(llista.endsWith(", 9 x 9 = 81, 9 x 10 = 90."));
    QCOMPARE(llista.count(QStringLiteral(" = ")), 110);
}

void TstCore::iniciDeSessioHoOblida()
{
    Dades dades = UnaTaula(7, PerOrdre);
    dades.TornaAPreguntar = true;
    EstatSorteig estat;
    AtzarGuionat atzar;
    IniciaSessio(dades, estat);
    Sorteja(dades, estat, atzar); // 7 x 0
    Comprova(dades, estat, 3);
    Sorteja(dades, estat, atzar); // 7 x 1
    QCOMPARE(estat.Retorns.size(), std::size_t(1));
    QVERIFY(!TextPerRepassar(dades).empty());

    IniciaSessio(dades, estat);
    QCOMPARE(dades.NumFetes, 0);
    QCOMPARE(dades.NumEncerts, 0);
    QVERIFY(TextPerRepassar(dades).empty());
    QVERIFY(estat.Retorns.empty());
    QVERIFY(dades.TornaAPreguntar); // a choice, kept for the run
    // The new session asks 7 x 0 to 7 x 10 and nothing missed before.
    QCOMPARE(Sessio(dades, {}, atzar), Taula(7, 0, 10) + QStringList{"fi"});
}

void TstCore::frases_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("pregunta");
    QTest::addColumn<QString>("felicitacio");
    QTest::addColumn<QString>("comentari");
    QTest::newRow("anonim") << QString() << "Quin és el resultat d'aquesta multiplicació?"
                            << "Molt bé!"
                            << "Avui has fet 9 multiplicacions";
    QTest::newRow("amb nom") << "Marcel·la"
                             << "Marcel·la, quin és el resultat d'aquesta multiplicació?"
                             << "Molt bé, Marcel·la!"
                             << "Marcel·la, avui has fet 9 multiplicacions";
    QTest::newRow("escriptura no llatina") << "さくら"
                                           << "さくら, quin és el resultat d'aquesta multiplicació?"
                                           << "Molt bé, さくら!"
                                           << "さくら, avui has fet 9 multiplicacions";
}

void TstCore::frases()
{
    QFETCH(QString, nom);
    QFETCH(QString, pregunta);
    QFETCH(QString, felicitacio);
    QFETCH(QString, comentari);
    Dades dades;
    dades.NomAlumne = nom.toStdString();
    dades.NumFetes = 9;
    dades.NumEncerts = 7;
    QCOMPARE(QString::fromStdString(TextPregunta(dades)), pregunta);
    QCOMPARE(QString::fromStdString(TextFelicitacio(dades)), felicitacio);
    QCOMPARE(QString::fromStdString(TextComentari(dades)), comentari);
    QCOMPARE(QString::fromStdString(TextTotal(dades)), "Has fet 9 multiplicacions.");
    QCOMPARE(QString::fromStdString(TextEncerts(dades)), "I n'has encertat 7.");
    QCOMPARE(QString::fromStdString(TextEstadistiques(dades)), "i n'has encertat 7.");
    QCOMPARE(QString::fromStdString(TextTipusTaula(dades)), "de diverses taules de multiplicar");
    dades.UnaTaula = true;
    dades.TaulaTriada = 6;
    QCOMPARE(QString::fromStdString(TextTipusTaula(dades)), "de la taula del 6");
    QCOMPARE(QString::fromStdString(TextEnunciat(6, 7)), "6 x 7");
    QCOMPARE(QString::fromStdString(TextEnunciat(9, 10)), "9 x 10");
    QCOMPARE(QString::fromStdString(std::string(TextConsol)), "Llàstima, però no ho has fet bé.");
}

void TstCore::salutacioLlargaEsRetalla()
{
    Dades dades;
    dades.NomAlumne = Repeteix("ñ", 300);
    QCOMPARE(TextCurt::Caracters(dades.NomAlumne.str()), std::size_t(255));
    // The greeting is cut to 255 characters before the fixed end is added.
    QCOMPARE(QString::fromStdString(TextPregunta(dades)),
             QString(255, u'ñ') + "és el resultat d'aquesta multiplicació?");
    QCOMPARE(QString::fromStdString(TextFelicitacio(dades)), "Molt bé, " + QString(246, u'ñ'));
    QCOMPARE(QString::fromStdString(TextComentari(dades)),
             QString(255, u'ñ') + "has fet 0 multiplicacions");
}

void TstCore::puntuacio_data()
{
    QTest::addColumn<int>("fetes");
    QTest::addColumn<int>("encerts");
    QTest::addColumn<int>("nota");
    QTest::newRow("res fet") << 0 << 0 << 0;
    QTest::newRow("7 de 9, sense arrodonir") << 9 << 7 << 7;
    QTest::newRow("3 de 3") << 3 << 3 << 10;
    QTest::newRow("1 de 3") << 3 << 1 << 3;
    QTest::newRow("2 de 3 es 6, no 7") << 3 << 2 << 6;
    QTest::newRow("0 de 5") << 5 << 0 << 0;
}

void TstCore::puntuacio()
{
    QFETCH(int, fetes);
    QFETCH(int, encerts);
    QFETCH(int, nota);
    Dades dades;
    dades.NumFetes = fetes;
    dades.NumEncerts = encerts;
    QCOMPARE(CalculaPuntuacio(dades), nota);
    QCOMPARE(QString::fromStdString(TextPuntuacio(nota)),
             QStringLiteral("Has tret un %1.").arg(nota));
}

void TstCore::converteixEnter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("valor");
    // Whole numbers in plain decimal, with an optional sign; nothing else.
    QTest::newRow("42") << "42" << true << 42;
    QTest::newRow("07 es 7") << "07" << true << 7;
    QTest::newRow("0") << "0" << true << 0;
    QTest::newRow("signe menys") << "-5" << true << -5;
    QTest::newRow("signe mes") << "+7" << true << 7;
    QTest::newRow("limit superior") << "2147483647" << true << 2147483647;
    QTest::newRow("limit inferior") << "-2147483648" << true << int(-2147483648LL);
    QTest::newRow("buit") << "" << false << 0;
    QTest::newRow("nomes signe") << "-" << false << 0;
    QTest::newRow("dos signes") << "+-5" << false << 0;
    QTest::newRow("lletra davant") << "a7" << false << 0;
    QTest::newRow("espai davant") << " 7" << false << 0;
    QTest::newRow("espai darrere") << "7 " << false << 0;
    QTest::newRow("coma decimal") << "1,5" << false << 0;
    QTest::newRow("hexadecimal") << "0x1" << false << 0;
    QTest::newRow("xifra arab oriental") << "٣٣" << false << 0;
    QTest::newRow("xifra d'amplada completa") << "７" << false << 0;
    QTest::newRow("massa gran") << "2147483648" << false << 0;
    QTest::newRow("enorme") << "99999999999999999999999" << false << 0;
}

void TstCore::converteixEnter()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, valor);
    const auto resultat = ConverteixEnter(text.toStdString());
    QCOMPARE(resultat.has_value(), valid);
    if (valid)
        QCOMPARE(*resultat, valor);
    QCOMPARE(QString::fromStdString(TextNoEsEnter(text.toStdString())),
             "'" + text + "' is not a valid integer value");
}

QTEST_APPLESS_MAIN(TstCore)
#include "tst_core.moc"
