// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures that are drawn only when first shown: the window icon, the
// glyphs of the main window's actions and buttons, those of the button kinds,
// and the arrow of a menu bar too narrow for its menus. Each must come out as
// the artwork drawn at the size and scale asked for, as if it had been drawn
// beforehand, a glyph in its control's text colour.
#include "tests/suport/disseny.h"
#include "tests/suport/finestra.h"
#include "ui/botons.h"
#include "ui/estil.h"
#include "ui/icona.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace xifrolet;
using namespace conductor;

namespace {

QImage Imatge(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The artwork drawn straight at one side, as a reference; a glyph in `color`.
QImage DibuixDirecte(const QString& fitxer, int costat, const QColor& color = QColor())
{
    QImage imatge(costat, costat, QImage::Format_ARGB32_Premultiplied);
    imatge.fill(Qt::transparent);
    QFile svg(fitxer);
    if (!svg.open(QIODevice::ReadOnly))
        return imatge;
    QByteArray text = svg.readAll();
    if (color.isValid())
        text.replace("currentColor", color.name().toLatin1());
    QSvgRenderer dibuix(text);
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

// Whether every pixel is a shade of grey, as the style greys a disabled icon
// with the light palette's grey window colour.
bool EsGris(const QImage& imatge)
{
    for (int y = 0; y < imatge.height(); ++y) {
        for (int x = 0; x < imatge.width(); ++x) {
            const QRgb p = imatge.pixel(x, y);
            const int mes = std::max({qRed(p), qGreen(p), qBlue(p)});
            const int menys = std::min({qRed(p), qGreen(p), qBlue(p)});
            if (mes - menys > 8)
                return false;
        }
    }
    return true;
}

// The button kinds that draw a glyph of their own in their text colour.
const std::function<std::unique_ptr<QPushButton>()> Tipus[] = {
    [] { return std::make_unique<ui::BotoOk>(); },
    [] { return std::make_unique<ui::BotoTornarHi>(); },
    [] { return std::make_unique<ui::BotoTancar>(); },
};

} // namespace

class TstIcones : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void iconaDeFinestra_data();
    void iconaDeFinestra();
    void glifsDeLaFinestraPrincipal_data();
    void glifsDeLaFinestraPrincipal();
    void glifsEnElColorDelText_data();
    void glifsEnElColorDelText();
    void fletxaDeLaBarraDeMenus_data();
    void fletxaDeLaBarraDeMenus();
};

void TstIcones::initTestCase()
{
    QApplication::setStyle(new ui::Estil); // the program's style, as the program sets it
}

void TstIcones::iconaDeFinestra_data()
{
    QTest::addColumn<int>("costat");
    QTest::addColumn<double>("tolerancia");
    // The sizes offered to window managers: the smaller ones are reduced
    // from the largest, and must look like the artwork drawn at their size.
    QTest::newRow("16, reduced") << 16 << 6.0;
    QTest::newRow("32, reduced") << 32 << 6.0;
    QTest::newRow("48, reduced") << 48 << 6.0;
    // The largest is drawn beforehand; another Qt may antialias the
    // artwork's edges a shade differently.
    QTest::newRow("64, drawn beforehand") << 64 << 1.0;
    // Any other size, for a platform that asks for it, is drawn at it.
    QTest::newRow("24, drawn") << 24 << 0.0;
    QTest::newRow("256, drawn") << 256 << 0.0;
}

void TstIcones::iconaDeFinestra()
{
    QFETCH(int, costat);
    QFETCH(double, tolerancia);
    const QString fitxer = QStringLiteral(":/imatges/icona.svg");
    const QIcon icona = ui::IconaDeFinestra(fitxer, QStringLiteral(":/imatges/icona-64.rgba"));
    QCOMPARE(icona.availableSizes(),
             QList<QSize>({QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));

    const QImage imatge = Imatge(icona.pixmap(QSize(costat, costat)));
    QCOMPARE(imatge.size(), QSize(costat, costat));
    QVERIFY2(Cobert(imatge) > 0.5, "the icon is mostly empty");
    const QImage dibuix = DibuixDirecte(fitxer, costat);
    const double diferencia = Diferencia(imatge, dibuix);
    if (diferencia > tolerancia && costat == 64) {
        // The artwork has changed: its pixels drawn anew, for the resources.
        QFile trama(QStringLiteral("icona-64.rgba"));
        const QImage bytes = dibuix.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        if (trama.open(QIODevice::WriteOnly))
            trama.write(reinterpret_cast<const char*>(bytes.constBits()), bytes.sizeInBytes());
        QFAIL(qPrintable(QStringLiteral("differs by %1 from the artwork; copy %2 to "
                                        "resources/imatges/")
                             .arg(diferencia)
                             .arg(QFileInfo(trama).absoluteFilePath())));
    }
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
    // Each picture, of an action (for its menu entry and tool button) or of a
    // button, at the size it is shown and at the scale asked.
    struct Glif {
        QString fitxer;
        QIcon icona;
        QSize mida;
    };
    QList<Glif> glifs;
    for (QAction* accio : f.form.findChildren<QAction*>()) {
        const QString fitxer = accio->property("glif").toString();
        if (!fitxer.isEmpty())
            glifs.append({fitxer, accio->icon(), QSize(24, 24)});
    }
    for (const char* nom : {"BtTornarAComencar", "BSortir"}) {
        auto& boto = Control<ui::BotoGlif>(f.form, nom);
        glifs.append({boto.glif(), boto.icon(), boto.iconSize()});
    }
    QCOMPARE(glifs.size(), 6);
    for (const Glif& glif : glifs) {
        const QPixmap pixmap = glif.icona.pixmap(glif.mida, escala);
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), glif.mida);
        const QImage dibuix = DibuixDirecte(glif.fitxer, qRound(glif.mida.width() * escala));
        QVERIFY2(Diferencia(Imatge(pixmap), dibuix) == 0, qPrintable(glif.fitxer));
        // Disabled, it is greyed out, not vanished.
        const QImage apagat = Imatge(glif.icona.pixmap(glif.mida, escala, QIcon::Disabled));
        QVERIFY2(EsGris(apagat) && !EsGris(dibuix), qPrintable(glif.fitxer));
        QVERIFY2(Cobert(apagat) > 0.05, qPrintable(glif.fitxer));
    }
}

