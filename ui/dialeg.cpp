// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialeg.h"

#include "ui/ampliacio.h"
#include "ui/encaix.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QShowEvent>

namespace xifrolet::ui {

namespace {

class FiltreEscape : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objecte, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
        return QObject::eventFilter(objecte, event);
    }
};

} // namespace

void IgnoraEscape(QWidget& finestra)
{
    finestra.installEventFilter(new FiltreEscape(&finestra));
}

Dialeg::Dialeg(QWidget* parent) : QDialog(parent)
{
    IgnoraEscape(*this);
    AmpliableAmbTecles(*this);
}

void Dialeg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormActivate();
        // Where its design puts it, a large size may take it past the
        // screen's edge, or make it taller than the screen: it is brought
        // in before the window manager frames it.
        CapALaPantalla(*this);
    }
}

void MostraErrorConversio(QWidget* pare, const QString& missatge)
{
    QMessageBox caixa(QMessageBox::Critical, QApplication::applicationDisplayName(), missatge,
                      QMessageBox::Ok, pare);
    IgnoraEscape(caixa);
    caixa.exec();
    if (pare)
        pare->window()->activateWindow();
}

} // namespace xifrolet::ui
