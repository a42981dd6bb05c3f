// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill's logic without any window, through the session as the windows
// ask it: choices, question drawing in every mode, missed products asked
// again, verdicts, what to practise, the sentences, the mark, the reading of
// answers, the program's own random source, the drill's steps and the table
// choice as the front ends show them, and the help both front ends show.
#include "core/ajuda.h"
#include "core/atzar.h"
#include "core/exercici.h"
#include "core/graella.h"
#include "core/missatges.h"
#include "core/sessio.h"
#include "core/textcurt.h"
#include "core/tria.h"
#include "tests/suport/atzarguionat.h"
#include "tests/suport/pista.h"

#include <QPoint>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>

using namespace xifrolet;

using Pesos = std::array<std::uint16_t, 10>;

namespace {

// Joins the piece to itself that many times; a count of 0 gives an empty string. The piece may be
// a multi-byte character, so the count is one of characters and not of bytes: "é" repeated 300
// times is 600 bytes long.
std::string Repeteix(std::string_view tros, int vegades)
{
    std::string text;
    for (int i = 0; i < vegades; ++i)
        text += tros;
    return text;
}

// The choices of a session, as the table choice leaves them.
struct Tries {
    // A value below 0 is what sends the Guionada constructor to the weights; 0 is a real table, so
    // the test there is `>= 0`.
    int taula = -1; // a single table, or several tables by `pesos`
    // Used only with a single table: with several, Guionada leaves the session's order as it found
    // it.
    TipusPregunta tipus = PerOrdre;
    bool torna = false;
    // Read only when `taula` is negative. Ten equal weights of 2 add up to 20, the sum the scripts
    // for several tables count with: table t then answers to the draws 2t and 2t + 1.
    Pesos pesos{2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
};

// The empty braces at the end zero the weights instead of keeping the default twos. That changes
// nothing, as Guionada does not read the weights of a single table; a new user of `pesos` must
// look at `taula` first.
Tries UnaTaula(int taula, TipusPregunta tipus, bool torna = false)
{
    return {taula, tipus, torna, {}};
}

// Touches only the option, so `taula` stays at -1 and the weights at ten twos. A test that wants
// other weights changes them in the returned value, before it builds its session.
Tries Diverses(bool torna = false)
{
    Tries tries;
    tries.torna = torna;
    return tries;
}

// A session drawing from a script; the test keeps the script's player.
struct Guionada {
    // Builds the random source first, hands it to the session, then makes the choices in the order
    // a front end would and starts the session last, so that the first draw already works under
    // all of them. With no script and the default `Falla`, a test states that it expects no random
    // draw.
    explicit Guionada(const Tries& tries, std::initializer_list<int> guio = {},
                      AtzarGuionat::Despres despres = AtzarGuionat::Despres::Falla)
        : propi(std::make_unique<AtzarGuionat>(guio, despres))
    {
        // The order of asking is set after the table, and only in this branch. Swapping a test
        // from one table to several therefore drops its `tipus` without a word.
        if (tries.taula >= 0) {
            sessio.TriaUnaTaula(tries.taula);
            sessio.PosaTipusPreguntes(tries.tipus);
        } else {
            sessio.PosaPesos(tries.pesos);
        }
        // The option is set in both branches and before the start, so a miss on the very first
        // question is already treated under it.
        sessio.PosaTornaAPreguntar(tries.torna);
        sessio.IniciaSessio();
    }

    // These three members depend on being declared in this order, because members are initialised
    // in declaration order: the source must exist before `atzar` refers to it, and `atzar` must be
    // bound before `propi` is emptied into the session. After construction `propi` is null and
    // must not be used.
    std::unique_ptr<AtzarGuionat> propi;
    // Refers to the object on the heap and not to the pointer, so it stays good when ownership
    // moves to the session, and also when a whole Guionada is returned by value, as AmbRespostes
    // does.
    AtzarGuionat& atzar = *propi;
    Sessio sessio{std::move(propi)};
};

// The short form the expected lists are written in, "7x1", with no spaces: not the sentence the
// learner sees, which TextEnunciat makes as "7 x 1". Changing it means changing the Taula helper
// below and the lists of the returns too.
QString Nom(const Pregunta& pregunta)
{
    return QStringLiteral("%1x%2").arg(pregunta.Taula).arg(pregunta.SegonFactor);
}

// How each question of a session is answered, one letter per check: "b" right,
// "d" wrong, so "db" is a miss then a right retry. Questions past the list are
// answered right at once.
using Respostes = QStringList;

// Runs the session as the drill does, answering as `respostes` says, and
// returns the products asked, "7x1", each come back marked "7x1 (1)" or
// "(2)" and each filling the gap at a table's end "7x1 (f)", ending with "fi"
// when the session says the table is done (or after 40 questions).
QStringList Respon(Sessio& sessio, const Respostes& respostes, bool vegades = false)
{
    // The limit of 40 is there for the sessions that have no end, several tables or one in any
    // order. The tables that do end must do so within it: the longest expected list in the rows
    // below has 25 questions and then "fi".
    QStringList preguntes;
    for (int i = 0; i < 40; ++i) {
        const auto pregunta = sessio.Sorteja();
        if (!pregunta) {
            preguntes << QStringLiteral("fi");
            break;
        }
        // The mark has to be worked out before the answers are given, from the state the draw has
        // just left. A return is looked at first, then a filler; with `vegades` false neither is
        // marked and the lists hold bare products.
        QString marca;
        if (vegades && pregunta->Vegada > 0)
            marca = QStringLiteral(" (%1)").arg(pregunta->Vegada);
        else if (vegades && sessio.sorteig().Farciment)
            marca = QStringLiteral(" (f)");
        preguntes << Nom(*pregunta) + marca;
        // The answer list is matched by question number, not by product: entry 0 belongs to the
        // first question asked, whatever it was, and returns and fillers use up entries as well.
        const QString checks = i < respostes.size() ? respostes[i] : QStringLiteral("b");
        // Each letter is one check of the same question. For 7 x 1 the string "ddb" sends 8, 8 and
        // 7; the wrong answer is the result plus 1, so it cannot be right by chance, not even for
        // the products of 0.
        for (QChar check : checks)
            sessio.Comprova(pregunta->producte().Resultat() + (check == u'b' ? 0 : 1));
    }
    return preguntes;
}

// The products of one table, `de` to `a` in order, each with `marca`.
QStringList Taula(int taula, int de, int a, const QString& marca = {})
{
    // Both ends are included: Taula(7, 0, 4) gives the five products 7x0 to 7x4. With `de` greater
    // than `a` the list is empty. The mark is added as it stands, so it must bring its own leading
    // space, as " (f)" does.
    QStringList productes;
    for (int factor = de; factor <= a; ++factor)
        productes << QStringLiteral("%1x%2").arg(taula).arg(factor) + marca;
    return productes;
}

} // namespace

// Makes the types known to Qt's metatype system, which the typed columns of addColumn and QFETCH
// go through. The macro belongs at global scope, after the types are complete and before the test
// functions that use them as columns, which is why it stands between the namespace and the class.
Q_DECLARE_METATYPE(Tries)
Q_DECLARE_METATYPE(Veredicte)
Q_DECLARE_METATYPE(Comprovacio)
Q_DECLARE_METATYPE(Ordre)

class TstCore : public QObject {
    Q_OBJECT
private slots:
    // QtTest finds these slots by itself and runs them in the order declared. A slot whose name
    // ends in `_data` is called first to fill the table of its namesake, which then runs once for
    // each row, so the two names must be changed together.
    void valorsInicials();
    void textCurt_data();
    void textCurt();
    void tries();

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
    void atzarDelRellotge_data();
    void atzarDelRellotge();

    void retorns_data();
    void retorns();
    void retornsEnSessionsLlargues_data();
    void retornsEnSessionsLlargues();
    void veredictes_data();
    void veredictes();
    void perRepassar_data();
    void perRepassar();
    void iniciDeSessioHoOblida();
    void graella_data();
    void graella();
    void liniesImpreses_data();
    void liniesImpreses();
    void capDeFila_data();
    void capDeFila();

    void frases_data();
    void frases();
    void frasesDelVeredicte_data();
    void frasesDelVeredicte();
    void pistes_data();
    void pistes();
    void comprovaPista_data();
    void comprovaPista();
    void pistesDeTotsElsProductes();
    void salutacioLlargaEsRetalla();
    void puntuacio_data();
    void puntuacio();
    void converteixEnter_data();
    void converteixEnter();

    void passosDelExercici_data();
    void passosDelExercici();
    void vistaDiuElQueMostra();
    void taulaAcabadaAcabaLaSessio();
    void iniciDeSessio_data();
    void iniciDeSessio();
    void filtreDeLaResposta_data();
    void filtreDeLaResposta();

    void triaDeTaules_data();
    void triaDeTaules();

    void ajudaDiuElMateixALesDues();
};

// Looks at a session on which nothing has been chosen yet. `TaulaTriada` being 0 does not mean
// that table 0 is chosen: the number counts only when `UnaTaula` is true, and here it is false.
void TstCore::valorsInicials()
{
    const Sessio sessio = SessioLliure();
    const Dades& dades = sessio.dades();
    QVERIFY(dades.NomAlumne.empty());
    for (auto pes : dades.PesTaula)
        QCOMPARE(pes, std::uint16_t(2));
    QCOMPARE(dades.TipusPreguntes, std::uint16_t(PerOrdre));
    QVERIFY(!dades.UnaTaula);
    QCOMPARE(dades.TaulaTriada, 0);
    QCOMPARE(dades.NumFetes, 0);
    QCOMPARE(dades.NumEncerts, 0);
    QVERIFY(!dades.TornaAPreguntar);
}

// The limit is 255 characters, however many bytes they take. The columns hold byte arrays and not
// strings, so that the comparison sees exactly which bytes were kept and a broken character at the
// cut could not be hidden by a conversion.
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
    // Here 600 bytes come in and 510 must stay. A cut by bytes would leave 127 whole letters and
    // half of another.
    QTest::newRow("accents, per caracters") << QByteArray::fromStdString(Repeteix("é", 300))
                                            << QByteArray::fromStdString(Repeteix("é", 255));
    // 256 characters: the raised dot takes the 255th place and stays, with both its bytes, and the
    // "l" after it goes.
    QTest::newRow("l·l travessa el tall") << QByteArray::fromStdString(Repeteix("a", 254) + "·l")
                                          << QByteArray::fromStdString(Repeteix("a", 254) + "·");
    // Each emoji is one character of four bytes, and two units in a QString. Keeping the first one
    // whole shows that the count goes neither by bytes nor by UTF-16 units.
    QTest::newRow("emoji de quatre bytes al tall")
        << QByteArray::fromStdString(Repeteix("x", 254) + "😀😀")
        << QByteArray::fromStdString(Repeteix("x", 254) + "😀");
    QTest::newRow("escriptura no llatina") << QByteArray::fromStdString(Repeteix("漢", 256))
                                           << QByteArray::fromStdString(Repeteix("漢", 255));
}

// Goes through PosaNom, as a typed name does, and reads the result back from the session state, so
// the limit is tested where a name is really stored.
void TstCore::textCurt()
{
    QFETCH(QByteArray, entrada);
    QFETCH(QByteArray, esperat);
    Sessio sessio = SessioLliure();
    sessio.PosaNom(entrada.toStdString());
    const TextCurt& nom = sessio.dades().NomAlumne;
    QCOMPARE(QByteArray::fromStdString(nom.str()), esperat);
    QVERIFY2(TextCurt::Caracters(nom.str()) <= 255,
             qPrintable(QStringLiteral("%1 characters kept").arg(TextCurt::Caracters(nom.str()))));
    // Still valid UTF-8: nothing was cut inside a character.
    QCOMPARE(QString::fromUtf8(esperat).toUtf8(), esperat);
}

