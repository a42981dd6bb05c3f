// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/suport/lectures.h"

#include "tests/suport/conductor.h"

#include <QAccessible>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

namespace {

// Finds labels by object name and turns their texts into an Informe, an Enunciat or, through the
// accessibility interface, a spoken line. A label the window lacks fails the test in
// conductor::Control, which throws.
QString Text(QWidget& finestra, const char* nom)
{
    return conductor::Control<QLabel>(finestra, nom).text();
}

} // namespace

Informe Informe::Llegeix(QWidget& dialeg)
{
    const bool repassar = conductor::Control<QWidget>(dialeg, "SbPerRepassar").isVisibleTo(&dialeg);
    // The values follow the order in which Informe declares its members; two swapped would still
    // compile.
    return {Text(dialeg, "LbComentari"), Text(dialeg, "LbTipusTaula"),
            Text(dialeg, "LbEstadistiques"), Text(dialeg, "LbPuntuacio"), Text(dialeg, "LbComiat"),
            // Read as it is written, the spaces that hold a product together
            // being spaces.
            repassar ? Text(dialeg, "LbPerRepassar").replace(QChar::Nbsp, u' ') : QString()};
}

QString DitAmbElControl(QWidget& control)
{
    QAccessibleInterface* lector = QAccessible::queryAccessibleInterface(&control);
    QStringList dit;
    for (const auto& [etiqueta, relacio] : lector->relations(QAccessible::Label))
        dit << etiqueta->text(QAccessible::Name);
    dit << lector->text(QAccessible::Description);
    // An empty description leaves a space at the end, which trimmed() drops.
    return dit.join(u' ').trimmed();
}

std::optional<Enunciat> Enunciat::Llegeix(QWidget& finestra)
{
    // The table is a single digit and the factor one or more: "7 x 12" gives 7 and 12, while "12 x
    // 7" does not match.
    static const QRegularExpression producte(QStringLiteral("^(\\d) x (\\d+)$"));
    const auto m = producte.match(Text(finestra, "LbEnunciat"));
    if (!m.hasMatch())
        return std::nullopt;
    return Enunciat{m.captured(1).toInt(), m.captured(2).toInt()};
}

std::optional<Enunciat> Enunciat::Esperat(QWidget& finestra)
{
    const auto enunciat = Llegeix(finestra);
    // The empty value is still returned after the failure is recorded, so callers must check it,
    // as Finestra::producte does.
    if (!enunciat)
        QTest::qFail(qPrintable(QStringLiteral("the statement reads \"%1\", not a product")
                                    .arg(Text(finestra, "LbEnunciat"))),
                     __FILE__, __LINE__);
    return enunciat;
}
