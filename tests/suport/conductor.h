// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <source_location>

class QDialog;
class QImage;

// Helpers that act as a learner at the keyboard and the mouse, for windows
// that may be modal.
//
// A modal window that the program runs while the test did not ask for it
// (through QuanAparegui or Contestada) fails the test at once, naming the
// window and its texts, and is closed so that the next test starts clean.
// Every wait here gives up after a few seconds and says what it saw instead.
namespace conductor {

// Shows a window and waits until it is the active one, as on a desktop.
void MostraIActiva(QWidget& finestra);

// Runs `accio` on the next modal window to appear (other than the one open
// now) once it is the active window, from inside its own event loop. Fails
// the test if none appears within five seconds, or if one shows but does not
// become active within five seconds more, or if the window is still open
// when `accio` returns. Whatever `accio` did, the window is closed after it;
// once a check has failed, every modal window is closed as it shows, so a
// failing test never hangs.
void QuanAparegui(std::function<void(QWidget& finestra)> accio);

// Tells the watcher that the test answers this window itself, as it shows.
void Contestada(QWidget& finestra);

// Types text into whichever widget has the focus, one key at a time.
void Escriu(const QString& text);

// Presses a key (with modifiers) on whichever widget has the focus.
void Prem(Qt::Key tecla, Qt::KeyboardModifiers modificadors = Qt::NoModifier);

// Presses Alt and a letter, and waits out the pressed look of the button the
// letter may press, after which its click lands.
void PremAlt(Qt::Key lletra);

// Opens a menu of the window's menu bar with the mouse and takes one of its
// items with the keys, as named by their objects.
void TriaDelMenu(QWidget& finestra, const char* menu, const char* accio);

// Runs `accio` inside the application's event loop, as the program runs, and
// tells whether that loop then ended by itself within five seconds; if not,
// the test fails, saying what was still open.
bool AcabaElPrograma(std::function<void()> accio);

// Clicks item `item` of the radio group named `grup` in the window, on its
// round button as a child does.
void ClicaRadio(QWidget& finestra, const char* grup, int item);

// Two clicks of the left button at `lloc` in the window, the second pressed
// `entre` ms after the first was let go, as a hurried hand or a whiteboard
// pen does: each press goes to the control under the pointer at that moment,
// as the window system sends it, and a second press close enough to the
// first comes as Qt makes a double click.
void DobleClic(QWidget& finestra, QPoint lloc, int entre);

// Moves the pointer to `lloc` in the window, as the window system tells the
// control under it, at the time of the test's last mouse event.
void MouElPunter(QWidget& finestra, QPoint lloc);

// Closes a window by its frame's close box.
void TancaPelMarc(QWidget& finestra);

// The three ways a learner closes a dialog: clicking its button, pressing
// Enter on the focused button, or the frame's close box.
enum class Tancament { Boto, Retorn, Marc };
void Tanca(QWidget& dialeg, Tancament manera, const char* boto);

// Counts the dialogs that show, whatever opens them, by their titles.
class ComptaDialegs : public QObject {
public:
    ComptaDialegs();
    QStringList vistos;

protected:
    // Each dialog as it shows, once counted.
    virtual void Vist(QDialog&) {}
    bool eventFilter(QObject* objecte, QEvent* event) override;

private:
    // The dialogs shown and not hidden since.
    QSet<const QObject*> m_mostrats;
};

// Saves a picture of the window into the build tree's screenshot folder, or
// the folder XIFROLET_CAPTURES names; "@2x" marks a HiDPI one.
void DesaCaptura(QWidget& finestra, const QString& nom);
// The same for a picture the test has drawn itself.
void DesaImatge(const QImage& imatge, const QString& nom);

// Thrown by Control once the test has failed for a control that its window
// lacks. A check in a helper returns from the helper alone, and the test
// would go on with no control to act on; thrown, the test stops there. The
// watcher catches it around the handlers it runs for modal windows, and
// AcabaElPrograma around its action, so that it never crosses Qt's event
// loop: the test then goes on as after a failed check in a handler, each
// dialog closed. Thrown in a test function itself, QtTest reports it, with
// its totals, and throws it on: the suite ends there, with an error but
// without the abort of an uncaught exception.
struct SenseControl {};

// Fails the test at `lloc`, naming the control, its class and the window,
// and the controls of that class the window has, which shows a rename at a
// glance.
[[noreturn]] void FaltaElControl(const QWidget& finestra, const char* nom,
                                 const QMetaObject& classe, const std::source_location& lloc);

// The control of class T named `nom` in the window; if there is none, the
// test fails where it asked for it, naming it, and stops, throwing
// SenseControl.
template <typename T>
T& Control(QWidget& finestra, const char* nom,
           const std::source_location& lloc = std::source_location::current())
{
    if (T* control = finestra.findChild<T*>(QString::fromLatin1(nom)))
        return *control;
    FaltaElControl(finestra, nom, T::staticMetaObject, lloc);
}

} // namespace conductor
