// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every control can be found by a screen reader, the drill speaks, and a
// whole session can be done from the keyboard alone.
#include "core/versio.h"
#include "forms/ajuda.h"
#include "forms/inffin.h"
#include "forms/nom.h"
#include "forms/programa.h"
#include "forms/sobre.h"
#include "forms/tria.h"
#include "tests/suport/finestra.h"
#include "tests/suport/lectures.h"
#include "ui/grupradio.h"
#include "ui/lector.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

using namespace xifrolet;
using namespace conductor;

namespace {

// The controls a learner can use or look at whose name a screen reader needs.
QStringList SenseNom(QWidget& finestra)
{
    QStringList sense;
    for (QWidget* w : finestra.findChildren<QWidget*>()) {
        const bool interactiu = w->focusPolicy() != Qt::NoFocus ||
                                qobject_cast<QAbstractButton*>(w) || w->inherits("QLabel") ||
                                w->inherits("xifrolet::ui::Imatge");
        if (!interactiu || w->inherits("QMenu") || w->inherits("QMenuBar") ||
            !w->isVisibleTo(&finestra))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            sense << w->objectName() + " (" + w->metaObject()->className() + ")";
    }
    return sense;
}

} // namespace

class TstAccessibilitat : public QObject {
    Q_OBJECT
private slots:
    void totsElsControlsTenenNom();
    void elQueDiuLaFinestra();
    void sessioNomesAmbTeclat();
    void elTeclatEsDiuPelNom();
    void ordreDeTabulacio();
    void esDiuAmbElFocus_data();
    void esDiuAmbElFocus();
    void laSolucioEsDiuComLEnunciat();
    void elTabuladorEntraPelMarcat_data();
    void elTabuladorEntraPelMarcat();
    void nomsSensePunts_data();
    void nomsSensePunts();
    void elsMenusEsDiuenSensePunts();
    void lesImatgesSonImatges();
    void elsDialegsDiuenElQueCalla();
    void elsDialegsEsDiuenAmbElBoto();
    void lAjudaEsLlegeixAmbElFocus();
};

void TstAccessibilitat::totsElsControlsTenenNom()
{
    Finestra f;
    Control<QAction>(f.form, "ActTeclat").trigger();
    f.respon("99"); // the answered state shows every drill button
    QCOMPARE(SenseNom(f.form), QStringList());

    Sessio sessio = SessioLliure();
    TFTria tria(sessio, nullptr);
    tria.show();
    Control<ui::GrupRadio>(tria, "RGGeneral").setItemIndex(1);
    Control<QWidget>(tria, "PnTaules").show();
    Control<QWidget>(tria, "RGTipusPreguntes").show();
    QCOMPARE(SenseNom(tria), QStringList());

    TFNom nom(sessio, nullptr);
    TAboutBox sobre(nullptr);
    TFInformeFinal informe(sessio.Resum(), nullptr);
    TFAjuda ajuda(nullptr);
    for (QWidget* dialeg : std::initializer_list<QWidget*>{&nom, &sobre, &informe, &ajuda}) {
        dialeg->show();
        QCOMPARE(SenseNom(*dialeg), QStringList());
    }
}

void TstAccessibilitat::elQueDiuLaFinestra()
{
    Finestra f{12, 7};
    auto& enunciat = Control<QLabel>(f.form, "LbEnunciat");
    QCOMPARE(QAccessible::queryAccessibleInterface(&enunciat)->text(QAccessible::Name), "6 per 7");
    QAccessibleInterface* camp = QAccessible::queryAccessibleInterface(&f.resultat());
    QCOMPARE(camp->text(QAccessible::Name), "Resultat de 6 per 7");
    QCOMPARE(camp->text(QAccessible::Description), "Escriu el resultat i prem Retorn.");

    // The praise is read from the label once it shows.
    f.respon("42");
    QAccessibleInterface* felicitacio =
        QAccessible::queryAccessibleInterface(&Control<QLabel>(f.form, "LbFelicitacio"));
    QCOMPARE(felicitacio->text(QAccessible::Name), "Molt bé!");
    QVERIFY(!felicitacio->state().invisible);
}

