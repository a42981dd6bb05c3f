// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill window driven as a learner drives it: keys into the answer
// field, Enter, Alt+letters and clicks.
#include "tests/suport/finestra.h"
#include "tests/suport/lectures.h"
#include "ui/dialeg.h"
#include "ui/mida.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace xifrolet;
using namespace conductor;

// Tests script the random draws to know the question beforehand. While several tables are in play
// a question takes two numbers: the first, halved and rounded down, is the table, and the second
// is the factor, so {6, 8} asks 3 x 8. A test that goes past its script saves the statement from
// the window instead of assuming it.
class TstTaula : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row, also after a failed one. The
    // scale belongs to the whole application, so a row that enlarges it would otherwise change the
    // geometry seen by the next.
    void cleanup() { ui::PosaEscala(ui::PassosDEscala.front()); }

    void iniciDeSessio();
    void maSobreCadaBoto();
    void barraDEinesATotaLAmplada();
    void filtre_data();
    void filtre();
    void enterAmbRespostaBuida();
    void respostaBona();
    void respostaDolentaITornarHi();
    void enterDespresDeComprovarDemanaUnaAltra();
    void unaAltraNoComptaRes();
    void dobleClicSobreElQueApareix_data();
    void dobleClicSobreElQueApareix();
    void clicRapidSobreElQueApareixLluny();
    void dobleClicDeixaElTeclatComUnClic_data();
    void dobleClicDeixaElTeclatComUnClic();
    void teclesAlt();
    void escNoFaRes();
    void noEsUnNombre();
    void noEsActivacio_data();
    void noEsActivacio();
    void activacioTornaAComencar_data();
    void activacioTornaAComencar();
    void taulaDel7AmbUnaFallada_data();
    void taulaDel7AmbUnaFallada();
    void dialegAbansDeMostrarNoComencaSessio();
    void caixaNoDemanadaFallaLaProva();
    void veredicteSotaElTeclat_data();
    void veredicteSotaElTeclat();
};

void TstTaula::iniciDeSessio()
{
    // Weighted draw r=13 is table 6 (weights 2 each), then factor 7.
    Finestra f{13, 7};
    QCOMPARE(f.form.windowTitle(), "Xifrolles");
    QCOMPARE(f.text("LbPregunta"), "Quin és el resultat d'aquesta multiplicació?");
    QCOMPARE(f.text("LbEnunciat"), "6 x 7");
    QCOMPARE(f.sorteig.ResultatCorrecte, 42);
    QCOMPARE(f.text("LbTotal"), "Has fet 0 multiplicacions.");
    QCOMPARE(f.text("LbEncerts"), "I n'has encertat 0.");
    QVERIFY(f.visible("BDAcord"));
    QVERIFY(!f.visible("BUnAltre"));
    QVERIFY(!f.visible("BReintentar"));
    QVERIFY(!f.visible("LbFelicitacio"));
    // The other tests type straight after building the window, without clicking the field first,
    // so they depend on the focus being here.
    QCOMPARE(QApplication::focusWidget(), &f.resultat());
    // The longest statement stays clear of the answer field.
    Finestra llarg{18, 10}; // 9 x 10
    auto& enunciat = Control<QLabel>(llarg.form, "LbEnunciat");
    QCOMPARE(enunciat.text(), "9 x 10");
    QVERIFY2(enunciat.geometry().right() < llarg.resultat().geometry().left(),
             qPrintable(QStringLiteral("the statement ends at x = %1, the field starts at %2")
                            .arg(enunciat.geometry().right())
                            .arg(llarg.resultat().geometry().left())));
    // Labels take the size of their text: nothing is cut off.
    for (const char* nom : {"LbPregunta", "LbEnunciat", "LbTotal", "LbEncerts"}) {
        // The size hint is the room the label asks for its present text; a wider label is fine, a
        // narrower one would cut it.
        auto& etiqueta = Control<QLabel>(f.form, nom);
        QVERIFY2(etiqueta.width() >= etiqueta.sizeHint().width(), nom);
    }
}

void TstTaula::maSobreCadaBoto()
{
    Finestra f;
    // findChildren goes down through all levels and also returns hidden buttons, so those that
    // appear only after an answer are checked too.
    for (QAbstractButton* boto : f.form.centralWidget()->findChildren<QAbstractButton*>())
        QVERIFY2(boto->cursor().shape() == Qt::PointingHandCursor, qPrintable(boto->objectName()));
}

void TstTaula::barraDEinesATotaLAmplada()
{
    Finestra f;
    // The second width is smaller than the first, so the bar has to shrink with the window as well
    // as fill it.
    for (int amplada : {900, 700}) {
        f.form.resize(amplada, 400);
        QCOMPARE(Control<QWidget>(f.form, "PnToolBar").width(), f.form.centralWidget()->width());
    }
}

