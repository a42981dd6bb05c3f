// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as a whole: start-up as the entry runs it, Finish from each of
// its places, a finished table, Restart, and closing by the frame.
#include "forms/programa.h"
#include "tests/suport/disseny.h"
#include "tests/suport/finestra.h"
#include "tests/suport/lectures.h"
#include "ui/cursor.h"
#include "ui/grupradio.h"

#include <QApplication>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>
#include <QToolButton>

using namespace xifrolet;
using namespace conductor;

namespace {

// Where a learner finishes from.
enum class Lloc { Menu, BarraDEines, Boto };

// Restart: reads the report, then chooses the table at `posicio` of the
// choice dialog, asked in order.
void TornaACommencarAmbLaTaula(Finestra& f, int posicio, Informe& informe)
{
    // The handlers are nested in the order the dialogs come: the wait for the choice dialog is set
    // up before Return closes the report, because that key press is what brings the choice up.
    QuanAparegui([&informe, posicio](QWidget& d) {
        informe = Informe::Llegeix(d);
        QuanAparegui([posicio](QWidget& tria) {
            QCOMPARE(tria.windowTitle(), "Tria de les taules");
            ClicaRadio(tria, "RGTaules", posicio);
            Prem(Qt::Key_Return);
        });
        Prem(Qt::Key_Return);
    });
    // The menu order goes last, once the waits are in place. Callers read `informe` straight after
    // this function returns, so both dialogs have to be over by then.
    TriaDelMenu(f.form, "MFitxer", "ActTornarAComencar");
}

} // namespace

// Each test builds its own Programa or Finestra, so nothing is handed from one to the next. What
// belongs to the whole application, such as the palette, has to be put back by the test that
// changes it.
class TstPrograma : public QObject {
    Q_OBJECT
private slots:
    void arrencada();
    void acabar_data();
    void acabar();
    void tornarAComencarITaulaAcabada();
    void tancarPelMarcNoDonaInforme();
    void elCursorDeixaDeParpellejar();
};

void TstPrograma::arrencada()
{
    // The reference is taken before the pointer is moved into the program. Moving a unique_ptr
    // leaves the object where it is, so `guio` can still count the seedings afterwards.
    auto atzar = std::make_unique<AtzarGuionat>();
    AtzarGuionat& guio = *atzar;
    Programa programa(std::move(atzar));
    ComptaDialegs dialegs;
    // One flag covers both dialogs: the first handler sets it, the second can only turn it false.
    // It ends true only if the main window was hidden each time.
    bool principalAmagada = true;
    QStringList cerclesFebles;
    // In a dark theme, as the program starts it, an empty radio circle shows.
    const auto tornaALaPaleta =
        qScopeGuard([usual = QApplication::palette()] { QApplication::setPalette(usual); });
    QApplication::setPalette(disseny::PaletaFosca());
    QuanAparegui([&](QWidget& nom) {
        principalAmagada = !programa.form1()->isVisible();
        QCOMPARE(nom.windowTitle(), "Nom");
        Escriu("Marcel·la");
        QuanAparegui([&](QWidget& tria) {
            principalAmagada = principalAmagada && !programa.form1()->isVisible();
            // Gathered while the dialog is up and checked after start-up, since a failed check
            // inside a handler leaves only that handler, not the test.
            cerclesFebles = disseny::CerclesFebles(tria);
            ClicaRadio(tria, "RGTaules", 5); // the 7
            Prem(Qt::Key_Return);
        });
        Prem(Qt::Key_Return);
    });
    programa.Inicia();

    // The list holds the titles in order of appearance, so this checks both that the name comes
    // first and that no other dialog was seen.
    QCOMPARE(dialegs.vistos, QStringList({"Nom", "Tria de les taules"}));
    QVERIFY(principalAmagada);
    QVERIFY2(cerclesFebles.isEmpty(), qPrintable(cerclesFebles.join(QStringLiteral("\n  "))));
    TForm1& form = *programa.form1();
    QVERIFY(form.isVisible());
    QCOMPARE(form.windowTitle(), "Xifrolles");
    QCOMPARE(QApplication::applicationDisplayName(), "Xifrolet");
    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(guio.sembres, 1);
    QCOMPARE(Control<QLabel>(form, "LbPregunta").text(),
             "Marcel·la, quin és el resultat d'aquesta multiplicació?");
    // The 7 was chosen to be asked in order, so the first factor is 0.
    QCOMPARE(Control<QLabel>(form, "LbEnunciat").text(), "7 x 0");
    QCOMPARE(Control<QLabel>(form, "LbTotal").text(), "Has fet 0 multiplicacions.");
    // Focus may arrive only once the event loop has run, so this check is retried instead of made
    // once.
    QTRY_COMPARE(QApplication::focusWidget(), &Control<QLineEdit>(form, "EResultat"));
    form.close();
}

void TstPrograma::acabar_data()
{
    // Each row pairs one place with one way of closing the report, so three runs cover the three
    // places without trying all nine pairs.
    QTest::addColumn<Lloc>("lloc");
    QTest::addColumn<Tancament>("tancament");
    QTest::newRow("menu, boto Tancar") << Lloc::Menu << Tancament::Boto;
    QTest::newRow("barra d'eines, Retorn") << Lloc::BarraDEines << Tancament::Retorn;
    QTest::newRow("boto Acabar, marc") << Lloc::Boto << Tancament::Marc;
}

