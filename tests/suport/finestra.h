// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/dades.h"
#include "core/sorteig.h"
#include "forms/taula.h"
#include "tests/suport/atzarguionat.h"
#include "tests/suport/conductor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// A main window on its own state, shown and active: the first session has
// begun, drawing the scripted values first, or free values when none are.
struct Finestra {
    Finestra() { conductor::MostraIActiva(form); }
    explicit Finestra(std::initializer_list<int> guio,
                      AtzarGuionat::Despres despres = AtzarGuionat::Despres::Falla)
        : atzar(guio, despres)
    {
        conductor::MostraIActiva(form);
    }

    // The same on session state set beforehand, for choices made before the
    // first session.
    Finestra(xifrolet::Dades inicials, std::initializer_list<int> guio,
             AtzarGuionat::Despres despres = AtzarGuionat::Despres::Falla)
        : dades(std::move(inicials)), atzar(guio, despres)
    {
        conductor::MostraIActiva(form);
    }

    QString text(const char* nom) { return conductor::Control<QLabel>(form, nom).text(); }
    bool visible(const char* nom) { return conductor::Control<QWidget>(form, nom).isVisible(); }
    QLineEdit& resultat() { return conductor::Control<QLineEdit>(form, "EResultat"); }
    QPushButton& boto(const char* nom) { return conductor::Control<QPushButton>(form, nom); }
    // Types an answer and presses Enter, as a child does.
    void respon(const QString& resposta)
    {
        conductor::Escriu(resposta);
        conductor::Prem(Qt::Key_Return);
    }

    xifrolet::Dades dades;
    xifrolet::EstatSorteig sorteig;
    AtzarGuionat atzar;
    xifrolet::TForm1 form{dades, sorteig, atzar};
};
