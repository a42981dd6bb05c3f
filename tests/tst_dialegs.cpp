// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The final report, the name dialog and the About box, each opened from the
// main window the way a learner opens it.
#include "core/versio.h"
#include "forms/inffin.h"
#include "tests/suport/finestra.h"
#include "tests/suport/lectures.h"

#include <QApplication>
#include <QCheckBox>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

using namespace xifrolet;
using namespace conductor;

namespace {

const QString Pregunta = QStringLiteral("és el resultat d'aquesta multiplicació?");

} // namespace

class TstDialegs : public QObject {
    Q_OBJECT
private slots:
    void liniesDeLInforme_data();
    void liniesDeLInforme();
    void informeEsUnaFinestraNovaCadaCop();
    void perRepassar_data();
    void perRepassar();
    void tornarAComencarGuardaLOpcio();

    void nomDonat_data();
    void nomDonat();
    void nomBuitOTancatEsAnonim_data();
    void nomBuitOTancatEsAnonim();
    void nomDeMesDeVintNoHiCap();
    void emojiQueNoHiCapEsRebutja();
    void canviDeNomTornaAComencar();
    void nomMoltLlargEsRetalla();

    void sobre_data();
    void sobre();
};

void TstDialegs::liniesDeLInforme_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("unaTaula");
    QTest::addColumn<int>("fetes");
    QTest::addColumn<int>("encerts");
    QTest::addColumn<QStringList>("linies");
    QTest::newRow("anonim, diverses taules")
        << QString() << false << 9 << 7
        << QStringList{"Avui has fet 9 multiplicacions", "de diverses taules de multiplicar",
                       "i n'has encertat 7.", "Has tret un 7."};
    QTest::newRow("amb nom, taula del 6")
        << "Núria" << true << 3 << 3
        << QStringList{"Núria, avui has fet 3 multiplicacions", "de la taula del 6",
                       "i n'has encertat 3.", "Has tret un 10."};
    QTest::newRow("abans de cap resposta") << "Marçal" << false << 0 << 0
                                           << QStringList{"Marçal, avui has fet 0 multiplicacions",
                                                          "de diverses taules de multiplicar",
                                                          "i n'has encertat 0.", "Has tret un 0."};
}

void TstDialegs::liniesDeLInforme()
{
    QFETCH(QString, nom);
    QFETCH(bool, unaTaula);
    QFETCH(int, fetes);
    QFETCH(int, encerts);
    QFETCH(QStringList, linies);
    Dades dades;
    dades.NomAlumne = nom.toStdString();
    dades.UnaTaula = unaTaula;
    dades.TaulaTriada = 6;
    dades.NumFetes = fetes;
    dades.NumEncerts = encerts;
    TFInformeFinal informe(dades, nullptr);
    Informe llegit;
    QuanAparegui([&](QWidget& d) {
        llegit = Informe::Llegeix(d);
        Prem(Qt::Key_Escape);
        QVERIFY(d.isVisible());
        Prem(Qt::Key_Return); // "Tancar" has the focus
    });
    informe.exec();
    QCOMPARE(llegit.linies(), linies);
    QCOMPARE(llegit.comiat, "Fins una altra.");
    QCOMPARE(informe.windowTitle(), "Informe final");
    // The report reads the session and changes nothing in it.
    QCOMPARE(dades.NumFetes, fetes);
    QCOMPARE(dades.NumEncerts, encerts);
}

void TstDialegs::informeEsUnaFinestraNovaCadaCop()
{
    // Restart opens the report from the main window; once closed it is gone.
    Finestra f;
    for (int i = 0; i < 3; ++i) {
        QuanAparegui([](QWidget& informe) {
            QCOMPARE(informe.windowTitle(), "Informe final");
            QuanAparegui([](QWidget& tria) { TancaPelMarc(tria); });
            TancaPelMarc(informe);
        });
        f.boto("BtTornarAComencar").click();
        QCOMPARE(f.form.findChildren<TFInformeFinal*>().size(), 0);
    }
}

void TstDialegs::perRepassar_data()
{
    QTest::addColumn<QList<QPoint>>("fallades"); // table, second factor
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("dit");
    QTest::newRow("cap errada") << QList<QPoint>{} << QString() << QString();
    QTest::newRow("dues") << QList<QPoint>{{7, 1}, {6, 9}} << "Per repassar: 6 x 9 = 54, 7 x 1 = 7."
                          << "Per repassar: 6 per 9 fan 54, 7 per 1 fan 7.";
    QList<QPoint> totes;
    for (int taula = 0; taula < 10; ++taula)
        for (int factor = 0; factor <= 10; ++factor)
            totes << QPoint(taula, factor);
    QTest::newRow("totes") << totes << QString() << QString();
}