void TstTaula::filtre_data()
{
    QTest::addColumn<QString>("tecles");
    QTest::addColumn<QString>("queda");
    QTest::newRow("1 i una lletra") << "1a"
                                    << "1";
    QTest::newRow("una lletra sola") << "a"
                                     << "";
    QTest::newRow("dues xifres") << "42"
                                 << "42";
    // The field holds two characters, and a further digit is dropped without pushing out the
    // earlier ones.
    QTest::newRow("no hi cap una tercera") << "123"
                                           << "12";
    QTest::newRow("accent") << "5é"
                            << "5";
    QTest::newRow("signe") << "-"
                           << "";
    QTest::newRow("espai") << "4 "
                           << "4";
    // In a QString this character takes two code units, and neither half may stay behind in the
    // field.
    QTest::newRow("emoji") << "😀"
                           << "";
    // Unicode classes this character as a digit too, so the filter has to go by 0 to 9 and not by
    // a general test for digits.
    QTest::newRow("xifra arab oriental") << "٣"
                                         << "";
    QTest::newRow("xifra despres d'emoji") << "3😀"
                                           << "3";
}

void TstTaula::filtre()
{
    QFETCH(QString, tecles);
    QFETCH(QString, queda);
    Finestra f;
    Escriu(tecles);
    QCOMPARE(f.resultat().text(), queda);
}

void TstTaula::enterAmbRespostaBuida()
{
    Finestra f;
    // No draws are scripted here, so the question is read from the window to be compared after
    // Enter.
    const QString enunciat = f.text("LbEnunciat");
    Prem(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), &f.resultat());
    QVERIFY(f.visible("BDAcord"));
    QVERIFY(!f.visible("BUnAltre"));
    // Enter on an empty field is not an attempt: the tally, the question and the buttons stay as
    // they were, and the focus stays in the field.
    QCOMPARE(f.dades.NumFetes, 0);
    QCOMPARE(f.text("LbEnunciat"), enunciat);
}

void TstTaula::respostaBona()
{
    Finestra f{14, 1}; // 7 x 1
    QCOMPARE(f.text("LbEnunciat"), "7 x 1");
    // The leading zero shows that the answer is compared as a number and not as text: "07" is
    // right for 7.
    f.respon("07");
    QCOMPARE(f.text("LbFelicitacio"), "Molt bé!");
    QVERIFY(f.visible("LbFelicitacio"));
    QVERIFY(!f.visible("LbPregunta"));
    QVERIFY(!f.visible("BDAcord"));
    QVERIFY(f.visible("BUnAltre"));
    QVERIFY(!f.visible("BReintentar"));
    // With the focus here, a second Enter asks the next question, so a learner can go on without
    // leaving the keyboard.
    QCOMPARE(QApplication::focusWidget(), &f.boto("BUnAltre"));
    QCOMPARE(f.text("LbTotal"), "Has fet 1 multiplicacions.");
    QCOMPARE(f.text("LbEncerts"), "I n'has encertat 1.");
    QCOMPARE(f.dades.NumFetes, 1);
    QCOMPARE(f.dades.NumEncerts, 1);
}

void TstTaula::respostaDolentaITornarHi()
{
    Finestra f{6, 8}; // 3 x 8
    QCOMPARE(f.text("LbEnunciat"), "3 x 8");
    f.respon("21");
    QCOMPARE(f.text("LbFelicitacio"), "Llàstima, però no ho has fet bé.");
    QVERIFY(f.visible("BReintentar"));
    QVERIFY(f.visible("BUnAltre"));
    QCOMPARE(f.text("LbTotal"), "Has fet 1 multiplicacions.");
    QCOMPARE(f.text("LbEncerts"), "I n'has encertat 0.");

    // A retry keeps the question and empties the field, and puts the focus back so that typing can
    // start at once.
    f.boto("BReintentar").click();
    QCOMPARE(f.text("LbEnunciat"), "3 x 8");
    QVERIFY(f.resultat().text().isEmpty());
    QVERIFY(f.visible("LbPregunta"));
    QVERIFY(!f.visible("LbFelicitacio"));
    QVERIFY(!f.visible("BReintentar"));
    QCOMPARE(QApplication::focusWidget(), &f.resultat());

    f.respon("24");
    QCOMPARE(f.text("LbFelicitacio"), "Molt bé!");
    // Each check counts as a multiplication done, including the second try at the same question:
    // 21 and then 24 make two done and one right.
    QCOMPARE(f.dades.NumFetes, 2);
    QCOMPARE(f.dades.NumEncerts, 1);
    QCOMPARE(f.text("LbTotal"), "Has fet 2 multiplicacions.");
    // A retry draws nothing: two weighted draws for the one question.
    QCOMPARE(f.atzar.demandes.size(), std::size_t(2));
}

