// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/cursor.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>

namespace xifrolet::ui {

namespace {

// Filters the whole application's events: input or a focus change restores the flash time read at
// construction and restarts a single-shot timer, whose timeout sets that time to 0.
class Parpelleig : public QObject {
public:
    explicit Parpelleig(QObject* parent)
        : QObject(parent), m_delEscriptori(QGuiApplication::styleHints()->cursorFlashTime())
    {
        m_repos.setSingleShot(true);
        m_repos.setInterval(SegonsDeParpelleig * 1000);
        // A flash time of 0 is a caret that stays lit.
        connect(&m_repos, &QTimer::timeout, this,
                [] { QGuiApplication::styleHints()->setCursorFlashTime(0); });
        // At 0 or less neither filter nor timer starts, so the desktop's setting stays untouched.
        if (m_delEscriptori > 0) {
            qApp->installEventFilter(this);
            m_repos.start();
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
        case QEvent::InputMethod:
        case QEvent::FocusIn:
        case QEvent::WindowActivate:
            if (QGuiApplication::styleHints()->cursorFlashTime() != m_delEscriptori)
                QGuiApplication::styleHints()->setCursorFlashTime(m_delEscriptori);
            // Starting a running timer begins its count again, so the 5000 ms run from the latest
            // of these events.
            m_repos.start();
            break;
        default:
            break;
        }
        // False lets every event go on to its receiver.
        return false;
    }

private:
    const int m_delEscriptori;
    QTimer m_repos;
};

} // namespace

void ParpelleigBreu()
{
    // qApp owns the object; the QPointer turns null once it is destroyed.
    static QPointer<Parpelleig> unic;
    if (!unic)
        unic = new Parpelleig(qApp);
}

} // namespace xifrolet::ui
