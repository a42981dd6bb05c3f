// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of every window in each of its states, for people to look at and
// for the README: at the desktop's usual font, at a large one with a long
// name, and in a dark theme, and the main window with its number pad at
// 125 %; run at scale 1 and at scale 2 (HiDPI). Each picture is taken only
// of a window where no text is cut.
#include "forms/ajuda.h"
#include "forms/inffin.h"
#include "tests/suport/disseny.h"
#include "tests/suport/finestra.h"
#include "ui/encaix.h"
#include "ui/estil.h"
#include "ui/grupradio.h"
#include "ui/mida.h"
#include "ui/midesdedisseny.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <tuple>

using namespace xifrolet;
using namespace conductor;

namespace {

// Checks the window, then saves its picture under the row's suffix.
void Captura(QWidget& finestra, const QString& nom)
{
    const QStringList retalls = disseny::Retalls(finestra);
    QVERIFY2(retalls.isEmpty(),
             qPrintable(nom + QStringLiteral(": ") + retalls.join(QStringLiteral("\n  "))));
    QFETCH_GLOBAL(QString, sufix);
    DesaCaptura(finestra, nom + sufix);
}

QString Nom(const char* usual)
{
    QFETCH_GLOBAL(QString, nom);
    return nom.isEmpty() ? QString::fromUtf8(usual) : nom;
}

} // namespace

class TstCaptures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanup();

    void finestraPrincipal();
    void teclat();
    void tria();
    void informeNomISobre();
    void ajuda();
    void repas();

private:
    QFont m_lletra;
    QPalette m_paleta;
};

void TstCaptures::initTestCase_data()
{
    QTest::addColumn<QString>("sufix");
    QTest::addColumn<qreal>("punts"); // 0: the desktop's usual font
    QTest::addColumn<bool>("fosc");
    QTest::addColumn<QString>("nom"); // empty: the usual short names
    QTest::newRow("usual") << QString() << 0.0 << false << QString();
    QTest::newRow("lletra gran") << QStringLiteral("-gran") << 16.0 << false
                                 << QStringLiteral("Maria Antònia Puig");
    QTest::newRow("fosc") << QStringLiteral("-fosc") << 0.0 << true
                          << QStringLiteral("Maria Antònia");
}

void TstCaptures::initTestCase()
{
    QApplication::setStyle(new ui::Estil); // what the windows look like in the program
    m_lletra = QApplication::font();
    m_paleta = QApplication::palette();
}

void TstCaptures::init()
{
    QFETCH_GLOBAL(qreal, punts);
    QFETCH_GLOBAL(bool, fosc);
    if (punts > 0) {
        QFont lletra = m_lletra;
        lletra.setPointSizeF(punts);
        QApplication::setFont(lletra);
    }
    if (fosc)
        QApplication::setPalette(disseny::PaletaFosca());
}

void TstCaptures::cleanup()
{
    ui::PosaEscala(ui::PassosDEscala.front());
    QApplication::setFont(m_lletra);
    QApplication::setPalette(m_paleta);
}

void TstCaptures::finestraPrincipal()
{
    Finestra f;
    f.sessio.PosaNom(Nom("Marcel·la").toStdString());
    f.atzar.guio = {12, 7, 18, 10}; // 6 x 7, then 9 x 10
    // Closing the About box starts a session that carries the name.
    QuanAparegui([](QWidget& d) { d.close(); });
    TriaDelMenu(f.form, "MAjuda", "MAjudaSobre");
    Captura(f.form, "taula-preguntant");
    f.respon(QString::number(f.producte()));
    Captura(f.form, "taula-encertada");
    f.boto("BUnAltre").click();
    f.respon(QString::number(f.producte() + 1));
    Captura(f.form, "taula-fallada");
}

// As at a classroom's whiteboard: a size larger, and the number pad, one
// digit typed with it. Named after the size it shows at: a screen too small
// for the pad at that size brings it down.
void TstCaptures::teclat()
{
    ui::PosaEscala(125);
    Finestra f;
    f.sessio.PosaNom(Nom("Marcel·la").toStdString());
    f.atzar.guio = {12, 7}; // 6 x 7
    QuanAparegui([](QWidget& d) { d.close(); });
    TriaDelMenu(f.form, "MAjuda", "MAjudaSobre");
    TriaDelMenu(f.form, "MVisualitza", "ActTeclat");
    QTest::mouseClick(&Control<QAbstractButton>(f.form, "BTecla4"), Qt::LeftButton);
    Captura(f.form, QStringLiteral("teclat-%1").arg(ui::Escala()));
}