void TstTaula::enterDespresDeComprovarDemanaUnaAltra()
{
    // The script covers two questions. The last Enter of the test asks for a third, which is drawn
    // beyond it.
    Finestra f({4, 5, 18, 3}, AtzarGuionat::Despres::Lliure); // 2 x 5, then 9 x 3
    f.respon("10");
    QCOMPARE(f.dades.NumFetes, 1);
    // The focus is on "Una altra": Enter asks the next question.
    Prem(Qt::Key_Return);
    QCOMPARE(f.text("LbEnunciat"), "9 x 3");
    QCOMPARE(f.dades.NumFetes, 1);
    // And Enter in the field, once checked, never checks the same answer twice.
    f.respon("27");
    // The check left the focus on "Una altra", so it is put back in the field by hand to try Enter
    // there. That Enter moves on to a new question, which is why "D'acord" shows again while the
    // tally stays at 2.
    f.resultat().setFocus();
    Prem(Qt::Key_Return);
    QCOMPARE(f.dades.NumFetes, 2);
    QCOMPARE(f.dades.NumEncerts, 2);
    QVERIFY(f.visible("BDAcord"));
}

void TstTaula::unaAltraNoComptaRes()
{
    // The question is 0 x 0, so 5 is a wrong answer: one done, none right. The three questions
    // then passed over must leave both numbers alone.
    Finestra f({0, 0}, AtzarGuionat::Despres::Lliure);
    f.respon("5");
    for (int i = 0; i < 3; ++i)
        f.boto("BUnAltre").click();
    QCOMPARE(f.dades.NumFetes, 1);
    QCOMPARE(f.dades.NumEncerts, 0);
    QCOMPARE(f.text("LbTotal"), "Has fet 1 multiplicacions.");
}

void TstTaula::dobleClicSobreElQueApareix_data()
{
    QTest::addColumn<int>("entre"); // ms from letting go to the second press
    QTest::addColumn<bool>("pres"); // whether "Tornar-hi" takes the second press
    // The platform's own double-click interval sets the limit, and the rows stand on either side
    // of it: one millisecond less is still held back, the exact interval is already a new press.
    const int doble = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QTest::newRow("a double tap") << 120 << false;
    QTest::newRow("just within the interval") << doble - 1 << false;
    QTest::newRow("once the interval is over") << doble << true;
}

void TstTaula::dobleClicSobreElQueApareix()
{
    QFETCH(int, entre);
    QFETCH(bool, pres);
    Finestra f({6, 8}, AtzarGuionat::Despres::Lliure); // 3 x 8
    Escriu("21");
    QPushButton& dacord = f.boto("BDAcord");
    // The point is worked out in the window's coordinates before the tap, and both presses go to
    // that point and not to a named button, since the first press changes which button lies under
    // it.
    const QPoint lloc = dacord.mapTo(&f.form, dacord.rect().center());
    DobleClic(f.form, lloc, entre);
    // "Tornar-hi" appeared where "D'acord" was, under the pointer.
    QCOMPARE(f.form.childAt(lloc), pres ? &dacord : &f.boto("BReintentar"));
    // One check in every row: a press taken by "Tornar-hi" goes back to the question but counts
    // nothing by itself.
    QCOMPARE(f.dades.NumFetes, 1);
    QCOMPARE(f.dades.NumEncerts, 0);
    QCOMPARE(f.text("LbTotal"), "Has fet 1 multiplicacions.");
    QCOMPARE(f.visible("LbFelicitacio"), !pres);
    // Taking the second press empties the field for the retry; holding it back leaves the wrong
    // answer and its verdict on view.
    QCOMPARE(f.resultat().text(), pres ? QString() : QStringLiteral("21"));
    // The rest starts from a verdict with "Tornar-hi" still showing, which is no longer the case
    // when the second press was taken.
    if (pres)
        return;
    QCOMPARE(f.text("LbFelicitacio"), "Llàstima, però no ho has fet bé.");
    // A click after the interval is taken as usual, and keys are never held
    // back: Enter right after it checks the answer at once.
    QTest::mouseClick(&f.boto("BReintentar"), Qt::LeftButton);
    QVERIFY(f.resultat().text().isEmpty());
    QVERIFY(f.visible("BDAcord"));
    f.respon("24");
    QCOMPARE(f.text("LbFelicitacio"), "Molt bé!");
    Prem(Qt::Key_Return);
    QCOMPARE(f.dades.NumFetes, 2);
    QVERIFY(f.visible("BDAcord"));
}