void TstIcones::glifsEnElColorDelText_data()
{
    QTest::addColumn<int>("tipus");
    QTest::addColumn<QString>("fitxer");
    QTest::addColumn<qreal>("escala");
    const char* glifs[] = {":/imatges/dacord.svg", ":/imatges/tornarhi.svg",
                           ":/imatges/tancar.svg"};
    for (qreal escala : {1.0, 2.0}) {
        for (int tipus = 0; tipus < 3; ++tipus)
            QTest::addRow("%s, scale %g", glifs[tipus], escala)
                << tipus << QString::fromLatin1(glifs[tipus]) << escala;
    }
}

void TstIcones::glifsEnElColorDelText()
{
    QFETCH(int, tipus);
    QFETCH(QString, fitxer);
    QFETCH(qreal, escala);
    const std::unique_ptr<QPushButton> boto = Tipus[tipus]();
    const int costat = qRound(boto->iconSize().width() * escala);
    // The glyph follows its button's palette, also when it changes.
    for (const auto& [actiu, apagat] :
         {std::pair{QColor(0x1a, 0x5f, 0xb4), QColor(0x9a, 0x99, 0x96)},
          std::pair{QColor(0xf6, 0xd3, 0x2d), QColor(0x5e, 0x5c, 0x64)}}) {
        QPalette paleta = boto->palette();
        paleta.setColor(QPalette::Active, QPalette::ButtonText, actiu);
        paleta.setColor(QPalette::Disabled, QPalette::ButtonText, apagat);
        boto->setPalette(paleta);
        const QPixmap pixmap = boto->icon().pixmap(boto->iconSize(), escala);
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), boto->iconSize());
        QCOMPARE(Diferencia(Imatge(pixmap), DibuixDirecte(fitxer, costat, actiu)), 0.0);
        const QPixmap gris = boto->icon().pixmap(boto->iconSize(), escala, QIcon::Disabled);
        QCOMPARE(Diferencia(Imatge(gris), DibuixDirecte(fitxer, costat, apagat)), 0.0);
    }
}

void TstIcones::fletxaDeLaBarraDeMenus_data()
{
    QTest::addColumn<bool>("fosc");
    QTest::newRow("light theme") << false;
    QTest::newRow("dark theme") << true;
}

void TstIcones::fletxaDeLaBarraDeMenus()
{
    QFETCH(bool, fosc);
    const QPalette usual = QApplication::palette();
    if (fosc)
        QApplication::setPalette(disseny::PaletaFosca());
    // A menu bar too narrow for its menus shows the arrow, in its text colour.
    QMainWindow finestra;
    QMenuBar* barra = finestra.menuBar();
    for (const char* menu : {"Fitxer", "Edició", "Visualització", "Preferències", "Ajuda"})
        barra->addMenu(QString::fromUtf8(menu));
    finestra.resize(120, 80);
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    auto* boto = barra->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(boto);
    QTRY_VERIFY(boto->isVisible());
    const QImage fletxa = Imatge(boto->icon().pixmap(boto->iconSize()));
    QCOMPARE(Diferencia(fletxa, DibuixDirecte(QStringLiteral(":/imatges/desbordament.svg"),
                                              boto->iconSize().width(),
                                              barra->palette().color(QPalette::ButtonText))),
             0.0);
    const double contrast = disseny::ContrastDelDibuix(boto->grab().toImage(),
                                                       barra->palette().color(QPalette::Window));
    QApplication::setPalette(usual);
    QVERIFY2(contrast >= 3, qPrintable(QStringLiteral("%1:1").arg(contrast)));
}

QTEST_MAIN(TstIcones)
#include "tst_icones.moc"
