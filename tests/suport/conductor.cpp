// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/suport/conductor.h"

#include "ui/grupradio.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace conductor {

void MostraIActiva(QWidget& finestra)
{
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    finestra.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&finestra));
}

namespace {

// Names the test function and row under way: a watcher outlives a test that
// ended early, and must not act in the next one.
QByteArray TestEnCurs()
{
    return QByteArray(QTest::currentTestFunction()) + '/' + QTest::currentDataTag();
}

// Closes a modal window whatever its handlers would let through, so that
// its exec() returns.
void Despatxa(QWidget& modal)
{
    if (auto* dialeg = qobject_cast<QDialog*>(&modal))
        dialeg->done(QDialog::Rejected);
    else
        modal.close();
}

// Once a check has failed, the test is only unwinding: every modal window
// that shows is closed at once, as no handler will come to close it.
void EscombraDespresDUnaFallada()
{
    static QPointer<QTimer> escombra;
    if (escombra)
        return;
    escombra = new QTimer(qApp);
    escombra->setInterval(5);
    QObject::connect(escombra, &QTimer::timeout, escombra, [] {
        if (!QTest::currentTestFailed())
            return;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
            Despatxa(*modal);
    });
    escombra->start();
}

// Runs `accio` on a modal window. A failed check returns from it early,
// leaving the window open: it is closed then, or its exec() would wait forever.
void Tracta(QPointer<QWidget> modal, const std::function<void(QWidget& finestra)>& accio)
{
    accio(*modal);
    if (modal && modal->isVisible()) {
        if (!QTest::currentTestFailed())
            QTest::qFail("the window was still open after its handler", __FILE__, __LINE__);
        Despatxa(*modal);
    }
}

} // namespace

void QuanAparegui(std::function<void(QWidget& finestra)> accio)
{
    EscombraDespresDUnaFallada();
    QPointer<QWidget> abans = QApplication::activeModalWidget();
    auto* vigia = new QTimer(qApp);
    vigia->setInterval(5);
    QObject::connect(vigia, &QTimer::timeout, vigia,
                     [vigia, abans, accio = std::move(accio), test = TestEnCurs(),
                      rellotge = QElapsedTimer()]() mutable {
                         const auto plega = [vigia] {
                             vigia->deleteLater();
                             vigia->stop();
                         };
                         if (TestEnCurs() != test || QTest::currentTestFailed())
                             return plega();
                         if (!rellotge.isValid())
                             rellotge.start();
                         QWidget* modal = QApplication::activeModalWidget();
                         if (modal && modal != abans && modal->isVisible() &&
                             QApplication::activeWindow() == modal) {
                             plega();
                             Tracta(modal, accio);
                         } else if (rellotge.elapsed() > 2000) {
                             plega();
                             QTest::qFail("no modal window appeared", __FILE__, __LINE__);
                         }
                     });
    vigia->start();
}

namespace {

// After a dialog closes, the window below gets its focus back a moment later,
// as on a desktop: keys wait for it. Null, with the test failed, if none has
// it: a key sent to no widget would bring QTest down instead.
QWidget* Focus()
{
    // An open menu takes the keys, as it grabs the keyboard on a desktop.
    if (QWidget* menu = QApplication::activePopupWidget())
        return menu;
    if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000)) {
        QTest::qFail("no widget has the keyboard", __FILE__, __LINE__);
        return nullptr;
    }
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
        QWidget* receptor = Focus();
        if (!receptor)
            return;
        QTest::sendKeyEvent(QTest::Click, receptor, tecla, caracter, Qt::NoModifier);
    }
}

void Prem(Qt::Key tecla, Qt::KeyboardModifiers modificadors)
{
    if (QWidget* receptor = Focus())
        QTest::keyClick(receptor, tecla, modificadors);
}

void PremAlt(Qt::Key lletra)
{
    Prem(lletra, Qt::AltModifier);
    // A mnemonic holds its button down for a moment and clicks it when it comes
    // back up: wait for that instead of guessing how long a busy machine takes.
    const auto algunPremut = [] {
        const QWidget* finestra = QApplication::activeWindow();
        if (!finestra)
            return false;
        const auto botons = finestra->findChildren<QAbstractButton*>();
        return std::any_of(botons.begin(), botons.end(),
                           [](const QAbstractButton* b) { return b->isDown(); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(!algunPremut(), 5000);
}

namespace {

// Notes the last window other than a menu and `finestra` to become active
// while it lives.
class ActivacioVista : public QObject {
public:
    ActivacioVista(QPointer<QWidget>& activada, QWidget& finestra)
        : m_activada(activada), m_finestra(finestra)
    {
        qApp->installEventFilter(this);
    }
    ~ActivacioVista() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* objecte, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(objecte);
        if (event->type() == QEvent::WindowActivate && widget && widget->isWindow() &&
            widget != &m_finestra && !qobject_cast<QMenu*>(widget))
            m_activada = widget;
        return false;
    }

private:
    QPointer<QWidget>& m_activada;
    QWidget& m_finestra;
};

} // namespace

void TriaDelMenu(QWidget& finestra, const char* menu, const char* accio)
{
    auto* barra = finestra.findChild<QMenuBar*>();
    auto* desplegable = finestra.findChild<QMenu*>(QString::fromLatin1(menu));
    auto* item = finestra.findChild<QAction*>(QString::fromLatin1(accio));
    QVERIFY(barra && desplegable && item);
    QTest::mouseClick(barra, Qt::LeftButton, {},
                      barra->actionGeometry(desplegable->menuAction()).center());
    QTRY_VERIFY(desplegable->isVisible());
    // The item is reached with the arrow keys and taken with Enter: Qt 6.8's
    // offscreen platform drops a click on an item of an open menu.
    const qsizetype items = desplegable->actions().size();
    for (qsizetype i = 0; i < items && desplegable->activeAction() != item; ++i)
        QTest::keyClick(desplegable, Qt::Key_Down);
    QCOMPARE(desplegable->activeAction(), item);
    // A window that the item's command brings to the front keeps the
    // keyboard; any other item gives it back to the window.
    QPointer<QWidget> destinacio = &finestra;
    ActivacioVista vista(destinacio, finestra);
    QTest::keyClick(desplegable, Qt::Key_Return);
    // The offscreen platform makes a menu the active window a moment after it
    // opened, even once it has closed; a desktop gives the keyboard back.
    QTRY_VERIFY(!desplegable->isVisible());
    QCoreApplication::processEvents();
    if (!destinacio || !destinacio->isVisible())
        destinacio = &finestra;
    if (destinacio->isVisible() && !QApplication::activeModalWidget() &&
        QApplication::activeWindow() != destinacio) {
        destinacio->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), destinacio.data());
    }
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

ComptaDialegs::ComptaDialegs()
{
    qApp->installEventFilter(this);
}

bool ComptaDialegs::eventFilter(QObject* objecte, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* dialeg = qobject_cast<QDialog*>(objecte)) {
            vistos << dialeg->windowTitle();
            Vist(*dialeg);
        }
    }
    return false;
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