void TstPrograma::acabar()
{
    QFETCH(Lloc, lloc);
    QFETCH(Tancament, tancament);
    Finestra f({2, 2}, AtzarGuionat::Despres::Lliure); // 1 x 2
    f.respon("2");
    QString titol;
    Informe informe;
    // The wait for the report is set up inside the action, ahead of the order that brings it.
    // Title and report are copied out and compared once the program has ended.
    const bool acabat = AcabaElPrograma([&] {
        QuanAparegui([&](QWidget& d) {
            titol = d.windowTitle();
            informe = Informe::Llegeix(d);
            Tanca(d, tancament, "BitBtn1");
        });
        switch (lloc) {
        case Lloc::Menu:
            TriaDelMenu(f.form, "MFitxer", "ActSortir");
            break;
        case Lloc::BarraDEines:
            QTest::mouseClick(&Control<QToolButton>(f.form, "TBSortir"), Qt::LeftButton);
            break;
        case Lloc::Boto:
            QTest::mouseClick(&f.boto("BSortir"), Qt::LeftButton);
            break;
        }
    });
    QVERIFY(acabat);
    QCOMPARE(titol, "Informe final");
    QCOMPARE(informe.puntuacio, "Has tret un 10.");
    QVERIFY(!f.form.isVisible());
}

void TstPrograma::tornarAComencarITaulaAcabada()
{
    // The first answer is right and the second, 1 for 15, is wrong: one out of two gives the mark
    // of 5 expected below.
    Finestra f({4, 3, 6, 5}, AtzarGuionat::Despres::Lliure); // 2 x 3, then 3 x 5
    f.respon("6");
    f.boto("BUnAltre").click();
    f.respon("1");
    Informe informe;
    // The position is the place in the radio group, not the table's number: 8 picks the 4 here,
    // while 5 picks the 7 in the start-up test.
    TornaACommencarAmbLaTaula(f, 8, informe); // the 4
    QCOMPARE(informe.linies(),
             QStringList({"Avui has fet 2 multiplicacions", "de diverses taules de multiplicar",
                          "i n'has encertat 1.", "Has tret un 5."}));
    QCOMPARE(f.dades.NumFetes, 0);
    QCOMPARE(f.text("LbTotal"), "Has fet 0 multiplicacions.");
    QVERIFY(f.dades.UnaTaula);

    // Return moves on from each verdict because the focus is then on "Una altra". It is left out
    // after factor 10, since there it brings the report, whose handler has to be in place first.
    for (int factor = 0; factor <= 10; ++factor) {
        QCOMPARE(f.text("LbEnunciat"), QStringLiteral("4 x %1").arg(factor));
        f.respon(QString::number(4 * factor));
        if (factor < 10)
            Prem(Qt::Key_Return);
    }
    QCOMPARE(f.dades.NumEncerts, 11);
    Informe final;
    const bool acabat = AcabaElPrograma([&] {
        QuanAparegui([&](QWidget& d) {
            final = Informe::Llegeix(d);
            Prem(Qt::Key_Return);
        });
        Prem(Qt::Key_Return); // "Una altra" after the eleventh answer
    });
    QVERIFY(acabat);
    // Eleven and not thirteen: the two questions answered before Restart no longer count.
    QCOMPARE(final.linies(), QStringList({"Avui has fet 11 multiplicacions", "de la taula del 4",
                                          "i n'has encertat 11.", "Has tret un 10."}));
    QVERIFY(!f.form.isVisible());
}

void TstPrograma::tancarPelMarcNoDonaInforme()
{
    Finestra f;
    // Declared before the window is closed, so that a report appearing on the way out would be in
    // the list.
    ComptaDialegs dialegs;
    QVERIFY(AcabaElPrograma([&] { TancaPelMarc(f.form); }));
    QVERIFY(dialegs.vistos.isEmpty());
}

// Left alone, the caret stops blinking and stays lit; the next key brings the
// desktop's blinking back, and the key still reaches the field.
void TstPrograma::elCursorDeixaDeParpellejar()
{
    QStyleHints& pistes = *QGuiApplication::styleHints();
    const int delEscriptori = pistes.cursorFlashTime();
    // With a flash time of 0 from the start, the wait for 0 below would succeed without showing
    // anything, so the test stops here.
    QVERIFY2(delEscriptori > 0, "the platform's caret does not blink");
    Finestra f({7, 8}, AtzarGuionat::Despres::Lliure);
    ui::ParpelleigBreu();
    QCOMPARE(pistes.cursorFlashTime(), delEscriptori);
    // The timeout is in milliseconds and leaves five seconds beyond the blinking time for a slow
    // machine.
    QTRY_COMPARE_WITH_TIMEOUT(pistes.cursorFlashTime(), 0, (ui::SegonsDeParpelleig + 5) * 1000);
    Escriu("5");
    QCOMPARE(pistes.cursorFlashTime(), delEscriptori);
    QCOMPARE(Control<QLineEdit>(f.form, "EResultat").text(), "5");
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included here, after
// the class.
QTEST_MAIN(TstPrograma)
#include "tst_programa.moc"
