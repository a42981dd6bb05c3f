// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures that are drawn only when first shown: the window icon, the
// glyphs of the main window's actions and buttons, and the arrow of a menu bar
// too narrow for its menus. Each must come out as the artwork drawn at the
// size and scale asked for, as if it had been drawn beforehand.
#include "tests/suport/finestra.h"
#include "ui/botons.h"
#include "ui/estil.h"
#include "ui/icona.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QToolButton>

#include <cstdlib>

using namespace xifrolet;
using namespace conductor;

namespace {

QImage Imatge(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The artwork drawn straight at one side, as a reference.
QImage DibuixDirecte(const QString& fitxer, int costat)
{
    QImage imatge(costat, costat, QImage::Format_ARGB32_Premultiplied);
    imatge.fill(Qt::transparent);
    QSvgRenderer dibuix(fitxer);
    dibuix.setAspectRatioMode(Qt::KeepAspectRatio);
    QPainter pintor(&imatge);
    dibuix.render(&pintor, imatge.rect());
    return imatge;
}

// The mean difference per channel, from 0 (the same) to 255.
double Diferencia(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 255;
    double suma = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            suma += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                    std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return suma / (4.0 * a.width() * a.height());
}

// How much of the picture is covered, from 0 to 1.
double Cobert(const QImage& imatge)
{
    qint64 alfa = 0;
    for (int y = 0; y < imatge.height(); ++y) {
        for (int x = 0; x < imatge.width(); ++x)
            alfa += qAlpha(imatge.pixel(x, y));
    }
    return alfa / (255.0 * imatge.width() * imatge.height());
}

} // namespace

class TstIcones : public QObject {
    Q_OBJECT

private slots:
    void iconaDeFinestra_data();
    void iconaDeFinestra();
    void glifsDeLaFinestraPrincipal_data();
    void glifsDeLaFinestraPrincipal();
    void fletxaDeLaBarraDeMenus();
};

void TstIcones::iconaDeFinestra_data()
{
    QTest::addColumn<int>("costat");
    QTest::addColumn<double>("tolerancia");
    // The sizes offered to window managers: the smaller ones are reduced
    // from the largest, and must look like the artwork drawn at their size.
    QTest::newRow("16, reduced") << 16 << 6.0;
    QTest::newRow("32, reduced") << 32 << 6.0;
    QTest::newRow("48, reduced") << 48 << 6.0;
    QTest::newRow("64, drawn") << 64 << 0.0;
    // Any other size, for a platform that asks for it, is drawn at it.
    QTest::newRow("24, drawn") << 24 << 0.0;
    QTest::newRow("256, drawn") << 256 << 0.0;
}

void TstIcones::iconaDeFinestra()
{
    QFETCH(int, costat);
    QFETCH(double, tolerancia);
    const QString fitxer = QStringLiteral(":/imatges/icona.svg");
    const QIcon icona = ui::IconaDeFinestra(fitxer);
    QCOMPARE(icona.availableSizes(),
             QList<QSize>({QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));

    const QImage imatge = Imatge(icona.pixmap(QSize(costat, costat)));
    QCOMPARE(imatge.size(), QSize(costat, costat));
    QVERIFY2(Cobert(imatge) > 0.5, "the icon is mostly empty");
    const double diferencia = Diferencia(imatge, DibuixDirecte(fitxer, costat));
    QVERIFY2(diferencia <= tolerancia, qPrintable(QString::number(diferencia)));
    // Asked again, it comes back the same.
    QCOMPARE(Imatge(icona.pixmap(QSize(costat, costat))), imatge);
}

void TstIcones::glifsDeLaFinestraPrincipal_data()
{
    QTest::addColumn<qreal>("escala");
    QTest::newRow("usual scale") << qreal(1);
    QTest::newRow("double scale") << qreal(2);
}

void TstIcones::glifsDeLaFinestraPrincipal()
{
    QFETCH(qreal, escala);
    Finestra f;
    int accionsAmbGlif = 0;
    for (QAction* accio : f.form.findChildren<QAction*>()) {
        const QString glif = accio->property("glif").toString();
        if (glif.isEmpty())
            continue;
        ++accionsAmbGlif;
        const QSize mida(24, 24);
        const QPixmap pixmap = accio->icon().pixmap(mida, escala);
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), mida);
        const int costat = qRound(24 * escala);
        QVERIFY2(Diferencia(Imatge(pixmap), DibuixDirecte(glif, costat)) == 0,
                 qPrintable(accio->objectName()));
        // A disabled action shows its glyph greyed out, not vanished.
        const QImage apagat = Imatge(accio->icon().pixmap(mida, escala, QIcon::Disabled));
        QVERIFY2(apagat != Imatge(pixmap) && Cobert(apagat) > 0.05,
                 qPrintable(accio->objectName()));
    }
    QCOMPARE(accionsAmbGlif, 4);

    for (const char* nom : {"BtTornarAComencar", "BSortir"}) {
        auto& boto = Control<ui::BotoGlif>(f.form, nom);
        const QPixmap pixmap = boto.icon().pixmap(boto.iconSize(), escala);
        QCOMPARE(Imatge(pixmap).size(), boto.iconSize() * escala);
        QVERIFY2(Cobert(Imatge(pixmap)) > 0.05, nom);
    }
}

void TstIcones::fletxaDeLaBarraDeMenus()
{
    ui::Estil estil;
    const auto quina = QStyle::SP_ToolBarHorizontalExtensionButton;
    const QIcon fletxa = estil.standardIcon(quina);
    QVERIFY(!fletxa.isNull());
    QCOMPARE(Imatge(fletxa.pixmap(QSize(16, 16))),
             Imatge(estil.baseStyle()->standardIcon(quina).pixmap(QSize(16, 16))));
    QCOMPARE(fletxa.actualSize(QSize(64, 64)),
             estil.baseStyle()->standardIcon(quina).actualSize(QSize(64, 64)));
    // Every other icon is the base style's own.
    QCOMPARE(
        Imatge(estil.standardIcon(QStyle::SP_MessageBoxWarning).pixmap(QSize(32, 32))),
        Imatge(
            estil.baseStyle()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(QSize(32, 32))));

    // A menu bar too narrow for its menus shows the arrow, drawn.
    QMainWindow finestra;
    finestra.setStyle(&estil);
    QMenuBar* barra = finestra.menuBar();
    barra->setStyle(&estil);
    for (const char* menu : {"Fitxer", "Edició", "Visualització", "Preferències", "Ajuda"})
        barra->addMenu(QString::fromUtf8(menu));
    finestra.resize(120, 80);
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    auto* boto = barra->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(boto);
    QTRY_VERIFY(boto->isVisible());
    QVERIFY(Cobert(Imatge(boto->icon().pixmap(boto->iconSize()))) > 0.05);
}

QTEST_MAIN(TstIcones)
#include "tst_icones.moc"
