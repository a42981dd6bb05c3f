// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/suport.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <sys/resource.h>

namespace bench {

namespace {

// Only a top-level widget whose native window exists can match, since windowHandle() is null
// before that. The result is null for a QWindow that backs no top-level widget.
QWidget* WidgetDe(const QWindow& finestra)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == &finestra)
            return widget;
    }
    return nullptr;
}

// Gives 0, meaning no idle measurement, when `--repos` is absent, is the last argument, or is
// followed by text that toInt() cannot parse.
int SegonsDeRepos()
{
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype i = arguments.indexOf(QStringLiteral("--repos"));
    return i >= 0 && i + 1 < arguments.size() ? arguments.at(i + 1).toInt() : 0;
}

} // namespace

// Reads the file word by word, so the number straight after a label lands in its field and the
// unit behind it is skipped as one more word. If the file cannot be opened both figures stay 0.
Memoria LlegeixMemoria()
{
    Memoria memoria;
    std::ifstream estat("/proc/self/status");
    std::string paraula;
    while (estat >> paraula) {
        if (paraula == "VmRSS:")
            estat >> memoria.rssKiB;
        else if (paraula == "VmHWM:")
            estat >> memoria.hwmKiB;
    }
    return memoria;
}

std::int64_t TempsDeCpuUs()
{
    rusage us{};
    getrusage(RUSAGE_SELF, &us);
    // Whole seconds are scaled in 64 bits before the microseconds are added: 1 s + 2 s with 300 us
    // + 200 us gives 3,000,500.
    return (us.ru_utime.tv_sec + us.ru_stime.tv_sec) * 1'000'000LL + us.ru_utime.tv_usec +
           us.ru_stime.tv_usec;
}

Acceptador::Acceptador(std::function<void(QWindow&)> vista, QObject* parent)
    : QObject(parent), m_vista(std::move(vista))
{
    // Installed on the application, the filter sees the events of every window, so the
    // QApplication must exist first.
    qApp->installEventFilter(this);
}

bool Acceptador::eventFilter(QObject* objecte, QEvent* event)
{
    auto* finestra = qobject_cast<QWindow*>(objecte);
    // Expose is also sent when a window stops being exposed, hence the isExposed() check.
    if (event->type() == QEvent::Expose && finestra && finestra->isExposed()) {
        // The window is painted while this event is handled: look once it is.
        QMetaObject::invokeMethod(
            this,
            [this, finestra = QPointer<QWindow>(finestra)] {
                // The window may be destroyed before the queued call runs; the QPointer is null
                // then.
                if (finestra)
                    Vista(*finestra);
            },
            Qt::QueuedConnection);
    }
    // Nothing is consumed: the window still needs this event to paint itself.
    return false;
}

void Acceptador::Vista(QWindow& finestra)
{
    if (m_vista)
        m_vista(finestra);
    auto* dialeg = qobject_cast<QDialog*>(WidgetDe(finestra));
    if (!dialeg || !dialeg->isModal() || !dialeg->isVisible())
        return;
    ++m_dialegs;
    QWidget* focus = dialeg->focusWidget() ? dialeg->focusWidget() : dialeg;
    for (const QEvent::Type tipus : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent tecla(tipus, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &tecla);
    }
}

void InformaDeLArrencada(std::function<QWidget*()> principal)
{
    struct Estat {
        std::int64_t primeraNs = 0;
        long primeraRssKiB = 0;
        bool feta = false;
    };
    auto estat = std::make_shared<Estat>();
    auto vista = [estat, principal = std::move(principal)](QWindow& finestra) {
        // Taken before anything else, so that reading the memory figures does not delay the
        // reported instant.
        const std::int64_t araNs = AraNs();
        if (!estat->primeraNs) {
            estat->primeraNs = araNs;
            estat->primeraRssKiB = LlegeixMemoria().rssKiB;
        }
        const QWidget* finestraPrincipal = principal();
        // The main window can be exposed again during the idle wait; `feta` keeps the report to a
        // single line.
        if (estat->feta || !finestraPrincipal || finestraPrincipal->windowHandle() != &finestra)
            return;
        estat->feta = true;
        const Memoria memoria = LlegeixMemoria();
        // Read before printing and waiting, as it is also the starting point that the idle figure
        // is subtracted from.
        const std::int64_t cpuUs = TempsDeCpuUs();
        std::printf("finestra=%lld rssfinestra=%ld pregunta=%lld cpu=%lld rss=%ld hwm=%ld",
                    static_cast<long long>(estat->primeraNs), estat->primeraRssKiB,
                    static_cast<long long>(araNs), static_cast<long long>(cpuUs), memoria.rssKiB,
                    memoria.hwmKiB);
        const int repos = SegonsDeRepos();
        // Without `--repos` the delay is 0, and the run ends on the next turn of the event loop.
        QTimer::singleShot(repos * 1000, [repos, cpuUs] {
            if (repos > 0)
                std::printf(" repos=%lld", static_cast<long long>(TempsDeCpuUs() - cpuUs));
            std::printf("\n");
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    };
    // Owned by the application, since it must outlive this function; the callback shares `estat`
    // for the same reason.
    new Acceptador(std::move(vista), qApp);
}

} // namespace bench
