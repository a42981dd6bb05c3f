// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/suport/conductor.h"

#include "ui/grupradio.h"

#ifdef XIFROLET_SONDA_DE_TEMPORITZADORS
#include "tests/suport/temporitzadors.h"
#endif

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QStyleHints>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace conductor {

namespace {

// A window as the learner would name it: by its title, or else by its object.
QString NomDe(const QWidget& finestra)
{
    const QString titol = finestra.windowTitle();
    return u'"' + (titol.isEmpty() ? finestra.objectName() : titol) + u'"';
}

// The texts a window shows, each quoted, to tell one window from another.
QString TextsDe(const QWidget& finestra)
{
    QStringList texts;
    for (const QLabel* etiqueta : finestra.findChildren<QLabel*>()) {
        if (etiqueta->isVisibleTo(&finestra) && !etiqueta->text().isEmpty())
            texts << u'"' + etiqueta->text() + u'"';
    }
    return texts.join(QStringLiteral(", "));
}

// What is on the screen now, said after what a wait did not see.
QString QueEsVeu()
{
    QStringList vist;
    QWidget* activa = QApplication::activeWindow();
    vist << (activa ? QStringLiteral("the active window is %1").arg(NomDe(*activa))
                    : QStringLiteral("no window is active"));
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != activa)
        vist << QStringLiteral("the modal window is %1").arg(NomDe(*modal));
    if (QWidget* menu = QApplication::activePopupWidget())
        vist << QStringLiteral("the menu %1 is open").arg(menu->objectName());
    if (QWidget* focus = QApplication::focusWidget()) {
        const QString nom = focus->objectName();
        vist << QStringLiteral("the keyboard is with %1")
                    .arg(nom.isEmpty() ? QString::fromLatin1(focus->metaObject()->className())
                                       : nom);
    }
    return vist.join(QStringLiteral("; "));
}

void Falla(const QString& missatge, const char* fitxer, int linia)
{
    QTest::qFail(missatge.toUtf8().constData(), fitxer, linia);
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

// What the watcher keeps on each window: the depth of event loops it was
// shown from, and whether the test answers it.
constexpr char NivellEnMostrarSe[] = "conductor_nivell";
constexpr char QuiLaContesta[] = "conductor_contestada";

// QuanAparegui watchers still waiting for their window.
int vigiesPendents = 0;

// Watches for a modal window the test did not ask for. The program runs such
// a window in an event loop of its own, which nothing would end: the test
// fails at once, naming it, and the window is closed. A modal window the test
// shows itself runs in no loop of its own and is left alone. Once a check
// has failed, the test is only unwinding: every modal window that shows is
// closed at once, as no handler will come to close it.
class Vigilant : public QObject {
public:
    Vigilant() : QObject(qApp)
    {
        qApp->installEventFilter(this);
        m_rellotge.setInterval(5);
        connect(&m_rellotge, &QTimer::timeout, this, &Vigilant::Mira);
        m_rellotge.start();
    }

protected:
    bool eventFilter(QObject* objecte, QEvent* event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
            return false;
        auto* finestra = qobject_cast<QWidget*>(objecte);
        if (!finestra || !finestra->isWindow())
            return false;
        if (event->type() == QEvent::Show)
            finestra->setProperty(NivellEnMostrarSe, QThread::currentThread()->loopLevel());
        else
            finestra->setProperty(QuiLaContesta, QVariant());
        return false;
    }

private:
    void Mira()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (QTest::currentTestFailed())
            return Despatxa(*modal);
        if (vigiesPendents > 0 || modal->property(QuiLaContesta).toBool())
            return;
        bool conegut = false;
        const int nivell = modal->property(NivellEnMostrarSe).toInt(&conegut);
        if (!conegut || QThread::currentThread()->loopLevel() <= nivell)
            return;
        Falla(QStringLiteral("unexpected window %1: %2").arg(NomDe(*modal), TextsDe(*modal)),
              __FILE__, __LINE__);
        Despatxa(*modal);
    }

    QTimer m_rellotge;
};

// What ran when the process was ended for an uncaught exception before the
// suite's own handler came in: the handler has nowhere else to keep it.
std::terminate_handler& TerminacioAnterior()
{
    static std::terminate_handler anterior = nullptr;
    return anterior;
}

// A control missing in a test function ends the suite once QtTest has
// reported it: with an error, not an abort.
[[noreturn]] void TerminaLaSuite()
{
    if (const std::exception_ptr excepcio = std::current_exception()) {
        try {
            std::rethrow_exception(excepcio);
        } catch (const SenseControl&) {
            std::fflush(nullptr);
            std::fputs("the suite ends here: a test names a control that its window lacks\n",
                       stderr);
            std::_Exit(1);
        } catch (...) {
        }
    }
    if (const std::terminate_handler anterior = TerminacioAnterior())
        anterior();
    std::abort();
}

// Watches from the moment the application exists, before any window shows.
void ComencaAVigilar()
{
    new Vigilant;
    TerminacioAnterior() = std::set_terminate(&TerminaLaSuite);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ComencaAVigilar)

void FaltaElControl(const QWidget& finestra, const char* nom, const QMetaObject& classe,
                    const std::source_location& lloc)
{
    QStringList altres;
    for (QObject* fill : finestra.findChildren<QObject*>()) {
        if (classe.cast(fill) && !fill->objectName().isEmpty())
            altres << fill->objectName();
    }
    Falla(QStringLiteral("window %1 has no %2 named \"%3\"; its controls of that class: %4")
              .arg(NomDe(finestra), QLatin1String(classe.className()), QLatin1String(nom),
                   altres.isEmpty() ? QStringLiteral("none") : altres.join(QStringLiteral(", "))),
          lloc.file_name(), int(lloc.line()));
    throw SenseControl();
}

void Contestada(QWidget& finestra)
{
    finestra.setProperty(QuiLaContesta, true);
}

void MostraIActiva(QWidget& finestra)
{
    finestra.show();
    QVERIFY2(QTest::qWaitForWindowExposed(&finestra),
             qPrintable(
                 QStringLiteral("window %1 was never shown; %2").arg(NomDe(finestra), QueEsVeu())));
    finestra.activateWindow();
    QVERIFY2(QTest::qWaitForWindowActive(&finestra),
             qPrintable(QStringLiteral("window %1 never became the active one; %2")
                            .arg(NomDe(finestra), QueEsVeu())));
}

namespace {

// Names the test function and row under way: a watcher outlives a test that
// ended early, and must not act in the next one.
QByteArray TestEnCurs()
{
    return QByteArray(QTest::currentTestFunction()) + '/' + QTest::currentDataTag();
}

// Runs `accio` on a modal window. A failed check returns from it early,
// leaving the window open: it is closed then, or its exec() would wait forever.
void Tracta(QPointer<QWidget> modal, const std::function<void(QWidget& finestra)>& accio)
{
    Contestada(*modal);
    try {
        accio(*modal);
    } catch (const SenseControl&) {
        // Failed already, naming the control.
    }
    if (modal && modal->isVisible()) {
        if (!QTest::currentTestFailed())
            QTest::qFail("the window was still open after its handler", __FILE__, __LINE__);
        Despatxa(*modal);
    }
}

} // namespace

void QuanAparegui(std::function<void(QWidget& finestra)> accio)
{
    ++vigiesPendents;
    QPointer<QWidget> abans = QApplication::activeModalWidget();
    auto* vigia = new QTimer(qApp);
    vigia->setInterval(5);
    QObject::connect(vigia, &QTimer::timeout, vigia,
                     [vigia, abans, accio = std::move(accio), test = TestEnCurs(),
                      rellotge = QElapsedTimer(), vista = QPointer<QWidget>()]() mutable {
                         const auto plega = [vigia] {
                             --vigiesPendents;
                             vigia->deleteLater();
                             vigia->stop();
                         };
                         if (TestEnCurs() != test || QTest::currentTestFailed())
                             return plega();
                         if (!rellotge.isValid())
                             rellotge.start();
                         QWidget* modal = QApplication::activeModalWidget();
                         const bool nova = modal && modal != abans && modal->isVisible();
                         if (nova && QApplication::activeWindow() == modal) {
                             plega();
                             Tracta(modal, accio);
                         } else if (nova && modal != vista) {
                             // Shown, and the platform hands it the keyboard
                             // later: on a busy machine, much later.
                             vista = modal;
                             rellotge.restart();
                         } else if (rellotge.elapsed() > 5000) {
                             plega();
                             Falla(nova ? QStringLiteral("window %1 showed but did not become the "
                                                         "active one within five seconds; %2")
                                              .arg(NomDe(*modal), QueEsVeu())
                                        : QStringLiteral("no modal window appeared within five "
                                                         "seconds; %1")
                                              .arg(QueEsVeu()),
                                   __FILE__, __LINE__);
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
        Falla(QStringLiteral("no widget has the keyboard; %1").arg(QueEsVeu()), __FILE__, __LINE__);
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
#ifdef XIFROLET_SONDA_DE_TEMPORITZADORS
    const SondaDeTemporitzadors sonda;
#endif
    Prem(lletra, Qt::AltModifier);
    // A mnemonic holds its button down for a moment and clicks it when it comes
    // back up: wait for that instead of guessing how long a busy machine takes.
    const auto premut = []() -> QAbstractButton* {
        const QWidget* finestra = QApplication::activeWindow();
        if (!finestra)
            return nullptr;
        const auto botons = finestra->findChildren<QAbstractButton*>();
        const auto boto = std::find_if(botons.begin(), botons.end(),
                                       [](const QAbstractButton* b) { return b->isDown(); });
        return boto == botons.end() ? nullptr : *boto;
    };
    if (!QTest::qWaitFor([&] { return premut() == nullptr; }, 5000)) {
        QAbstractButton* boto = premut();
        QString diagnosi;
#ifdef XIFROLET_SONDA_DE_TEMPORITZADORS
        diagnosi = QStringLiteral("; ") + sonda.Diagnosi(boto);
        // End the suite at once instead of failing check after check, with a
        // code of its own that tells its runner to try once more.
        if (sonda.SenseGrollers())
            diagnosi += QStringLiteral("; ") + QLatin1String(SondaDeTemporitzadors::Avis);
#endif
        Falla(QStringLiteral("button %1 was still down five seconds after its Alt+letter%2; %3")
                  .arg(boto ? boto->objectName() : QString(), diagnosi, QueEsVeu()),
              __FILE__, __LINE__);
#ifdef XIFROLET_SONDA_DE_TEMPORITZADORS
        if (sonda.SenseGrollers())
            SondaDeTemporitzadors::AcabaLaSuite();
#endif
    }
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
    QVERIFY2(barra && desplegable && item,
             qPrintable(QStringLiteral("menu bar %1, menu %2 %3, item %4 %5")
                            .arg(barra ? "found" : "missing", QString::fromLatin1(menu),
                                 desplegable ? "found" : "missing", QString::fromLatin1(accio),
                                 item ? "found" : "missing")));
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
    QTimer::singleShot(0, [accio = std::move(accio)] {
        try {
            accio();
        } catch (const SenseControl&) {
            QCoreApplication::exit(1);
        }
    });
    QTimer vigilant;
    vigilant.setSingleShot(true);
    QObject::connect(&vigilant, &QTimer::timeout, [] {
        Falla(
            QStringLiteral("the program was still running after five seconds; %1").arg(QueEsVeu()),
            __FILE__, __LINE__);
        QCoreApplication::exit(1);
    });
    vigilant.start(5000);
    return QApplication::exec() == 0;
}

void ClicaRadio(QWidget& finestra, const char* grup, int item)
{
    QRadioButton* boto = Control<xifrolet::ui::GrupRadio>(finestra, grup).boto(item);
    QVERIFY2(boto, qPrintable(QStringLiteral("%1 has no item %2").arg(grup).arg(item)));
    QVERIFY2(boto->isVisible(),
             qPrintable(QStringLiteral("item %1 of %2 is hidden").arg(item).arg(grup)));
    QTest::mouseClick(boto, Qt::LeftButton, {}, QPoint(6, boto->height() / 2));
}

void DobleClic(QWidget& finestra, QPoint lloc, int entre)
{
    const int doble = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const auto clic = [&](bool segon) {
        QWidget* sota = finestra.childAt(lloc);
        if (!sota)
            sota = &finestra;
        const QPoint local = sota->mapFrom(&finestra, lloc);
        const auto envia = [&](QEvent::Type tipus, Qt::MouseButtons botons) {
            QMouseEvent event(tipus, local, sota->mapToGlobal(local), Qt::LeftButton, botons,
                              Qt::NoModifier);
            event.setTimestamp(QTest::lastMouseTimestamp);
            QSpontaneKeyEvent::setSpontaneous(&event);
            qApp->notify(sota, &event);
        };
        envia(QEvent::MouseButtonPress, Qt::LeftButton);
        if (segon && entre < doble)
            envia(QEvent::MouseButtonDblClick, Qt::LeftButton);
        QTest::lastMouseTimestamp += 10;
        envia(QEvent::MouseButtonRelease, Qt::NoButton);
        QCoreApplication::processEvents();
    };
    QTest::lastMouseTimestamp += doble + 1;
    clic(false);
    QTest::lastMouseTimestamp += entre;
    clic(true);
    // As QTest leaves it after a click: the next one is no double click.
    QTest::lastMouseTimestamp += doble;
}

void MouElPunter(QWidget& finestra, QPoint lloc)
{
    QWidget* sota = finestra.childAt(lloc);
    if (!sota)
        sota = &finestra;
    const QPoint local = sota->mapFrom(&finestra, lloc);
    QMouseEvent event(QEvent::MouseMove, local, sota->mapToGlobal(local), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    event.setTimestamp(QTest::lastMouseTimestamp);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(sota, &event);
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
    const QEvent::Type tipus = event->type();
    auto* dialeg =
        tipus == QEvent::Show || tipus == QEvent::Hide ? qobject_cast<QDialog*>(objecte) : nullptr;
    if (!dialeg)
        return false;
    // Qt 6.8 sends a window that is brought to the front a second Show; a
    // dialog hides as it closes, and before it goes.
    if (tipus == QEvent::Hide) {
        m_mostrats.remove(dialeg);
    } else if (!m_mostrats.contains(dialeg)) {
        m_mostrats.insert(dialeg);
        vistos << dialeg->windowTitle();
        Vist(*dialeg);
    }
    return false;
}

void DesaCaptura(QWidget& finestra, const QString& nom)
{
    DesaImatge(finestra.grab().toImage(), nom);
}

void DesaImatge(const QImage& imatge, const QString& nom)
{
    const QString carpeta = qEnvironmentVariable("XIFROLET_CAPTURES", QStringLiteral(CAPTURES_DIR));
    QDir().mkpath(carpeta);
    const QString escala = imatge.devicePixelRatio() > 1 ? QStringLiteral("@2x") : QString();
    QVERIFY(imatge.save(QStringLiteral("%1/%2%3.png").arg(carpeta, nom, escala)));
}

} // namespace conductor