void TstAccessibilitat::sessioNomesAmbTeclat()
{
    Programa programa;
    Informe informe;
    const bool acabat = AcabaElPrograma([&] {
        QuanAparegui([&](QWidget&) {
            Escriu("Pol");
            QuanAparegui([&](QWidget& tria) {
                // First stop: "Totes igual". Tab skips the hidden weights to
                // OK, then the tables; Space picks the 0 and the focus goes
                // to the order group now shown. Shift+Tab comes back to the
                // 0, Right picks the 1.
                Prem(Qt::Key_Tab);
                Prem(Qt::Key_Tab);
                Prem(Qt::Key_Space);
                QCOMPARE(QApplication::focusWidget()->parentWidget()->objectName(),
                         "RGTipusPreguntes");
                Prem(Qt::Key_Backtab);
                Prem(Qt::Key_Right);
                Prem(Qt::Key_Tab);
                Prem(Qt::Key_Down); // shuffled
                QCOMPARE(Control<ui::GrupRadio>(tria, "RGTipusPreguntes").itemIndex(), 1);
                Prem(Qt::Key_Return);
            });
            Prem(Qt::Key_Return);
        });
        programa.Inicia();
        TForm1& form = *programa.form1();
        for (int i = 0; i < 11; ++i) {
            const auto enunciat = Enunciat::Llegeix(form);
            QVERIFY(enunciat);
            QCOMPARE(enunciat->taula, 1);
            Escriu(QString::number(enunciat->taula * enunciat->factor));
            Prem(Qt::Key_Return);
            if (i < 10)
                Prem(Qt::Key_Return);
        }
        QuanAparegui([&](QWidget& d) {
            informe = Informe::Llegeix(d);
            Prem(Qt::Key_Return);
        });
        Prem(Qt::Key_Return);
    });
    QVERIFY(acabat);
    QCOMPARE(informe.linies(),
             QStringList({"Pol, avui has fet 11 multiplicacions", "de la taula del 1",
                          "i n'has encertat 11.", "Has tret un 10."}));
}

// A reader names each pad button by what it types, and pressing one through
// the reader types it, as a click does, leaving the focus in the answer.
void TstAccessibilitat::elTeclatEsDiuPelNom()
{
    Finestra f{4, 5}; // 2 x 5
    Control<QAction>(f.form, "ActTeclat").trigger();
    for (const char* nom : {"BTecla1", "BTecla0", "BEsborra", "BTecla2"}) {
        auto& tecla = Control<QAbstractButton>(f.form, nom);
        QAccessibleInterface* boto = QAccessible::queryAccessibleInterface(&tecla);
        QCOMPARE(boto->role(), QAccessible::Button);
        QCOMPARE(boto->text(QAccessible::Name), tecla.text());
        const QString abans = f.resultat().text();
        boto->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(f.resultat().text() != abans);
        QCOMPARE(QApplication::focusWidget(), &f.resultat());
    }
    QCOMPARE(f.resultat().text(), "12");
    QCOMPARE(QAccessible::queryAccessibleInterface(&Control<QAbstractButton>(f.form, "BEsborra"))
                 ->text(QAccessible::Name),
             "Esborra");
}

