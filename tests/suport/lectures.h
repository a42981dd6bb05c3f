// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <optional>

class QWidget;

// What the windows say, read off their labels as a learner reads them.

// The final report.
struct Informe {
    static Informe Llegeix(QWidget& dialeg);

    // The four lines about the session, top to bottom.
    QStringList linies() const { return {comentari, tipus, estadistiques, puntuacio}; }

    QString comentari, tipus, estadistiques, puntuacio, comiat;
    // What to practise, beneath the lines; empty when it is not shown.
    QString perRepassar;
};

// What a screen reader says with a control besides its name and role: its
// labels, then its description.
QString DitAmbElControl(QWidget& control);

// The multiplication the main window asks, "taula x factor"; nothing if the
// statement reads otherwise.
struct Enunciat {
    static std::optional<Enunciat> Llegeix(QWidget& finestra);
    // The same, where the test expects a product: if the statement reads
    // otherwise, the test fails, saying what it reads.
    static std::optional<Enunciat> Esperat(QWidget& finestra);

    // The right answer, worked out as the learner works it out.
    int producte() const { return taula * factor; }

    int taula = 0;
    int factor = 0;
};
