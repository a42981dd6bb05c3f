// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as a whole: start-up as the entry runs it, Finish from each of
// its places, a finished table, Restart, and closing by the frame.
#include "forms/programa.h"
#include "tests/suport/finestra.h"
#include "ui/grupradio.h"

#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace xifrolet;
using namespace conductor;

namespace {

// Counts the dialogs that show, whatever opens them.
class ComptaDialegs : public QObject {
public:
    ComptaDialegs() { qApp->installEventFilter(this); }
    QStringList vistos;

protected:
    bool eventFilter(QObject* objecte, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QDialog*>(objecte))
            vistos << static_cast<QWidget*>(objecte)->windowTitle();
        return false;
    }
};

// Restart: reads the report, then chooses table `taula` asked in order.
void TornaACommencarAmbLaTaula(Finestra& f, int posicio, QStringList& informe)
{
    QuanAparegui([&informe, posicio](QWidget& d) {
        for (const char* nom : {"LbComentari", "LbTipusTaula", "LbEstadistiques", "LbPuntuacio"})
            informe << Control<QLabel>(d, nom).text();
        QuanAparegui([posicio](QWidget& tria) {
            QCOMPARE(tria.windowTitle(), "Tria de les taules");
            ClicaRadio(tria, "RGTaules", posicio);
            Prem(Qt::Key_Return);
        });
        Prem(Qt::Key_Return);
    });
    TriaDelMenu(f.form, "MFitxer", "ActTornarAComencar");
}

} // namespace

class TstPrograma : public QObject {
    Q_OBJECT
private slots:
    void arrencada();
    void acabar_data();
    void acabar();
    void tornarAComencarITaulaAcabada();
    void tancarPelMarcNoDonaInforme();
};

void TstPrograma::arrencada()
{
    auto atzar = std::make_unique<AtzarGuionat>();
    AtzarGuionat& guio = *atzar;
    Programa programa(std::move(atzar));
    ComptaDialegs dialegs;
    bool principalAmagada = true;
    QuanAparegui([&](QWidget& nom) {
        principalAmagada = !programa.form1()->isVisible();
        QCOMPARE(nom.windowTitle(), "Nom");
        Escriu("Marcel·la");
        QuanAparegui([&](QWidget& tria) {
            principalAmagada = principalAmagada && !programa.form1()->isVisible();
            ClicaRadio(tria, "RGTaules", 5); // the 7
            Prem(Qt::Key_Return);
        });
        Prem(Qt::Key_Return);
    });
    programa.Inicia();

    QCOMPARE(dialegs.vistos, QStringList({"Nom", "Tria de les taules"}));
    QVERIFY(principalAmagada);
    TForm1& form = *programa.form1();
    QVERIFY(form.isVisible());
    QCOMPARE(form.windowTitle(), "Xifrolles");
    QCOMPARE(QApplication::applicationDisplayName(), "Xifrolet");
    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(guio.sembres, 1);
    QCOMPARE(Control<QLabel>(form, "LbPregunta").text(),
             "Marcel·la, quin és el resultat d'aquesta multiplicació?");
    QCOMPARE(Control<QLabel>(form, "LbEnunciat").text(), "7 x 0");
    QCOMPARE(Control<QLabel>(form, "LbTotal").text(), "Has fet 0 multiplicacions.");
    QTRY_COMPARE(QApplication::focusWidget(), &Control<QLineEdit>(form, "EResultat"));
    form.close();
}

void TstPrograma::acabar_data()
{
    QTest::addColumn<int>("lloc"); // 0 menu, 1 toolbar, 2 button
    QTest::addColumn<Tancament>("tancament");
    QTest::newRow("menu, boto Tancar") << 0 << Tancament::Boto;
    QTest::newRow("barra d'eines, Retorn") << 1 << Tancament::Retorn;
    QTest::newRow("boto Acabar, marc") << 2 << Tancament::Marc;
}

void TstPrograma::acabar()
{
    QFETCH(int, lloc);
    QFETCH(Tancament, tancament);
    Finestra f{2, 2}; // 1 x 2
    f.respon("2");
    QStringList informe;
    const bool acabat = AcabaElPrograma([&] {
        QuanAparegui([&](QWidget& d) {
            informe << d.windowTitle() << Control<QLabel>(d, "LbPuntuacio").text();
            Tanca(d, tancament, "BitBtn1");
        });
        if (lloc == 0)
            TriaDelMenu(f.form, "MFitxer", "ActSortir");
        else if (lloc == 1)
            QTest::mouseClick(&Control<QToolButton>(f.form, "TBSortir"), Qt::LeftButton);
        else
            QTest::mouseClick(&f.boto("BSortir"), Qt::LeftButton);
    });
    QVERIFY(acabat);
    QCOMPARE(informe, QStringList({"Informe final", "Has tret un 10."}));
    QVERIFY(!f.form.isVisible());
}

void TstPrograma::tornarAComencarITaulaAcabada()
{
    Finestra f{4, 3}; // 2 x 3
    f.respon("6");
    f.boto("BUnAltre").click();
    f.respon("1");
    QStringList informe;
    TornaACommencarAmbLaTaula(f, 8, informe); // the 4
    QCOMPARE(informe,
             QStringList({"Avui has fet 2 multiplicacions", "de diverses taules de multiplicar",
                          "i n'has encertat 1.", "Has tret un 5."}));
    QCOMPARE(f.dades.NumFetes, 0);
    QCOMPARE(f.text("LbTotal"), "Has fet 0 multiplicacions.");
    QVERIFY(f.dades.UnaTaula);

    for (int factor = 0; factor <= 10; ++factor) {
        QCOMPARE(f.text("LbEnunciat"), QStringLiteral("4 x %1").arg(factor));
        f.respon(QString::number(4 * factor));
        if (factor < 10)
            Prem(Qt::Key_Return);
    }
    QCOMPARE(f.dades.NumEncerts, 11);
    QStringList final;
    const bool acabat = AcabaElPrograma([&] {
        QuanAparegui([&](QWidget& d) {
            for (const char* nom : {"LbComentari", "LbTipusTaula", "LbPuntuacio"})
                final << Control<QLabel>(d, nom).text();
            Prem(Qt::Key_Return);
        });
        Prem(Qt::Key_Return); // "Una altra" after the eleventh answer
    });
    QVERIFY(acabat);
    QCOMPARE(final, QStringList({"Avui has fet 11 multiplicacions", "de la taula del 4",
                                 "Has tret un 10."}));
    QVERIFY(!f.form.isVisible());
}

void TstPrograma::tancarPelMarcNoDonaInforme()
{
    Finestra f;
    ComptaDialegs dialegs;
    QVERIFY(AcabaElPrograma([&] { TancaPelMarc(f.form); }));
    QVERIFY(dialegs.vistos.isEmpty());
}

QTEST_MAIN(TstPrograma)
#include "tst_programa.moc"
