// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table choice dialog, clicked as a learner clicks it, then the drill
// that follows the choice.
#include "core/sessio.h"
#include "core/tria.h"
#include "forms/taula.h"
#include "forms/tria.h"
#include "tests/suport/atzarguionat.h"
#include "tests/suport/conductor.h"
#include "tests/suport/lectures.h"
#include "ui/grupradio.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <map>

using namespace xifrolet;
using namespace conductor;
using Pesos = std::array<std::uint16_t, 10>;

namespace {

// The items of "RGGeneral".
enum General { TotesIgual, AlgunesMes };

// The radio groups a table row clicks in, and one click on an item of one.
enum class Bloc { General, Taules, Ordre };
// The item is a position in the group, not a table number: item 5 of "RGTaules" is table 7.
struct Clic {
    Bloc bloc;
    int item;
};

// There is no default, so a compiler that warns about switches can point out a new Bloc value with
// no name here.
const char* NomDe(Bloc bloc)
{
    switch (bloc) {
    case Bloc::General:
        return "RGGeneral";
    case Bloc::Taules:
        return "RGTaules";
    case Bloc::Ordre:
        return "RGTipusPreguntes";
    }
    Q_UNREACHABLE();
}

ui::GrupRadio& Grup(QWidget& dialeg, const char* nom)
{
    return Control<ui::GrupRadio>(dialeg, nom);
}

// The table is used as an index with no check, so it must lie in 0 to 9.
const char* PesDe(int taula)
{
    static const char* noms[] = {"RG0", "RG1", "RG2", "RG3", "RG4",
                                 "RG5", "RG6", "RG7", "RG8", "RG9"};
    return noms[taula];
}

// Opens a fresh dialog on `sessio`, lets `accio` work it while it is open,
// and returns once it has closed.
void Obre(Sessio& sessio, std::function<void(QWidget&)> accio)
{
    // A new dialog for each call, so whatever a second opening still shows must have come from the
    // session.
    TFTria tria(sessio, nullptr);
    // This has to come before exec(), which does not return until the dialog closes; set
    // afterwards, the action would find no open dialog to work.
    QuanAparegui(std::move(accio));
    tria.exec();
}

void DAcord(QWidget& dialeg)
{
    Control<QPushButton>(dialeg, "BtDAcord").click();
}

// The tables the drill asks over `preguntes` questions answered in the
// window, as its statement shows them.
std::vector<int> TaulesPreguntades(Sessio& sessio, int preguntes)
{
    TForm1 form(sessio);
    MostraIActiva(form);
    std::vector<int> taules;
    for (int i = 0; i < preguntes; ++i) {
        // With no statement to read the loop ends early and the list comes back short, which the
        // caller's counts then show.
        const auto enunciat = Enunciat::Esperat(form);
        if (!enunciat)
            break;
        taules.push_back(enunciat->taula);
        // The answer typed is the right one, so the first Return checks it and the second brings
        // the next question, with no retry in between.
        Escriu(QString::number(enunciat->producte()));
        Prem(Qt::Key_Return);
        Prem(Qt::Key_Return);
    }
    return taules;
}

// Does one of the learner's moves on the open dialog, written as in the
// core's table of moves: "G1" an item on top, "T7" table 7 alone, "P3=1" a
// weight, "O2" an order, "C" the option, "Esc", "OK" "D'acord"; and the
// same move on the core's choice, whose view it answers.
VistaDeTria Fes(QWidget& d, TriaDeTaules& tria, const QString& moviment)
{
    // For "P3=1" this gives 3, the part between the letter and the "="; a move with no number,
    // such as "C" or "OK", gives 0, which goes unused.
    const int nombre = moviment.mid(1).section(u'=', 0, 0).toInt();
    // "OK" has to be recognised before the switch, where its first letter would have it taken for
    // the order move "O" with item 0.
    if (moviment == u"OK") {
        DAcord(d);
        return tria.DAcord();
    }
    if (moviment == u"Esc") {
        Prem(Qt::Key_Escape);
        return tria.Esc();
    }
    // Each branch works the dialog first and then the core's choice, so that the view returned can
    // be compared with a dialog that has made the same move.
    switch (moviment.at(0).unicode()) {
    case u'G':
        ClicaRadio(d, "RGGeneral", nombre);
        return tria.TriaGeneral(nombre);
    case u'T': {
        // The dialog lists the tables in an order of its own while the core takes the table's
        // number, so the number is looked up first: "T7" clicks item 5 but tells the core 7.
        const auto& ordre = TFTria::OrdreTaules;
        ClicaRadio(d, "RGTaules",
                   int(std::find(ordre.begin(), ordre.end(), nombre) - ordre.begin()));
        return tria.TriaTaula(nombre);
    }
    case u'P': {
        // The items of a weight group stand in the order of their weights, so one number serves
        // both sides: "P3=1" clicks item 1 of "RG3" and gives table 3 the weight 1.
        const int pes = moviment.section(u'=', 1).toInt();
        ClicaRadio(d, PesDe(nombre), pes);
        return tria.TriaPes(nombre, pes);
    }
    case u'O':
        ClicaRadio(d, "RGTipusPreguntes", nombre);
        return tria.TriaTipus(nombre);
    case u'C': {
        // The click toggles the box, and the core is then told the state that results, so the two
        // agree whatever the box showed before.
        auto& caixa = Control<QCheckBox>(d, "CBTornaAPreguntar");
        caixa.click();
        return tria.MarcaTornaAPreguntar(caixa.isChecked());
    }
    }
    // qFail records the failure but does not leave the function, so a view must still be returned.
    QTest::qFail(qPrintable("unknown move " + moviment), __FILE__, __LINE__);
    return tria.vista();
}

// Whether the open dialog shows `vista`: what each group has selected, which
// groups show, and the option.
QString Diferencies(QWidget& d, const VistaDeTria& vista)
{
    // Every mismatch is gathered before returning, so one failure message shows them all; an empty
    // string means that the dialog and the view agree.
    QStringList diferents;
    const auto compara = [&](const char* que, int vist, int esperat) {
        if (vist != esperat)
            diferents << QStringLiteral("%1 %2, not %3").arg(que).arg(vist).arg(esperat);
    };
    compara("RGGeneral", Grup(d, "RGGeneral").itemIndex(), vista.General);
    // With nothing selected the position is -1, which must not be used as an index; otherwise it
    // is turned into the table's number, item 5 into 7, as the view holds it.
    const int posicio = Grup(d, "RGTaules").itemIndex();
    compara("the table", posicio < 0 ? -1 : TFTria::OrdreTaules[posicio], vista.Taula);
    // isVisibleTo asks whether the panel would show if the dialog did. Plain isVisible would be
    // false for every child once "OK" has closed the dialog, and the last comparison would fail.
    compara("PnTaules shown", Control<QWidget>(d, "PnTaules").isVisibleTo(&d), vista.Pesos);
    for (int taula = 0; taula < 10; ++taula)
        compara(PesDe(taula), Grup(d, PesDe(taula)).itemIndex(), vista.Pes[taula]);
    // The order's selected item is compared only while its group shows, unlike the ten weights
    // above, which are compared even when their panel is hidden.
    compara("RGTipusPreguntes shown", Grup(d, "RGTipusPreguntes").isVisibleTo(&d), vista.Ordre);
    if (vista.Ordre)
        compara("RGTipusPreguntes", Grup(d, "RGTipusPreguntes").itemIndex(), vista.Tipus);
    compara("CBTornaAPreguntar", Control<QCheckBox>(d, "CBTornaAPreguntar").isChecked(),
            vista.TornaAPreguntar);
    compara("shown", d.isVisible(), !vista.Tancada);
    return diferents.join(QStringLiteral("; "));
}

} // namespace

