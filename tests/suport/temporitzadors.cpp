// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/suport/temporitzadors.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QStringList>

#include <cstdlib>
#include <tuple>

// Starts one coarse and one precise single-shot timer together and later tells in words which
// fired; the event loop must run between the two steps for either flag to change.
SondaDeTemporitzadors::SondaDeTemporitzadors()
{
    for (auto [rellotge, tipus, vencut] :
         {std::tuple{&m_groller, Qt::CoarseTimer, &m_grollerVencut},
          std::tuple{&m_precis, Qt::PreciseTimer, &m_precisVencut}}) {
        rellotge->setSingleShot(true);
        rellotge->setTimerType(tipus);
        // The flag is a member of the same probe as the timer, so the connection ends with it and
        // no timeout writes to a flag that is gone.
        QObject::connect(rellotge, &QTimer::timeout, [vencut] { *vencut = true; });
        rellotge->start(100);
    }
}

QString SondaDeTemporitzadors::Diagnosi(const QAbstractButton* boto) const
{
    const auto dit = [](bool vencut) {
        return vencut ? QStringLiteral("fired") : QStringLiteral("never fired");
    };
    // The timer that lets the button go, as the event loop still holds it.
    QStringList propis;
    // Without a dispatcher or a button the list stays empty and reads "none".
    if (auto* bucle = QAbstractEventDispatcher::instance(); bucle && boto) {
        for (const auto& rellotge : bucle->registeredTimers(const_cast<QAbstractButton*>(boto)))
            propis << QStringLiteral("%1 ms, due in %2 ms")
                          .arg(rellotge.interval)
                          .arg(bucle->remainingTime(rellotge.timerId));
    }
    return QStringLiteral("a coarse 100 ms timer started with it %1, a precise one %2; the "
                          "button's own timers: %3")
        .arg(dit(m_grollerVencut), dit(m_precisVencut),
             propis.isEmpty() ? QStringLiteral("none") : propis.join(u", "));
}

void SondaDeTemporitzadors::AcabaLaSuite()
{
    // Skips destructors, exit handlers and the flushing of streams, so any message must be written
    // out beforehand.
    std::_Exit(Codi);
}
