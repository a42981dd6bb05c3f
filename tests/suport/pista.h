// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRegularExpression>
#include <QString>

// Checks the arithmetic of the hint shown beneath taula x factor: every sum,
// difference, product and half in it is right, its rule is for one of the
// two factors, and it ends on the product's result, or only says which
// product is the same. Answers what is wrong, or nothing.
inline QString ComprovaPista(const QString& text, int taula, int factor)
{
    const QString pista = QString(text).replace(QChar::Nbsp, u' ');
    const QString on = QStringLiteral("%1 x %2: \"%3\"").arg(taula).arg(factor).arg(pista);
    static const QRegularExpression operacio(QStringLiteral("(\\d+) (x|\\+|−) (\\d+) = (\\d+)"));
    for (auto it = operacio.globalMatch(pista); it.hasNext();) {
        const auto m = it.next();
        const int a = m.captured(1).toInt(), b = m.captured(3).toInt();
        const int c = m.captured(4).toInt();
        const QString signe = m.captured(2);
        const int fet = signe == u"x" ? a * b : signe == u"+" ? a + b : a - b;
        if (fet != c)
            return on + ", " + m.captured(0) + " is wrong";
    }
    static const QRegularExpression meitat(QStringLiteral("= (\\d+), i la meitat és (\\d+)"));
    for (auto it = meitat.globalMatch(pista); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1).toInt() != 2 * m.captured(2).toInt())
            return on + ", the half is wrong";
    }
    static const QRegularExpression girat(
        QStringLiteral("^(\\d+) x (\\d+) fa el mateix que (\\d+) x (\\d+)\\.( |$)"));
    const auto g = girat.match(pista);
    if (g.hasMatch() && (g.captured(1).toInt() != taula || g.captured(2).toInt() != factor ||
                         g.captured(3).toInt() != factor || g.captured(4).toInt() != taula))
        return on + ", not its turned-around product";
    if (g.hasMatch() && g.capturedLength(0) == pista.size())
        return {};
    static const QRegularExpression regla(QStringLiteral("Per (\\d+) "));
    const auto r = regla.match(pista);
    if (!r.hasMatch())
        return on + ", no rule";
    const int per = r.captured(1).toInt();
    if (per != factor && !(per == taula && g.hasMatch()))
        return on + QStringLiteral(", a rule for %1").arg(per);
    static const QRegularExpression darrer(QStringLiteral("(\\d+)\\.$"));
    const auto d = darrer.match(pista);
    if (!d.hasMatch() || d.captured(1).toInt() != taula * factor)
        return on + ", does not end on the result";
    return {};
}