// A button that appears away from the pointer holds nothing back: a quick
// press on it is a press, as on any button.
void TstTaula::clicRapidSobreElQueApareixLluny()
{
    Finestra f({6, 8}, AtzarGuionat::Despres::Lliure); // 3 x 8
    QLabel& enunciat = Control<QLabel>(f.form, "LbEnunciat");
    // The pointer is parked over the statement, and the answer is then given by keyboard, so
    // "Tornar-hi" does not appear beneath it.
    MouElPunter(f.form, enunciat.mapTo(&f.form, enunciat.rect().center()));
    f.respon("21");
    QPushButton& tornarHi = f.boto("BReintentar");
    QVERIFY(tornarHi.isVisible());
    // Pressed with no wait after the button appears. If the holding back went by time alone and
    // not by where the pointer is, this click would be lost.
    QTest::mouseClick(&tornarHi, Qt::LeftButton);
    QCOMPARE(f.visible("BReintentar"), false);
    QCOMPARE(f.visible("BDAcord"), true);
    QCOMPARE(f.resultat().text(), QString());
}

void TstTaula::dobleClicDeixaElTeclatComUnClic_data()
{
    QTest::addColumn<QString>("abans");   // typed, and Enter, before the tap
    QTest::addColumn<QString>("boto");    // tapped where it shows
    QTest::addColumn<QString>("despres"); // typed, and Enter, after the tap
    QTest::newRow("D'acord after a wrong answer") << "21"
                                                  << "BDAcord"
                                                  << "";
    QTest::newRow("Tornar-hi") << "21\n"
                               << "BReintentar"
                               << "18";
}

// Whatever the second tap of a double tap lands on, typing and Enter then do
// what they do after a single tap.
void TstTaula::dobleClicDeixaElTeclatComUnClic()
{
    QFETCH(QString, abans);
    QFETCH(QString, boto);
    QFETCH(QString, despres);
    // Plays the whole scene in a fresh window and returns what can be seen at the end as one line
    // of text. The test compares the double tap with the single one, so it need not say what
    // either should give, and a failure prints both outcomes.
    const auto Fes = [&](bool doble) {
        Finestra f({6, 8}, AtzarGuionat::Despres::Lliure); // 3 x 8
        for (const QString& tros : abans.split(u'\n')) {
            Escriu(tros);
            if (tros != abans)
                Prem(Qt::Key_Return);
        }
        QPushButton& premut = f.boto(qPrintable(boto));
        const QPoint lloc = premut.mapTo(&f.form, premut.rect().center());
        if (doble)
            DobleClic(f.form, lloc, 120);
        else
            QTest::mouseClick(&premut, Qt::LeftButton);
        // Read before typing goes on, because the Enter below may move the focus. The name is kept
        // and not the pointer, since the two runs have different windows and their widgets could
        // never be equal.
        const QWidget* focus = QApplication::focusWidget();
        const QString teclat = focus ? focus->objectName() : QStringLiteral("(none)");
        Escriu(despres);
        Prem(Qt::Key_Return);
        return QStringLiteral("keyboard in %1; then \"%2\" in the field, %3, %4 done")
            .arg(teclat, f.resultat().text(), f.text("LbEnunciat"))
            .arg(f.dades.NumFetes);
    };
    QCOMPARE(Fes(true), Fes(false));
}

void TstTaula::teclesAlt()
{
    // Four numbers for two questions: the retry with Alt+T goes back to 1 x 2 without using any,
    // so Alt+A finds 2 and 3 waiting and asks 1 x 3.
    Finestra f{2, 2, 2, 3}; // 1 x 2, then 1 x 3
    // Alt+T and Alt+A do nothing while their buttons are hidden.
    PremAlt(Qt::Key_T);
    PremAlt(Qt::Key_A);
    QCOMPARE(f.text("LbEnunciat"), "1 x 2");
    QVERIFY(f.visible("BDAcord"));
    Escriu("5");
    // Alt+O works "D'acord" even with the focus in the field; 5 is wrong for 1 x 2, so "Tornar-hi"
    // appears and Alt+T has something to work on.
    PremAlt(Qt::Key_O);
    QCOMPARE(f.dades.NumFetes, 1);
    QVERIFY(f.visible("BReintentar"));
    PremAlt(Qt::Key_O); // hidden now: no second check
    QCOMPARE(f.dades.NumFetes, 1);
    PremAlt(Qt::Key_T);
    QCOMPARE(f.text("LbEnunciat"), "1 x 2");
    QVERIFY(f.visible("BDAcord"));
    f.respon("2");
    PremAlt(Qt::Key_A);
    QCOMPARE(f.text("LbEnunciat"), "1 x 3");
    // The wrong 5 and the right 2 are the two checks; the second Alt+O and the move to the next
    // question added none.
    QCOMPARE(f.dades.NumFetes, 2);
}

