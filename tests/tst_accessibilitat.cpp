// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every control can be found by a screen reader, the drill speaks, and a
// whole session can be done from the keyboard alone.
#include "forms/inffin.h"
#include "forms/nom.h"
#include "forms/programa.h"
#include "forms/sobre.h"
#include "forms/tria.h"
#include "tests/suport/finestra.h"
#include "ui/grupradio.h"

#include <QAccessible>
#include <QApplication>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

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
    void ordreDeTabulacio();
};

void TstAccessibilitat::totsElsControlsTenenNom()
{
    Finestra f;
    f.respon("99"); // the answered state shows every drill button
    QCOMPARE(SenseNom(f.form), QStringList());

    Dades dades;
    TFTria tria(dades, nullptr);
    tria.show();
    Control<ui::GrupRadio>(tria, "RGGeneral").setItemIndex(1);
    Control<QWidget>(tria, "PnTaules").show();
    Control<QWidget>(tria, "RGTipusPreguntes").show();
    QCOMPARE(SenseNom(tria), QStringList());

    TFNom nom(dades, nullptr);
    TAboutBox sobre(nullptr);
    TFInformeFinal informe(dades, nullptr);
    for (QWidget* dialeg : std::initializer_list<QWidget*>{&nom, &sobre, &informe}) {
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
    QCOMPARE(camp->text(QAccessible::Name), "Resultat de la multiplicació");
    QVERIFY(camp->text(QAccessible::Description).startsWith("6 per 7."));

    // The praise is read from the label once it shows. (Its Alert event
    // reaches only a platform accessibility backend, which offscreen lacks.)
    f.respon("42");
    QAccessibleInterface* felicitacio =
        QAccessible::queryAccessibleInterface(&Control<QLabel>(f.form, "LbFelicitacio"));
    QCOMPARE(felicitacio->text(QAccessible::Name), "Molt bé!");
    QVERIFY(!felicitacio->state().invisible);
}

void TstAccessibilitat::sessioNomesAmbTeclat()
{
    Programa programa;
    QStringList informe;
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
        static const QRegularExpression producte(QStringLiteral("^(\\d) x (\\d+)$"));
        for (int i = 0; i < 11; ++i) {
            const auto m = producte.match(Control<QLabel>(form, "LbEnunciat").text());
            QVERIFY(m.hasMatch());
            QCOMPARE(m.captured(1), "1");
            Escriu(QString::number(m.captured(1).toInt() * m.captured(2).toInt()));
            Prem(Qt::Key_Return);
            if (i < 10)
                Prem(Qt::Key_Return);
        }
        QuanAparegui([&](QWidget& d) {
            for (const char* nom : {"LbComentari", "LbTipusTaula", "LbPuntuacio"})
                informe << Control<QLabel>(d, nom).text();
            Prem(Qt::Key_Return);
        });
        Prem(Qt::Key_Return);
    });
    QVERIFY(acabat);
    QCOMPARE(informe, QStringList({"Pol, avui has fet 11 multiplicacions", "de la taula del 1",
                                   "Has tret un 10."}));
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

QTEST_MAIN(TstAccessibilitat)
#include "tst_accessibilitat.moc"
