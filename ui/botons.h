// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QPushButton>

namespace xifrolet::ui {

// Where the pointer last was, and when (in the time of the window system's
// pointer events), as the program last heard of it.
struct MomentDelPunter {
    bool conegut = false;
    quint64 moment = 0;
    QPointF lloc; // global
};

// Every button of the program: the hand-point cursor over it, and Enter
// presses it while it has the focus, in the main window as in dialogs.
//
// A button that appears under the pointer takes no press for the desktop's
// double-click interval: the second tap of a double tap, meant for the
// button it replaced, does nothing, and leaves the keyboard where it was.
// Keys are never held back.
class Boto : public QPushButton {
    Q_OBJECT
    // The size the button has at the desktop's usual font. A larger font, or
    // a style that pads more, makes it larger; nothing makes it smaller, and
    // a layout never squeezes it below what its text and glyph need.
    Q_PROPERTY(QSize midaDeDisseny READ midaDeDisseny WRITE setMidaDeDisseny)
public:
    explicit Boto(QWidget* parent = nullptr);

    QSize midaDeDisseny() const { return m_midaDeDisseny; }
    void setMidaDeDisseny(const QSize& mida);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QSize m_midaDeDisseny;
    // The pointer as the button appeared.
    MomentDelPunter m_aparicio;
};

// The OK kind: a default button (Enter presses it) with a check mark.
class BotoOk : public Boto {
    Q_OBJECT
public:
    explicit BotoOk(QWidget* parent = nullptr);
};

// The Retry kind, with a round arrow for doing a thing again.
class BotoTornarHi : public Boto {
    Q_OBJECT
public:
    explicit BotoTornarHi(QWidget* parent = nullptr);
};

// The Close kind, with a cross: pressing it closes its window.
class BotoTancar : public Boto {
    Q_OBJECT
public:
    explicit BotoTancar(QWidget* parent = nullptr);
};

// A button with a glyph of its own, drawn from an image of the program's
// resources; it greys by itself while the button is disabled.
class BotoGlif : public Boto {
    Q_OBJECT
    Q_PROPERTY(QString glif READ glif WRITE setGlif)
public:
    explicit BotoGlif(QWidget* parent = nullptr);
    QString glif() const { return m_glif; }
    void setGlif(const QString& fitxer);

private:
    QString m_glif;
};

// Binds a button to an action: the button shows the action's caption and
// pressing it runs the action. The hint is not shown as a tooltip.
void LligaAccio(QAbstractButton& boto, QAction& accio);

} // namespace xifrolet::ui