void TstTaula::escNoFaRes()
{
    Finestra f{2, 2};
    Escriu("2");
    // Esc is tried in both states, with an answer typed and with a verdict showing. It must
    // neither empty the field, close the window nor leave the verdict.
    Prem(Qt::Key_Escape);
    QCOMPARE(f.resultat().text(), "2");
    QVERIFY(f.form.isVisible());
    Prem(Qt::Key_Return);
    Prem(Qt::Key_Escape);
    QVERIFY(f.visible("BUnAltre"));
    QCOMPARE(f.dades.NumFetes, 1);
}

void TstTaula::noEsUnNombre()
{
    // 7 x 1, answered wrong: one tally in hand before the bad answer.
    Finestra f({14, 1}, AtzarGuionat::Despres::Lliure);
    // One done and none right before the bad text. Without this, a tally wrongly set back to zero
    // would look the same as one left alone.
    f.respon("3");
    f.boto("BUnAltre").click();
    const QString enunciat = f.text("LbEnunciat");
    const auto draws = f.atzar.demandes.size();

    // The filter on typing stops letters, so the text is pasted: that is how something that is not
    // a number gets into the field.
    QApplication::clipboard()->setText(QStringLiteral("a7"));
    f.resultat().setFocus();
    Prem(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.resultat().text(), "a7");

    QString missatge;
    // Starts as true so that the check below fails if the box never appears and the handler does
    // not run.
    bool escTanca = true;
    QuanAparegui([&](QWidget& caixa) {
        missatge = Control<QLabel>(caixa, "qt_msgbox_label").text();
        // Esc has to leave the box open; its state is noted before Return closes it, because
        // afterwards it would be closed either way.
        QTest::keyClick(&caixa, Qt::Key_Escape);
        escTanca = !caixa.isVisible();
        Prem(Qt::Key_Return); // the OK button has the focus
    });
    // This Enter checks "a7" and so opens the box. The handler closes it before the key press
    // returns, and only then can the message be compared.
    Prem(Qt::Key_Return);
    QCOMPARE(missatge, "'a7' is not a valid integer value");
    QVERIFY(!escTanca);
    // Not-a-number: no feedback, no tally, "Una altra" to go on.
    QVERIFY(!f.visible("LbPregunta"));
    QVERIFY(!f.visible("BDAcord"));
    QVERIFY(f.visible("BUnAltre"));
    QVERIFY(!f.visible("BReintentar"));
    QVERIFY(!f.visible("LbFelicitacio"));
    QCOMPARE(f.dades.NumFetes, 1);
    QCOMPARE(f.dades.NumEncerts, 0);
    QCOMPARE(f.text("LbTotal"), "Has fet 1 multiplicacions.");
    // Closing the box started no session: same question, nothing drawn.
    QCOMPARE(f.text("LbEnunciat"), enunciat);
    QCOMPARE(f.atzar.demandes.size(), draws);

    // The bad text leaves "Una altra" as the way on, and taking it counts nothing: the tally is
    // still the one from before.
    f.boto("BUnAltre").click();
    QVERIFY(f.visible("BDAcord"));
    QCOMPARE(f.dades.NumFetes, 1);
}

void TstTaula::noEsActivacio_data()
{
    QTest::addColumn<bool>("minimitza");
    QTest::newRow("minimitzar i restaurar la finestra") << true;
    QTest::newRow("anar a una altra aplicacio i tornar") << false;
}

// Only the program's own dialogs start a session as they close: the window
// coming back from the task bar or from another application does not.
void TstTaula::noEsActivacio()
{
    QFETCH(bool, minimitza);
    Finestra f({2, 2}, AtzarGuionat::Despres::Lliure); // 1 x 2
    f.respon("3");
    // Counted after the answer, so that any draw beyond this number comes from the window's
    // return.
    const std::size_t tirades = f.atzar.demandes.size();
    if (minimitza) {
        f.form.showMinimized();
        // Minimizing and restoring go through the window system and may take effect later, so each
        // state is waited for before the next step.
        QTRY_VERIFY(f.form.isMinimized());
        f.form.showNormal();
        QTRY_VERIFY(!f.form.isMinimized());
    } else {
        // A second top-level window of the test takes the activation away, as another
        // application's would, and closes before the drill window is activated again.
        QWidget altra;
        altra.setWindowTitle(QStringLiteral("Una altra aplicació"));
        MostraIActiva(altra);
        altra.close();
    }
    MostraIActiva(f.form);
    // All signs of a new session are tested in one condition so that the message can show them
    // together. "Tornar-hi" still showing proves that the verdict on the wrong 3 has survived.
    QVERIFY2(f.dades.NumFetes == 1 && f.atzar.demandes.size() == tirades &&
                 f.text("LbEnunciat") == "1 x 2" && f.visible("BReintentar"),
             qPrintable(QStringLiteral("%1 started a new session: %2 checks, %3 draws, \"%4\"")
                            .arg(QString::fromLatin1(QTest::currentDataTag()))
                            .arg(f.dades.NumFetes)
                            .arg(f.atzar.demandes.size() - tirades)
                            .arg(f.text("LbEnunciat"))));
}

