// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/sorteig.h"

#include "core/atzar.h"
#include "core/dades.h"

namespace xifrolet {

namespace {

std::int32_t SegonFactorSaltejat(EstatSorteig& estat, Atzar& atzar)
{
    if (estat.NumPreguntats >= estat.Preguntat.size())
        return TaulaAcabada;
    int r = atzar.Random(static_cast<int>(estat.Preguntat.size()) - estat.NumPreguntats);
    for (std::size_t factor = 0; factor < estat.Preguntat.size(); ++factor) {
        if (estat.Preguntat[factor])
            continue;
        if (r-- == 0) {
            estat.Preguntat[factor] = true;
            ++estat.NumPreguntats;
            return static_cast<std::int32_t>(factor);
        }
    }
    return TaulaAcabada; // not reached: fewer flags set than NumPreguntats
}

std::int32_t TaulaPonderada(const Dades& dades, Atzar& atzar)
{
    int suma = 0;
    for (auto pes : dades.PesTaula)
        suma += pes;
    const int r = atzar.Random(suma);
    int acumulat = 0;
    for (std::int32_t taula = 0; taula < 9; ++taula) {
        acumulat += dades.PesTaula[taula];
        if (r < acumulat)
            return taula;
    }
    return 9;
}

} // namespace

void ReiniciaSorteig(EstatSorteig& estat)
{
    estat.Preguntat.fill(false);
    estat.NumPreguntats = 0;
}

void Sorteja(const Dades& dades, EstatSorteig& estat, Atzar& atzar)
{
    if (dades.UnaTaula) {
        estat.TaulaActual = dades.TaulaTriada;
        switch (dades.TipusPreguntes) {
        case PerOrdre:
            estat.SegonFactor = estat.NumPreguntats;
            ++estat.NumPreguntats;
            break;
        case Saltejada:
            estat.SegonFactor = SegonFactorSaltejat(estat, atzar);
            break;
        default:
            estat.SegonFactor = atzar.Random(11);
            break;
        }
        return;
    }
    estat.TaulaActual = TaulaPonderada(dades, atzar);
    estat.SegonFactor = atzar.Random(11);
}

} // namespace xifrolet