// What each choice leaves in the session state, the weights' guard included.
void TstCore::tries()
{
    // `dades` refers to the session's own state, so each check below sees what the call just
    // before it left. The calls build on one another, and their order matters: the weights seen
    // after TriaDiversesTaules are those that the single table wrote.
    Sessio sessio = SessioLliure();
    const Dades& dades = sessio.dades();
    sessio.TriaUnaTaula(7);
    QVERIFY(dades.UnaTaula);
    QCOMPARE(dades.TaulaTriada, 7);
    // Choosing one table also writes the weights: 2 for that table and 0 for the rest.
    QCOMPARE(dades.PesTaula, (Pesos{0, 0, 0, 0, 0, 0, 0, 2, 0, 0}));
    sessio.PosaTipusPreguntes(Saltejada);
    QCOMPARE(dades.TipusPreguntes, std::uint16_t(Saltejada));
    // Going back to several tables only clears the flag. The weights still name table 7 alone
    // until PosaPesos is called, so a session started at this point would draw nothing else. The
    // row "una taula i totes igual, tancat pel marc" further down meets the same state through the
    // dialog.
    sessio.TriaDiversesTaules();
    QVERIFY(!dades.UnaTaula);
    QCOMPARE(dades.PesTaula, (Pesos{0, 0, 0, 0, 0, 0, 0, 2, 0, 0}));
    // A mixed list with one 1 and one 0 is kept as given; only a list with nothing but zeros is
    // replaced, as the next step shows.
    sessio.PosaPesos({2, 2, 2, 1, 2, 2, 2, 2, 0, 2});
    QCOMPARE(dades.PesTaula, (Pesos{2, 2, 2, 1, 2, 2, 2, 2, 0, 2}));
    // Ten times "Mai" would leave nothing to draw.
    sessio.PosaPesos({});
    QCOMPARE(dades.PesTaula, (Pesos{2, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
    sessio.PosaTornaAPreguntar(true);
    QVERIFY(dades.TornaAPreguntar);
}

// A table in order runs through its eleven factors, 0 to 10, and then gives no question. The
// script is empty, and the last line makes sure that the random source was not even asked.
void TstCore::perOrdre()
{
    Guionada g(UnaTaula(7, PerOrdre));
    for (int factor = 0; factor <= 10; ++factor) {
        const auto pregunta = g.sessio.Sorteja();
        QVERIFY(pregunta);
        QCOMPARE(*pregunta, (Pregunta{7, factor, 0}));
        QCOMPARE(g.sessio.sorteig().ResultatCorrecte, 7 * factor);
    }
    QCOMPARE(g.sessio.Sorteja(), std::nullopt);
    QVERIFY(g.atzar.demandes.empty());
}

// The value drawn is a position in the list of factors not asked yet, counted from 0, and not a
// factor. The rows take both ends of that list and the two sides of a hole: position 3 is 5
// because 4 is gone, and position 4 is 6.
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

// Three fixed draws bring the session to a known state, and the fourth is the one under test. The
// limits asked of the source fall from 11 to 8, one less each time, which shows that the draw is
// made among the free factors and not repeated until a free one turns up.
void TstCore::saltejadaTriaEntreElsLliures()
{
    QFETCH(int, r);
    QFETCH(int, factor);
    // 0 of 0..10, then 4 of 1..10, then 7 of 1 2 3 5 6 7 8 9 10.
    Guionada g(UnaTaula(3, Saltejada), {0, 3, 5, r});
    for (int asked : {0, 4, 7})
        QCOMPARE(g.sessio.Sorteja()->SegonFactor, asked);
    const auto pregunta = g.sessio.Sorteja();
    QCOMPARE(g.atzar.demandes, (std::vector<int>{11, 10, 9, 8}));
    QCOMPARE(*pregunta, (Pregunta{3, factor, 0}));
    QVERIFY(g.sessio.sorteig().Preguntat[factor]);
    QCOMPARE(g.sessio.sorteig().NumPreguntats, std::uint16_t(4));
}

// After the last factor the session must stay ended however often it is asked. The number of draws
// is noted first and compared at the end, so a call that returned nothing but still used up a
// random value would be noticed.
void TstCore::saltejadaAcabada()
{
    Guionada g(UnaTaula(3, Saltejada), {}, AtzarGuionat::Despres::Lliure);
    for (int i = 0; i < 11; ++i)
        QVERIFY(g.sessio.Sorteja());
    const auto demanades = g.atzar.demandes.size();
    QCOMPARE(g.sessio.Sorteja(), std::nullopt);
    QCOMPARE(g.sessio.Sorteja(), std::nullopt);
    QCOMPARE(g.sessio.sorteig().NumPreguntats, std::uint16_t(11));
    QCOMPARE(g.atzar.demandes.size(), demanades);
}

// The same end reached with free draws instead of a script. The set catches a repeated factor the
// moment it is asked, since `insert` reports whether the value was new.
void TstCore::saltejadaPreguntaCadaFactorUnCop()
{
    Guionada g(UnaTaula(9, Saltejada), {}, AtzarGuionat::Despres::Lliure);
    std::set<int> vistos;
    for (int i = 0; i < 11; ++i) {
        const auto pregunta = g.sessio.Sorteja();
        QCOMPARE(pregunta->Taula, 9);
        QVERIFY2(vistos.insert(pregunta->SegonFactor).second,
                 qPrintable(QStringLiteral("%1 asked twice").arg(Nom(*pregunta))));
    }
    // The size tells that eleven different factors came, and the last element of the ordered set
    // that 10 was among them.
    QCOMPARE(vistos.size(), std::size_t(11));
    QCOMPARE(*vistos.rbegin(), 10);
    QCOMPARE(g.sessio.Sorteja(), std::nullopt);
    // The draw of the end asks the generator nothing.
    QCOMPARE(g.atzar.demandes, (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

// In any order and without the option, the same product may come twice running: 6 is asked, then 6
// again. Each draw is made from all eleven factors, and the record of what has been asked, which
// the shuffled order needs, must stay untouched.
void TstCore::qualsevolOrdre()
{
    Guionada g(UnaTaula(4, QualsevolOrdre), {6, 6, 10});
    for (int esperat : {6, 6, 10})
        QCOMPARE(*g.sessio.Sorteja(), (Pregunta{4, esperat, 0}));
    QCOMPARE(g.atzar.demandes, (std::vector<int>{11, 11, 11}));
    QCOMPARE(g.sessio.sorteig().NumPreguntats, std::uint16_t(0));
    QVERIFY2((g.sessio.sorteig().Preguntat == std::array<bool, 11>{}),
             qPrintable(QStringLiteral("%1 second factors still marked as asked")
                            .arg(std::count(g.sessio.sorteig().Preguntat.begin(),
                                            g.sessio.sorteig().Preguntat.end(), true))));
}

// The weights work as widths on a line of numbers. With 2 for table 2 and 1 for table 7 the sum is
// 3: the draws 0 and 1 fall on table 2, and the draw 2 on table 7. The rows stand on the borders,
// where a slip of one would show.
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
    // Table 9 covers the last two places of twenty, 18 and 19, so the greatest possible draw must
    // land on it and not beyond.
    QTest::newRow("iguals: r=19 dona 9") << iguals << 19 << 20 << 9;
    const Pesos nomesNou{0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    QTest::newRow("nomes la 9") << nomesNou << 0 << 1 << 9;
    // A single table with weight 2 covers both places, 0 and 1. It also shows that a table
    // numbered 0 is a valid answer.
    const Pesos nomesZero{2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("nomes la 0, r=1") << nomesZero << 1 << 2 << 0;
    // The ten zeros given here are turned into ten twos before anything is drawn, so the limit
    // asked of the source is 20 and not 0.
    QTest::newRow("deu vegades mai: totes iguals") << Pesos{} << 19 << 20 << 9;
}

// The script holds two values, one for the table and one for the factor. The limits asked, the sum
// of the weights and then 11, pin both the order of the two draws and their ranges; and as with
// any order, the record of asked factors is left alone.
void TstCore::ponderada()
{
    QFETCH(Pesos, pesos);
    QFETCH(int, r);
    QFETCH(int, suma);
    QFETCH(int, taula);
    Tries tries;
    tries.pesos = pesos;
    Guionada g(tries, {r, 5});
    // The table is drawn first, then the second factor.
    QCOMPARE(*g.sessio.Sorteja(), (Pregunta{taula, 5, 0}));
    QCOMPARE(g.atzar.demandes, (std::vector<int>{suma, 11}));
    QCOMPARE(g.sessio.sorteig().NumPreguntats, std::uint16_t(0));
}

// In the second row the weights add up to 17, so table 3 should get one question in 17, the tables
// of weight 2 two in 17, and table 8 none at all.
void TstCore::distribucioPerPesos_data()
{
    QTest::addColumn<Pesos>("pesos");
    QTest::addColumn<bool>("torna"); // missed products asked again, one question in three missed
    const Pesos iguals{2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    QTest::newRow("totes iguals") << iguals << false;
    QTest::newRow("la 3 poc, la 8 mai") << Pesos{2, 2, 2, 1, 2, 2, 2, 2, 0, 2} << false;
    QTest::newRow("totes iguals, amb tornades") << iguals << true;
}

// Each product drawn as often as its table's weight says, whatever the
// other factor: a table and a second factor drawn together, not one from the
// other; and the returns take their questions without favouring any product
// in the draws.
void TstCore::distribucioPerPesos()
{
    // Counts the draws in three ways, by table, by factor and by the two together. The last is
    // needed because tables and factors could each be spread evenly while the pairs were not, for
    // example if both came from one random value.
    QFETCH(Pesos, pesos);
    QFETCH(bool, torna);
    Tries tries;
    tries.pesos = pesos;
    tries.torna = torna;
    Guionada g(tries, {}, AtzarGuionat::Despres::Lliure);
    // Large enough for the narrowest count to mean something: with equal weights and no returns
    // each table expects 20000 draws and each product about 1818, and the tolerance below is then
    // about 708 and 214.
    const int n = 200000;
    std::array<std::array<int, 11>, 10> productes{};
    std::array<int, 10> taules{};
    std::array<int, 11> factors{};
    // Counts only questions that were drawn. The expected values are taken from this number and
    // not from `n`, because with the option on a good part of the questions are returns.
    int sortejades = 0;
    for (int i = 0; i < n; ++i) {
        const auto pregunta = g.sessio.Sorteja();
        // A return has `Vegada` 1 or 2. Counting it would add weight to the products that happened
        // to be missed.
        if (pregunta->Vegada == 0) {
            ++sortejades;
            ++productes[pregunta->Taula][pregunta->SegonFactor];
            ++taules[pregunta->Taula];
            ++factors[pregunta->SegonFactor];
        }
        // Every third question is answered wrong, by position and not by product, so the misses do
        // not lean towards some products. Without the option the answers make no difference to the
        // draws.
        g.sessio.Comprova(pregunta->producte().Resultat() + (i % 3 == 0 ? 1 : 0));
    }
    int suma = 0;
    for (auto pes : pesos)
        suma += pes;
    // Five standard deviations: a fault shows, chance does not.
    auto aprop = [](int vist, double esperat) {
        // The spread of a count is taken as the square root of what is expected: for 20000 that is
        // 141, and five times that 707. The added 1 gives room to small numbers. When nothing is
        // expected the tolerance is 0, so one single question from a table of weight 0 fails.
        return std::abs(vist - esperat) <= 5 * std::sqrt(esperat) + (esperat == 0 ? 0 : 1);
    };
    for (int t = 0; t < 10; ++t) {
        const double esperat = double(sortejades) * pesos[t] / suma;
        QVERIFY2(
            aprop(taules[t], esperat),
            qPrintable(
                QStringLiteral("taula %1: %2, esperat %3").arg(t).arg(taules[t]).arg(esperat)));
        for (int f = 0; f <= 10; ++f)
            QVERIFY2(aprop(productes[t][f], esperat / 11),
                     qPrintable(QStringLiteral("%1 x %2 drawn %3 times of %4, not about %5")
                                    .arg(t)
                                    .arg(f)
                                    .arg(productes[t][f])
                                    .arg(sortejades)
                                    .arg(esperat / 11)));
    }
    for (int f = 0; f <= 10; ++f)
        QVERIFY2(aprop(factors[f], double(sortejades) / 11),
                 qPrintable(QStringLiteral("second factor %1: %2 of %3")
                                .arg(f)
                                .arg(factors[f])
                                .arg(sortejades)));
    // With a third missed, the returns take a good share of the questions.
    if (torna)
        QVERIFY2(sortejades < n * 2 / 3,
                 qPrintable(QStringLiteral("%1 of %2 drawn").arg(sortejades).arg(n)));
}

// The limits are those the drill really asks for, plus 0 and 1, where only one answer is possible.
// For 0 that answer is 0.
void TstCore::atzarDelRellotge_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("3, les taules de pes 2 i 1") << 3;
    QTest::newRow("11, els segons factors") << 11;
    QTest::newRow("20, deu taules de pes 2") << 20;
}

// The program's own source: every value from 0 to n - 1, none outside, each
// as often as the others; 0 when n is 0.
void TstCore::atzarDelRellotge()
{
    // Uses the real generator, seeded from the clock, so each run sees other values. The bounds
    // are wide enough for that: a count may be off by five times its expected spread.
    QFETCH(int, n);
    AtzarDelRellotge atzar;
    atzar.SembraAmbLaHora();
    // The number of draws grows with `n`, so each value expects 20000 whatever the row, and the
    // tolerance is 707 in all of them. Taking at least 1 keeps the vector from being empty and the
    // division below from being by zero when `n` is 0.
    const int vegades = 20000 * std::max(n, 1);
    std::vector<int> comptes(std::max(n, 1));
    for (int i = 0; i < vegades; ++i) {
        // The range is checked before the value is used as an index. QVERIFY2 leaves the function
        // when it fails, so a value out of range cannot reach the vector.
        const int valor = atzar.Random(n);
        QVERIFY2(valor >= 0 && valor < std::max(n, 1),
                 qPrintable(QStringLiteral("the program's random source gave %1 for Random(%2)")
                                .arg(valor)
                                .arg(n)));
        ++comptes[valor];
    }
    const double esperat = double(vegades) / comptes.size();
    for (std::size_t valor = 0; valor < comptes.size(); ++valor)
        QVERIFY2(std::abs(comptes[valor] - esperat) <= 5 * std::sqrt(esperat),
                 qPrintable(QStringLiteral("the program's random source gave %1 %2 times of %3 "
                                           "for Random(%4), not about %5")
                                .arg(valor)
                                .arg(comptes[valor])
                                .arg(vegades)
                                .arg(n)
                                .arg(esperat)));
}

// Each row gives the choices, the answers by question number, the random values and the questions
// expected. The distances are counted in questions: a product missed on question q comes back on q
// + 4; then, if right, again 9 later, and if missed, again 4 later. An answer list shorter than
// the session means that the rest is right.
void TstCore::retorns_data()
{
    QTest::addColumn<Tries>("tries");
    QTest::addColumn<Respostes>("respostes");
    QTest::addColumn<QList<int>>("guio"); // every random draw, none more
    QTest::addColumn<QStringList>("preguntes");

    // One table in order, the simplest ground for the returns: nothing is drawn at random, so the
    // script of these rows is empty and each list follows from the answers alone.
    const Tries perOrdre = UnaTaula(7, PerOrdre, true);
    const QStringList fi{"fi"};
    // Right when it comes back: once more, nine questions on; at the table's
    // end products answered right fill the gap, the longest ago first, never
    // one asked among the last two or coming back among the next two.
    QTest::newRow("per ordre: 7x1 fallat, encertat quan torna, torna nou despres")
        << perOrdre << Respostes{"b", "d"} << QList<int>{}
        << Taula(7, 0, 4) + QStringList{"7x1 (1)"} + Taula(7, 5, 10) +
               QStringList{"7x0 (f)", "7x2 (f)", "7x1 (2)"} + fi;
    // Only the first check of a question decides. "ddb" on 7x1 is one miss, and the list is the
    // same as in the row before: back on question 6, right there, and again on 15.
    QTest::newRow("els reintents no hi canvien res")
        << perOrdre << Respostes{"b", "ddb"} << QList<int>{}
        << Taula(7, 0, 4) + QStringList{"7x1 (1)"} + Taula(7, 5, 10) +
               QStringList{"7x0 (f)", "7x2 (f)", "7x1 (2)"} + fi;
    // The option alone changes nothing: with no miss there is neither a return nor a filler, and
    // the session ends after eleven questions.
    QTest::newRow("encertat al primer intent, no torna")
        << perOrdre << Respostes{"b", "b"} << QList<int>{} << Taula(7, 0, 10) + fi;
    // 7x1 is missed on question 2 and comes back on 6, where its first check is wrong again, so it
    // returns on 10 and not on 15. The right retry in "db" does not help it.
    QTest::newRow("fallat quan torna: torna quatre despres")
        << perOrdre << Respostes{"b", "d", "b", "b", "b", "db"} << QList<int>{}
        << Taula(7, 0, 4) + QStringList{"7x1 (1)"} + Taula(7, 5, 7) + QStringList{"7x1 (2)"} +
               Taula(7, 8, 10) + fi;
    // 7x1 is missed on questions 2, 6 and 10. After its second return it is left alone, so the
    // table just runs out after 7x10 on question 13.
    QTest::newRow("mai una tercera vegada")
        << perOrdre << Respostes{"b", "d", "b", "b", "b", "d", "b", "b", "b", "d"} << QList<int>{}
        << Taula(7, 0, 4) + QStringList{"7x1 (1)"} + Taula(7, 5, 7) + QStringList{"7x1 (2)"} +
               Taula(7, 8, 10) + fi;
    // 7x1 comes back on question 6, right, and is due again on 15; 7x5,
    // drawn next, is missed, and missed again on 11: its second return
    // wanted 15 too, and takes 16.
    QTest::newRow("dues tornades no comparteixen pregunta")
        << perOrdre << Respostes{"b", "d", "b", "b", "b", "b", "d", "b", "b", "b", "d"}
        << QList<int>{}
        << Taula(7, 0, 4) + QStringList{"7x1 (1)", "7x5"} + Taula(7, 6, 8) +
               QStringList{"7x5 (1)"} + Taula(7, 9, 10) +
               QStringList{"7x0 (f)", "7x1 (2)", "7x5 (2)"} + fi;
    // Missed on questions 1 and 2, the two come due on 5 and 6. Both are right there and come due
    // on 14 and 15, just after 7x10 on 13, so no filler is needed.
    QTest::newRow("dues seguides tornen seguides")
        << perOrdre << Respostes{"d", "d"} << QList<int>{}
        << Taula(7, 0, 3) + QStringList{"7x0 (1)", "7x1 (1)"} + Taula(7, 4, 10) +
               QStringList{"7x0 (2)", "7x1 (2)"} + fi;
    // The last two missed: never asked twice in a row, each at its distance.
    QTest::newRow("al final, les fallades entre les encertades")
        << perOrdre << Respostes{"b", "b", "b", "b", "b", "b", "b", "b", "b", "d", "d"}
        << QList<int>{}
        << Taula(7, 0, 10) + QStringList{"7x0 (f)", "7x1 (f)", "7x9 (1)", "7x10 (1)"} +
               Taula(7, 2, 8, " (f)") + QStringList{"7x9 (2)", "7x10 (2)"} + fi;
    // 7x10 is missed on question 11, the last of the table, and is due on 15: three fillers take
    // 12 to 14. Right on 15, it is due on 24, and eight more take 16 to 23. The eighth is 7x0
    // again, which by then was asked longest ago.
    QTest::newRow("7x10 fallada la primera vegada, encertada quan torna")
        << perOrdre << Respostes{"b", "b", "b", "b", "b", "b", "b", "b", "b", "b", "d"}
        << QList<int>{}
        << Taula(7, 0, 10) + Taula(7, 0, 2, " (f)") + QStringList{"7x10 (1)"} +
               Taula(7, 3, 9, " (f)") + QStringList{"7x0 (f)", "7x10 (2)"} + fi;
    // As in the row before up to question 15, where 7x10 is missed again. Its second return is
    // then on 19, three fillers are enough, and the session ends there.
    QTest::newRow("al final, fallada quan torna: torna quatre despres")
        << perOrdre
        << Respostes{"b", "b", "b", "b", "b", "b", "b", "b", "b", "b", "d", "b", "b", "b", "d"}
        << QList<int>{}
        << Taula(7, 0, 10) + QStringList{"7x0 (f)", "7x1 (f)", "7x2 (f)", "7x10 (1)"} +
               Taula(7, 3, 5, " (f)") + QStringList{"7x10 (2)"} + fi;
    // A product filling the gap does not come back, missed or not; missed,
    // it keeps the place its last right answer gave it.
    QTest::newRow("la de farciment fallada no torna")
        << perOrdre
        << Respostes{"b", "b", "b", "b", "b", "b", "b", "b", "b", "b", "d", "d", "d", "d", "d"}
        << QList<int>{}
        << Taula(7, 0, 10) + QStringList{"7x0 (f)", "7x1 (f)", "7x2 (f)", "7x10 (1)"} +
               Taula(7, 0, 2, " (f)") + QStringList{"7x10 (2)"} + fi;
    // 7x1, missed at each of its three askings, was never right: the gap
    // at the end takes those answered right, never it.
    QTest::newRow("la mai encertada no farceix")
        << perOrdre << Respostes{"b", "d", "b", "b", "b", "d", "b", "b", "b", "d", "b", "b", "d"}
        << QList<int>{}
        << Taula(7, 0, 4) + QStringList{"7x1 (1)"} + Taula(7, 5, 7) + QStringList{"7x1 (2)"} +
               Taula(7, 8, 10) + QStringList{"7x0 (f)", "7x2 (f)", "7x3 (f)", "7x10 (1)"} +
               Taula(7, 4, 9, " (f)") + QStringList{"7x0 (f)", "7x2 (f)", "7x10 (2)"} + fi;
    // The same kind of misses with the option off, a miss with a retry included: the eleven
    // products come once each and nothing else does.
    QTest::newRow("sense l'opcio, res no torna")
        << UnaTaula(7, PerOrdre) << Respostes{"d", "d", "dd"} << QList<int>{}
        << Taula(7, 0, 10) + fi;

    // Here each new product takes a random value, while returns and fillers take none. The script
    // of these rows must therefore hold exactly eleven values, one for each factor.
    const Tries saltejada = UnaTaula(3, Saltejada, true);
    // r = 0 each time takes the lowest free factor: 0, 1, ... 10. The draw of
    // the end asks nothing, nor does a return.
    QTest::newRow("saltejada: la que torna no es sorteja")
        << saltejada << Respostes{"d"} << QList<int>(11, 0)
        << Taula(3, 0, 3) + QStringList{"3x0 (1)"} + Taula(3, 4, 10) +
               QStringList{"3x1 (f)", "3x0 (2)"} + fi;
    // 3x8 is missed on question 9 and 3x10 on 11, so they are due on 13 and 15, with fillers on 12
    // and 14. Both are right then and move to 22 and 24. The filler on 23 is 3x9, last asked on
    // question 10 and so the one asked longest ago.
    QTest::newRow("saltejada: les pendents al final, a la seva distancia")
        << saltejada << Respostes{"b", "b", "b", "b", "b", "b", "b", "b", "d", "b", "d"}
        << QList<int>(11, 0)
        << Taula(3, 0, 10) + QStringList{"3x0 (f)", "3x8 (1)", "3x1 (f)", "3x10 (1)"} +
               Taula(3, 2, 7, " (f)") + QStringList{"3x8 (2)", "3x9 (f)", "3x10 (2)"} + fi;

    // In any order a table has no end, so the lists of these rows stop where there is nothing more
    // to show, and the test cuts what was really asked to the same length.
    const Tries qualsevol = UnaTaula(4, QualsevolOrdre, true);
    // Six questions but five random values: 4x5 is missed on question 1 and takes question 5
    // without a draw, and the last value, 9, serves question 6.
    QTest::newRow("qualsevol ordre: torna la quarta despres")
        << qualsevol << Respostes{"d", "b", "b", "b", "b", "b"} << QList<int>{5, 6, 7, 8, 9}
        << QStringList{"4x5", "4x6", "4x7", "4x8", "4x5 (1)", "4x9"};
    // Drawn too soon after its last asking, or before its return: drawn afresh.
    QTest::newRow("qualsevol ordre: mai massa aviat")
        << qualsevol << Respostes{} << QList<int>{5, 5, 6, 5, 7}
        << QStringList{"4x5", "4x6", "4x7"};
    // The second 5 of the script is drawn for question 4, one before 4x5 is due back on 5. It is
    // put aside and the next value, 8, is used, so five values make four new questions.
    QTest::newRow("qualsevol ordre: no just abans de tornar")
        << qualsevol << Respostes{"d"} << QList<int>{5, 6, 7, 5, 8}
        << QStringList{"4x5", "4x6", "4x7", "4x8", "4x5 (1)"};
    // Without the option the same value drawn twice is simply asked twice: the minimum distance
    // between two askings belongs to the returns.
    QTest::newRow("sense l'opcio, a l'atzar es pot repetir")
        << UnaTaula(4, QualsevolOrdre) << Respostes{} << QList<int>{5, 5}
        << QStringList{"4x5", "4x5"};

    // Weights all 2: r = 13 is table 6, r = 14 table 7. A miss brings the
    // turned-around product once, right after its own return.
    QTest::newRow("diverses taules: torna sense sortejar, i la girada")
        << Diverses(true) << Respostes{"b", "d", "b", "b", "b", "b"}
        << QList<int>{13, 9, 14, 1, 13, 2, 13, 3, 13, 4, 13, 5}
        << QStringList{"6x9", "7x1", "6x2", "6x3", "6x4", "7x1 (1)", "1x7 (2)", "6x5"};
    // 8x7 missed comes back no more: question 10 is drawn.
    QTest::newRow("diverses taules: 7x8 fallada porta 8x7, un cop")
        << Diverses(true) << Respostes{"d", "b", "b", "b", "b", "d"}
        << QList<int>{14, 8, 13, 0, 13, 1, 13, 2, 13, 3, 13, 4, 13, 5, 13, 6}
        << QStringList{"7x8",     "6x0", "6x1", "6x2", "7x8 (1)",
                       "8x7 (2)", "6x3", "6x4", "6x5", "6x6"};
    // Table 8 "Mai", the others "Molt": r = 12 is table 6, r = 14 table 7.
    Tries sense8 = Diverses(true);
    // With table 8 at 0 the weights add up to 18. The tables below 8 keep their places, so 12
    // still falls on table 6 and 14 on table 7, and only table 9 moves down.
    sense8.pesos[8] = Mai;
    // 7x8 is missed and comes back on question 5. In the rows with all the tables its
    // turned-around product would follow, but 8x7 belongs to a table the learner has excluded, so
    // question 6 is drawn as usual.
    QTest::newRow("la girada d'una taula Mai no surt")
        << sense8 << Respostes{"d"} << QList<int>{14, 8, 12, 0, 12, 1, 12, 2, 12, 3}
        << QStringList{"7x8", "6x0", "6x1", "6x2", "7x8 (1)", "6x3"};
    // Turned around, 7x10 would be a product of a table 10, and the tables go from 0 to 9. The
    // product itself still comes back on question 5.
    QTest::newRow("per 10, sense girada")
        << Diverses(true) << Respostes{"d"} << QList<int>{14, 10, 13, 0, 13, 1, 13, 2, 13, 3}
        << QStringList{"7x10", "6x0", "6x1", "6x2", "7x10 (1)", "6x3"};
    // A square turned around is the same product, and asking it right after its own return would
    // be asking it twice in a row.
    QTest::newRow("7x7, sense girada")
        << Diverses(true) << Respostes{"d"} << QList<int>{14, 7, 13, 0, 13, 1, 13, 2, 13, 3}
        << QStringList{"7x7", "6x0", "6x1", "6x2", "7x7 (1)", "6x3"};
}

// Runs one row: builds the session, puts in the script, answers as told and compares the products
// with their marks. The two kinds of session, those that end and those that do not, are told apart
// by whether the expected list closes with "fi".
void TstCore::retorns()
{
    QFETCH(Tries, tries);
    QFETCH(Respostes, respostes);
    QFETCH(QList<int>, guio);
    QFETCH(QStringList, preguntes);
    // A table that ends draws exactly its script; a session that never ends
    // draws freely once the script is played, and is cut there.
    const bool acaba = preguntes.endsWith(QStringLiteral("fi"));
    Guionada g(tries, {}, acaba ? AtzarGuionat::Despres::Falla : AtzarGuionat::Despres::Lliure);
    // The script comes from a table column and not from a list written in the code, so it is put
    // into the player after the session has started. That works because starting a session draws
    // nothing.
    g.atzar.guio.assign(guio.begin(), guio.end());
    QStringList fetes = Respon(g.sessio, respostes, true);
    // A session without an end has run through all 40 questions. Those past the expected list came
    // from free draws and say nothing about the row.
    if (!acaba)
        fetes = fetes.mid(0, preguntes.size());
    QCOMPARE(fetes, preguntes);
    // Together with the list, this pins the number of draws: a return that wrongly used up a
    // random value, or a draw that was left out, would shift the script or leave some of it
    // behind.
    QVERIFY(g.atzar.guio.empty());
}

// Crosses three seeds, four shares of wrong checks and four ways of asking, 48 rows in all. The
// shares 0 and 1 are the ends, where nothing or everything is missed. The seed and the share are
// part of the row's name, so a failure can be run again alone.
void TstCore::retornsEnSessionsLlargues_data()
{
    QTest::addColumn<Tries>("tries");
    QTest::addColumn<double>("errades"); // how often a check is wrong
    QTest::addColumn<int>("llavor");
    for (int llavor : {1, 2, 3}) {
        for (double errades : {0.0, 0.3, 0.7, 1.0}) {
            const QByteArray cas =
                QByteArray::number(llavor) + ", errades " + QByteArray::number(errades);
            QTest::newRow("per ordre " + cas) << UnaTaula(7, PerOrdre, true) << errades << llavor;
            QTest::newRow("saltejada " + cas) << UnaTaula(9, Saltejada, true) << errades << llavor;
            QTest::newRow("qualsevol ordre " + cas)
                << UnaTaula(2, QualsevolOrdre, true) << errades << llavor;
            QTest::newRow("diverses taules " + cas) << Diverses(true) << errades << llavor;
        }
    }
}

// Whatever the answers: one product never twice in a row, every miss back
// exactly once or twice, a table's end filled only with its own products.
void TstCore::retornsEnSessionsLlargues()
{
    // Checks rules that must hold for any course of a session instead of one fixed list. The
    // answers come from a generator of their own, so they can be repeated from the seed and do not
    // touch the drill's random source.
    QFETCH(Tries, tries);
    QFETCH(double, errades);
    QFETCH(int, llavor);
    Guionada g(tries, {}, AtzarGuionat::Despres::Lliure);
    std::mt19937 atzar(llavor);
    std::bernoulli_distribution falla(errades);
    // Only one table, in order or shuffled, comes to an end. The loop's limit of 400 questions
    // cuts the other sessions short, and the comparison of `fi` after it checks both cases.
    const bool acaba = tries.taula >= 0 && tries.tipus != QualsevolOrdre;
    // Holds for each product the number of the question it was last asked on. 7 x 8 and 8 x 7 are
    // separate keys, because the rule on distance is about one product and not about its result.
    std::map<std::pair<int, int>, std::uint32_t> darrera;
    int sortejades = 0, fallades = 0, primeres = 0, segones = 0;
    bool fi = false;
    for (std::uint32_t numero = 1; numero <= 400 && !fi; ++numero) {
        const auto pregunta = g.sessio.Sorteja();
        if (!pregunta) {
            fi = true;
            break;
        }
        const std::pair producte{pregunta->Taula, pregunta->SegonFactor};
        const QString on = QStringLiteral("question %1, %2").arg(numero).arg(Nom(*pregunta));
        QVERIFY2(!darrera.count(producte) || numero - darrera[producte] > SeparacioMinima,
                 qPrintable(on + " asked too soon again"));
        // Written after the distance has been checked; before it, each product would be compared
        // with itself. Fillers and returns are recorded too, since the distance counts for them as
        // well.
        darrera[producte] = numero;
        const bool farciment = g.sessio.sorteig().Farciment;
        if (farciment) {
            // A filler is allowed only in a session that has an end, when all eleven products have
            // been drawn, and from the chosen table.
            QVERIFY2(acaba && sortejades == 11 && pregunta->Taula == tries.taula,
                     qPrintable(on + " fills a gap where none is"));
        } else if (pregunta->Vegada == 0) {
            ++sortejades;
        }
        // The comparison adds 1 when it is true. The first and the second returns are counted
        // apart so that each can be set against the misses.
        primeres += pregunta->Vegada == 1;
        segones += pregunta->Vegada == 2;
        // Up to three checks, the retries as often wrong as the first.
        for (int check = 0; check < 3; ++check) {
            const bool malament = falla(atzar);
            g.sessio.Comprova(pregunta->producte().Resultat() + (malament ? 1 : 0));
            // Only a wrong first check of a drawn question sets off returns. Wrong retries, misses
            // on a return and misses on a filler are left out here, or the counts below could not
            // be equal.
            if (malament && check == 0 && pregunta->Vegada == 0 && !farciment)
                ++fallades;
            if (!malament)
                break;
        }
    }
    QCOMPARE(fi, acaba);
    // A session cut short may leave returns to come; a table ends after all.
    if (acaba) {
        // In a table that has ended each miss has had both its returns. With every check wrong all
        // eleven products are missed, so both counts must be 11.
        QCOMPARE(primeres, fallades);
        QCOMPARE(segones, fallades);
    }
    // With several tables a miss may bring its turned-around product too.
    QVERIFY2(primeres <= fallades && segones <= primeres + (tries.taula < 0 ? fallades : 0),
             qPrintable(QStringLiteral("%1 missed, %2 first returns, %3 second returns")
                            .arg(fallades)
                            .arg(primeres)
                            .arg(segones)));
}

void TstCore::veredictes_data()
{
    // Each letter of `checks` is one check of the same question and has one expected result: the
    // verdict, and whether the product is announced to come back.
    QTest::addColumn<bool>("opcio");
    QTest::addColumn<QString>("checks");
    QTest::addColumn<QList<Comprovacio>>("comprovacions");
    using V = Veredicte;
    const Comprovacio encert{V::Encert, false};
    const Comprovacio tornara{V::Errada, true};
    const Comprovacio errada{V::Errada, false};
    const Comprovacio solucio{V::ErradaAmbSolucio, false};
    // A right first answer neither shows the solution nor brings the product back, although the
    // option is on.
    QTest::newRow("encert") << true << "b" << QList<Comprovacio>{encert};
    QTest::newRow("primera errada: tornara, sense solucio")
        << true << "d" << QList<Comprovacio>{tornara};
    // The first miss promises a return and the later ones do not, as it is already arranged. The
    // solution comes with the second miss and again with the third.
    QTest::newRow("segona errada, amb solucio")
        << true << "ddd" << QList<Comprovacio>{tornara, solucio, solucio};
    QTest::newRow("errada i encert") << true << "db" << QList<Comprovacio>{tornara, encert};
    // With the option off, the third wrong answer is treated just like the first.
    QTest::newRow("sense l'opcio, mai la solucio ni el retorn")
        << false << "ddd" << QList<Comprovacio>{errada, errada, errada};
}

// The product is 7 x 0, so a right check sends 0 and a wrong one 5. All the checks go to the
// session without a new draw between them, as retries do.
void TstCore::veredictes()
{
    QFETCH(bool, opcio);
    QFETCH(QString, checks);
    QFETCH(QList<Comprovacio>, comprovacions);
    Guionada g(UnaTaula(7, PerOrdre, opcio));
    const auto pregunta = g.sessio.Sorteja(); // 7 x 0
    QList<Comprovacio> vistes;
    for (QChar check : checks)
        vistes << g.sessio.Comprova(check == u'b' ? 0 : 5);
    QCOMPARE(vistes, comprovacions);
    // Every check counts in the tallies, whatever the option.
    QCOMPARE(g.sessio.dades().NumFetes, int(checks.size()));
    QCOMPARE(g.sessio.dades().NumEncerts, int(checks.count(u'b')));
    // Checking does not move the session on: the same question is current until the next draw,
    // which is what makes a retry possible.
    QCOMPARE(g.sessio.PreguntaActual(), *pregunta);
}

void TstCore::perRepassar_data()
{
    // A QPoint serves as a ready-made pair, with x for the table and y for the second factor.
    QTest::addColumn<QList<QPoint>>("checks"); // table, second factor; all wrong
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("dit");
    QTest::newRow("cap errada") << QList<QPoint>{} << QString() << QString();
    // Four misses on two products, given out of order. Each must be listed once, with table 6
    // before table 7.
    QTest::newRow("per taula i factor, un cop cada una")
        << QList<QPoint>{{7, 1}, {6, 9}, {7, 1}, {6, 9}} << "Per repassar: 6 x 9 = 54, 7 x 1 = 7."
        << "Per repassar: 6 per 9 fan 54, 7 per 1 fan 7.";
    // Sorted as numbers: as text, "2 x 10" would come before "2 x 9". The product 0 x 0 is there
    // because a result of 0 must be listed like the others.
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
    // With the option one product is never asked again so soon: a list that
    // does so is only for the draw without it.
    bool aviat = false;
    // Looks whether a product is asked again one or two questions later. The row with 7 x 1, 6 x
    // 9, 7 x 1, 6 x 9 is such a list: with the option on, the session would refuse the repeated
    // draw and the script would no longer fit.
    for (qsizetype i = 1; i < checks.size(); ++i)
        aviat = aviat || checks[i] == checks[i - 1] || (i > 1 && checks[i] == checks[i - 2]);
    for (bool opcio : {false, true}) {
        if (opcio && aviat)
            continue;
        // All weights 2: r = 2 x table draws the table; the second factor follows.
        Guionada g(Diverses(opcio), {}, AtzarGuionat::Despres::Lliure);
        // Two script values for each question: 7 x 1 becomes 14 and 1, and 6 x 9 becomes 12 and 9.
        for (const QPoint& producte : checks)
            g.atzar.guio.insert(g.atzar.guio.end(), {2 * producte.x(), producte.y()});
        for (qsizetype i = 0; i < checks.size(); ++i) {
            const auto pregunta = g.sessio.Sorteja();
            const int resultat = pregunta->producte().Resultat();
            // With the option, a miss comes back four questions on: out of
            // the way once the script is played.
            g.sessio.Comprova(resultat + 1);
            // A right check takes nothing off the list.
            g.sessio.Comprova(resultat);
        }
        // The list is read from the session and from its summary, and both must agree, since the
        // report is built from the summary alone.
        const auto productes = g.sessio.PerRepassar();
        QCOMPARE(g.sessio.Resum().PerRepassar, productes);
        // A product never breaks across lines: only the spaces after commas.
        QCOMPARE(
            QString::fromStdString(TextPerRepassar(productes)),
            QString(text).replace(QRegularExpression(QStringLiteral("(?<=[0-9x=]) (?=[0-9x=])")),
                                  QString(QChar::Nbsp)));
        // The spoken form has words in place of the signs and ordinary spaces, so it is compared
        // as it stands.
        QCOMPARE(QString::fromStdString(TextPerRepassarDit(productes)), dit);
    }
    // Every product missed: all 110, in order.
    std::vector<Producte> totes;
    // Ten tables of eleven factors, 110 products. The list is made by hand and not through a
    // session, to see the sentence at its longest.
    for (int taula = 0; taula < 10; ++taula)
        for (int factor = 0; factor <= 10; ++factor)
            totes.push_back({taula, factor});
    // The no-break spaces are turned into plain ones only so that the texts compared below can be
    // written with the space bar.
    const QString llista =
        QString::fromStdString(TextPerRepassar(totes)).replace(QChar::Nbsp, u' ');
    QVERIFY(llista.startsWith("Per repassar: 0 x 0 = 0, 0 x 1 = 0,"));
    QVERIFY(llista.endsWith(", 9 x 9 = 81, 9 x 10 = 90."));
    QCOMPARE(llista.count(QStringLiteral(" = ")), 110);
}

// The report's picture, from sessions answered as a learner does: each row
// a table the choice asks, under its head, each cell how its product went
// ("·" not asked).
void TstCore::graella_data()
{
    // An empty `dit` means that the row does not check the spoken text. Each entry of `respostes`
    // is one question with its checks, and the pictures have eleven cells after the table's
    // header, for the factors 0 to 10.
    QTest::addColumn<Tries>("tries");
    QTest::addColumn<Respostes>("respostes"); // one entry a question; the rest not asked
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("dit");

    // The five ways a question can go, in one row: "b" is right at once; "db" and "ddb" are right
    // on a retry, however many it took; "d" and "dd" were left wrong. The last check decides
    // between the turn and the cross.
    QTest::newRow("una taula a mitges: encert, tornar-hi, una altra, dues errades")
        << UnaTaula(7, PerOrdre) << Respostes{"b", "db", "d", "dd", "ddb"}
        << QStringList{"7 x ✓↻✗✗↻······"}
        << "Taula del 7: a la primera, 7 per 0; en tornar-hi, 7 per 1 i 7 per 4; per repassar, 7 "
           "per 2 i 7 per 3; 6 no preguntades.";
    // 7 x 0 comes back as the fifth question: right then, it keeps the
    // worse of its two askings.
    QTest::newRow("tornada, el pitjor de les vegades")
        << UnaTaula(7, PerOrdre, true) << Respostes{"db", "b", "b", "b", "b"}
        << QStringList{"7 x ↻✓✓✓·······"}
        << "Taula del 7: a la primera, 7 per 1, 7 per 2 i 7 per 3; en tornar-hi, 7 per 0; 7 no "
           "preguntades.";
    // 3 x 1 is the second question and got right on a retry, then comes back as the sixth and is
    // left wrong. Its cell shows the cross, the worse of the two, and not the turn it had earned
    // before.
    QTest::newRow("tornada fallada de nou")
        << UnaTaula(3, PerOrdre, true) << Respostes{"b", "db", "b", "b", "b", "d"}
        << QStringList{"3 x ✓✗✓✓✓······"} << QString();
    // The products come shuffled and from free draws, yet the picture is known: a cell's place
    // depends on its factor and not on when it was asked, and all eleven were right.
    QTest::newRow("taula acabada, tot a la primera")
        << UnaTaula(0, Saltejada) << Respostes(11, QStringLiteral("b"))
        << QStringList{"0 x ✓✓✓✓✓✓✓✓✓✓✓"}
        << "Taula del 0: a la primera, 0 per 0, 0 per 1, 0 per 2, "
           "0 per 3, 0 per 4, 0 per 5, 0 per 6, 0 per 7, 0 per 8, 0 "
           "per 9 i 0 per 10.";
    // Weights of 0 must leave their tables out of the picture, while a table set to ask less, like
    // 3 here, has a full row like the others.
    Tries pesos = Diverses();
    pesos.pesos = {Mai, Mai, Molt, Poc, Mai, Mai, Mai, Mai, Mai, Molt};
    QTest::newRow("la taula de l'1")
        << UnaTaula(1, PerOrdre) << Respostes{"d"} << QStringList{"1 x ✗··········"}
        << "Taula de l'1: per repassar, 1 per 0; 10 no preguntades.";
    // With no question answered the rows are there all the same, because they come from the choice
    // and not from the answers.
    QTest::newRow("unes quantes taules, cap resposta")
        << pesos << Respostes{}
        << QStringList{"2 x ···········", "3 x ···········", "9 x ···········"}
        << "Taula del 2: cap preguntada. Taula del 3: cap preguntada. Taula del 9: cap preguntada.";
    QTest::newRow("totes igual: deu files")
        << Diverses() << Respostes{}
        << QStringList{"0 x ···········", "1 x ···········", "2 x ···········", "3 x ···········",
                       "4 x ···········", "5 x ···········", "6 x ···········", "7 x ···········",
                       "8 x ···········", "9 x ···········"}
        << QString();
}

// Drives the session through Exercici, as a front end does, so the picture results from the same
// steps a learner would take.
void TstCore::graella()
{
    QFETCH(Tries, tries);
    QFETCH(Respostes, respostes);
    QFETCH(QStringList, files);
    QFETCH(QString, dit);
    Guionada g(tries, {}, AtzarGuionat::Despres::Lliure);
    Exercici exercici(g.sessio);
    exercici.Inicia();
    for (const QString& checks : respostes) {
        for (QChar check : checks) {
            // Called before each check, the first included. There is nothing to retry on a new
            // question, and the drill then refuses the command and changes nothing, so the loop
            // needs no special case. After a miss it is this call that lets the next check count.
            exercici.TornaHi();
            const int resultat = g.sessio.PreguntaActual().producte().Resultat();
            exercici.Comprova(std::to_string(resultat + (check == u'b' ? 0 : 1)));
        }
        exercici.UnaAltra();
    }
    const ResumDeSessio resum = g.sessio.Resum();
    QStringList vistes;
    // The summary decides which tables have a row. The rest of the loop only writes them as text,
    // header first and then one character for each cell.
    for (const int taula : TaulesDeLaGraella(resum)) {
        QString fila = QString::fromStdString(TextCapDeFila(taula)) + u' ';
        // A product not asked has no sign at all; the dot stands in for it here so that each row
        // keeps its eleven places and a shifted cell can be seen.
        for (const Fet fet : resum.Fets[taula]) {
            const auto signe = SigneDelFet(fet);
            fila +=
                signe.empty() ? QStringLiteral("·") : QString::fromUtf8(signe.data(), signe.size());
        }
        vistes << fila;
    }
    QCOMPARE(vistes, files);
    if (!dit.isEmpty())
        QCOMPARE(QString::fromStdString(TextGraellaDita(resum)), dit);
    // The products with a wrong check are the picture's crosses and turns.
    for (const Producte& producte : resum.PerRepassar)
        QVERIFY(resum.Fets[producte.Taula][producte.SegonFactor] >= Fet::EnTornarHi);
    // A new session starts a blank picture.
    g.sessio.IniciaSessio();
    // The state of each product belongs to the session, like the tallies: after a new start no
    // cell may remember the one before.
    for (const auto& fila : g.sessio.Resum().Fets)
        QVERIFY(
            std::all_of(fila.begin(), fila.end(), [](Fet fet) { return fet == Fet::NoPreguntat; }));
}

// What a printed report says above its picture.
void TstCore::liniesImpreses_data()
{
    // The expected lines depend on two fixed answers given by the test, the first right and the
    // second wrong. Hence two done, one right and a mark of 5 in all the rows.
    QTest::addColumn<Tries>("tries");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QStringList>("linies");
    QTest::addColumn<QString>("data");

    // In order, the second question is 7 x 1, so this row alone can name the product to practise.
    QTest::newRow("una taula per ordre, amb nom")
        << UnaTaula(7, PerOrdre) << "Anna"
        << QStringList{"Xifrolet: informe final",
                       "Nom: Anna",
                       "Data: 18 de desembre de 2026",
                       "La taula del 7, per ordre.",
                       "Anna, avui has fet 2 multiplicacions de la taula del 7 i n'has encertat 1.",
                       "Has tret un 5.",
                       "Per repassar: 7 x 1 = 7."}
        << TextData(2026, 12, 18).c_str();
    // Without a name the "Nom:" line is left out altogether and the sentence starts with a capital
    // "Avui". The date shows the elided "d'abril" and a day of one digit.
    QTest::newRow("saltejada, sense nom")
        << UnaTaula(0, Saltejada) << ""
        << QStringList{"Xifrolet: informe final", "Data: 1 d'abril de 2027",
                       "La taula del 0, saltejada.",
                       "Avui has fet 2 multiplicacions de la taula del 0 i n'has encertat 1.",
                       "Has tret un 5."}
        << TextData(2027, 4, 1).c_str();
    // Three tables are left, one of them asked less: the line lists them in order, puts "(poc)"
    // after table 3 only and joins the last with "i".
    Tries pesos = Diverses();
    pesos.pesos = {Mai, Mai, Molt, Poc, Mai, Molt, Mai, Mai, Mai, Mai};
    QTest::newRow("unes quantes taules")
        << pesos << "Pol"
        << QStringList{"Xifrolet: informe final",
                       "Nom: Pol",
                       "Data: 31 d'agost de 2026",
                       "Taules: 2, 3 (poc) i 5.",
                       "Pol, avui has fet 2 multiplicacions de diverses taules de multiplicar i "
                       "n'has encertat 1.",
                       "Has tret un 5."}
        << TextData(2026, 8, 31).c_str();
    QTest::newRow("la taula de l'1")
        << UnaTaula(1, QualsevolOrdre) << ""
        << QStringList{"Xifrolet: informe final", "Data: 2 de gener de 2027",
                       "La taula de l'1, en qualsevol ordre.",
                       "Avui has fet 2 multiplicacions de la taula del 1 i n'has encertat 1.",
                       "Has tret un 5."}
        << TextData(2027, 1, 2).c_str();
    // Ten equal weights are not listed one by one but summed up in one sentence.
    QTest::newRow("totes igual")
        << Diverses() << "Pol"
        << QStringList{"Xifrolet: informe final",
                       "Nom: Pol",
                       "Data: 5 d'octubre de 2026",
                       "Totes les taules igual.",
                       "Pol, avui has fet 2 multiplicacions de diverses taules de multiplicar i "
                       "n'has encertat 1.",
                       "Has tret un 5."}
        << TextData(2026, 10, 5).c_str();
}

// Draws and answers two questions, then compares the whole report, line by line and in order. The
// date is passed in as text, so the result does not depend on the day the test runs.
void TstCore::liniesImpreses()
{
    QFETCH(Tries, tries);
    QFETCH(QString, nom);
    QFETCH(QStringList, linies);
    QFETCH(QString, data);
    Guionada g(tries, {}, AtzarGuionat::Despres::Lliure);
    g.sessio.PosaNom(nom.toStdString());
    g.sessio.Sorteja();
    g.sessio.Comprova(g.sessio.PreguntaActual().producte().Resultat());
    g.sessio.Sorteja();
    // A wrong answer to a product whose result is 0 for every answer but 0.
    g.sessio.Comprova(g.sessio.PreguntaActual().producte().Resultat() + 1);
    QStringList vistes;
    // No-break spaces become plain ones before the comparison; where they stand is checked by the
    // tests of the single sentences.
    for (const std::string& linia : LiniesImpreses(g.sessio.Resum(), data.toStdString()))
        vistes << QString::fromStdString(linia).replace(QChar::Nbsp, u' ');
    // Only a table in order says beforehand which product was missed.
    if (tries.taula < 0 || tries.tipus != PerOrdre)
        vistes.removeIf([](const QString& linia) { return linia.startsWith("Per repassar: "); });
    QCOMPARE(vistes, linies);
}

// A row's header, written and spoken: "1" takes the article's elision.
void TstCore::capDeFila_data()
{
    QTest::addColumn<int>("taula");
    QTest::addColumn<QString>("escrit");
    QTest::addColumn<QString>("dit");

    QTest::newRow("0") << 0 << "0 x"
                       << "Taula del 0";
    QTest::newRow("1") << 1 << "1 x"
                       << "Taula de l'1";
    QTest::newRow("9") << 9 << "9 x"
                       << "Taula del 9";
}

// The two forms are separate functions, one for the eye and one for a screen reader, and each row
// checks both for the same table.
void TstCore::capDeFila()
{
    QFETCH(int, taula);
    QFETCH(QString, escrit);
    QFETCH(QString, dit);
    QCOMPARE(QString::fromStdString(TextCapDeFila(taula)), escrit);
    QCOMPARE(QString::fromStdString(TextCapDeFilaDit(taula)), dit);
}

// Leaves a session in the middle, with a miss on the list and a return pending, and starts
// another. Both must be gone while the option stays. The checks before the restart matter: without
// them the test would also pass if nothing had been recorded in the first place.
void TstCore::iniciDeSessioHoOblida()
{
    Guionada g(UnaTaula(7, PerOrdre, true));
    g.sessio.Sorteja(); // 7 x 0
    g.sessio.Comprova(3);
    g.sessio.Sorteja(); // 7 x 1
    QCOMPARE(g.sessio.sorteig().Retorns.size(), std::size_t(1));
    QVERIFY(!g.sessio.PerRepassar().empty());

    g.sessio.IniciaSessio();
    QCOMPARE(g.sessio.dades().NumFetes, 0);
    QCOMPARE(g.sessio.dades().NumEncerts, 0);
    QVERIFY(g.sessio.PerRepassar().empty());
    QVERIFY(g.sessio.sorteig().Retorns.empty());
    QVERIFY(g.sessio.dades().TornaAPreguntar); // a choice, kept for the run
    // The new session asks 7 x 0 to 7 x 10 and nothing missed before.
    QCOMPARE(Respon(g.sessio, {}), Taula(7, 0, 10) + QStringList{"fi"});
}

void TstCore::frases_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("pregunta");
    QTest::addColumn<QString>("felicitacio");
    QTest::addColumn<QString>("comentari");
    QTest::newRow("anonim") << QString() << "Quin és el resultat d'aquesta multiplicació?"
                            << "Molt bé!"
                            << QStringLiteral(u"Avui has\u00a0fet\u00a09\u00a0multiplicacions");
    QTest::newRow("amb nom") << "Marcel·la"
                             << "Marcel·la, quin és el resultat d'aquesta multiplicació?"
                             << "Molt bé, Marcel·la!"
                             << QStringLiteral(
                                    u"Marcel·la, avui has\u00a0fet\u00a09\u00a0multiplicacions");
    QTest::newRow("escriptura no llatina")
        << "さくら"
        << "さくら, quin és el resultat d'aquesta multiplicació?"
        << "Molt bé, さくら!"
        << QStringLiteral(u"さくら, avui has\u00a0fet\u00a09\u00a0multiplicacions");
}

// A session of `fetes` checks, the first `encerts` right, by a learner
// with that name.
Guionada AmbRespostes(const QString& nom, int fetes, int encerts)
{
    // Draws from all the tables freely, as the sentences need the tallies and not the products.
    // `encerts` must not be greater than `fetes`, or fewer right answers than asked for are given.
    // With both at 0 no question is drawn and the session is only named.
    Guionada g(Diverses(), {}, AtzarGuionat::Despres::Lliure);
    g.sessio.PosaNom(nom.toStdString());
    for (int i = 0; i < fetes; ++i) {
        const auto pregunta = g.sessio.Sorteja();
        g.sessio.Comprova(pregunta->producte().Resultat() + (i < encerts ? 0 : 1));
    }
    return g;
}

void TstCore::frases()
{
    QFETCH(QString, nom);
    QFETCH(QString, pregunta);
    QFETCH(QString, felicitacio);
    QFETCH(QString, comentari);
    // Nine done and seven right, the numbers in all the sentences below. The mark, 7, is also the
    // number right, so the two sentences that show a 7 are told apart by their words.
    const Guionada g = AmbRespostes(nom, 9, 7);
    const Dades& dades = g.sessio.dades();
    QCOMPARE(QString::fromStdString(TextPregunta(dades)), pregunta);
    QCOMPARE(QString::fromStdString(TextVeredicte(dades, {Veredicte::Encert, false}, {6, 7})),
             felicitacio);
    QCOMPARE(QString::fromStdString(TextTotal(dades)), "Has fet 9 multiplicacions.");
    QCOMPARE(QString::fromStdString(TextEncerts(dades)), "I n'has encertat 7.");
    const ResumDeSessio resum = g.sessio.Resum();
    QCOMPARE(QString::fromStdString(TextComentari(resum)), comentari);
    // Each number held to its words: a line never breaks between them.
    QCOMPARE(QString::fromStdString(TextEstadistiques(resum)), u"i n'has encertat\u00a07.");
    QCOMPARE(QString::fromStdString(TextPuntuacio(resum)), u"Has\u00a0tret\u00a0un\u00a07.");
    QCOMPARE(QString::fromStdString(TextTipusTaula(resum)), "de diverses taules de multiplicar");
    // A summary made by hand, since the session used here is one of several tables. Its fields in
    // order are the name, whether it is a single table, the table, the number done, the number
    // right, the mark and the list to practise.
    const ResumDeSessio delSis{{}, true, 6, 9, 7, 7, {}};
    QCOMPARE(QString::fromStdString(TextTipusTaula(delSis)), u"de la taula\u00a0del\u00a06");
    QCOMPARE(QString::fromStdString(TextEnunciat({6, 7})), "6 x 7");
    QCOMPARE(QString::fromStdString(TextEnunciat({9, 10})), "9 x 10");
    QCOMPARE(QString::fromStdString(TextEnunciatDit({9, 10})), "9 per 10");
    QCOMPARE(QString::fromStdString(TextNomDelResultat({6, 7})), "Resultat de 6 per 7");
    // One product never breaks across lines.
    QCOMPARE(QString::fromStdString(TextSolucio({7, 1})), u"7\u00a0x\u00a01\u00a0=\u00a07");
    QCOMPARE(QString::fromStdString(TextSolucioDita({9, 10})), "9 per 10 fan 90");
}

void TstCore::frasesDelVeredicte_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<Comprovacio>("comprovacio");
    QTest::addColumn<QString>("mostrat");
    QTest::addColumn<QString>("dit");
    // What a screen reader hears goes on with both tallies, because a listener does not see them
    // change elsewhere in the window. The advice on trying again is added only after a miss.
    const QString totals = QStringLiteral(" Has fet 9 multiplicacions. I n'has encertat 7.");
    const QString tornaHi = QStringLiteral(" Per tornar a provar, prem Alt i T.");
    QTest::newRow("encert") << "Marcel·la" << Comprovacio{Veredicte::Encert, false}
                            << "Molt bé, Marcel·la!"
                            << "Molt bé, Marcel·la!" + totals;
    QTest::newRow("encert anonim")
        << QString() << Comprovacio{Veredicte::Encert, false} << "Molt bé!"
        << "Molt bé!" + totals;
    QTest::newRow("errada que tornara")
        << "Marcel·la" << Comprovacio{Veredicte::Errada, true} << "Llàstima, però no ho has fet bé."
        << "Llàstima, però no ho has fet bé." + totals + tornaHi;
    // On screen the solution stands as "7 x 1 = 7" with no-break spaces. Aloud it is put in words
    // and followed by the hint for that product, then the tallies and the advice.
    QTest::newRow("segona errada: el producte, dit com l'enunciat")
        << "Marcel·la" << Comprovacio{Veredicte::ErradaAmbSolucio, false}
        << QStringLiteral("Llàstima, però no ho has fet bé. 7\u00a0x\u00a01\u00a0=\u00a07")
        << "Llàstima, però no ho has fet bé. 7 per 1 fan 7. Per 1 queda el mateix nombre: 7 "
           "per 1 fan 7." +
               totals + tornaHi;
}

// What the drill shows after a check, and what a screen reader hears then.
void TstCore::frasesDelVeredicte()
{
    // The session gives the name and the tallies, and the product comes from the call: 7 x 1 need
    // not have been asked. That lets each row choose its verdict freely.
    QFETCH(QString, nom);
    QFETCH(Comprovacio, comprovacio);
    QFETCH(QString, mostrat);
    QFETCH(QString, dit);
    const Guionada g = AmbRespostes(nom, 9, 7);
    QCOMPARE(QString::fromStdString(TextVeredicte(g.sessio.dades(), comprovacio, {7, 1})), mostrat);
    const QString llegit =
        QString::fromStdString(TextVeredicteDit(g.sessio.dades(), comprovacio, {7, 1}));
    QVERIFY2(!llegit.contains(u'=') && !llegit.contains(QStringLiteral(" x ")),
             qPrintable("a screen reader is to hear products read aloud, \"7 per 1 fan 7\", "
                        "not \"7 x 1 = 7\"; it hears: " +
                        llegit));
    QCOMPARE(llegit, dit);
}

// The rows cover each rule and then which one wins when both factors have one: 0 before all
// others; then the second factor's rule; then the table's, with the product turned around; and
// when both factors are among 3, 6, 7 and 8, the smaller one's. Each row holds the written and the
// spoken form.
void TstCore::pistes_data()
{
    QTest::addColumn<QPoint>("producte"); // table, second factor
    QTest::addColumn<QString>("pista");
    QTest::addColumn<QString>("dita");
    QTest::newRow("per 9") << QPoint(7, 9)
                           << "Per 9 és per 10 menys una vegada: 7 x 10 = 70, i 70 − 7 = 63."
                           << "Per 9 és per 10 menys una vegada: 7 per 10 fan 70, i 70 menys 7 "
                              "fan 63.";
    QTest::newRow("per 5") << QPoint(7, 5)
                           << "Per 5 és la meitat que per 10: 7 x 10 = 70, i la meitat és 35."
                           << "Per 5 és la meitat que per 10: 7 per 10 fan 70, i la meitat és 35.";
    QTest::newRow("per 4") << QPoint(7, 4)
                           << "Per 4 és el doble del doble: 7 + 7 = 14, i 14 + 14 = 28."
                           << "Per 4 és el doble del doble: 7 més 7 fan 14, i 14 més 14 fan 28.";
    QTest::newRow("per 2") << QPoint(8, 2) << "Per 2 és el doble: 8 + 8 = 16."
                           << "Per 2 és el doble: 8 més 8 fan 16.";
    QTest::newRow("per 10") << QPoint(3, 10) << "Per 10 s'afegeix un 0 al final: 3 x 10 = 30."
                            << "Per 10 s'afegeix un 0 al final: 3 per 10 fan 30.";
    QTest::newRow("per 1") << QPoint(6, 1) << "Per 1 queda el mateix nombre: 6 x 1 = 6."
                           << "Per 1 queda el mateix nombre: 6 per 1 fan 6.";
    // 0 and 1 together: the rule of 0, whichever factor holds it.
    QTest::newRow("0 x 1, per la taula del 0")
        << QPoint(0, 1) << "0 x 1 fa el mateix que 1 x 0. Per 0 sempre fa 0."
        << "0 per 1 fa el mateix que 1 per 0. Per 0 sempre fa 0.";
    // The 0 is already the second factor, so nothing has to be turned around, and the rule for the
    // 1 is not mentioned.
    QTest::newRow("1 x 0, per 0") << QPoint(1, 0) << "Per 0 sempre fa 0."
                                  << "Per 0 sempre fa 0.";
    QTest::newRow("per 0, abans que per 10")
        << QPoint(0, 10) << "0 x 10 fa el mateix que 10 x 0. Per 0 sempre fa 0."
        << "0 per 10 fa el mateix que 10 per 0. Per 0 sempre fa 0.";
    // The table's rule, through the turned-around product.
    QTest::newRow("la taula del 9") << QPoint(9, 3)
                                    << "9 x 3 fa el mateix que 3 x 9. Per 9 és per 10 menys una "
                                       "vegada: 3 x 10 = 30, i 30 − 3 = 27."
                                    << "9 per 3 fa el mateix que 3 per 9. Per 9 és per 10 menys "
                                       "una vegada: 3 per 10 fan 30, i 30 menys 3 fan 27.";
    // Both 5 and 2 have a short rule. The second factor's is taken, which spares the learner the
    // step of turning the product around.
    QTest::newRow("el factor abans que la taula")
        << QPoint(5, 2) << "Per 2 és el doble: 5 + 5 = 10."
        << "Per 2 és el doble: 5 més 5 fan 10.";
    // Both factors 3, 6, 7 or 8: the smaller one's rule, the fewer steps.
    QTest::newRow("6 x 3, per 3")
        << QPoint(6, 3) << "Per 3 és el doble i una vegada més: 6 + 6 = 12, i 12 + 6 = 18."
        << "Per 3 és el doble i una vegada més: 6 més 6 fan 12, i 12 més "
           "6 fan 18.";
    QTest::newRow("3 x 8, per la taula del 3")
        << QPoint(3, 8)
        << "3 x 8 fa el mateix que 8 x 3. Per 3 és el doble i una vegada més: 8 + 8 = 16, i "
           "16 + 8 = 24."
        << "3 per 8 fa el mateix que 8 per 3. Per 3 és el doble i una vegada més: 8 més 8 fan 16, "
           "i 16 més 8 fan 24.";
    // 6 is smaller than 8 and is the second factor, so its rule is used directly: five times 8,
    // then 8 once more, 40 + 8 = 48.
    QTest::newRow("8 x 6, per 6") << QPoint(8, 6)
                                  << "Per 6 és per 5 i una vegada més: 8 x 5 = 40, i 40 + 8 = 48."
                                  << "Per 6 és per 5 i una vegada més: 8 per 5 fan 40, i 40 més 8 "
                                     "fan 48.";
    // 6 is again the smaller one, but it is the table here, so the hint first turns the product
    // into 7 x 6 and then goes 35 + 7 = 42.
    QTest::newRow("6 x 7, per la taula del 6")
        << QPoint(6, 7)
        << "6 x 7 fa el mateix que 7 x 6. Per 6 és per 5 i una vegada més: 7 x 5 = 35, i "
           "35 + 7 = 42."
        << "6 per 7 fa el mateix que 7 per 6. Per 6 és per 5 i una vegada més: 7 per 5 fan 35, i "
           "35 més 7 fan 42.";
    QTest::newRow("8 x 7, per 7")
        << QPoint(8, 7)
        << "Per 7 és per 5 i dues vegades més: 8 x 5 = 40, 40 + 8 = 48, i "
           "48 + 8 = 56."
        << "Per 7 és per 5 i dues vegades més: 8 per 5 fan 40, 40 més 8 "
           "fan 48, i 48 més 8 fan 56.";
    QTest::newRow("7 x 8, per la taula del 7")
        << QPoint(7, 8)
        << "7 x 8 fa el mateix que 8 x 7. Per 7 és per 5 i dues vegades més: 8 x 5 = 40, "
           "40 + 8 = 48, i 48 + 8 = 56."
        << "7 per 8 fa el mateix que 8 per 7. Per 7 és per 5 i dues vegades més: 8 per 5 fan 40, "
           "40 més 8 fan 48, i 48 més 8 fan 56.";
    // A square has no product turned around: its own factor's rule.
    QTest::newRow("3 x 3") << QPoint(3, 3)
                           << "Per 3 és el doble i una vegada més: 3 + 3 = 6, i 6 + 3 = 9."
                           << "Per 3 és el doble i una vegada més: 3 més 3 fan 6, i 6 més 3 fan 9.";
    // The longest way by doubling: 8, 16, 32, 64. With two equal factors there is no other rule to
    // choose.
    QTest::newRow("8 x 8") << QPoint(8, 8)
                           << "Per 8 és el doble del doble del doble: 8 + 8 = 16, 16 + 16 = 32, i "
                              "32 + 32 = 64."
                           << "Per 8 és el doble del doble del doble: 8 més 8 fan 16, 16 més 16 "
                              "fan 32, i 32 més 32 fan 64.";
}

// The rows are written with plain spaces, and the no-break ones are put in here: a space between
// two characters that are digits or signs. The one after a comma is not touched, as a comma is
// neither, so "7 x 10 = 70, i 70 − 7 = 63" can break on both sides of the "i". The minus is the
// typographic sign, not a hyphen.
void TstCore::pistes()
{
    QFETCH(QPoint, producte);
    QFETCH(QString, pista);
    QFETCH(QString, dita);
    const Producte p{producte.x(), producte.y()};
    // A line breaks only between the steps: no-break spaces around the signs.
    QCOMPARE(
        QString::fromStdString(TextPista(p)),
        QString(pista).replace(QRegularExpression(QStringLiteral("(?<=[0-9x=+−]) (?=[0-9x=+−])")),
                               QString(QChar::Nbsp)));
    QCOMPARE(QString::fromStdString(TextPistaDita(p)), dita);
}

// The check of a hint finds every kind of slip.
void TstCore::comprovaPista_data()
{
    // Tests the checker itself, which the next test trusts for all the products. Each row is a
    // believable hint with one mistake, and `error` is the end of the message expected for it.
    QTest::addColumn<QString>("pista");
    QTest::addColumn<QPoint>("producte"); // table, second factor
    QTest::addColumn<QString>("error");
    QTest::newRow("una resta") << "Per 9 és per 10 menys una vegada: 7 x 10 = 70, i 70 − 7 = 62."
                               << QPoint(7, 9) << "70 − 7 = 62 is wrong";
    // The half is given as a bare number after the words, with no sum around it, so it needs a
    // check of its own: half of 70 is 35.
    QTest::newRow("la meitat") << "Per 5 és la meitat que per 10: 7 x 10 = 70, i la meitat és 36."
                               << QPoint(7, 5) << "the half is wrong";
    QTest::newRow("una altra girada")
        << "7 x 8 fa el mateix que 8 x 6. Per 7 és per 5 i dues vegades més: 8 x 5 = 40, "
           "40 + 8 = 48, i 48 + 8 = 56."
        << QPoint(7, 8) << "not its turned-around product";
    // Turning the product around is right, but it is only the first half of a hint: nothing says
    // how to get the result.
    QTest::newRow("només la girada")
        << "7 x 8 fa el mateix que 8 x 7." << QPoint(7, 8) << "no rule";
    // The sum is right, but it belongs to a rule for 2, and the product is 7 x 4.
    QTest::newRow("la regla d'un altre factor")
        << "Per 2 és el doble: 7 + 7 = 14." << QPoint(7, 4) << "a rule for 2";
    QTest::newRow("la regla de la taula, sense girar")
        << "Per 7 és per 5 i dues vegades més: 8 x 5 = 40, 40 + 8 = 48, i 48 + 8 = 56."
        << QPoint(7, 8) << "a rule for 7";
    // 50 + 6 is 56, and 56 is the right result, yet no earlier step gave 50. Checking each sum
    // alone, or only the end, would let this pass.
    QTest::newRow("un nombre que no surt d'enlloc")
        << "Per 7 és per 5 i dues vegades més: 8 x 5 = 40, 40 + 8 = 48, i 50 + 6 = 56."
        << QPoint(8, 7) << "50 + 6 = 56 starts from a number from nowhere";
    // Both steps are right, but 48 is one step short of 8 x 7 = 56.
    QTest::newRow("es queda a mig camí")
        << "Per 7 és per 5 i dues vegades més: 8 x 5 = 40, i 40 + 8 = 48." << QPoint(8, 7)
        << "does not end on the result";
}

// Compares only the end of the message, after a comma and a space, so what the checker puts before
// it is free to change.
void TstCore::comprovaPista()
{
    QFETCH(QString, pista);
    QFETCH(QPoint, producte);
    QFETCH(QString, error);
    const QString trobat = ComprovaPista(pista, producte.x(), producte.y());
    QVERIFY2(trobat.endsWith(", " + error),
             qPrintable("expected \"" + error + "\", got \"" + trobat + "\""));
}

// Every product's hint has its arithmetic right, and is read aloud in words.
void TstCore::pistesDeTotsElsProductes()
{
    // Goes through all 110 products, since the rows above are only samples. The checker reads the
    // written hint; the spoken one is held against it.
    for (int taula = 0; taula < 10; ++taula) {
        for (int factor = 0; factor <= 10; ++factor) {
            const QString pista = QString::fromStdString(TextPista({taula, factor}));
            const QString error = ComprovaPista(pista, taula, factor);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            const QString dita = QString::fromStdString(TextPistaDita({taula, factor}));
            // The spoken text uses plain spaces, so the signs are looked for with plain spaces
            // around them. The minus here is the typographic one, the same that the written hints
            // use.
            for (const QString& signe : QStringList{" x ", " = ", " + ", " − "})
                QVERIFY2(!dita.contains(signe), qPrintable(dita));
            // If a step were missing from the spoken hint, the numbers would not add up: for 7 x 9
            // both forms hold eight of them, 9, 10, 7, 10, 70, 70, 7 and 63.
            QCOMPARE(dita.count(QRegularExpression(QStringLiteral("\\d+"))),
                     pista.count(QRegularExpression(QStringLiteral("\\d+"))));
        }
    }
}

void TstCore::salutacioLlargaEsRetalla()
{
    // The name of 300 letters is already cut to 255 when it is stored, and it then fills all the
    // room a greeting has. No question has been answered, so the tally in the last sentence is 0.
    const Guionada g = AmbRespostes(QString(300, u'ñ'), 0, 0);
    const Dades& dades = g.sessio.dades();
    QCOMPARE(TextCurt::Caracters(dades.NomAlumne.str()), std::size_t(255));
    // The greeting is cut to 255 characters before the fixed end is added.
    QCOMPARE(QString::fromStdString(TextPregunta(dades)),
             QString(255, u'ñ') + "és el resultat d'aquesta multiplicació?");
    // "Molt bé, " takes 9 characters, so 246 letters of the name fit and the closing "!" is lost.
    // The empty braces for the check stand for a right answer with no return, the value a default
    // one has.
    QCOMPARE(QString::fromStdString(TextVeredicte(dades, {}, {1, 1})),
             "Molt bé, " + QString(246, u'ñ'));
    QCOMPARE(QString::fromStdString(TextComentari(g.sessio.Resum())),
             QString(255, u'ñ') + QStringLiteral(u"has\u00a0fet\u00a00\u00a0multiplicacions"));
}

void TstCore::puntuacio_data()
{
    // The mark is ten times the right answers divided by those done, with the fraction dropped: 7
    // of 9 is 7.7 and gives 7, and 2 of 3 is 6.6 and gives 6. With nothing done the mark is 0, and
    // no division may take place.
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

// Checks the calculation alone and then through a session answered the same way, so that the
// summary is known to use the same numbers and the sentence to show them.
void TstCore::puntuacio()
{
    QFETCH(int, fetes);
    QFETCH(int, encerts);
    QFETCH(int, nota);
    QCOMPARE(CalculaPuntuacio(fetes, encerts), nota);
    const ResumDeSessio resum = AmbRespostes(QString(), fetes, encerts).sessio.Resum();
    QCOMPARE(resum.NumFetes, fetes);
    QCOMPARE(resum.NumEncerts, encerts);
    QCOMPARE(resum.Puntuacio, nota);
    QCOMPARE(QString::fromStdString(TextPuntuacio(resum)),
             QStringLiteral(u"Has\u00a0tret\u00a0un\u00a0%1.").arg(nota));
}

void TstCore::converteixEnter_data()
{
    // In the rows that are not valid the number is a filler that the test does not look at.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("valor");
    // Whole numbers in plain decimal, with an optional sign; nothing else.
    QTest::newRow("42") << "42" << true << 42;
    QTest::newRow("07 es 7") << "07" << true << 7;
    QTest::newRow("0") << "0" << true << 0;
    QTest::newRow("signe menys") << "-5" << true << -5;
    QTest::newRow("signe mes") << "+7" << true << 7;
    // The ends of a 32-bit int must still be read. The lower one is written as a long long and
    // converted, because 2147483648 alone does not fit in an int before the minus is applied.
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
    // Digits of other scripts count as digits for Unicode, but not here: only the ASCII ones 0 to
    // 9 are read.
    QTest::newRow("xifra arab oriental") << "٣٣" << false << 0;
    QTest::newRow("xifra d'amplada completa") << "７" << false << 0;
    // One more than the greatest int: it must be refused and not wrap around to a negative number.
    QTest::newRow("massa gran") << "2147483648" << false << 0;
    QTest::newRow("enorme") << "99999999999999999999999" << false << 0;
}

// An answer that cannot be read comes back as an empty optional and not as 0, which is a right
// answer to some products. The error sentence is checked for all the rows, the valid ones too,
// because it only quotes the text it is given.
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

namespace {

QString NomDelPas(Pas pas)
{
    // There is no default, so a compiler that warns about switches can point out a step added to
    // the enum and forgotten here. The "?" after the switch then shows up in the compared lines.
    switch (pas) {
    case Pas::Preguntant:
        return QStringLiteral("preguntant");
    case Pas::Encertada:
        return QStringLiteral("encertada");
    case Pas::Errada:
        return QStringLiteral("errada");
    case Pas::Solucio:
        return QStringLiteral("solucio");
    case Pas::NoEsEnter:
        return QStringLiteral("no es enter");
    case Pas::Acabada:
        return QStringLiteral("acabada");
    }
    return QStringLiteral("?");
}

// A drill's answer as a line: the step, the statement, the commands offered
// (D'acord, Tornar-hi, Una altra), the tallies, and what the action did once:
// "nova" where it posed a question, "fi" where it ended the session;
// "errada 7 x 1 TU 1/0", "preguntant 7 x 2 D 1/0 nova".
QString Resum(const Vista& vista)
{
    // The letters are added in a fixed order, D, T, U, and a dash stands for none, so that each
    // command offered or missing changes the line.
    QString ordres;
    if (vista.DAcord)
        ordres += u'D';
    if (vista.TornarHi)
        ordres += u'T';
    if (vista.UnaAltra)
        ordres += u'U';
    const QString enunciat = QString::fromStdString(vista.Enunciat).replace(QChar(0xa0), u' ');
    // The tallies come as sentences, and the first number in each is taken: "Has fet 9
    // multiplicacions." gives 9. The views carry no bare numbers, so this also checks that the
    // sentences show the right ones.
    const QRegularExpression nombres(QStringLiteral("(\\d+)"));
    const auto total = nombres.match(QString::fromStdString(vista.Total));
    const auto encerts = nombres.match(QString::fromStdString(vista.Encerts));
    QString resum =
        QStringLiteral("%1 %2 %3 %4/%5")
            .arg(NomDelPas(vista.Pas), enunciat, ordres.isEmpty() ? QStringLiteral("-") : ordres,
                 total.captured(1), encerts.captured(1));
    if (vista.Nova)
        resum += QStringLiteral(" nova");
    if (vista.SessioAcabada)
        resum += QStringLiteral(" fi");
    return resum;
}

// Does one action to the drill, as written in a row: "=42" checks 42, "E42"
// is Enter with 42 typed ("E" alone with the field empty), "T" is Tornar-hi
// and "U" Una altra.
Vista Fes(Exercici& exercici, const QString& accio)
{
    // What follows the first character, which is empty for "T", "U" and a lone "E". For "E" the
    // empty text means Enter pressed in an empty field.
    const std::string text = accio.mid(1).toStdString();
    switch (accio.at(0).unicode()) {
    case u'=':
        return exercici.Comprova(text);
    case u'E':
        return exercici.Enter(text);
    case u'T':
        return exercici.TornaHi();
    case u'U':
        return exercici.UnaAltra();
    }
    // Marks the test as failed but does not stop it, so a view must still be returned. It is the
    // current one, without doing anything to the drill.
    QTest::qFail(qPrintable("unknown action " + accio), __FILE__, __LINE__);
    return exercici.vista();
}

} // namespace

void TstCore::passosDelExercici_data()
{
    QTest::addColumn<bool>("torna");
    QTest::addColumn<QStringList>("accions");
    QTest::addColumn<QStringList>("vistes");

    // Table 7 in order: 7 x 0 first, then 7 x 1...
    QTest::newRow("encert, i Enter per a una altra")
        << false << QStringList{"=0", "E"}
        << QStringList{"encertada 7 x 0 U 1/1", "preguntant 7 x 1 D 1/1 nova"};
    // Enter does two things: with a question open it checks the text, and after a right answer it
    // goes on to the next. The 5 in the second "E5" is not taken as an answer to 7 x 1, as the
    // tallies stay at 1/1.
    QTest::newRow("Enter, Enter") << false << QStringList{"E0", "E5"}
                                  << QStringList{"encertada 7 x 0 U 1/1",
                                                 "preguntant 7 x 1 D 1/1 nova"};
    // A retry opens the same question and is marked as posed, but adds nothing to the tallies. The
    // second check then counts: two done, one right.
    QTest::newRow("errada, tornar-hi, encert")
        << false << QStringList{"=3", "T", "=0", "U"}
        << QStringList{"errada 7 x 0 TU 1/0", "preguntant 7 x 0 D 1/0 nova",
                       "encertada 7 x 0 U 2/1", "preguntant 7 x 1 D 2/1 nova"};
    QTest::newRow("errada, i una altra sense tornar-hi")
        << false << QStringList{"=3", "U"}
        << QStringList{"errada 7 x 0 TU 1/0", "preguntant 7 x 1 D 1/0 nova"};
    // With the option off, the second miss gives the same step as the first one, and only the
    // tally moves.
    QTest::newRow("sense tornar a preguntar, la segona errada no dona la solucio")
        << false << QStringList{"=3", "T", "=4"}
        << QStringList{"errada 7 x 0 TU 1/0", "preguntant 7 x 0 D 1/0 nova", "errada 7 x 0 TU 2/0"};
    // The step after the second miss is another one, but the commands are the same: the learner
    // may still try again, and a right answer then counts like any other.
    QTest::newRow("tornant a preguntar, la segona errada dona la solucio")
        << true << QStringList{"=3", "T", "=4", "T", "=0"}
        << QStringList{"errada 7 x 0 TU 1/0", "preguntant 7 x 0 D 1/0 nova", "solucio 7 x 0 TU 2/0",
                       "preguntant 7 x 0 D 2/0 nova", "encertada 7 x 0 U 3/1"};
    // An empty text is no answer: neither command moves the drill or the tallies, and the question
    // stays open for the next check.
    QTest::newRow("resposta buida no canvia res")
        << false << QStringList{"=", "E", "=0"}
        << QStringList{"preguntant 7 x 0 D 0/0", "preguntant 7 x 0 D 0/0", "encertada 7 x 0 U 1/1"};
    // The view after an empty answer lacks "nova". A front end that clears the field or moves the
    // focus when a question is posed must not do it again here.
    QTest::newRow("resposta buida despres de tornar-hi no la torna a posar")
        << false << QStringList{"=3", "T", "=", "E"}
        << QStringList{"errada 7 x 0 TU 1/0", "preguntant 7 x 0 D 1/0 nova",
                       "preguntant 7 x 0 D 1/0", "preguntant 7 x 0 D 1/0"};
    // The number is too big for an int, so it is not judged at all: no tally moves and only going
    // on is offered. The product is not asked again, and the next one is 7 x 1.
    QTest::newRow("no es un enter: nomes una altra, i no compta")
        << false << QStringList{"=99999999999", "E", "=7"}
        << QStringList{"no es enter 7 x 0 U 0/0", "preguntant 7 x 1 D 0/0 nova",
                       "encertada 7 x 1 U 1/1"};
    // Refused just after a question was posed, they do not pose it again.
    QTest::newRow("ordres no oferides no fan res")
        << false << QStringList{"T", "U", "=0", "=5", "T", "E"}
        << QStringList{"preguntant 7 x 0 D 0/0", "preguntant 7 x 0 D 0/0",
                       "encertada 7 x 0 U 1/1",  "encertada 7 x 0 U 1/1",
                       "encertada 7 x 0 U 1/1",  "preguntant 7 x 1 D 1/1 nova"};
    // After the retry the question is open again, so trying again and going on are both refused
    // until something is checked. The refused commands return the view without "nova".
    QTest::newRow("tornar-hi refusat despres de tornar-hi")
        << false << QStringList{"=3", "T", "T", "U"}
        << QStringList{"errada 7 x 0 TU 1/0", "preguntant 7 x 0 D 1/0 nova",
                       "preguntant 7 x 0 D 1/0", "preguntant 7 x 0 D 1/0"};
}

// The first view is checked apart, so the rows list only what follows from their actions.
// Comparing all the views at the end shows the whole course when one of them is off.
void TstCore::passosDelExercici()
{
    QFETCH(bool, torna);
    QFETCH(QStringList, accions);
    QFETCH(QStringList, vistes);
    Guionada g(UnaTaula(7, PerOrdre, torna));
    Exercici exercici(g.sessio);
    QCOMPARE(Resum(exercici.Inicia()), QStringLiteral("preguntant 7 x 0 D 0/0 nova"));
    QStringList vist;
    for (const QString& accio : accions)
        vist << Resum(Fes(exercici, accio));
    QCOMPARE(vist, vistes);
}

// Each step carries the texts its window shows, and no other.
void TstCore::vistaDiuElQueMostra()
{
    // Holds the fields of each view against the functions that make the sentences, where the rows
    // above look only at steps and commands. The option is on so that the second miss reaches the
    // step with the solution and the hint.
    Guionada g(UnaTaula(7, PerOrdre, true));
    g.sessio.PosaNom("Anna");
    Exercici exercici(g.sessio);
    // The first product of the table. Its result is 0, so the answers "3" and "4" below are both
    // wrong.
    const Producte set{7, 0};
    const Vista pregunta = exercici.Inicia();
    QVERIFY(pregunta.Nova);
    QCOMPARE(pregunta.Pregunta, TextPregunta(g.sessio.dades()));
    QCOMPARE(pregunta.Enunciat, TextEnunciat(set));
    QCOMPARE(pregunta.EnunciatDit, TextEnunciatDit(set));
    QCOMPARE(pregunta.NomDelResultat, TextNomDelResultat(set));
    QCOMPARE(pregunta.Veredicte, std::string());
    QCOMPARE(pregunta.Pista, std::string());

    const Vista errada = exercici.Comprova("3");
    QVERIFY(!errada.Nova);
    QCOMPARE(errada.Pregunta, std::string());
    const Comprovacio primera{Veredicte::Errada, true};
    QCOMPARE(errada.Veredicte, TextVeredicte(g.sessio.dades(), primera, set));
    QCOMPARE(errada.VeredicteDit, TextVeredicteDit(g.sessio.dades(), primera, set));
    QCOMPARE(errada.Pista, std::string());
    QCOMPARE(errada.Total, TextTotal(g.sessio.dades()));
    QCOMPARE(errada.Encerts, TextEncerts(g.sessio.dades()));

    // Each check must be preceded by a retry after a miss: without it the drill would refuse the
    // answer and return the view it already had.
    QVERIFY(exercici.TornaHi().Nova);
    const Vista solucio = exercici.Comprova("4");
    // The verdict on the second miss is put together from the consolation and the solution, with
    // one space between them. The hint has its own field, apart from it.
    QCOMPARE(solucio.Veredicte, std::string(TextConsol) + " " + TextSolucio(set));
    QCOMPARE(solucio.Pista, TextPista(set));
    QCOMPARE(solucio.PistaDita, TextPistaDita(set));

    QVERIFY(exercici.TornaHi().Nova);
    const Vista noEsEnter = exercici.Comprova("4a");
    QCOMPARE(noEsEnter.Error, TextNoEsEnter("4a"));
    QCOMPARE(noEsEnter.Veredicte, std::string());
    QCOMPARE(noEsEnter.VeredicteDit, std::string());
    // Only the two wrong numbers were counted; "4a" could not be read and leaves the tally as it
    // was.
    QCOMPARE(g.sessio.dades().NumFetes, 2);
}

// The last product of a table in order answered, the drill says the session
// has ended, and offers nothing more.
void TstCore::taulaAcabadaAcabaLaSessio()
{
    // The views are followed the way a learner using only Enter would see them: once with the
    // answer and once with the empty field, to go on.
    Guionada g(UnaTaula(3, PerOrdre));
    Exercici exercici(g.sessio);
    Vista vista = exercici.Inicia();
    for (int factor = 0; factor <= 10; ++factor) {
        // The view tested here is the one that the last empty Enter returned, so an end that came
        // too early is caught before the next answer is typed.
        QVERIFY2(!vista.SessioAcabada, qPrintable(Resum(vista)));
        QCOMPARE(vista.Enunciat, TextEnunciat({3, factor}));
        exercici.Enter(std::to_string(3 * factor));
        vista = exercici.Enter({});
    }
    // The statement stays on the last product, no command is offered and "fi" is there. That mark
    // is given once: the same view asked for again below lacks it, so a front end that opens the
    // report on it opens one.
    QCOMPARE(Resum(vista), QStringLiteral("acabada 3 x 10 - 11/11 fi"));
    // Ended once: what comes after is refused, and ends nothing again.
    QCOMPARE(Resum(exercici.Enter("5")), QStringLiteral("acabada 3 x 10 - 11/11"));
    QCOMPARE(Resum(exercici.UnaAltra()), QStringLiteral("acabada 3 x 10 - 11/11"));
    QCOMPARE(Resum(exercici.TornaHi()), QStringLiteral("acabada 3 x 10 - 11/11"));
    QCOMPARE(Resum(exercici.Comprova("30")), QStringLiteral("acabada 3 x 10 - 11/11"));
    // A new session starts the table over.
    QCOMPARE(Resum(exercici.Inicia()), QStringLiteral("preguntant 3 x 0 D 0/0 nova"));
}

// Says after which dialogs a new session starts once they close. `mostrada` is false in the rows
// of the start-up, where closing a dialog must not start a session.
void TstCore::iniciDeSessio_data()
{
    QTest::addColumn<Ordre>("ordre");
    QTest::addColumn<bool>("mostrada");
    QTest::addColumn<bool>("inicia");

    QTest::newRow("nom a l'arrencada") << Ordre::Nom << false << false;
    QTest::newRow("tria a l'arrencada") << Ordre::TriaDeTaules << false << false;
    QTest::newRow("nom") << Ordre::Nom << true << true;
    QTest::newRow("sobre") << Ordre::Sobre << true << true;
    // The program ends after it: a session would be thrown away unseen.
    QTest::newRow("informe d'acabar") << Ordre::Acabar << true << false;
    QTest::newRow("acabar a l'arrencada") << Ordre::Acabar << false << false;
    // The table choice opens inside this command. Only the outer one starts the session, which is
    // why the next row expects false: if both did, the learner would go through two starts.
    QTest::newRow("tornar a començar, un cop") << Ordre::TornarAComencar << true << true;
    QTest::newRow("la tria dins de tornar a començar") << Ordre::TriaDeTaules << true << false;
    QTest::newRow("l'ajuda no és un diàleg") << Ordre::ComFunciona << true << false;
}

void TstCore::iniciDeSessio()
{
    QFETCH(Ordre, ordre);
    QFETCH(bool, mostrada);
    QFETCH(bool, inicia);
    QCOMPARE(IniciaSessioEnTancar(ordre, mostrada), inicia);
}

void TstCore::filtreDeLaResposta_data()
{
    // What is removed is the run of characters at the end that are not digits. What stands before
    // the last digit is not looked at, so "4a2" passes and is left for the check to refuse.
    QTest::addColumn<QString>("escrit");
    QTest::addColumn<QString>("queda");

    QTest::newRow("buit") << ""
                          << "";
    QTest::newRow("xifres") << "42"
                            << "42";
    QTest::newRow("lletra al final") << "42a"
                                     << "42";
    QTest::newRow("lletra al mig es queda") << "4a2"
                                            << "4a2";
    // A sign alone goes as well, as it is not a digit and nothing follows it.
    QTest::newRow("signe") << "-"
                           << "";
    QTest::newRow("accent de dos bytes") << "4à"
                                         << "4";
    // A full-width digit is treated like a letter, in line with ConverteixEnter, which does not
    // read it either.
    QTest::newRow("xifra d'amplada completa") << "4７"
                                              << "4";
    QTest::newRow("fora del pla basic") << QStringLiteral("4\U0001F600") << "4";
    // Pasted, or typed with an input method: all that ends it goes at once.
    QTest::newRow("dues lletres al final") << "42ab"
                                           << "42";
    // Three characters of two, two and four bytes go at once and the text stops at the digit
    // before them. The letter in the middle stays.
    QTest::newRow("accents i emoji al final") << QStringLiteral("4a2éà\U0001F600") << "4a2";
    QTest::newRow("nomes lletres") << "abc"
                                   << "";
    QTest::newRow("espai al final") << "7 "
                                    << "7";
}

void TstCore::filtreDeLaResposta()
{
    QFETCH(QString, escrit);
    QFETCH(QString, queda);
    // The text is filtered as UTF-8, so the rows with long characters also show that none of their
    // bytes is left behind, which the conversion back would reveal.
    const std::string filtrat = FiltraResposta(escrit.toStdString());
    QCOMPARE(QString::fromStdString(filtrat), queda);
    // What it keeps, it keeps: a front end calls it once.
    QCOMPARE(FiltraResposta(filtrat), filtrat);
}

namespace {

// The table choice's answer as a line: the item selected on top ("G0" "Totes
// igual", "G1" "Algunes més que les altres", "G-" none), the single table
// ("T7", "T-"), the weights where their panel shows ("P2221222202"), the
// order where it shows ("O1"), "C" for the option checked, and "tancada" when
// the dialog closes.
QString Resum(const VistaDeTria& vista)
{
    // A value below 0 means that nothing is selected in that group and is written as a dash, so
    // table 0, "T0", cannot be mistaken for no table.
    const auto item = [](int i) { return i < 0 ? QStringLiteral("-") : QString::number(i); };
    QStringList parts{u'G' + item(vista.General), u'T' + item(vista.Taula)};
    // The weights, and likewise the order below, are written only when the view says that their
    // part of the dialog shows. Their mere presence in a line is therefore part of what is tested.
    if (vista.Pesos) {
        QString pesos = QStringLiteral("P");
        for (const std::uint16_t pes : vista.Pes)
            pesos += QString::number(pes);
        parts << pesos;
    }
    if (vista.Ordre)
        parts << u'O' + QString::number(vista.Tipus);
    if (vista.TornaAPreguntar)
        parts << QStringLiteral("C");
    if (vista.Tancada)
        parts << QStringLiteral("tancada");
    return parts.join(u' ');
}

// What the choice has left in the session: "una 7" or "diverses", the
// weights, the order, and "C" for the option.
QString Resum(const Dades& dades)
{
    // The number of the table is written only for a single table; with several it may be left over
    // from an earlier choice. The weights are written in both cases, since choosing one table
    // changes them too.
    QString resum = dades.UnaTaula ? QStringLiteral("una %1 ").arg(dades.TaulaTriada)
                                   : QStringLiteral("diverses ");
    for (const std::uint16_t pes : dades.PesTaula)
        resum += QString::number(pes);
    resum += QStringLiteral(" O%1").arg(dades.TipusPreguntes);
    if (dades.TornaAPreguntar)
        resum += QStringLiteral(" C");
    return resum;
}

// Does one of the learner's moves in the table choice, as written in a row:
// "G0" and "G1" the two items on top, "T7" table 7 alone, "P3=1" table 3's
// weight "Poc", "O2" the order "En qualsevol ordre", "C+" and "C-" the option
// checked or not, "OK" "D'acord", "Esc", and "obre" the dialog opened again.
VistaDeTria Fes(TriaDeTaules& tria, const QString& moviment)
{
    // The number between the first letter and an equals sign, if there is one: "P3=1" gives 3 and
    // "T7" gives 7. For the moves without a number it comes out as 0 and is not used.
    const int nombre = moviment.mid(1).section(u'=', 0, 0).toInt();
    // The moves written as words are taken out first. "OK" begins with the same letter as the
    // moves for the order and would otherwise choose order 0.
    if (moviment == u"OK")
        return tria.DAcord();
    if (moviment == u"Esc")
        return tria.Esc();
    if (moviment == u"obre")
        return tria.Obre();
    switch (moviment.at(0).unicode()) {
    case u'G':
        return tria.TriaGeneral(nombre);
    case u'T':
        return tria.TriaTaula(nombre);
    case u'P':
        // For a weight the second number is the part after the equals sign: "P3=1" gives table 3
        // the weight 1.
        return tria.TriaPes(nombre, moviment.section(u'=', 1).toInt());
    case u'O':
        return tria.TriaTipus(nombre);
    case u'C':
        return tria.MarcaTornaAPreguntar(moviment.at(1) == u'+');
    }
    // As with the drill's actions, an unknown move fails the test and returns the view as it was,
    // so a slip in a row cannot pass for a move that did nothing.
    QTest::qFail(qPrintable("unknown move " + moviment), __FILE__, __LINE__);
    return tria.vista();
}

} // namespace

void TstCore::triaDeTaules_data()
{
    // `vistes` has one line for each move, none for the opening, which the test checks by itself.
    // `sessio` is what a drill started at that moment would use, and a row without "OK" at its end
    // stands for a dialog closed by its frame.
    QTest::addColumn<QStringList>("moviments");
    QTest::addColumn<QStringList>("vistes");
    QTest::addColumn<QString>("sessio"); // once the last move is done

    const QString iguals = QStringLiteral("diverses 2222222222 O0");
    QTest::newRow("obert: res triat, totes Molt, diverses taules per ordre")
        << QStringList{} << QStringList{} << iguals;
    // Nothing need be selected for the dialog to be accepted: the session keeps the state the
    // opening gave it, several tables with equal weights.
    QTest::newRow("d'acord sense tocar res")
        << QStringList{"OK"} << QStringList{"G- T- tancada"} << iguals;
    QTest::newRow("algunes mes: la 3 poc i la 8 mai")
        << QStringList{"G1", "P3=1", "P8=0", "OK"}
        << QStringList{"G1 T- P2222222222", "G1 T- P2221222222", "G1 T- P2221222202",
                       "G1 T- P2221222202 tancada"}
        << "diverses 2221222202 O0";
    // The panel already shows table 3 at 1 while the session still has ten twos. A dialog closed
    // without accepting drops the change.
    QTest::newRow("els pesos no s'escriuen fins a d'acord")
        << QStringList{"G1", "P3=1"} << QStringList{"G1 T- P2222222222", "G1 T- P2221222222"}
        << iguals;
    // Sets the ten tables to 0, one after the other, so the row passes through all the states from
    // one table left out to none left in.
    QStringList totesMai{"G1"};
    for (int taula = 0; taula < 10; ++taula)
        totesMai << QStringLiteral("P%1=0").arg(taula);
    // The panel goes on showing ten zeros, even in the view that closes the dialog; it is the
    // session that gets ten twos instead. The inner brackets make the "OK" go into the list of
    // moves and not into the row.
    QTest::newRow("deu vegades Mai es tornen deu vegades Molt")
        << (totesMai << "OK")
        << QStringList{"G1 T- P2222222222", "G1 T- P0222222222", "G1 T- P0022222222",
                       "G1 T- P0002222222", "G1 T- P0000222222", "G1 T- P0000022222",
                       "G1 T- P0000002222", "G1 T- P0000000222", "G1 T- P0000000022",
                       "G1 T- P0000000002", "G1 T- P0000000000", "G1 T- P0000000000 tancada"}
        << iguals;
    // Unlike the weights, a single table is written as soon as it is chosen, and the order appears
    // with it.
    QTest::newRow("una taula: la 5, per ordre, i d'acord")
        << QStringList{"T5", "OK"} << QStringList{"G- T5 O0", "G- T5 O0 tancada"}
        << "una 5 0000020000 O0";
    // The two groups exclude each other: choosing table 7 takes the selection off the item on top
    // and hides the weights.
    QTest::newRow("algunes mes i una taula")
        << QStringList{"G1", "T7"} << QStringList{"G1 T- P2222222222", "G- T7 O0"}
        << "una 7 0000000200 O0";
    // Back to all the tables, the order is no longer shown. Accepting writes the ten twos over the
    // weights that table 7 had left.
    QTest::newRow("una taula i totes igual, d'acord")
        << QStringList{"T7", "G0", "OK"} << QStringList{"G- T7 O0", "G0 T-", "G0 T- tancada"}
        << iguals;
    // Only that table is drawn, with random second factors.
    QTest::newRow("una taula i totes igual, tancat pel marc")
        << QStringList{"T7", "G0"} << QStringList{"G- T7 O0", "G0 T-"} << "diverses 0000000200 O0";
    // Choosing a single table changes the session's weights but not those of the panel, which
    // opens with ten twos, and accepting writes these.
    QTest::newRow("una taula i algunes mes: el panell, d'acord")
        << QStringList{"T7", "G1", "OK"}
        << QStringList{"G- T7 O0", "G1 T- P2222222222", "G1 T- P2222222222 tancada"} << iguals;
    // Closed without accepting, the table and its order still hold, because both were written when
    // they were chosen.
    QTest::newRow("una taula saltejada, tancat pel marc")
        << QStringList{"T7", "O1"} << QStringList{"G- T7 O0", "G- T7 O1"} << "una 7 0000000200 O1";
    // Choosing another table moves the weight to it and leaves the order as the learner had set
    // it.
    QTest::newRow("l'ordre es queda en canviar de taula")
        << QStringList{"T7", "O2", "T3"} << QStringList{"G- T7 O0", "G- T7 O2", "G- T3 O2"}
        << "una 3 0002000000 O2";
    // The panel is hidden while table 7 is chosen and comes back with table 3 still at 1, so the
    // learner does not lose the weights by looking at something else.
    QTest::newRow("els pesos amagats es queden com estaven")
        << QStringList{"G1", "P3=1", "T7", "G1", "OK"}
        << QStringList{"G1 T- P2222222222", "G1 T- P2221222222", "G- T7 O0", "G1 T- P2221222222",
                       "G1 T- P2221222222 tancada"}
        << "diverses 2221222222 O0";
    // Choosing that all are asked alike does reset the panel, unlike choosing one table: table 3
    // is back at 2 when the panel opens again.
    QTest::newRow("totes igual torna els pesos a Molt")
        << QStringList{"G1", "P3=0", "G0", "G1"}
        << QStringList{"G1 T- P2222222222", "G1 T- P2220222222", "G0 T-", "G1 T- P2222222222"}
        << iguals;
    QTest::newRow("Esc no fa res")
        << QStringList{"T7", "Esc", "Esc"} << QStringList{"G- T7 O0", "G- T7 O0", "G- T7 O0"}
        << "una 7 0000000200 O0";
    // Orders go from 0 to 2, tables from 0 to 9 and the items on top from 0 to 1. A number outside
    // leaves both the view and the session alone, and above all must not be used as an index.
    QTest::newRow("fora de l'abast no fa res")
        << QStringList{"T7", "O3", "T10", "G2", "P3=7", "P10=1"}
        << QStringList{"G- T7 O0", "G- T7 O0", "G- T7 O0", "G- T7 O0", "G- T7 O0", "G- T7 O0"}
        << "una 7 0000000200 O0";
    // The option belongs to the run: written at once, and shown as it was
    // left at the next opening, when the rest starts afresh.
    QTest::newRow("l'opcio s'escriu de seguida i es queda")
        << QStringList{"C+", "T4", "O1", "obre"}
        << QStringList{"G- T- C", "G- T4 O0 C", "G- T4 O1 C", "G- T- C"} << iguals + " C";
    // Unchecking is written just like checking, and accepting afterwards does not bring the option
    // back.
    QTest::newRow("l'opcio desmarcada")
        << QStringList{"C+", "C-", "OK"} << QStringList{"G- T- C", "G- T-", "G- T- tancada"}
        << iguals;
}

// The session first gets a choice unlike the default, table 2 in any order, and the opening must
// clear it both in the view and in the session. Without that step a row could pass just because a
// new session has the same values.
void TstCore::triaDeTaules()
{
    QFETCH(QStringList, moviments);
    QFETCH(QStringList, vistes);
    QFETCH(QString, sessio);
    // A choice left by an earlier opening, to see it is not kept.
    Sessio s = SessioLliure();
    s.TriaUnaTaula(2);
    s.PosaTipusPreguntes(QualsevolOrdre);
    TriaDeTaules tria(s);
    QCOMPARE(Resum(tria.Obre()), QStringLiteral("G- T-"));
    QCOMPARE(Resum(s.dades()), QStringLiteral("diverses 2222222222 O0"));
    QStringList vist;
    for (const QString& moviment : moviments)
        vist << Resum(Fes(tria, moviment));
    QCOMPARE(vist, vistes);
    // Read after the last move and not after each one, so a row that wants to see the state in
    // between has to stop there.
    QCOMPARE(Resum(s.dades()), sessio);
}

// One text, worded for each front end only where it says so.
void TstCore::ajudaDiuElMateixALesDues()
{
    // Both texts are split into lines and compared place by place. That works only because a
    // variant changes the wording of a line and not the number of lines, which is checked first.
    const QStringList escriptori =
        QString::fromStdString(TextAjuda(Frontal::Escriptori)).split(u'\n');
    const QStringList pagina = QString::fromStdString(TextAjuda(Frontal::Pagina)).split(u'\n');
    QCOMPARE(escriptori.size(), pagina.size());
    const std::vector<std::size_t> propies = LiniesPropies();
    // If the list of differing lines were empty, the loop would only ask for two equal texts, and
    // the variants would go untested.
    QVERIFY(!propies.empty());
    for (qsizetype i = 0; i < escriptori.size(); ++i) {
        // The check runs both ways: a line on the list must differ between the two texts, and a
        // line not on it must be the same. A variant added to the text without its line being
        // listed therefore fails.
        const bool propia =
            std::find(propies.begin(), propies.end(), std::size_t(i)) != propies.end();
        if (propia)
            QVERIFY2(escriptori[i] != pagina[i], qPrintable(escriptori[i]));
        else
            QCOMPARE(escriptori[i], pagina[i]);
        // Whole blocks of HTML, none of the variants' marks left.
        for (const QString& linia : {escriptori[i], pagina[i]}) {
            // Each line must open and close with a tag, so a block of HTML cannot run over two
            // lines. The comparison by line depends on that.
            QVERIFY2(linia.startsWith(u'<') && linia.endsWith(u'>'), qPrintable(linia));
            QVERIFY2(!linia.contains(u'{') && !linia.contains(u'|') && !linia.contains(u'}'),
                     qPrintable(linia));
        }
    }
    // Each front end names only what it has.
    const QString textEscriptori = escriptori.join(u'\n');
    // The words looked for are joined into pairs: what one text must mention, the other must not.
    // A name moved into the common part would show up in the wrong front end and fail here.
    const QString textPagina = pagina.join(u'\n');
    QVERIFY(textEscriptori.contains(QStringLiteral("«Visualitza»")));
    QVERIFY(!textPagina.contains(QStringLiteral("Visualitza")));
    QVERIFY(textPagina.contains(QStringLiteral("la mida del navegador")));
    QVERIFY(!textEscriptori.contains(QStringLiteral("navegador")));
    QVERIFY(!textPagina.contains(QStringLiteral("finestra")));
}

// Runs the tests without creating an application object, as they need neither windows nor an event
// loop. A test added here that needed one would have to go elsewhere or change this macro.
QTEST_APPLESS_MAIN(TstCore)
#include "tst_core.moc"