void TstTaula::activacioTornaAComencar_data()
{
    QTest::addColumn<QString>("ordre");
    // The number of dialogs the command opens one after the other, each of which the test has to
    // close.
    QTest::addColumn<int>("dialegs");
    QTest::newRow("Nom") << "TBNom" << 1;
    QTest::newRow("Sobre") << "MAjudaSobre" << 1;
    QTest::newRow("Tornar a comencar, dos dialegs") << "TBTornarAComencar" << 2;
}

// Each command that opens a dialog ends the session and begins a new one,
// drawing its first question once, however many dialogs it shows.
void TstTaula::activacioTornaAComencar()
{
    QFETCH(QString, ordre);
    QFETCH(int, dialegs);
    Finestra f{2, 2, 8, 9}; // 1 x 2, then after the command 4 x 9
    f.respon("2");
    // Makes sure there is something to lose, so that the zeros checked after the command mean a
    // reset.
    QCOMPARE(f.dades.NumEncerts, 1);
    const std::size_t abans = f.atzar.demandes.size();
    std::function<void(QWidget&)> tanca = [](QWidget& d) { TancaPelMarc(d); };
    // With two dialogs, the wait for the second is set up before the first is closed, since
    // closing the first brings it up.
    if (dialegs == 2)
        tanca = [](QWidget& d) {
            QuanAparegui([](QWidget& tria) { TancaPelMarc(tria); });
            TancaPelMarc(d);
        };
    QuanAparegui(tanca);
    if (ordre == "MAjudaSobre")
        TriaDelMenu(f.form, "MAjuda", "MAjudaSobre");
    else
        QTest::mouseClick(&Control<QToolButton>(f.form, qPrintable(ordre)), Qt::LeftButton);
    QCOMPARE(f.dades.NumFetes, 0);
    QCOMPARE(f.dades.NumEncerts, 0);
    QCOMPARE(f.text("LbTotal"), "Has fet 0 multiplicacions.");
    QCOMPARE(f.text("LbEnunciat"), "4 x 9");
    // One question takes two draws, table and factor. If each closing dialog began a session, the
    // command with two dialogs would make four.
    QVERIFY2(f.atzar.demandes.size() == abans + 2,
             qPrintable(QStringLiteral("a new session is to draw its first question once, two "
                                       "draws; the command made %1")
                            .arg(f.atzar.demandes.size() - abans)));
    QCOMPARE(f.sorteig.NumPregunta, 1u);
}

void TstTaula::taulaDel7AmbUnaFallada_data()
{
    QTest::addColumn<bool>("tornaAPreguntar");
    QTest::addColumn<QStringList>("preguntes");
    QTest::addColumn<QString>("segonaErrada");
    QTest::addColumn<QString>("comentari");
    QTest::addColumn<QString>("estadistiques");
    const QString consol = QStringLiteral("Llàstima, però no ho has fet bé.");
    // Fifteen questions, each answered right in the end, and the two misses on 7 x 1 make 17 done
    // and 15 right. After the misses 7 x 1 comes back once three others have gone by.
    QTest::newRow("tornant a preguntar")
        << true
        << QStringList{"7 x 0", "7 x 1", "7 x 2", "7 x 3", "7 x 4", "7 x 1", "7 x 5", "7 x 6",
                       "7 x 7", "7 x 8", "7 x 9", "7 x 10",
                       // Right when it came back: once more nine questions
                       // on, products answered right filling the gap.
                       "7 x 0", "7 x 2", "7 x 1"}
        << consol + QStringLiteral(" 7\u00a0x\u00a01\u00a0=\u00a07")
        << "Avui has fet 17 multiplicacions"
        << "i n'has encertat 15.";
    // Without asking again there are only the eleven products: 11 right and the two misses make 13
    // done. The second miss gives the plain consolation, without the product.
    QTest::newRow("com sempre") << false
                                << QStringList{"7 x 0", "7 x 1", "7 x 2", "7 x 3", "7 x 4", "7 x 5",
                                               "7 x 6", "7 x 7", "7 x 8", "7 x 9", "7 x 10"}
                                << consol << "Avui has fet 13 multiplicacions"
                                << "i n'has encertat 11.";
}

