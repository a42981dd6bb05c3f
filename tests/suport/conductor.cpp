// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/suport/conductor.h"

#include "ui/grupradio.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace conductor {

void MostraIActiva(QWidget& finestra)
{
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    finestra.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&finestra));
}

void QuanAparegui(std::function<void(QWidget& finestra)> accio)
{
    QPointer<QWidget> abans = QApplication::activeModalWidget();
    auto* vigia = new QTimer(qApp);
    vigia->setInterval(5);
    QObject::connect(
        vigia, &QTimer::timeout, vigia,
        [vigia, abans, accio = std::move(accio), rellotge = QElapsedTimer()]() mutable {
            if (!rellotge.isValid())
                rellotge.start();
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != abans && modal->isVisible() &&
                QApplication::activeWindow() == modal) {
                vigia->deleteLater();
                vigia->stop();
                accio(*modal);
            } else if (rellotge.elapsed() > 2000) {
                vigia->deleteLater();
                vigia->stop();
                QTest::qFail("no modal window appeared", __FILE__, __LINE__);
                if (modal)
                    modal->close();
            }
        });
    vigia->start();
}

namespace {

// After a dialog closes, the window below gets its focus back a moment later,
// as on a desktop: keys wait for it.
QWidget* Focus()
{
    // An open menu takes the keys, as it grabs the keyboard on a desktop.
    if (QWidget* menu = QApplication::activePopupWidget())
        return menu;
    if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000))
        QTest::qFail("no widget has the keyboard", __FILE__, __LINE__);
    return QApplication::focusWidget();
}

} // namespace

void Escriu(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane travels as one key press.
        const qsizetype llarg = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString caracter = text.mid(i, llarg);
        i += llarg - 1;
        const char16_t u = caracter.front().unicode();
        const auto tecla = u < 0x80 ? Qt::Key(QChar(u).toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, Focus(), tecla, caracter, Qt::NoModifier);
    }
}

void Prem(Qt::Key tecla, Qt::KeyboardModifiers modificadors)
{
    QTest::keyClick(Focus(), tecla, modificadors);
}

void PremAlt(Qt::Key lletra)
{
    Prem(lletra, Qt::AltModifier);
    QTest::qWait(150);
}

void TriaDelMenu(QWidget& finestra, const char* menu, const char* accio)
{
    auto* barra = finestra.findChild<QMenuBar*>();
    auto* desplegable = finestra.findChild<QMenu*>(QString::fromLatin1(menu));
    auto* item = finestra.findChild<QAction*>(QString::fromLatin1(accio));
    QVERIFY(barra && desplegable && item);
    QTest::mouseClick(barra, Qt::LeftButton, {},
                      barra->actionGeometry(desplegable->menuAction()).center());
    QTRY_VERIFY(desplegable->isVisible());
    QTest::mouseClick(desplegable, Qt::LeftButton, {}, desplegable->actionGeometry(item).center());
}

bool AcabaElPrograma(std::function<void()> accio)
{
    QTimer::singleShot(0, std::move(accio));
    QTimer vigilant;
    vigilant.setSingleShot(true);
    QObject::connect(&vigilant, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    vigilant.start(5000);
    return QApplication::exec() == 0;
}

void ClicaRadio(QWidget& finestra, const char* grup, int item)
{
    QRadioButton* boto = Control<xifrolet::ui::GrupRadio>(finestra, grup).boto(item);
    QVERIFY(boto && boto->isVisible());
    QTest::mouseClick(boto, Qt::LeftButton, {}, QPoint(6, boto->height() / 2));
}

void TancaPelMarc(QWidget& finestra)
{
    finestra.close();
}

void Tanca(QWidget& dialeg, Tancament manera, const char* boto)
{
    switch (manera) {
    case Tancament::Boto:
        QTest::mouseClick(&Control<QAbstractButton>(dialeg, boto), Qt::LeftButton);
        break;
    case Tancament::Retorn:
        Prem(Qt::Key_Return);
        break;
    case Tancament::Marc:
        TancaPelMarc(dialeg);
        break;
    }
}

void DesaCaptura(QWidget& finestra, const QString& nom)
{
    const QString carpeta = qEnvironmentVariable("XIFROLET_CAPTURES", QStringLiteral(CAPTURES_DIR));
    QDir().mkpath(carpeta);
    const QPixmap imatge = finestra.grab();
    const QString escala = imatge.devicePixelRatio() > 1 ? QStringLiteral("@2x") : QString();
    QVERIFY(imatge.save(QStringLiteral("%1/%2%3.png").arg(carpeta, nom, escala)));
}

} // namespace conductor
