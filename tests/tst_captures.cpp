// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of every window in each of its states, for people to look at:
// run at scale 1 and at scale 2 (HiDPI).
#include "tests/suport/finestra.h"
#include "ui/grupradio.h"

#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace xifrolet;
using namespace conductor;

class TstCaptures : public QObject {
    Q_OBJECT
private slots:
    void finestraPrincipal();
    void tria();
    void informeNomISobre();
};

void TstCaptures::finestraPrincipal()
{
    Finestra f;
    f.dades.NomAlumne = "Marcel·la";
    f.atzar.guio = {12, 7, 18, 10}; // 6 x 7, then 9 x 10
    // Closing the About box starts a session that carries the name.
    QuanAparegui([](QWidget& d) { d.close(); });
    TriaDelMenu(f.form, "MAjuda", "MAjudaSobre");
    DesaCaptura(f.form, "taula-preguntant");
    f.respon(QString::number(f.sorteig.ResultatCorrecte));
    DesaCaptura(f.form, "taula-encertada");
    f.boto("BUnAltre").click();
    f.respon(QString::number(f.sorteig.ResultatCorrecte + 1));
    DesaCaptura(f.form, "taula-fallada");
}

void TstCaptures::tria()
{
    Finestra f;
    QuanAparegui([](QWidget& informe) {
        QuanAparegui([](QWidget& d) {
            DesaCaptura(d, "tria-inicial");
            ClicaRadio(d, "RGGeneral", 1);
            ClicaRadio(d, "RG3", 1);
            ClicaRadio(d, "RG8", 0);
            DesaCaptura(d, "tria-algunes");
            ClicaRadio(d, "RGTaules", 6);
            DesaCaptura(d, "tria-una-taula");
            d.close();
        });
        informe.close();
    });
    f.boto("BtTornarAComencar").click();
}

void TstCaptures::informeNomISobre()
{
    Finestra f;
    f.dades.NomAlumne = "Núria";
    f.dades.NumFetes = 9;
    f.dades.NumEncerts = 7;
    QuanAparegui([](QWidget& d) {
        DesaCaptura(d, "informe");
        QuanAparegui([](QWidget& tria) { tria.close(); });
        d.close();
    });
    f.boto("BtTornarAComencar").click();
    QuanAparegui([](QWidget& d) {
        Escriu("Marcel·la");
        DesaCaptura(d, "nom");
        Prem(Qt::Key_Return);
    });
    QTest::mouseClick(&Control<QToolButton>(f.form, "TBNom"), Qt::LeftButton);
    QuanAparegui([](QWidget& d) {
        DesaCaptura(d, "sobre");
        d.close();
    });
    TriaDelMenu(f.form, "MAjuda", "MAjudaSobre");
}

QTEST_MAIN(TstCaptures)
#include "tst_captures.moc"
