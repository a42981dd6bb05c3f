// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/sorteig.h"

#include "core/atzar.h"
#include "core/dades.h"

namespace xifrolet {

namespace {

// Draws the next question and counts its checks, keeping everything in the Dades and EstatSorteig
// the caller passes in. Sorteja first serves a return whose turn has come and otherwise draws from
// the choices; Comprova queues a return on a first miss, and a later Sorteja takes it from the
// front. IniciaSessio has to run before a session's first draw, or old tallies and returns would
// carry over into it.
std::int32_t SegonFactorSaltejat(EstatSorteig& estat, Atzar& atzar)
{
    if (estat.NumPreguntats >= estat.Preguntat.size())
        return TaulaAcabada;
    int r = atzar.Random(static_cast<int>(estat.Preguntat.size()) - estat.NumPreguntats);
    for (std::size_t factor = 0; factor < estat.Preguntat.size(); ++factor) {
        if (estat.Preguntat[factor])
            continue;
        // r counts the free factors still to skip: with 0 and 2 asked and r at 1, factor 1 lowers
        // it to 0 and factor 3 is taken.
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
        // A table owns as many values of r as its weight: with weights 2, 0 and 1 first, r at 0 or
        // 1 gives table 0 and r at 2 gives table 2, the weight of 0 being passed over.
        if (r < acumulat)
            return taula;
    }
    return 9;
}

// The draw itself, from the session settings alone.
void SortejaFactors(const Dades& dades, EstatSorteig& estat, Atzar& atzar)
{
    if (dades.UnaTaula) {
        estat.TaulaActual = dades.TaulaTriada;
        switch (dades.TipusPreguntes) {
        case PerOrdre:
            // The count doubles as the next factor, 0 to 10; one draw more gives 11, outside the
            // table.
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

} // namespace

void ReiniciaSorteig(EstatSorteig& estat)
{
    estat.Preguntat.fill(false);
    estat.NumPreguntats = 0;
    estat.NumPregunta = 0;
    estat.Vegada = 0;
    estat.Comprovacions = 0;
    estat.Retorns.clear();
}

void IniciaSessio(Dades& dades, EstatSorteig& estat)
{
    dades.NumFetes = 0;
    dades.NumEncerts = 0;
    dades.Fallades = {};
    ReiniciaSorteig(estat);
}

void Sorteja(const Dades& dades, EstatSorteig& estat, Atzar& atzar)
{
    // The products come back in the order they were missed, each on its
    // question; once the whole table has been drawn, one after another, so
    // that the table ends only once they have all come back.
    const bool taulaSencera =
        dades.UnaTaula && (dades.TipusPreguntes == PerOrdre || dades.TipusPreguntes == Saltejada) &&
        estat.NumPreguntats >= estat.Preguntat.size();
    if (!estat.Retorns.empty() &&
        (estat.Retorns.front().Pregunta == estat.NumPregunta + 1 || taulaSencera)) {
        const Retorn retorn = estat.Retorns.front();
        estat.Retorns.erase(estat.Retorns.begin());
        estat.TaulaActual = retorn.Taula;
        estat.SegonFactor = retorn.SegonFactor;
        estat.Vegada = retorn.Vegada;
    } else {
        SortejaFactors(dades, estat, atzar);
        // No question is posed, so its number and checks stay as they were; the end shows only in
        // SegonFactor.
        if (estat.SegonFactor >= TaulaAcabada)
            return;
        estat.Vegada = 0;
    }
    ++estat.NumPregunta;
    estat.Comprovacions = 0;
}

Veredicte Comprova(Dades& dades, EstatSorteig& estat, std::int32_t resposta)
{
    const bool primera = estat.Comprovacions == 0;
    ++estat.Comprovacions;
    // Retries count too: wrong, then right, makes two checks and one right.
    ++dades.NumFetes;
    if (resposta == estat.ResultatCorrecte) {
        ++dades.NumEncerts;
        return Veredicte::Encert;
    }
    dades.Fallades[estat.TaulaActual][estat.SegonFactor] = true;
    if (!dades.TornaAPreguntar)
        return Veredicte::Errada;
    if (!primera)
        return Veredicte::ErradaAmbSolucio;
    // The distance is constant and question numbers only rise, so appending keeps the queue
    // sorted: missed as question 3, back as question 7. A product missed at its last return is not
    // queued again.
    if (estat.Vegada < RetornsMaxims)
        estat.Retorns.push_back({estat.TaulaActual, estat.SegonFactor,
                                 estat.NumPregunta + DistanciaDelRetorn,
                                 static_cast<std::uint16_t>(estat.Vegada + 1)});
    return Veredicte::Errada;
}

} // namespace xifrolet