// Table 7 in order, 7 x 1 missed twice and then answered right.
void TstTaula::taulaDel7AmbUnaFallada()
{
    QFETCH(bool, tornaAPreguntar);
    QFETCH(QStringList, preguntes);
    QFETCH(QString, segonaErrada);
    QFETCH(QString, comentari);
    QFETCH(QString, estadistiques);
    Finestra f(
        [&](Sessio& sessio) {
            // The session is set up before the first question. One table in order leaves nothing
            // to chance here, so the list of draws is empty.
            sessio.TriaUnaTaula(7);
            sessio.PosaTornaAPreguntar(tornaAPreguntar);
        },
        {});
    QStringList fetes;
    Informe informe;
    bool fallada = false;
    // Ends when the report closes the window. The limit of 20, above the 15 questions expected at
    // most, keeps a session that never finishes from looping for ever.
    while (f.form.isVisible() && fetes.size() < 20) {
        const QString enunciat = f.text("LbEnunciat");
        fetes << enunciat;
        // The flag lets the misses happen only the first time 7 x 1 is asked; when it comes back
        // it is answered right like the others.
        if (enunciat == "7 x 1" && !fallada) {
            fallada = true;
            f.respon("8");
            QCOMPARE(f.text("LbFelicitacio"), "Llàstima, però no ho has fet bé.");
            QVERIFY(!f.visible("LbPista"));
            // Alt+T tries the same question again, so the next 8 is a second miss in a row. Only
            // that one brings the product and the hint, and only when asking again is on.
            PremAlt(Qt::Key_T);
            f.respon("8");
            QCOMPARE(f.text("LbFelicitacio"), segonaErrada);
            // Beneath the right product, how to find it.
            QCOMPARE(f.visible("LbPista"), tornaAPreguntar);
            // The label joins its products with non-breaking spaces, which are made plain here so
            // that the expected text can be written normally.
            if (tornaAPreguntar)
                QCOMPARE(f.text("LbPista").replace(QChar::Nbsp, u' '),
                         "Per 1 queda el mateix nombre: 7 x 1 = 7.");
            QVERIFY(f.visible("BReintentar"));
            PremAlt(Qt::Key_T);
            QVERIFY(!f.visible("LbPista"));
        }
        // Reached by every question. For the missed one this is the third answer, given after the
        // second retry has emptied the field.
        f.respon(QString::number(f.producte()));
        QCOMPARE(f.text("LbFelicitacio"), "Molt bé!");
        // After the last question, "Una altra" brings the report.
        if (fetes.size() == preguntes.size())
            QuanAparegui([&](QWidget& d) {
                informe = Informe::Llegeix(d);
                Prem(Qt::Key_Return);
            });
        // Enter works "Una altra", which asks the next question or, after the last, brings the
        // report for which the handler above is waiting.
        Prem(Qt::Key_Return);
    }
    QCOMPARE(fetes, preguntes);
    // Shows that the loop stopped because the program finished, and not because of the limit on
    // questions.
    QVERIFY(!f.form.isVisible());
    QCOMPARE(informe.comentari, comentari);
    QCOMPARE(informe.estadistiques, estadistiques);
    // The same in both rows: a product missed at first stays in the list to go over even when it
    // was later answered right.
    QCOMPARE(informe.perRepassar, "Per repassar: 7 x 1 = 7.");
}

void TstTaula::dialegAbansDeMostrarNoComencaSessio()
{
    // Built by hand and not through Finestra, because the test has to look at the session before
    // the window is shown. The session is declared before the form that refers to it, so it is
    // destroyed after it.
    auto propi = std::make_unique<AtzarGuionat>();
    AtzarGuionat& atzar = *propi;
    Sessio sessio(std::move(propi));
    TForm1 form(sessio);
    // The name and the table choice, both answered before the window appears.
    QuanAparegui([](QWidget& nom) {
        QuanAparegui([](QWidget& tria) { TancaPelMarc(tria); });
        TancaPelMarc(nom);
    });
    form.FormCreate();
    QCOMPARE(atzar.sembres, 1);
    // A dialog closing normally begins a session, but the window is not up yet. The two closed
    // here must draw nothing, or the first question would be drawn and thrown away.
    QVERIFY(atzar.demandes.empty());
    form.show();
    // Showing the window begins the session: one draw for the table and one for the factor.
    QCOMPARE(atzar.demandes.size(), std::size_t(2));
}

