// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/finestraprincipal.h"

#include "ui/dialeg.h"
#include "ui/encaix.h"
#include "ui/lector.h"

#include <QDialog>
#include <QShowEvent>

namespace xifrolet::ui {

FinestraPrincipal::FinestraPrincipal(QWidget* parent) : QMainWindow(parent)
{
    IgnoraEscape(*this);
    NomenaElsMenus();
}

int FinestraPrincipal::MostraModal(QDialog& dialeg)
{
    const int resultat = dialeg.exec();
    // Without a window manager nobody hands the keyboard back to us.
    if (m_jaMostrada)
        activateWindow();
    return resultat;
}

void FinestraPrincipal::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Made larger while it was hidden, it may no longer fit on the screen:
    // brought in before the window manager frames it.
    if (!event->spontaneous())
        CapALaPantalla(*this);
    // Restoring from minimised shows the window again; that is no activation.
    if (m_jaMostrada || event->spontaneous())
        return;
    m_jaMostrada = true;
    activateWindow();
    FormActivate();
}

} // namespace xifrolet::ui
