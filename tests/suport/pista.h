// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRegularExpression>
#include <QString>

#include <set>

// Checks the hint shown beneath taula x factor: it gives the rule of one of
// the two factors, the table's only after the turned-around product; every
// sum, difference, product and half in it is right; each step starts from
// the other factor, the rule's own number, 5, 10 or an earlier step's
// result; and it ends on the product's result. Answers what is wrong, or
// nothing.
inline QString ComprovaPista(const QString& text, int taula, int factor)
{
    const QString pista = QString(text).replace(QChar::Nbsp, u' ');
    const QString on = QStringLiteral("%1 x %2: \"%3\"").arg(taula).arg(factor).arg(pista);
    static const QRegularExpression girat(
        QStringLiteral("^(\\d+) x (\\d+) fa el mateix que (\\d+) x (\\d+)\\.( |$)"));
    const auto g = girat.match(pista);
    if (g.hasMatch() && (g.captured(1).toInt() != taula || g.captured(2).toInt() != factor ||
                         g.captured(3).toInt() != factor || g.captured(4).toInt() != taula))
        return on + ", not its turned-around product";
    static const QRegularExpression regla(QStringLiteral("Per (\\d+) "));
    const auto r =
        regla.match(pista, g.hasMatch() ? g.capturedLength(0) : 0, QRegularExpression::NormalMatch,
                    QRegularExpression::AnchorAtOffsetMatchOption);
    if (!r.hasMatch())
        return on + ", no rule";
    const int per = r.captured(1).toInt();
    if (per != (g.hasMatch() ? taula : factor))
        return on + QStringLiteral(", a rule for %1").arg(per);
    const int altre = g.hasMatch() ? factor : taula;
    std::set<int> coneguts{altre, per, 5, 10};
    static const QRegularExpression operacio(QStringLiteral("(\\d+) (x|\\+|−) (\\d+) = (\\d+)"));
    for (auto it = operacio.globalMatch(pista); it.hasNext();) {
        const auto m = it.next();
        const int a = m.captured(1).toInt(), b = m.captured(3).toInt();
        const int c = m.captured(4).toInt();
        const QString signe = m.captured(2);
        const int fet = signe == u"x" ? a * b : signe == u"+" ? a + b : a - b;
        if (fet != c)
            return on + ", " + m.captured(0) + " is wrong";
        if (!coneguts.count(a) || !coneguts.count(b))
            return on + ", " + m.captured(0) + " starts from a number from nowhere";
        coneguts.insert(c);
    }
    static const QRegularExpression meitat(QStringLiteral("= (\\d+), i la meitat és (\\d+)"));
    for (auto it = meitat.globalMatch(pista); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1).toInt() != 2 * m.captured(2).toInt())
            return on + ", the half is wrong";
    }
    static const QRegularExpression darrer(QStringLiteral("(\\d+)\\.$"));
    const auto d = darrer.match(pista);
    if (!d.hasMatch() || d.captured(1).toInt() != taula * factor)
        return on + ", does not end on the result";
    return {};
}
