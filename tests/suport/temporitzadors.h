// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTimer>

class QAbstractButton;

// Built for the Windows leg alone. Under Wine on a busy machine a process now
// and then stops delivering Qt's coarse timers for good, the kind that comes
// as a message of the window system, while precise ones, which come from a
// thread of their own, go on: a button pressed with Alt and a letter then
// stays down, as it waits for such a timer to let it go.
//
// A probe is two timers as long as the button's own, one of each kind,
// started with the key press; which fired tells an event loop that stopped
// delivering one kind from a button that is never let go.
class SondaDeTemporitzadors {
public:
    SondaDeTemporitzadors();

    // Which of the two fired, and the timers the event loop still holds for
    // the button, for the message of the check that failed.
    QString Diagnosi(const QAbstractButton* boto) const;

    // Whether the coarse timers stopped: every later check that needs one
    // would wait and fail in turn.
    bool SenseGrollers() const { return !m_grollerVencut && m_precisVencut; }

    // Said, and the suite ended with this code, when the coarse timers
    // stopped; tests/windows/informe.sh, given both by the build, then runs
    // the suite once more.
    static constexpr const char* Avis = XIFROLET_AVIS_SENSE_TEMPORITZADORS;
    static constexpr int Codi = XIFROLET_CODI_SENSE_TEMPORITZADORS;
    [[noreturn]] static void AcabaLaSuite();

private:
    QTimer m_groller;
    QTimer m_precis;
    bool m_grollerVencut = false;
    bool m_precisVencut = false;
};