void TstDialegs::perRepassar()
{
    QFETCH(QList<QPoint>, fallades);
    QFETCH(QString, text);
    QFETCH(QString, dit);
    Dades dades;
    dades.NumFetes = 200;
    for (const QPoint& producte : fallades)
        dades.Fallades[producte.x()][producte.y()] = true;
    TFInformeFinal informe(dades, nullptr);
    Informe llegit;
    QString llegitDit;
    QuanAparegui([&](QWidget& d) {
        llegit = Informe::Llegeix(d);
        llegitDit = Control<QLabel>(d, "LbPerRepassar").accessibleName();
        // Whatever its length, the window stays on the screen and the list
        // can be read to its end.
        const QRect pantalla = d.screen()->availableGeometry();
        QVERIFY(pantalla.contains(d.frameGeometry()));
        auto& area = Control<QScrollArea>(d, "SbPerRepassar");
        auto& etiqueta = Control<QLabel>(d, "LbPerRepassar");
        QCOMPARE(area.isVisible(), !fallades.isEmpty());
        if (area.isVisible()) {
            QVERIFY(etiqueta.height() >= etiqueta.heightForWidth(etiqueta.width()));
            QVERIFY(etiqueta.width() <= area.viewport()->width());
        }
        Prem(Qt::Key_Return);
    });
    informe.exec();
    if (fallades.size() == 110) {
        QVERIFY(llegit.perRepassar.startsWith("Per repassar: 0 x 0 = 0, 0 x 1 = 0, "));
        QVERIFY(llegit.perRepassar.endsWith(", 9 x 10 = 90."));
    } else {
        QCOMPARE(llegit.perRepassar, text);
        QCOMPARE(llegitDit, dit);
    }
    // The four lines stay as they were.
    QCOMPARE(llegit.comentari, "Avui has fet 200 multiplicacions");
}

// The option stays as the learner left it through Restart, while what was
// missed belongs to the session that the report ends.
void TstDialegs::tornarAComencarGuardaLOpcio()
{
    Finestra f({14, 1}, AtzarGuionat::Despres::Lliure); // 7 x 1
    f.respon("8");
    Informe informe;
    bool marcada = true;
    QuanAparegui([&](QWidget& d) {
        informe = Informe::Llegeix(d);
        QuanAparegui([&](QWidget& tria) {
            marcada = Control<QCheckBox>(tria, "CBTornaAPreguntar").isChecked();
            PremAlt(Qt::Key_T);
            Prem(Qt::Key_Return);
        });
        Prem(Qt::Key_Return);
    });
    f.boto("BtTornarAComencar").click();
    QCOMPARE(informe.perRepassar, "Per repassar: 7 x 1 = 7.");
    QVERIFY(!marcada);
    QVERIFY(f.dades.TornaAPreguntar);

    QuanAparegui([&](QWidget& d) {
        informe = Informe::Llegeix(d);
        QuanAparegui([&](QWidget& tria) {
            marcada = Control<QCheckBox>(tria, "CBTornaAPreguntar").isChecked();
            TancaPelMarc(tria);
        });
        TancaPelMarc(d);
    });
    f.boto("BtTornarAComencar").click();
    QVERIFY(informe.perRepassar.isEmpty());
    QVERIFY(marcada);
    QVERIFY(f.dades.TornaAPreguntar);
}

void TstDialegs::nomDonat_data()
{
    QTest::addColumn<QString>("nom");
    QTest::newRow("accents") << "Núria";
    QTest::newRow("ce trencada") << "Marçal";
    QTest::newRow("ela geminada") << "Marcel·la";
    QTest::newRow("cirillic") << "Людмила";
    QTest::newRow("japones") << "さくら";
    QTest::newRow("emoji") << "Pau 🚀";
}

void TstDialegs::nomDonat()
{
    QFETCH(QString, nom);
    Finestra f({2, 3}, AtzarGuionat::Despres::Lliure); // 1 x 3 before the name
    QuanAparegui([&](QWidget& d) {
        QCOMPARE(d.windowTitle(), "Nom");
        QCOMPARE(Control<QLabel>(d, "LbComEtDius").text(), "Hola, com et dius?");
        // The field has the focus: the child just types and presses Enter.
        QCOMPARE(QApplication::focusWidget(), &Control<QLineEdit>(d, "EdNom"));
        Escriu(nom);
        Prem(Qt::Key_Return);
    });
    QTest::mouseClick(&Control<QToolButton>(f.form, "TBNom"), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(f.dades.NomAlumne.str()), nom);
    QCOMPARE(f.text("LbPregunta"), nom + ", quin " + Pregunta);

    f.respon(QString::number(f.sorteig.ResultatCorrecte));
    QCOMPARE(f.text("LbFelicitacio"), "Molt bé, " + nom + "!");

    Informe informe;
    QuanAparegui([&](QWidget& d) {
        informe = Informe::Llegeix(d);
        QuanAparegui([](QWidget& tria) { TancaPelMarc(tria); });
        TancaPelMarc(d);
    });
    f.boto("BtTornarAComencar").click();
    QCOMPARE(informe.comentari, nom + ", avui has fet 1 multiplicacions");
}

