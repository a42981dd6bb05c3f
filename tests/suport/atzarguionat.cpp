// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/suport/atzarguionat.h"

#include <QTest>

// Logs n first, then takes the script's front value, or a free draw once the script is empty; a
// rejected value is used up too.
int AtzarGuionat::Random(int n)
{
    // Read before the push, so it equals this draw's position in `demandes`.
    const auto index = demandes.size();
    demandes.push_back(n);
    if (guio.empty()) {
        if (m_despres == Despres::Falla)
            QTest::qFail(
                qPrintable(QStringLiteral("draw %1, Random(%2), is past the end of the script")
                               .arg(index)
                               .arg(n)),
                __FILE__, __LINE__);
        return Lliure(n);
    }
    const int valor = guio.front();
    guio.pop_front();
    // With n of 3, 2 passes and 3 fails; with n of zero or less only 0 passes.
    if (n <= 0 ? valor != 0 : valor < 0 || valor >= n) {
        QTest::qFail(qPrintable(QStringLiteral("draw %1: Random(%2) cannot return the scripted %3")
                                    .arg(index)
                                    .arg(n)
                                    .arg(valor)),
                     __FILE__, __LINE__);
        // The test has failed; the code under test still gets a value it can use.
        return Lliure(n);
    }
    return valor;
}

int AtzarGuionat::Lliure(int n)
{
    // The distribution includes both ends and needs a non-empty range, so n of zero or less never
    // reaches it.
    return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_generador);
}