// Qt Test runs the private slots one by one, and a slot with a "_data" partner once for each row
// of it. Each test makes its own session, so none depends on what another left.
class TstTria : public QObject {
    Q_OBJECT
private slots:
    void dAcordSenseTocarRes();
    void totesMaiEsTornenTotesIguals();
    void algunesMesQueLesAltres();
    void unaTaulaPelLlocDelCinc();
    void transicions_data();
    void transicions();
    void mostraLaVistaDelNucli_data();
    void mostraLaVistaDelNucli();
    void escNoTancaITeclesDeFletxa();
    void focusEntreLesTaules_data();
    void focusEntreLesTaules();
    void tornaAPreguntar_data();
    void tornaAPreguntar();
    void mnemotecniquesDiferents();
};

void TstTria::dAcordSenseTocarRes()
{
    Sessio sessio = SessioLliure();
    const Dades& dades = sessio.dades();
    // A single table and an order other than the default are put in first, so that the checks at
    // the end can tell a real reset from values that were there all along.
    sessio.TriaUnaTaula(3);
    sessio.PosaTipusPreguntes(Saltejada);
    Obre(sessio, [](QWidget& d) {
        QVERIFY(Grup(d, "RGGeneral").isVisible());
        QVERIFY(Grup(d, "RGTaules").isVisible());
        QVERIFY(!Control<QWidget>(d, "PnTaules").isVisible());
        QVERIFY(!Grup(d, "RGTipusPreguntes").isVisible());
        QCOMPARE(Grup(d, "RGGeneral").itemIndex(), -1);
        QCOMPARE(Grup(d, "RGTaules").itemIndex(), -1);
        // Return, with nothing clicked, has to accept the dialog: Obre comes back only once it has
        // closed.
        Prem(Qt::Key_Return);
    });
    QVERIFY(!dades.UnaTaula);
    QCOMPARE(dades.PesTaula, (Pesos{2, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
    QCOMPARE(dades.TipusPreguntes, std::uint16_t(PerOrdre));
}

// Ten tables at "Mai" would make weights that add up to 0, with nothing left to ask; the session
// must end with every table at 2 instead.
void TstTria::totesMaiEsTornenTotesIguals()
{
    Sessio sessio = SessioLliure();
    const Dades& dades = sessio.dades();
    Obre(sessio, [](QWidget& d) {
        ClicaRadio(d, "RGGeneral", AlgunesMes);
        for (int taula = 0; taula < 10; ++taula)
            ClicaRadio(d, PesDe(taula), Mai);
        DAcord(d);
    });
    QVERIFY(!dades.UnaTaula);
    QCOMPARE(dades.PesTaula, (Pesos{2, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
}

void TstTria::algunesMesQueLesAltres()
{
    auto propi = std::make_unique<AtzarGuionat>();
    // The session takes ownership of the generator, so the reference is taken before the move; it
    // lets the test add to the script later and is good only while the session lives.
    AtzarGuionat& atzar = *propi;
    Sessio sessio(std::move(propi));
    const Dades& dades = sessio.dades();
    Obre(sessio, [](QWidget& d) {
        ClicaRadio(d, "RGGeneral", AlgunesMes);
        QVERIFY(Control<QWidget>(d, "PnTaules").isVisible());
        for (int taula = 0; taula < 10; ++taula)
            QCOMPARE(Grup(d, PesDe(taula)).itemIndex(), int(Molt));
        ClicaRadio(d, "RG3", Poc);
        ClicaRadio(d, "RG8", Mai);
        DAcord(d);
    });
    QVERIFY(!dades.UnaTaula);
    QCOMPARE(dades.PesTaula, (Pesos{2, 2, 2, 1, 2, 2, 2, 2, 0, 2}));

    // The weights add up to 17: one pass over r = 0..16 gives each "Molt"
    // table twice, table 3 once and table 8 never.
    for (int r = 0; r < 17; ++r)
        atzar.guio.insert(atzar.guio.end(), {r, 4});
    // Each question uses two numbers of the script, the first for the table. With weights 2, 2, 2,
    // 1, 2, 2, 2, 2, 0, 2 the values 0 and 1 fall on table 0, 4 and 5 on table 2, 6 alone on table
    // 3, 7 and 8 on table 4, and 15 and 16 on table 9, past table 8.
    std::map<int, int> vegades;
    for (int taula : TaulesPreguntades(sessio, 17))
        ++vegades[taula];
    QCOMPARE(vegades[3], 1);
    QCOMPARE(vegades.count(8), std::size_t(0));
    for (int taula : {0, 1, 2, 4, 5, 6, 7, 9})
        QCOMPARE(vegades[taula], 2);
}

void TstTria::unaTaulaPelLlocDelCinc()
{
    Sessio sessio = SessioLliure();
    const Dades& dades = sessio.dades();
    Obre(sessio, [](QWidget& d) {
        // The items run down each column of two: 0 with 5 beneath it, then 1 beside the 0. The
        // positions are checked as well as the captions, since a click goes by item and a learner
        // by place.
        auto& taules = Grup(d, "RGTaules");
        // The item below the 0 is the 5.
        QCOMPARE(taules.boto(1)->text(), "5");
        QVERIFY2(taules.boto(1)->y() > taules.boto(0)->y(),
                 qPrintable(QStringLiteral("the 5 at y = %1, the 0 at y = %2")
                                .arg(taules.boto(1)->y())
                                .arg(taules.boto(0)->y())));
        QCOMPARE(taules.boto(1)->x(), taules.boto(0)->x());
        QCOMPARE(taules.boto(2)->text(), "1");
        QCOMPARE(taules.boto(2)->y(), taules.boto(0)->y());
        ClicaRadio(d, "RGTaules", 1);
        QVERIFY(Grup(d, "RGTipusPreguntes").isVisible());
        QCOMPARE(Grup(d, "RGTipusPreguntes").itemIndex(), int(PerOrdre));
        QVERIFY(!Control<QWidget>(d, "PnTaules").isVisible());
        DAcord(d);
    });
    QVERIFY(dades.UnaTaula);
    QCOMPARE(dades.TaulaTriada, 5);
    QCOMPARE(dades.PesTaula, (Pesos{0, 0, 0, 0, 0, 2, 0, 0, 0, 0}));

    // The window is made after the choice, so its first question comes from it: table 5 in order
    // starts at 5 x 0.
    TForm1 form(sessio);
    form.show();
    QCOMPARE(Control<QLabel>(form, "LbEnunciat").text(), "5 x 0");
}

// The columns "panell" and "ordre" are what must show while the dialog is still open; "unaTaula",
// "pesos" and "tipus" are what the session must hold once it has closed.
void TstTria::transicions_data()
{
    QTest::addColumn<QList<Clic>>("clics");
    QTest::addColumn<bool>("ambDAcord");
    QTest::addColumn<bool>("unaTaula");
    QTest::addColumn<Pesos>("pesos");
    QTest::addColumn<TipusPregunta>("tipus");
    QTest::addColumn<bool>("panell");
    QTest::addColumn<bool>("ordre");

    const Pesos iguals{2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    const Pesos nomesLa7{0, 0, 0, 0, 0, 0, 0, 2, 0, 0};
    const Clic la7{Bloc::Taules, 5};
    QTest::newRow("algunes mes i una taula, d'acord")
        << QList<Clic>{{Bloc::General, AlgunesMes}, la7} << true << true << nomesLa7 << PerOrdre
        << false << true;
    QTest::newRow("una taula i totes igual, d'acord")
        << QList<Clic>{la7, {Bloc::General, TotesIgual}} << true << false << iguals << PerOrdre
        << false << false;
    // The same clicks as the row above, closed by the frame: the single table is given up at the
    // click, but the weights stay on table 7, as it is "D'acord" that makes them equal.
    QTest::newRow("una taula i totes igual, tancat pel marc")
        << QList<Clic>{la7, {Bloc::General, TotesIgual}} << false << false << nomesLa7 << PerOrdre
        << false << false;
    QTest::newRow("una taula i algunes mes, d'acord")
        << QList<Clic>{la7, {Bloc::General, AlgunesMes}} << true << false << iguals << PerOrdre
        << true << false;
    // The order clicked is in the session although "D'acord" was never pressed, so the click
    // itself must store it.
    QTest::newRow("una taula saltejada, tancat pel marc")
        << QList<Clic>{la7, {Bloc::Ordre, Saltejada}} << false << true << nomesLa7 << Saltejada
        << false << true;
    QTest::newRow("una taula en qualsevol ordre, d'acord")
        << QList<Clic>{la7, {Bloc::Ordre, QualsevolOrdre}} << true << true << nomesLa7
        << QualsevolOrdre << false << true;
    QTest::newRow("una taula sense ordre triat, tancat pel marc")
        << QList<Clic>{la7} << false << true << nomesLa7 << PerOrdre << false << true;
    // No click at all: opening the dialog is enough to replace the earlier choice of table 2 in
    // any order with equal weights in order.
    QTest::newRow("obert i tancat pel marc")
        << QList<Clic>{} << false << false << iguals << PerOrdre << false << false;
}

void TstTria::transicions()
{
    // The names and types fetched must match the columns of transicions_data exactly, or Qt Test
    // stops the test.
    QFETCH(QList<Clic>, clics);
    QFETCH(bool, ambDAcord);
    QFETCH(bool, unaTaula);
    QFETCH(Pesos, pesos);
    QFETCH(TipusPregunta, tipus);
    QFETCH(bool, panell);
    QFETCH(bool, ordre);

    // Start from a choice left by an earlier opening, to see it is not kept.
    Sessio sessio = SessioLliure();
    const Dades& dades = sessio.dades();
    sessio.TriaUnaTaula(2);
    sessio.PosaTipusPreguntes(QualsevolOrdre);
    // Capturing by reference is sound because Obre returns only after the dialog has closed, while
    // the locals are still alive.
    Obre(sessio, [&](QWidget& d) {
        for (const Clic& clic : clics)
            ClicaRadio(d, NomDe(clic.bloc), clic.item);
        QCOMPARE(Control<QWidget>(d, "PnTaules").isVisible(), panell);
        QCOMPARE(Grup(d, "RGTipusPreguntes").isVisible(), ordre);
        QVERIFY(!(panell && ordre));
        // One choice at a time: a screen reader calls every selected item checked.
        int marcats = 0;
        // The buttons themselves are counted, across both groups, because separate groups do not
        // exclude each other by themselves. None checked is allowed, as in the row with no clicks.
        for (const char* grup : {"RGGeneral", "RGTaules"})
            for (const QRadioButton* boto : Grup(d, grup).findChildren<QRadioButton*>())
                marcats += boto->isChecked() ? 1 : 0;
        QVERIFY2(marcats <= 1, qPrintable(QStringLiteral("%1 items of \"Vull practicar unes "
                                                         "quantes taules\" and \"Vull pràcticar "
                                                         "només la taula del\" show as checked")
                                              .arg(marcats)));
        if (ambDAcord)
            DAcord(d);
        else
            TancaPelMarc(d);
    });
    QCOMPARE(dades.UnaTaula, unaTaula);
    QCOMPARE(dades.PesTaula, pesos);
    QCOMPARE(dades.TipusPreguntes, std::uint16_t(tipus));
    // The table chosen means something only when there is a single one, and every such row clicks
    // table 7.
    if (unaTaula)
        QCOMPARE(dades.TaulaTriada, 7);
}

void TstTria::mostraLaVistaDelNucli_data()
{
    QTest::addColumn<QStringList>("moviments");
    QTest::newRow("algunes mes, pesos i d'acord") << QStringList{"G1", "P3=1", "P8=0", "OK"};
    // "Esc" comes before the last move on purpose: the dialog must stay open after it for "OK" to
    // be clicked.
    QTest::newRow("una taula, l'ordre, una altra taula i totes igual")
        << QStringList{"T5", "O2", "T9", "G0", "Esc", "OK"};
    // Table 0 is set to "Mai", then hidden by the choice of table 3 and shown again by "G1". The
    // row has no "OK", so the test closes the dialog by its frame.
    QTest::newRow("els pesos amagats i l'opcio") << QStringList{"G1", "P0=0", "T3", "C", "G1"};
}

// The dialog shows, move by move, what the core's choice answers for the
// same moves, and leaves the same settings.
void TstTria::mostraLaVistaDelNucli()
{
    QFETCH(QStringList, moviments);
    Sessio sessio = SessioLliure();
    // The dialog works on one session and the core's choice on its twin, so neither can cover for
    // a change the other failed to make.
    Sessio bessona = SessioLliure();
    TriaDeTaules tria(bessona);
    Obre(sessio, [&](QWidget& d) {
        QString diferents = Diferencies(d, tria.Obre());
        QVERIFY2(diferents.isEmpty(), qPrintable("opened: " + diferents));
        for (const QString& moviment : moviments) {
            diferents = Diferencies(d, Fes(d, tria, moviment));
            QVERIFY2(diferents.isEmpty(), qPrintable(moviment + ": " + diferents));
        }
        // A row ending in "OK" has closed the dialog already; the others still need closing for
        // Obre to return.
        if (d.isVisible())
            TancaPelMarc(d);
    });
    const Dades& dades = sessio.dades();
    const Dades& esperades = bessona.dades();
    QCOMPARE(dades.UnaTaula, esperades.UnaTaula);
    QCOMPARE(dades.TaulaTriada, esperades.TaulaTriada);
    QCOMPARE(dades.PesTaula, esperades.PesTaula);
    QCOMPARE(dades.TipusPreguntes, esperades.TipusPreguntes);
    QCOMPARE(dades.TornaAPreguntar, esperades.TornaAPreguntar);
}

void TstTria::focusEntreLesTaules_data()
{
    // Gestures on "RGTaules": "clic N" clicks item N, "focus N" gives it the
    // keyboard, "fletxa" presses the right arrow.
    QTest::addColumn<QStringList>("gestos");
    QTest::addColumn<QString>("grup"); // the group that has the keyboard then
    // The first click reveals the order group and moves the keyboard there; in the next row the
    // group already shows, so the second click leaves it among the tables.
    QTest::newRow("the first click shows the order, and goes there")
        << QStringList{"clic 5"} << "RGTipusPreguntes";
    QTest::newRow("a second click stays on the table clicked")
        << QStringList{"clic 5", "clic 2"} << "RGTaules";
    QTest::newRow("the arrows stay among the tables")
        << QStringList{"focus 0", "fletxa"} << "RGTaules";
    // The click has sent the keyboard to the order group, so "focus 5" brings it back before the
    // arrows are pressed.
    QTest::newRow("the arrows, after a click, too")
        << QStringList{"clic 5", "focus 5", "fletxa", "fletxa"} << "RGTaules";
}

void TstTria::focusEntreLesTaules()
{
    QFETCH(QStringList, gestos);
    QFETCH(QString, grup);
    Sessio sessio = SessioLliure();
    Obre(sessio, [&](QWidget& d) {
        auto& taules = Grup(d, "RGTaules");
        for (const QString& gest : gestos) {
            // "clic 5" gives 5; "fletxa" has no second word and gives 0, which its branch does not
            // use.
            const int item = gest.section(u' ', 1).toInt();
            if (gest.startsWith(QStringLiteral("clic")))
                ClicaRadio(d, "RGTaules", item);
            else if (gest.startsWith(QStringLiteral("focus")))
                taules.boto(item)->setFocus(Qt::TabFocusReason);
            else
                Prem(Qt::Key_Right);
        }
        // The keyboard is held by a button inside a group, not by the group, hence the test for an
        // ancestor; it may also be nowhere, so null is ruled out first.
        QWidget* focus = QApplication::focusWidget();
        QWidget* esperat = &Grup(d, qPrintable(grup));
        QVERIFY2(
            focus && esperat->isAncestorOf(focus),
            qPrintable(QStringLiteral("the keyboard is in %1 (%2), not in %3")
                           .arg(focus ? focus->objectName() : QStringLiteral("nothing"),
                                focus && focus->parentWidget() ? focus->parentWidget()->objectName()
                                                               : QString(),
                                grup)));
        DAcord(d);
    });
}

void TstTria::escNoTancaITeclesDeFletxa()
{
    Sessio sessio = SessioLliure();
    const Dades& dades = sessio.dades();
    Obre(sessio, [](QWidget& d) {
        Prem(Qt::Key_Escape);
        QVERIFY(d.isVisible());
        // The keyboard alone: pick "Totes igual", then an arrow moves the
        // choice to "Algunes més que les altres".
        Grup(d, "RGGeneral").boto(0)->setFocus();
        // Focus alone does not check a radio button; Space does, and gives the arrow a choice to
        // move from.
        Prem(Qt::Key_Space);
        QCOMPARE(Grup(d, "RGGeneral").itemIndex(), int(TotesIgual));
        Prem(Qt::Key_Down);
        QCOMPARE(Grup(d, "RGGeneral").itemIndex(), int(AlgunesMes));
        // The panel must appear for an arrow key just as it does for a click on the same item.
        QVERIFY(Control<QWidget>(d, "PnTaules").isVisible());
        DAcord(d);
    });
    QVERIFY(!dades.UnaTaula);
}

void TstTria::tornaAPreguntar_data()
{
    QTest::addColumn<bool>("abans");
    QTest::addColumn<int>("manera");    // 0 Alt+T, 1 a click, 2 Space on it
    QTest::addColumn<int>("tancament"); // as Tancament: OK, Enter, or the frame
    QTest::newRow("Alt+T i D'acord") << false << 0 << int(Tancament::Boto);
    QTest::newRow("un clic i Retorn") << false << 1 << int(Tancament::Retorn);
    // The only row that starts ticked, so the gesture must clear the option, and closing by the
    // frame must not bring it back.
    QTest::newRow("desmarcada amb l'espai, tancada pel marc") << true << 2 << int(Tancament::Marc);
}

// The option is the one choice the dialog shows as it was left: it belongs to
// the run, not to the dialog, and goes into the session state at once.
void TstTria::tornaAPreguntar()
{
    QFETCH(bool, abans);
    QFETCH(int, manera);
    QFETCH(int, tancament);
    Sessio sessio = SessioLliure();
    const Dades& dades = sessio.dades();
    // The option is set in the session before opening, since the dialog has to show it as it
    // stands there.
    sessio.PosaTornaAPreguntar(abans);
    Obre(sessio, [&](QWidget& d) {
        auto& caixa = Control<QCheckBox>(d, "CBTornaAPreguntar");
        QVERIFY(caixa.isVisible());
        QCOMPARE(caixa.text(), "&Torna'm a preguntar les que falli");
        QVERIFY(!caixa.accessibleDescription().isEmpty());
        QCOMPARE(caixa.isChecked(), abans);
        // Beneath the groups, whichever shows.
        ClicaRadio(d, "RGGeneral", AlgunesMes);
        const int sota = Control<QWidget>(d, "PnTaules").geometry().bottom();
        QVERIFY2(caixa.y() > sota, qPrintable(QStringLiteral("the option at y = %1, the tables "
                                                             "end at %2")
                                                  .arg(caixa.y())
                                                  .arg(sota)));
        switch (manera) {
        case 0:
            // The letter is the one after the "&" in the caption checked above.
            PremAlt(Qt::Key_T);
            break;
        case 1:
            // The press goes near the left edge, where the box is drawn, rather than at the middle
            // of the control.
            QTest::mouseClick(&caixa, Qt::LeftButton, {}, QPoint(5, caixa.height() / 2));
            break;
        default:
            caixa.setFocus(Qt::TabFocusReason);
            Prem(Qt::Key_Space);
            break;
        }
        QCOMPARE(caixa.isChecked(), !abans);
        // Checked while the dialog is still open: the session must change with the gesture,
        // whichever way the dialog is closed afterwards.
        QCOMPARE(dades.TornaAPreguntar, !abans);
        Tanca(d, Tancament(tancament), "BtDAcord");
    });
    QCOMPARE(dades.TornaAPreguntar, !abans);
    // A second dialog on the same session shows that the option outlives the first, and that
    // accepting without touching it leaves it alone.
    Obre(sessio, [&](QWidget& d) {
        QCOMPARE(Control<QCheckBox>(d, "CBTornaAPreguntar").isChecked(), !abans);
        // The other choices start afresh as ever.
        QCOMPARE(Grup(d, "RGGeneral").itemIndex(), -1);
        DAcord(d);
    });
    QCOMPARE(dades.TornaAPreguntar, !abans);
}

// Alt and a letter reach one control each.
void TstTria::mnemotecniquesDiferents()
{
    Sessio sessio = SessioLliure();
    Obre(sessio, [](QWidget& d) {
        QStringList textos;
        // Radio buttons, check boxes and push buttons are all QAbstractButton, but a group box is
        // not, so the titles are gathered separately. Hidden controls are included, so a clash
        // shows even between groups that are never seen together.
        for (const QAbstractButton* boto : d.findChildren<QAbstractButton*>())
            textos << boto->text();
        for (const QGroupBox* grup : d.findChildren<QGroupBox*>())
            textos << grup->title();
        QSet<QChar> lletres;
        for (const QString& text : textos) {
            const qsizetype marca = text.indexOf(u'&');
            if (marca < 0 || marca + 1 >= text.size())
                continue;
            // Alt does not tell capitals from small letters, so "&Torna'm" counts as "t" and would
            // clash with another "&t".
            const QChar lletra = text.at(marca + 1).toLower();
            QVERIFY2(!lletres.contains(lletra), qPrintable(text));
            lletres.insert(lletra);
        }
        // The option's own letter has to be among those found, which also keeps the test from
        // passing with no letters gathered at all.
        QVERIFY(lletres.contains(u't'));
        DAcord(d);
    });
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included at the end, after the class.
QTEST_MAIN(TstTria)
#include "tst_tria.moc"
