// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The final report, the name dialog, the About box and the help, each opened
// from the main window the way a learner opens it; and the name and table
// choice dialogs, which change the session only once shown.
#include "core/ajuda.h"
#include "core/graella.h"
#include "core/versio.h"
#include "forms/ajuda.h"
#include "forms/inffin.h"
#include "forms/nom.h"
#include "forms/tria.h"
#include "tests/suport/finestra.h"
#include "tests/suport/lectures.h"
#include "ui/graella.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

using namespace xifrolet;
using namespace conductor;

namespace {

const QString FiDeLaPregunta = QStringLiteral("és el resultat d'aquesta multiplicació?");

enum class Obertura { F1, Menu, Teclat };
enum class TancaAjuda { Escape, Boto, Marc };

// Opens the help from the main window as a learner does.
void ObreAjuda(QWidget& form, Obertura obertura)
{
    switch (obertura) {
    case Obertura::F1:
        Prem(Qt::Key_F1);
        break;
    case Obertura::Menu:
        TriaDelMenu(form, "MAjuda", "MAjudaComFunciona");
        break;
    case Obertura::Teclat:
        // Alt+U opens "Ajuda"; C picks "Com funciona".
        Prem(Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        Prem(Qt::Key_C);
        break;
    }
}

// The state of a session that the help must leave alone.
struct EstatDeLaSessio {
    int fetes;
    int encerts;
    QString enunciat;
    QString felicitacio;
    bool operator==(const EstatDeLaSessio&) const = default;
};

EstatDeLaSessio LlegeixSessio(Finestra& f)
{
    return {f.dades.NumFetes, f.dades.NumEncerts, f.text("LbEnunciat"), f.text("LbFelicitacio")};
}

// What the name and table choice dialogs may write in the session.
QString Triat(const Dades& d)
{
    QStringList pesos;
    for (const std::uint16_t pes : d.PesTaula)
        pesos << QString::number(pes);
    // The table chosen counts only with a single table.
    const QString taules = d.UnaTaula ? QStringLiteral("table %1 alone").arg(d.TaulaTriada)
                                      : QStringLiteral("several tables");
    return QStringLiteral("name \"%1\", weights %2, %3, order %4, ask again %5")
        .arg(QString::fromStdString(d.NomAlumne.str()), pesos.join(u' '), taules)
        .arg(d.TipusPreguntes)
        .arg(d.TornaAPreguntar);
}

// The sessions the report's picture is checked after.
enum class Triada { UnaTaula7, Taules2i3i9Poc3, Totes };

void Tria(Sessio& sessio, Triada triada)
{
    switch (triada) {
    case Triada::UnaTaula7:
        sessio.TriaUnaTaula(7);
        sessio.PosaTipusPreguntes(QualsevolOrdre);
        return;
    case Triada::Taules2i3i9Poc3:
        sessio.PosaPesos({Mai, Mai, Molt, Poc, Mai, Mai, Mai, Mai, Mai, Molt});
        return;
    case Triada::Totes:
        return;
    }
}

// The picture as the report draws it: each row's head and its cells' signs,
// "·" for a blank cell.
QStringList FilesVistes(const ui::Graella& graella)
{
    QStringList files;
    for (const ui::FilaDeLaGraella& fila : graella.Contingut().files) {
        QString vista = fila.capcalera + u' ';
        for (const ui::CellaDeLaGraella& cella : fila.celles)
            vista += cella.signe.isEmpty() ? QStringLiteral("·") : cella.signe;
        files << vista;
    }
    return files;
}

} // namespace

Q_DECLARE_METATYPE(Triada)
Q_DECLARE_METATYPE(Obertura)
Q_DECLARE_METATYPE(TancaAjuda)

class TstDialegs : public QObject {
    Q_OBJECT
private slots:
    void liniesDeLInforme_data();
    void liniesDeLInforme();
    void informeEsUnaFinestraNovaCadaCop();
    void perRepassar_data();
    void perRepassar();
    void tornarAComencarGuardaLOpcio();
    void graellaDeLaSessio_data();
    void graellaDeLaSessio();