void TstCaptures::tria()
{
    Finestra f;
    QuanAparegui([](QWidget& informe) {
        QuanAparegui([](QWidget& d) {
            Captura(d, "tria-inicial");
            ClicaRadio(d, "RGGeneral", 1);
            ClicaRadio(d, "RG3", 1);
            ClicaRadio(d, "RG8", 0);
            Captura(d, "tria-algunes");
            ClicaRadio(d, "RGTaules", 6);
            Captura(d, "tria-una-taula");
            d.close();
        });
        informe.close();
    });
    f.boto("BtTornarAComencar").click();
}

void TstCaptures::informeNomISobre()
{
    Finestra f;
    {
        TFInformeFinal informe(
            ResumDeSessio{Nom("Núria").toStdString(), false, 0, 9, 7, CalculaPuntuacio(9, 7), {}},
            &f.form);
        MostraIActiva(informe);
        Captura(informe, "informe");
    }
    {
        // Three tables, each product gone one of the four ways.
        ResumDeSessio resum{Nom("Núria").toStdString(), false, 0, 14, 9, CalculaPuntuacio(14, 9),
                            {{3, 7}, {7, 6}, {7, 8}}};
        resum.PesTaula = {Mai, Mai, Molt, Molt, Mai, Mai, Mai, Poc, Mai, Mai};
        for (const auto& [taula, factor, fet] : {std::tuple{2, 3, Fet::ALaPrimera},
                                                 {2, 5, Fet::ALaPrimera},
                                                 {2, 10, Fet::EnTornarHi},
                                                 {3, 4, Fet::ALaPrimera},
                                                 {3, 7, Fet::Fallat},
                                                 {3, 9, Fet::ALaPrimera},
                                                 {7, 2, Fet::ALaPrimera},
                                                 {7, 6, Fet::Fallat},
                                                 {7, 7, Fet::EnTornarHi},
                                                 {7, 8, Fet::Fallat},
                                                 {7, 9, Fet::ALaPrimera}})
            resum.Fets[taula][factor] = fet;
        TFInformeFinal informe(resum, &f.form);
        MostraIActiva(informe);
        Captura(informe, "informe-graella");
    }
    QuanAparegui([](QWidget& d) {
        Escriu(Nom("Marcel·la"));
        Captura(d, "nom");
        Prem(Qt::Key_Return);
    });
    QTest::mouseClick(&Control<QToolButton>(f.form, "TBNom"), Qt::LeftButton);
    QuanAparegui([](QWidget& d) {
        Captura(d, "sobre");
        d.close();
    });
    TriaDelMenu(f.form, "MAjuda", "MAjudaSobre");
}

void TstCaptures::ajuda()
{
    Finestra f;
    Prem(Qt::Key_F1);
    auto* ajuda = f.form.findChild<TFAjuda*>();
    QVERIFY(ajuda);
    QVERIFY(QTest::qWaitForWindowActive(ajuda));
    Captura(*ajuda, "ajuda");
}

// Missed products asked again: the right product after a second miss, the
// report's list of what to practise, and the option ticked in the dialog.
void TstCaptures::repas()
{
    Finestra f;
    f.sessio.PosaNom(Nom("Marcel·la").toStdString());
    f.sessio.PosaTornaAPreguntar(true);
    f.atzar.guio = {14, 9}; // 7 x 9
    QuanAparegui([](QWidget& d) { d.close(); });
    TriaDelMenu(f.form, "MAjuda", "MAjudaSobre");
    f.respon("62");
    PremAlt(Qt::Key_T);
    f.respon("62");
    Captura(f.form, "taula-solucio");
    {
        TFInformeFinal informe(ResumDeSessio{f.dades.NomAlumne,
                                             false,
                                             0,
                                             12,
                                             9,
                                             CalculaPuntuacio(12, 9),
                                             {{6, 9}, {7, 1}, {8, 7}}},
                               &f.form);
        MostraIActiva(informe);
        Captura(informe, "informe-per-repassar");
    }
    QuanAparegui([](QWidget& informe) {
        QuanAparegui([](QWidget& d) {
            Captura(d, "tria-torna-a-preguntar");
            d.close();
        });
        informe.close();
    });
    f.boto("BtTornarAComencar").click();
}

QTEST_MAIN(TstCaptures)
#include "tst_captures.moc"
