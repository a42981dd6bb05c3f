// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <chrono>
#include <cstdint>
#include <functional>

class QWidget;
class QWindow;

// What the benchmark programs share: a clock, memory and CPU figures of the
// process, and a learner who takes every dialog's default.
namespace bench {

// Nanoseconds on the monotonic clock, which all processes share: an instant
// a child reports compares with the one its parent started it at.
inline std::int64_t AraNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Memoria {
    long rssKiB = 0; // VmRSS: resident now
    long hwmKiB = 0; // VmHWM: the most ever resident
};

Memoria LlegeixMemoria();

// User plus system CPU time the process has used, in microseconds.
std::int64_t TempsDeCpuUs();

// Presses Enter in each modal dialog once it is on screen and painted, as a
// learner who takes every default does, and counts those dialogs. `vista`
// runs first, for every window that comes on screen.
class Acceptador : public QObject {
public:
    explicit Acceptador(std::function<void(QWindow&)> vista = {}, QObject* parent = nullptr);
    int dialegs() const { return m_dialegs; }

protected:
    bool eventFilter(QObject* objecte, QEvent* event) override;

private:
    void Vista(QWindow& finestra);

    std::function<void(QWindow&)> m_vista;
    int m_dialegs = 0;
};

// Makes a start-up run report, on one line of standard output: the instant
// the first window is on screen (finestra=), the instant `principal` is
// (pregunta=; looked up each time, as it may not exist yet), the CPU used so
// far (cpu=, us), the memory then (rss=, hwm=, KiB) and, given `--repos N`,
// the CPU used sitting idle for N seconds after (repos=, us). Then it ends
// the event loop. Dialogs on the way are accepted.
void InformaDeLArrencada(std::function<QWidget*()> principal);

} // namespace bench