void TstAccessibilitat::ordreDeTabulacio()
{
    // From the answer field, Tab reaches every command, the toolbar's too,
    // and Space on the name tool button asks the name.
    Finestra f;
    QStringList ordre;
    for (int i = 0; i < 5; ++i) {
        Prem(Qt::Key_Tab);
        ordre << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(ordre, QStringList({"BSortir", "TBNom", "TBTornarAComencar", "TBSortir",
                                 "BtTornarAComencar"}));
    Prem(Qt::Key_Backtab);
    Prem(Qt::Key_Backtab);
    Prem(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "TBNom");
    QuanAparegui([](QWidget& nom) {
        QCOMPARE(nom.windowTitle(), "Nom");
        Escriu("Iu");
        Prem(Qt::Key_Return);
    });
    Prem(Qt::Key_Space);
    QCOMPARE(f.text("LbPregunta"), "Iu, quin és el resultat d'aquesta multiplicació?");
}

// A screen reader hears what takes the focus. Each row answers the question
// 6 x 7, may press a key after, and names where the focus must then be, what
// its description must say, and every control the focus passed through on
// the way: a stray stop (the toolbar, as the focused button hides) makes the
// reader miss the arrival.
void TstAccessibilitat::esDiuAmbElFocus_data()
{
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("descripcio");
    QTest::addColumn<QStringList>("cami");

    QTest::newRow("encert") << "42" << 0 << "BUnAltre"
                            << "Molt bé! Has fet 1 multiplicacions. I n'has encertat 1."
                            << QStringList{"BUnAltre"};
    QTest::newRow("error") << "41" << 0 << "BUnAltre"
                           << "Llàstima, però no ho has fet bé. Has fet 1 multiplicacions. "
                              "I n'has encertat 0. Per tornar a provar, prem Alt i T."
                           << QStringList{"BUnAltre"};
    QTest::newRow("Alt+T") << "41" << int(Qt::Key_T) << "EResultat" << QString()
                           << QStringList{"EResultat"};
    QTest::newRow("Retorn després d'encertar")
        << "42" << int(Qt::Key_Return) << "EResultat" << QString() << QStringList{"EResultat"};
    QTest::newRow("Alt+A després d'errar")
        << "41" << int(Qt::Key_A) << "EResultat" << QString() << QStringList{"EResultat"};
}

void TstAccessibilitat::esDiuAmbElFocus()
{
    QFETCH(QString, resposta);
    QFETCH(int, tecla);
    QFETCH(QString, focus);
    QFETCH(QString, descripcio);
    QFETCH(QStringList, cami);

    // The next question, if any, is drawn freely: it is read back from the window.
    Finestra f({12, 7}, AtzarGuionat::Despres::Lliure);
    QStringList passat;
    const auto connexio =
        connect(qApp, &QApplication::focusChanged, this, [&](QWidget*, QWidget* ara) {
            if (ara)
                passat << ara->objectName();
        });
    f.respon(resposta);
    if (tecla == Qt::Key_Return) {
        passat.clear();
        Prem(Qt::Key_Return);
    } else if (tecla) {
        passat.clear();
        PremAlt(Qt::Key(tecla));
    }
    disconnect(connexio);

    QWidget* enfocat = QApplication::focusWidget();
    QVERIFY(enfocat);
    QCOMPARE(enfocat->objectName(), focus);
    // A question is said as the statement reads it, in the field's name.
    QAccessibleInterface* lector = QAccessible::queryAccessibleInterface(enfocat);
    if (descripcio.isEmpty()) {
        QCOMPARE(lector->text(QAccessible::Name),
                 "Resultat de " +
                     QAccessible::queryAccessibleInterface(&Control<QLabel>(f.form, "LbEnunciat"))
                         ->text(QAccessible::Name));
        descripcio = QStringLiteral("Escriu el resultat i prem Retorn.");
    }
    QCOMPARE(lector->text(QAccessible::Description), descripcio);
    QCOMPARE(passat, cami);
}

// After a second miss, with the option to be asked again, the right product
// shows, and a screen reader hears it read aloud as the statement is.
void TstAccessibilitat::laSolucioEsDiuComLEnunciat()
{
    Finestra f([](Sessio& sessio) { sessio.PosaTornaAPreguntar(true); }, {12, 7},
               AtzarGuionat::Despres::Lliure); // 6 x 7
    f.respon("41");
    PremAlt(Qt::Key_T);
    f.respon("41");
    QCOMPARE(f.text("LbFelicitacio"),
             u"Llàstima, però no ho has fet bé. 6\u00a0x\u00a07\u00a0=\u00a042");
    QWidget* enfocat = QApplication::focusWidget();
    QCOMPARE(enfocat, &f.boto("BUnAltre"));
    const QString dit =
        QAccessible::queryAccessibleInterface(enfocat)->text(QAccessible::Description);
    QVERIFY2(dit.startsWith("Llàstima, però no ho has fet bé. 6 per 7 fan 42. "),
             qPrintable("after a second miss a screen reader is to hear the right product read "
                        "aloud, \"6 per 7 fan 42\"; it hears: " +
                        dit));
    // The hint beneath it too, read aloud the same way.
    QCOMPARE(f.text("LbPista").replace(QChar::Nbsp, u' '),
             "6 x 7 fa el mateix que 7 x 6. Per 6 és per 5 i una vegada més: 7 x 5 = 35, i "
             "35 + 7 = 42.");
    QCOMPARE(dit, "Llàstima, però no ho has fet bé. 6 per 7 fan 42. 6 per 7 fa el mateix que 7 "
                  "per 6. Per 6 és per 5 i una vegada més: 7 per 5 fan 35, i 35 més 7 fan 42. "
                  "Has fet 2 multiplicacions. I n'has encertat 0. Per tornar a provar, prem Alt "
                  "i T.");
}

// Tab comes into a radio group at its selected item, or at the first when
// none is, wherever the focus last was inside the group.
void TstAccessibilitat::elTabuladorEntraPelMarcat_data()
{
    QTest::addColumn<int>("abans"); // the item that last had the focus
    QTest::addColumn<int>("marcat");
    QTest::addColumn<int>("parada");

    QTest::newRow("cap marcat") << 2 << -1 << 0;
    QTest::newRow("Mai") << 2 << 0 << 0;
    QTest::newRow("Poc") << 0 << 1 << 1;
    QTest::newRow("Molt, enfocat abans Mai") << 0 << 2 << 2;
    QTest::newRow("Molt, enfocat abans ell mateix") << 2 << 2 << 2;
}

void TstAccessibilitat::elTabuladorEntraPelMarcat()
{
    QFETCH(int, abans);
    QFETCH(int, marcat);
    QFETCH(int, parada);

    QWidget finestra;
    auto* disposicio = new QVBoxLayout(&finestra);
    auto* davant = new QPushButton(QStringLiteral("Davant"), &finestra);
    auto* grup = new ui::GrupRadio(&finestra);
    grup->setItems({"Mai", "Poc", "Molt"});
    auto* darrere = new QPushButton(QStringLiteral("Darrere"), &finestra);
    disposicio->addWidget(davant);
    disposicio->addWidget(grup);
    disposicio->addWidget(darrere);
    MostraIActiva(finestra);

    grup->boto(abans)->setFocus(Qt::MouseFocusReason);
    grup->setItemIndex(marcat);
    davant->setFocus();
    Prem(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), grup->boto(parada));
    Prem(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), darrere);
    Prem(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), grup->boto(parada));
}

