// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/sessio.h"
#include "forms/taula.h"
#include "tests/suport/atzarguionat.h"
#include "tests/suport/conductor.h"
#include "tests/suport/lectures.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

// A main window on its own session, shown and active: the first session has
// begun, drawing the scripted values first, or free values when none are.
struct Finestra {
    using Despres = AtzarGuionat::Despres;

    Finestra() { conductor::MostraIActiva(form); }
    explicit Finestra(std::initializer_list<int> guio, Despres despres = Despres::Falla)
        : propi(std::make_unique<AtzarGuionat>(guio, despres))
    {
        conductor::MostraIActiva(form);
    }

    // The same with choices made before the first session.
    Finestra(const std::function<void(xifrolet::Sessio&)>& tria, std::initializer_list<int> guio,
             Despres despres = Despres::Falla)
        : propi(std::make_unique<AtzarGuionat>(guio, despres))
    {
        tria(sessio);
        conductor::MostraIActiva(form);
    }

    // Controls by name; a missing one fails the test where it was named.
    using Lloc = std::source_location;
    QString text(const char* nom, const Lloc& lloc = Lloc::current())
    {
        return conductor::Control<QLabel>(form, nom, lloc).text();
    }
    bool visible(const char* nom, const Lloc& lloc = Lloc::current())
    {
        return conductor::Control<QWidget>(form, nom, lloc).isVisible();
    }
    QLineEdit& resultat(const Lloc& lloc = Lloc::current())
    {
        return conductor::Control<QLineEdit>(form, "EResultat", lloc);
    }
    QPushButton& boto(const char* nom, const Lloc& lloc = Lloc::current())
    {
        return conductor::Control<QPushButton>(form, nom, lloc);
    }
    // The right answer to the statement, worked out from what its label
    // shows, as the learner reads it; -1, which no product is, if the label
    // shows none, which fails the test.
    int producte()
    {
        const auto enunciat = Enunciat::Esperat(form);
        return enunciat ? enunciat->producte() : -1;
    }
    // Types an answer and presses Enter, as a child does.
    void respon(const QString& resposta)
    {
        conductor::Escriu(resposta);
        conductor::Prem(Qt::Key_Return);
    }

    // Handed to the session, which owns it; the test still sees its draws.
    std::unique_ptr<AtzarGuionat> propi = std::make_unique<AtzarGuionat>();
    AtzarGuionat& atzar = *propi;
    xifrolet::Sessio sessio{std::move(propi)};
    const xifrolet::Dades& dades = sessio.dades();
    const xifrolet::EstatSorteig& sorteig = sessio.sorteig();
    xifrolet::TForm1 form{sessio};
};