void TstTaula::caixaNoDemanadaFallaLaProva()
{
    // An error box that no test step waits for fails the test at once and is
    // closed, instead of keeping the suite waiting until the watchdog.
    Finestra f;
    // Takes the next check to fail as expected and lets the test go on. If the unasked box caused
    // no failure, the comparison below would be that check, and its passing would count as an
    // unexpected pass, which fails the test.
    QEXPECT_FAIL("", "an error box the test did not ask for", Continue);
    ui::MostraErrorConversio(&f.form, QStringLiteral("'' is not a valid integer value"));
    // Reaching this line shows that the box did not block, and the comparison that no modal window
    // was left behind.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// A question answered with the number pad, beside the answer field: the
// praise, the consolation and the hint come beneath the pad, clear of its
// keys, whole, and the size stays where it was.
void TstTaula::veredicteSotaElTeclat_data()
{
    QTest::addColumn<int>("escala");
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<bool>("dosCops"); // missed twice: the hint shows
    // Both sizes get the same three rows for 7 x 8: right with 56, missed once with 65 and missed
    // twice with 65.
    for (const int escala : {100, 125}) {
        QTest::addRow("%d %%, encertada", escala) << escala << QStringLiteral("56") << false;
        QTest::addRow("%d %%, fallada", escala) << escala << QStringLiteral("65") << false;
        QTest::addRow("%d %%, fallada dos cops", escala) << escala << QStringLiteral("65") << true;
    }
}

void TstTaula::veredicteSotaElTeclat()
{
    QFETCH(int, escala);
    QFETCH(QString, resposta);
    QFETCH(bool, dosCops);
    // Set before the window is built, so that it is laid out at this scale from the start; cleanup
    // puts it back after the row.
    ui::PosaEscala(escala);
    Finestra f(
        [](Sessio& sessio) {
            // With the table fixed at 7, the random order needs a draw only for the factor, so the
            // script holds the single number 8.
            sessio.TriaUnaTaula(7);
            sessio.PosaTipusPreguntes(QualsevolOrdre);
            sessio.PosaTornaAPreguntar(true);
        },
        {8}, Finestra::Despres::Lliure); // 7 x 8
    TriaDelMenu(f.form, "MVisualitza", "ActTeclat");
    auto& teclat = Control<QWidget>(f.form, "PnTeclat");
    QVERIFY(teclat.isVisible());
    // Clicks one pad key per digit, BTecla5 and then BTecla6 for 56, and then checks the field.
    // Enter comes from the keyboard.
    const auto tecleja = [&f, &resposta] {
        for (const QChar xifra : resposta)
            QTest::mouseClick(
                &Control<QAbstractButton>(f.form, qPrintable(QStringLiteral("BTecla") + xifra)),
                Qt::LeftButton);
        QCOMPARE(f.resultat().text(), resposta);
        Prem(Qt::Key_Return);
    };
    tecleja();
    if (dosCops) {
        // The retry has to make the pad usable again, since the second wrong answer is also
        // clicked in on it.
        f.boto("BReintentar").click();
        tecleja();
        QVERIFY(f.visible("LbPista"));
    }
    QCOMPARE(f.dades.NumFetes, dosCops ? 2 : 1);
    // The verdict and hint need more room, which must not be found by changing the scale.
    QCOMPARE(ui::Escala(), escala);
    // Once the answer is checked the pad is switched off but stays on view, so it still takes up
    // the place measured below.
    QVERIFY(!teclat.isEnabled());
    // The pad and the labels may have different parents, so all positions are mapped to the window
    // before being compared.
    const QRect tecles(teclat.mapTo(&f.form, QPoint(0, 0)), teclat.size());
    const auto& total = Control<QLabel>(f.form, "LbTotal");
    // QRect::right() is the last column inside the rectangle, so a greater x means that the
    // tallies begin past the pad.
    QVERIFY2(total.mapTo(&f.form, QPoint(0, 0)).x() > tecles.right(),
             qPrintable(QStringLiteral("the tallies at x %1, the pad ends at %2")
                            .arg(total.mapTo(&f.form, QPoint(0, 0)).x())
                            .arg(tecles.right())));
    for (const char* nom : {"LbFelicitacio", "LbPista"}) {
        auto& etiqueta = Control<QLabel>(f.form, nom);
        // The hint shows only after two misses; a hidden label's place says nothing, so it is
        // passed over.
        if (!etiqueta.isVisible())
            continue;
        const QRect lloc(etiqueta.mapTo(&f.form, QPoint(0, 0)), etiqueta.size());
        QVERIFY2(lloc.top() > tecles.bottom(),
                 qPrintable(QStringLiteral("%1 from y %2, the pad down to %3")
                                .arg(nom)
                                .arg(lloc.top())
                                .arg(tecles.bottom())));
        // The text may wrap, so the height needed depends on the width: the label has to be at
        // least as tall as its text is when broken at the present width.
        QVERIFY2(etiqueta.height() >= etiqueta.heightForWidth(etiqueta.width()) &&
                     f.form.centralWidget()->rect().contains(
                         etiqueta.mapTo(f.form.centralWidget(), QPoint(0, 0))),
                 nom);
    }
}

QTEST_MAIN(TstTaula)
#include "tst_taula.moc"