void TstDialegs::nomBuitOTancatEsAnonim_data()
{
    QTest::addColumn<bool>("tancatPelMarc");
    QTest::newRow("d'acord sense nom") << false;
    QTest::newRow("tancat pel marc") << true;
}

void TstDialegs::nomBuitOTancatEsAnonim()
{
    QFETCH(bool, tancatPelMarc);
    Finestra f;
    f.dades.NomAlumne = "Jordi";
    QuanAparegui([&](QWidget& d) {
        Prem(Qt::Key_Escape);
        QVERIFY(d.isVisible());
        if (tancatPelMarc)
            TancaPelMarc(d);
        else
            Control<QPushButton>(d, "BtDAcord").click();
    });
    TriaDelMenu(f.form, "MFitxer", "ActNom");
    QVERIFY(f.dades.NomAlumne.empty());
    QCOMPARE(f.text("LbPregunta"), "Quin " + Pregunta);
    f.respon(QString::number(f.sorteig.ResultatCorrecte));
    QCOMPARE(f.text("LbFelicitacio"), "Molt bé!");
}

void TstDialegs::nomDeMesDeVintNoHiCap()
{
    Finestra f;
    QuanAparegui([](QWidget&) {
        Escriu("Bartomeu Maria Joan Antoni");
        Prem(Qt::Key_Return);
    });
    TriaDelMenu(f.form, "MFitxer", "ActNom");
    QCOMPARE(QString::fromStdString(f.dades.NomAlumne.str()), "Bartomeu Maria Joan ");
}

void TstDialegs::emojiQueNoHiCapEsRebutja()
{
    // 19 units typed, then an emoji that needs two: it is refused whole.
    Finestra f;
    QuanAparegui([](QWidget&) {
        Escriu(QString(19, u'x') + "😀");
        Prem(Qt::Key_Return);
    });
    TriaDelMenu(f.form, "MFitxer", "ActNom");
    QCOMPARE(QString::fromStdString(f.dades.NomAlumne.str()), QString(19, u'x'));
}

void TstDialegs::canviDeNomTornaAComencar()
{
    Finestra f;
    f.respon(QString::number(f.sorteig.ResultatCorrecte));
    QCOMPARE(f.dades.NumFetes, 1);
    QuanAparegui([](QWidget&) {
        Escriu("Laia");
        Prem(Qt::Key_Return);
    });
    QTest::mouseClick(&Control<QToolButton>(f.form, "TBNom"), Qt::LeftButton);
    QCOMPARE(f.dades.NumFetes, 0);
    QCOMPARE(f.dades.NumEncerts, 0);
    QCOMPARE(f.text("LbTotal"), "Has fet 0 multiplicacions.");
    QCOMPARE(f.text("LbPregunta"), "Laia, quin " + Pregunta);
    QVERIFY(f.visible("BDAcord"));
}

void TstDialegs::nomMoltLlargEsRetalla()
{
    Finestra f;
    f.dades.NomAlumne = QString(300, u'à').toStdString();
    QCOMPARE(QString::fromStdString(f.dades.NomAlumne.str()), QString(255, u'à'));
    QuanAparegui([](QWidget& d) { TancaPelMarc(d); });
    TriaDelMenu(f.form, "MAjuda", "MAjudaSobre");
    QCOMPARE(f.text("LbPregunta"), QString(255, u'à') + Pregunta);
}

void TstDialegs::sobre_data()
{
    QTest::addColumn<Tancament>("manera");
    QTest::newRow("boto") << Tancament::Boto;
    QTest::newRow("retorn") << Tancament::Retorn;
    QTest::newRow("marc") << Tancament::Marc;
}

void TstDialegs::sobre()
{
    QFETCH(Tancament, manera);
    Finestra f;
    f.respon(QString::number(f.sorteig.ResultatCorrecte));
    QStringList textos;
    QuanAparegui([&](QWidget& d) {
        QCOMPARE(d.windowTitle(), "Sobre les xifrolles");
        for (const char* nom : {"ProductName", "Version"})
            textos << Control<QLabel>(d, nom).text();
        QCOMPARE(QApplication::focusWidget(), &Control<QPushButton>(d, "OKButton"));
        Prem(Qt::Key_Escape);
        QVERIFY(d.isVisible());
        Tanca(d, manera, "OKButton");
    });
    // Alt+U opens "Ajuda"; S picks "Sobre...".
    Prem(Qt::Key_U, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    Prem(Qt::Key_S);
    QCOMPARE(textos, QStringList({"Xifrolles", QStringLiteral("Versió %1.").arg(Versio)}));
    // Its closing started a new session.
    QCOMPARE(f.dades.NumFetes, 0);
    QCOMPARE(f.text("LbTotal"), "Has fet 0 multiplicacions.");
}

QTEST_MAIN(TstDialegs)
#include "tst_dialegs.moc"
