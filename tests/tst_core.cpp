// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill's logic without any window: short texts, question drawing in
// every mode, the sentences, the mark and the reading of answers.
#include "core/dades.h"
#include "core/missatges.h"
#include "core/sorteig.h"
#include "core/textcurt.h"
#include "tests/suport/atzarguionat.h"

#include <QTest>

#include <array>
#include <cmath>
#include <set>

using namespace xifrolet;

using Pesos = std::array<std::uint16_t, 10>;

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