    void nomDonat_data();
    void nomDonat();
    void nomBuitOTancatEsAnonim_data();
    void nomBuitOTancatEsAnonim();
    void nomDeMesDeVintNoHiCap();
    void emojiQueNoHiCapEsRebutja();
    void canviDeNomTornaAComencar();
    void nomMoltLlargEsRetalla();
    void dialegCreatNoCanviaLaSessio_data();
    void dialegCreatNoCanviaLaSessio();

    void sobre_data();
    void sobre();

    void ajudaNoTornaAComencar_data();
    void ajudaNoTornaAComencar();
    void ajudaExplicaElPrograma();
    void ajudaObertaNoRetenElPrograma();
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
    const ResumDeSessio resum{
        nom.toStdString(), unaTaula, 6, fetes, encerts, CalculaPuntuacio(fetes, encerts), {}};
    TFInformeFinal informe(resum, nullptr);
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
    ResumDeSessio resum{{}, false, 0, 200, 0, 0, {}};
    for (const QPoint& producte : fallades)
        resum.PerRepassar.push_back({producte.x(), producte.y()});
    std::sort(resum.PerRepassar.begin(), resum.PerRepassar.end(), [](auto a, auto b) {
        return std::pair(a.Taula, a.SegonFactor) < std::pair(b.Taula, b.SegonFactor);
    });
    TFInformeFinal informe(resum, nullptr);
    Informe llegit;
    QString llegitDit;
    QuanAparegui([&](QWidget& d) {
        llegit = Informe::Llegeix(d);
        llegitDit = DitAmbElControl(Control<QWidget>(d, "BitBtn1"));
        // Whatever its length, the window stays on the screen and the list
        // can be read to its end.
        const QRect pantalla = d.screen()->availableGeometry();
        QVERIFY(pantalla.contains(d.frameGeometry()));
        auto& area = Control<QScrollArea>(d, "SbPerRepassar");
        auto& etiqueta = Control<QLabel>(d, "LbPerRepassar");
        QCOMPARE(area.isVisible(), !fallades.isEmpty());
        if (area.isVisible()) {
            // Lines break between products, never inside one.
            static const QRegularExpression trencable(QStringLiteral("[0-9x=] [0-9x=]"));
            QVERIFY2(!etiqueta.text().contains(trencable), qPrintable(etiqueta.text()));
            QVERIFY2(etiqueta.height() >= etiqueta.heightForWidth(etiqueta.width()),
                     qPrintable(QStringLiteral("the list is %1 px high, its text needs %2")
                                    .arg(etiqueta.height())
                                    .arg(etiqueta.heightForWidth(etiqueta.width()))));
            QVERIFY2(etiqueta.width() <= area.viewport()->width(),
                     qPrintable(QStringLiteral("the list is %1 px wide in a view of %2")
                                    .arg(etiqueta.width())
                                    .arg(area.viewport()->width())));
        }
        Prem(Qt::Key_Return);
    });
    informe.exec();
    if (fallades.size() == 110) {
        QVERIFY(llegit.perRepassar.startsWith("Per repassar: 0 x 0 = 0, 0 x 1 = 0, "));
        QVERIFY(llegit.perRepassar.endsWith(", 9 x 10 = 90."));
    } else {
        QCOMPARE(llegit.perRepassar, text);
        if (dit.isEmpty())
            QVERIFY2(!llegitDit.contains("Per repassar"), qPrintable(llegitDit));
        else
            QVERIFY2(llegitDit.contains(dit), qPrintable(llegitDit));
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

// The report's picture after a session answered at the keyboard: one row a
// table the choice asks, one sign a product, and the same in words for a
// screen reader.
void TstDialegs::graellaDeLaSessio_data()
{
    QTest::addColumn<Triada>("triada");
    QTest::addColumn<QList<int>>("guio");
    // One entry a question: "b" right, "d" wrong, more than one letter
    // "Tornar-hi" between them.
    QTest::addColumn<QStringList>("respostes");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("dit");
    QTest::newRow("taula del 7: errades i tornar-hi")
        << Triada::UnaTaula7 << QList<int>{0, 1, 8, 3} << QStringList{"b", "db", "d", "dd"}
        << QStringList{"7 x ✓↻·✗····✗··"}
        << "Taula del 7: a la primera, 7 per 0; en tornar-hi, 7 per 1; per repassar, 7 per 3 i 7 "
           "per 8; 7 no preguntades.";
    QTest::newRow("taules 2, 3 i 9")
        << Triada::Taules2i3i9Poc3 << QList<int>{0, 5, 2, 7, 4, 10} << QStringList{"b", "d", "db"}
        << QStringList{"2 x ·····✓·····", "3 x ·······✗···", "9 x ··········↻"}
        << "Taula del 2: a la primera, 2 per 5; 10 no preguntades. Taula del 3: per repassar, 3 "
           "per 7; 10 no preguntades. Taula del 9: en tornar-hi, 9 per 10; 10 no preguntades.";
    QStringList totes;
    QStringList dites;
    for (int taula = 0; taula < 10; ++taula) {
        totes << QStringLiteral("%1 x ···········").arg(taula);
        dites << (taula == 1 ? QStringLiteral("Taula de l'1: cap preguntada.")
                             : QStringLiteral("Taula del %1: cap preguntada.").arg(taula));
    }
    totes[4] = QStringLiteral("4 x ✓··········");
    dites[4] = QStringLiteral("Taula del 4: a la primera, 4 per 0; 10 no preguntades.");
    QTest::newRow("totes les taules: deu files")
        << Triada::Totes << QList<int>{8, 0} << QStringList{"b"} << totes << dites.join(u' ');
}

void TstDialegs::graellaDeLaSessio()
{
    QFETCH(Triada, triada);
    QFETCH(QList<int>, guio);
    QFETCH(QStringList, respostes);
    QFETCH(QStringList, files);
    QFETCH(QString, dit);
    Finestra f([triada](Sessio& sessio) { Tria(sessio, triada); }, {},
               AtzarGuionat::Despres::Lliure);
    f.atzar.guio = {guio.begin(), guio.end()};
    // The session under way restarts with the script.
    QuanAparegui([](QWidget& d) { d.close(); });
    TriaDelMenu(f.form, "MAjuda", "MAjudaSobre");
    for (qsizetype i = 0; i < respostes.size(); ++i) {
        if (i > 0)
            PremAlt(Qt::Key_A); // "Una altra"
        for (qsizetype j = 0; j < respostes[i].size(); ++j) {
            if (j > 0)
                PremAlt(Qt::Key_T); // "Tornar-hi"
            const int producte = f.producte();
            f.respon(QString::number(respostes[i][j] == u'b' ? producte : producte + 1));
        }
    }
    QStringList vistes;
    QString nom;
    QString descripcio;
    QuanAparegui([&](QWidget& d) {
        auto& graella = Control<ui::Graella>(d, "Graella");
        QVERIFY(graella.isVisible());
        vistes = FilesVistes(graella);
        QAccessibleInterface* lector = QAccessible::queryAccessibleInterface(&graella);
        nom = lector->text(QAccessible::Name);
        descripcio = lector->text(QAccessible::Description);
        QuanAparegui([](QWidget& tria) { TancaPelMarc(tria); });
        TancaPelMarc(d);
    });
    f.boto("BtTornarAComencar").click();
    QCOMPARE(vistes, files);
    QCOMPARE(nom, "Com han anat les multiplicacions");
    QCOMPARE(descripcio, dit);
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
    QCOMPARE(f.text("LbPregunta"), nom + ", quin " + FiDeLaPregunta);

    f.respon(QString::number(f.producte()));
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
    f.sessio.PosaNom("Jordi");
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
    QCOMPARE(f.text("LbPregunta"), "Quin " + FiDeLaPregunta);
    f.respon(QString::number(f.producte()));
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
    f.respon(QString::number(f.producte()));
    QCOMPARE(f.dades.NumFetes, 1);
    QuanAparegui([](QWidget&) {
        Escriu("Laia");
        Prem(Qt::Key_Return);
    });
    QTest::mouseClick(&Control<QToolButton>(f.form, "TBNom"), Qt::LeftButton);
    QCOMPARE(f.dades.NumFetes, 0);
    QCOMPARE(f.dades.NumEncerts, 0);
    QCOMPARE(f.text("LbTotal"), "Has fet 0 multiplicacions.");
    QCOMPARE(f.text("LbPregunta"), "Laia, quin " + FiDeLaPregunta);
    QVERIFY(f.visible("BDAcord"));
}

void TstDialegs::nomMoltLlargEsRetalla()
{
    Finestra f;
    f.sessio.PosaNom(QString(300, u'à').toStdString());
    QCOMPARE(QString::fromStdString(f.dades.NomAlumne.str()), QString(255, u'à'));
    QuanAparegui([](QWidget& d) { TancaPelMarc(d); });
    TriaDelMenu(f.form, "MAjuda", "MAjudaSobre");
    QCOMPARE(f.text("LbPregunta"), QString(255, u'à') + FiDeLaPregunta);
}

void TstDialegs::dialegCreatNoCanviaLaSessio_data()
{
    QTest::addColumn<bool>("nom");
    QTest::newRow("nom") << true;
    QTest::newRow("tria") << false;
}

// A dialog changes the session when it shows, the way each opening starts
// afresh, and not before: only then does the learner see it.
void TstDialegs::dialegCreatNoCanviaLaSessio()
{
    QFETCH(bool, nom);
    Sessio sessio = SessioLliure();
    sessio.PosaNom("Núria");
    sessio.TriaUnaTaula(6);
    sessio.PosaTipusPreguntes(Saltejada);
    sessio.PosaTornaAPreguntar(true);
    const QString abans = Triat(sessio.dades());
    std::unique_ptr<ui::Dialeg> dialeg;
    if (nom)
        dialeg = std::make_unique<TFNom>(sessio, nullptr);
    else
        dialeg = std::make_unique<TFTria>(sessio, nullptr);
    QCOMPARE(Triat(sessio.dades()), abans);

    // Shown and closed by its frame: what opening it has always set.
    QuanAparegui([](QWidget& d) { TancaPelMarc(d); });
    dialeg->exec();
    Sessio esperada = SessioLliure();
    esperada.PosaNom(nom ? "" : "Núria");
    if (nom) {
        esperada.TriaUnaTaula(6);
        esperada.PosaTipusPreguntes(Saltejada);
    }
    esperada.PosaTornaAPreguntar(true);
    QCOMPARE(Triat(sessio.dades()), Triat(esperada.dades()));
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
    f.respon(QString::number(f.producte()));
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

void TstDialegs::ajudaNoTornaAComencar_data()
{
    QTest::addColumn<Obertura>("obertura");
    QTest::addColumn<TancaAjuda>("tancament");
    QTest::newRow("F1, Esc") << Obertura::F1 << TancaAjuda::Escape;
    QTest::newRow("menu, Tancar") << Obertura::Menu << TancaAjuda::Boto;
    QTest::newRow("Alt+U C, marc") << Obertura::Teclat << TancaAjuda::Marc;
}

// A child in the middle of a session reads the help, goes back to the drill
// and closes the help: the tallies and the question are still there, and the
// drill goes on where it was.
void TstDialegs::ajudaNoTornaAComencar()
{
    QFETCH(Obertura, obertura);
    QFETCH(TancaAjuda, tancament);
    Finestra f{12, 7, 18, 10}; // 6 x 7, then 9 x 10
    f.respon("42");
    f.boto("BUnAltre").click();
    f.respon("91");
    const EstatDeLaSessio abans = LlegeixSessio(f);
    QCOMPARE(abans.fetes, 2);
    QCOMPARE(abans.encerts, 1);
    QCOMPARE(QApplication::focusWidget(), &f.boto("BUnAltre"));

    ComptaDialegs dialegs;
    ObreAjuda(f.form, obertura);
    auto* ajuda = f.form.findChild<TFAjuda*>();
    QVERIFY(ajuda);
    QTRY_COMPARE(QApplication::activeWindow(), ajuda);
    QCOMPARE(ajuda->windowTitle(), "Com funciona Xifrolet");
    QVERIFY(!ajuda->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    // The text has the focus, so a screen reader reads it at once.
    QCOMPARE(QApplication::focusWidget(), &Control<QTextEdit>(*ajuda, "EdExplicacio"));
    QCOMPARE(LlegeixSessio(f), abans);

    // Back to the drill with the help still open, and the help asked for
    // again: the same window comes to the front.
    f.form.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &f.form);
    QVERIFY(ajuda->isVisible());
    QCOMPARE(LlegeixSessio(f), abans);
    ObreAjuda(f.form, obertura);
    QTRY_COMPARE(QApplication::activeWindow(), ajuda);
    QCOMPARE(f.form.findChildren<TFAjuda*>().size(), 1);
    QCOMPARE(LlegeixSessio(f), abans);

    switch (tancament) {
    case TancaAjuda::Escape:
        Prem(Qt::Key_Escape);
        break;
    case TancaAjuda::Boto:
        QTest::mouseClick(&Control<QPushButton>(*ajuda, "BtTancar"), Qt::LeftButton);
        break;
    case TancaAjuda::Marc:
        TancaPelMarc(*ajuda);
        break;
    }
    QVERIFY(!ajuda->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &f.form);
    QCOMPARE(LlegeixSessio(f), abans);
    QCOMPARE(dialegs.vistos, QStringList{"Com funciona Xifrolet"}); // no modal dialog

    // The keyboard is back where it was: Alt+T asks 9 x 10 again.
    QCOMPARE(QApplication::focusWidget(), &f.boto("BUnAltre"));
    PremAlt(Qt::Key_T);
    QCOMPARE(f.text("LbEnunciat"), "9 x 10");
    f.respon("90");
    QCOMPARE(f.dades.NumFetes, 3);
    QCOMPARE(f.dades.NumEncerts, 2);
}

// What the adult beside the child asks: what the choices of tables do, what
// "Tornar-hi" is for, how the mark is worked out, and what the options do.
void TstDialegs::ajudaExplicaElPrograma()
{
    Finestra f;
    Prem(Qt::Key_F1);
    auto* ajuda = f.form.findChild<TFAjuda*>();
    QVERIFY2(ajuda, "no help window");
    QVERIFY(ajuda->isVisible());
    const QString text = Control<QTextEdit>(*ajuda, "EdExplicacio").toPlainText();
    for (const char* cal :
         {"«Mai»", "«Poc»", "«Molt»", "«Totes igual»", "«Algunes més que les altres»",
          "«La taula completa per ordre»", "«La taula completa saltejada»", "«En qualsevol ordre»",
          "«Tornar-hi»", "sobre 10", "70 ÷ 9", "un 7", "«Torna'm a preguntar les que falli»",
          "«Teclat numèric»", "«Amplia»", "«Redueix»", "«Mida normal»"})
        QVERIFY2(text.contains(QString::fromUtf8(cal)), cal);
    // The one help text, worded for the desktop, and whole.
    QTextDocument comuna;
    comuna.setHtml(QString::fromStdString(TextAjuda(Frontal::Escriptori)));
    QCOMPARE(text, comuna.toPlainText());
    QCOMPARE(Control<QPushButton>(*ajuda, "BtTancar").text(), "&Tancar");
    // Above "Sobre..." in "Ajuda", with F1 beside it.
    const QList<QAction*> items = Control<QMenu>(f.form, "MAjuda").actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->text(), "&Com funciona");
    QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(items[1]->text(), "&Sobre...");
}

// The help is not a window the program waits for: closing the main window
// ends the program with the help open.
void TstDialegs::ajudaObertaNoRetenElPrograma()
{
    Finestra f;
    Prem(Qt::Key_F1);
    auto* ajuda = f.form.findChild<TFAjuda*>();
    QVERIFY2(ajuda, "no help window");
    QVERIFY(ajuda->isVisible());
    QVERIFY(AcabaElPrograma([&] { TancaPelMarc(f.form); }));
}

QTEST_MAIN(TstDialegs)
#include "tst_dialegs.moc"