void TstAccessibilitat::nomsSensePunts_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("nom");

    QTest::newRow("promet un diàleg") << "&Sobre..."
                                      << "Sobre";
    QTest::newRow("sense marca") << "Nom..."
                                 << "Nom";
    QTest::newRow("marca al mig") << "D'ac&ord"
                                  << "D'acord";
    QTest::newRow("ampersand doble") << "Pa && vi"
                                     << "Pa & vi";
    QTest::newRow("marca al final") << "Fitxer&"
                                    << "Fitxer";
    QTest::newRow("punts al mig") << "a...b"
                                  << "a...b";
    QTest::newRow("sense res") << "Tornar a començar"
                               << "Tornar a començar";
}

void TstAccessibilitat::nomsSensePunts()
{
    QFETCH(QString, caption);
    QFETCH(QString, nom);
    QCOMPARE(ui::NomPerAlLector(caption), nom);
}

// The names a screen reader gets for the menus, as it walks them from the
// menu bar; the captions keep their dots.
void TstAccessibilitat::elsMenusEsDiuenSensePunts()
{
    Finestra f;
    QAccessibleInterface* barra =
        QAccessible::queryAccessibleInterface(f.form.findChild<QMenuBar*>());
    QStringList noms;
    for (int i = 0; i < barra->childCount(); ++i) {
        QAccessibleInterface* titol = barra->child(i);
        QCOMPARE(titol->role(), QAccessible::MenuItem);
        noms << titol->text(QAccessible::Name) + ":";
        QAccessibleInterface* menu = titol->child(0);
        QVERIFY(menu);
        for (int j = 0; j < menu->childCount(); ++j)
            noms << menu->child(j)->text(QAccessible::Name);
    }
    QCOMPARE(noms, QStringList({"Fitxer:", "Nom", "", "Tornar a començar", "Acabar",
                                "Visualitza:", "Teclat numèric", "", "Amplia", "Redueix",
                                "Mida normal", "Ajuda:", "Com funciona", "Sobre"}));
    QCOMPARE(Control<QAction>(f.form, "MAjudaSobre").text(), "&Sobre...");
    // The pad's item says whether the pad is shown.
    QAccessibleInterface* teclat = barra->child(1)->child(0)->child(0);
    QVERIFY(teclat->state().checkable);
    QVERIFY(!teclat->state().checked);

    // The item a reader presses runs its command.
    QAccessibleInterface* ajuda = barra->child(2)->child(0)->child(0);
    QVERIFY(ajuda->actionInterface());
    QCOMPARE(ajuda->text(QAccessible::Accelerator), QKeySequence(Qt::Key_F1).toString());
    ajuda->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(f.form.findChild<TFAjuda*>() && f.form.findChild<TFAjuda*>()->isVisible());
    f.form.findChild<TFAjuda*>()->close();
    QAccessibleInterface* sobre = barra->child(2)->child(0)->child(1);
    QVERIFY(sobre->actionInterface());
    QuanAparegui([](QWidget& d) {
        QCOMPARE(d.windowTitle(), "Sobre les xifrolles");
        Prem(Qt::Key_Return);
    });
    sobre->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

void TstAccessibilitat::lesImatgesSonImatges()
{
    TAboutBox sobre(nullptr);
    TFInformeFinal informe(ResumDeSessio{}, nullptr);
    for (auto [dialeg, nom] :
         {std::pair<QWidget*, const char*>{&sobre, "ProgramIcon"}, {&informe, "Image1"}}) {
        QAccessibleInterface* imatge =
            QAccessible::queryAccessibleInterface(&Control<QWidget>(*dialeg, nom));
        QCOMPARE(imatge->role(), QAccessible::Graphic);
        QVERIFY(!imatge->text(QAccessible::Name).isEmpty());
    }
}

// What a screen reader would leave out of a dialog is in a description it
// reads: the About box's short labels, and the purpose of the table choice.
void TstAccessibilitat::elsDialegsDiuenElQueCalla()
{
    Sessio sessio = SessioLliure();
    TFTria tria(sessio, nullptr);
    const QString proposit =
        QAccessible::queryAccessibleInterface(&tria)->text(QAccessible::Description);
    for (const QString& opcio : Control<ui::GrupRadio>(tria, "RGGeneral").items())
        QVERIFY2(proposit.contains(opcio, Qt::CaseInsensitive), qPrintable(opcio));
    QVERIFY(proposit.contains("D'acord sense triar res"));
}

// What a screen reader says as a dialog opens, Orca 48 cuts with the echo of
// the key that opened it, then reads the focused button again: the About
// box's name and version and the whole report are the label of that button,
// and the report's lines are not read a second time by themselves.
void TstAccessibilitat::elsDialegsEsDiuenAmbElBoto()
{
    TAboutBox sobre(nullptr);
    MostraIActiva(sobre);
    QCOMPARE(QApplication::focusWidget(), &Control<QWidget>(sobre, "OKButton"));
    QCOMPARE(DitAmbElControl(*QApplication::focusWidget()),
             "Xifrolles Versió " + QString::fromLatin1(Versio) + ".");

    TFInformeFinal informe(
        ResumDeSessio{"Pol & Anna", true, 7, 4, 2, CalculaPuntuacio(4, 2), {{7, 1}}}, nullptr);
    MostraIActiva(informe);
    QCOMPARE(QApplication::focusWidget(), &Control<QWidget>(informe, "BitBtn1"));
    QCOMPARE(DitAmbElControl(*QApplication::focusWidget()),
             "Pol & Anna, avui has fet 4 multiplicacions de la taula del 7 i n'has encertat 2. "
             "Has tret un 5. Per repassar: 7 per 1 fan 7.");
    // Shown as typed, whatever the name holds.
    QCOMPARE(Informe::Llegeix(informe).comentari, "Pol & Anna, avui has fet 4 multiplicacions");
    QStringList soltes;
    for (QLabel* linia : informe.findChildren<QLabel*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(linia);
        if (linia->isVisible() && !a->state().invisible && a->relations().isEmpty())
            soltes << linia->text();
    }
    QCOMPARE(soltes, QStringList{"Fins una altra."});
}

// The help's text is where the focus lands, and a reader gets all of it
// there; Tab goes on to "Tancar" and back.
void TstAccessibilitat::lAjudaEsLlegeixAmbElFocus()
{
    Finestra f;
    Prem(Qt::Key_F1);
    auto* ajuda = f.form.findChild<TFAjuda*>();
    QVERIFY(ajuda);
    QTRY_COMPARE(QApplication::activeWindow(), ajuda);
    QWidget* text = QApplication::focusWidget();
    QCOMPARE(text, &Control<QWidget>(*ajuda, "EdExplicacio"));
    QAccessibleInterface* llegit = QAccessible::queryAccessibleInterface(text);
    QCOMPARE(llegit->text(QAccessible::Name), "Com funciona Xifrolet");
    // A text, not a label: a reader reads a label's name alone.
    QCOMPARE(llegit->role(), QAccessible::EditableText);
    QVERIFY(llegit->state().focused);
    QVERIFY(llegit->state().readOnly);
    QAccessibleTextInterface* contingut = llegit->textInterface();
    QVERIFY(contingut);
    const QString tot = contingut->text(0, contingut->characterCount());
    // What a reader says as the focus arrives, and what it reads line by line.
    const QString diu = llegit->text(QAccessible::Description);
    for (const char* cal : {"Mai", "Poc", "Molt", "Tornar-hi", "sobre 10"}) {
        QVERIFY2(tot.contains(QString::fromUtf8(cal)), cal);
        QVERIFY2(diu.contains(QString::fromUtf8(cal)), cal);
    }

    Prem(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &Control<QWidget>(*ajuda, "BtTancar"));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name),
        "Tancar");
    Prem(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), text);
}

QTEST_MAIN(TstAccessibilitat)
#include "tst_accessibilitat.moc"
