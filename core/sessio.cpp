// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/sessio.h"

namespace xifrolet {

std::int32_t CalculaPuntuacio(std::int32_t numFetes, std::int32_t numEncerts)
{
    if (numFetes < 1)
        return 0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(numEncerts) * 10 / numFetes);
}

Sessio::Sessio(std::unique_ptr<Atzar> atzar) : m_atzar(std::move(atzar)) {}

void Sessio::SembraAmbLaHora()
{
    m_atzar->SembraAmbLaHora();
}

void Sessio::PosaNom(std::string_view nom)
{
    m_dades.NomAlumne = nom;
}

void Sessio::PesosIguals()
{
    m_dades.PesTaula.fill(Molt);
}

void Sessio::PosaPesos(const std::array<std::uint16_t, 10>& pesos)
{
    m_dades.PesTaula = pesos;
    int suma = 0;
    for (auto pes : pesos)
        suma += pes;
    if (suma == 0)
        PesosIguals();
}

void Sessio::TriaDiversesTaules()
{
    m_dades.UnaTaula = false;
}

void Sessio::TriaUnaTaula(std::int32_t taula)
{
    m_dades.UnaTaula = true;
    m_dades.PesTaula.fill(Mai);
    m_dades.TaulaTriada = taula;
    m_dades.PesTaula[taula] = Molt;
}

void Sessio::PosaTipusPreguntes(TipusPregunta tipus)
{
    m_dades.TipusPreguntes = tipus;
}

void Sessio::PosaTornaAPreguntar(bool torna)
{
    m_dades.TornaAPreguntar = torna;
}

void Sessio::IniciaSessio()
{
    m_dades.NumFetes = 0;
    m_dades.NumEncerts = 0;
    m_dades.Fallades = {};
    m_sorteig.Preguntat.fill(false);
    m_sorteig.NumPreguntats = 0;
    m_sorteig.NumPregunta = 0;
    m_sorteig.Vegada = 0;
    m_sorteig.Comprovacions = 0;
    m_sorteig.Retorns.clear();
}

std::optional<std::int32_t> Sessio::SegonFactorSaltejat()
{
    EstatSorteig& estat = m_sorteig;
    if (estat.NumPreguntats >= estat.Preguntat.size())
        return std::nullopt;
    int r = m_atzar->Random(static_cast<int>(estat.Preguntat.size()) - estat.NumPreguntats);
    for (std::size_t factor = 0; factor < estat.Preguntat.size(); ++factor) {
        if (estat.Preguntat[factor])
            continue;
        if (r-- == 0) {
            estat.Preguntat[factor] = true;
            ++estat.NumPreguntats;
            return static_cast<std::int32_t>(factor);
        }
    }
    return std::nullopt; // not reached: fewer flags set than NumPreguntats
}

std::int32_t Sessio::TaulaPonderada()
{
    int suma = 0;
    for (auto pes : m_dades.PesTaula)
        suma += pes;
    const int r = m_atzar->Random(suma);
    int acumulat = 0;
    for (std::int32_t taula = 0; taula < 9; ++taula) {
        acumulat += m_dades.PesTaula[taula];
        if (r < acumulat)
            return taula;
    }
    return 9;
}

// The draw itself, from the choices alone; empty once the table is done.
std::optional<Producte> Sessio::SortejaProducte()
{
    if (!m_dades.UnaTaula) {
        const std::int32_t taula = TaulaPonderada();
        return Producte{taula, m_atzar->Random(11)};
    }
    const std::int32_t taula = m_dades.TaulaTriada;
    switch (m_dades.TipusPreguntes) {
    case PerOrdre:
        if (m_sorteig.NumPreguntats >= m_sorteig.Preguntat.size())
            return std::nullopt;
        return Producte{taula, m_sorteig.NumPreguntats++};
    case Saltejada:
        if (const auto factor = SegonFactorSaltejat())
            return Producte{taula, *factor};
        return std::nullopt;
    default:
        return Producte{taula, m_atzar->Random(11)};
    }
}

std::optional<Pregunta> Sessio::Sorteja()
{
    EstatSorteig& estat = m_sorteig;
    // The products come back in the order they were missed, each on its
    // question; once the whole table has been drawn, one after another, so
    // that the table ends only once they have all come back.
    const bool taulaSencera =
        m_dades.UnaTaula &&
        (m_dades.TipusPreguntes == PerOrdre || m_dades.TipusPreguntes == Saltejada) &&
        estat.NumPreguntats >= estat.Preguntat.size();
    Pregunta pregunta;
    if (!estat.Retorns.empty() &&
        (estat.Retorns.front().Pregunta == estat.NumPregunta + 1 || taulaSencera)) {
        const Retorn retorn = estat.Retorns.front();
        estat.Retorns.erase(estat.Retorns.begin());
        pregunta = {retorn.Taula, retorn.SegonFactor, retorn.Vegada};
    } else {
        const auto producte = SortejaProducte();
        if (!producte)
            return std::nullopt;
        pregunta = {producte->Taula, producte->SegonFactor, 0};
    }
    estat.TaulaActual = pregunta.Taula;
    estat.SegonFactor = pregunta.SegonFactor;
    estat.ResultatCorrecte = pregunta.producte().Resultat();
    estat.Vegada = pregunta.Vegada;
    ++estat.NumPregunta;
    estat.Comprovacions = 0;
    return pregunta;
}

Comprovacio Sessio::Comprova(std::int32_t resposta)
{
    EstatSorteig& estat = m_sorteig;
    const bool primera = estat.Comprovacions == 0;
    ++estat.Comprovacions;
    ++m_dades.NumFetes;
    if (resposta == estat.ResultatCorrecte) {
        ++m_dades.NumEncerts;
        return {Veredicte::Encert, false};
    }
    m_dades.Fallades[estat.TaulaActual][estat.SegonFactor] = true;
    if (!m_dades.TornaAPreguntar)
        return {Veredicte::Errada, false};
    if (!primera)
        return {Veredicte::ErradaAmbSolucio, false};
    if (estat.Vegada >= RetornsMaxims)
        return {Veredicte::Errada, false};
    estat.Retorns.push_back({estat.TaulaActual, estat.SegonFactor,
                             estat.NumPregunta + DistanciaDelRetorn,
                             static_cast<std::uint16_t>(estat.Vegada + 1)});
    return {Veredicte::Errada, true};
}

Pregunta Sessio::PreguntaActual() const
{
    return {m_sorteig.TaulaActual, m_sorteig.SegonFactor, m_sorteig.Vegada};
}

std::vector<Producte> Sessio::PerRepassar() const
{
    std::vector<Producte> productes;
    for (std::int32_t taula = 0; taula < std::int32_t(m_dades.Fallades.size()); ++taula) {
        for (std::int32_t factor = 0; factor < std::int32_t(m_dades.Fallades[taula].size());
             ++factor) {
            if (m_dades.Fallades[taula][factor])
                productes.push_back({taula, factor});
        }
    }
    return productes;
}

ResumDeSessio Sessio::Resum() const
{
    return {m_dades.NomAlumne,   m_dades.UnaTaula,
            m_dades.TaulaTriada, m_dades.NumFetes,
            m_dades.NumEncerts,  CalculaPuntuacio(m_dades.NumFetes, m_dades.NumEncerts),
            PerRepassar()};
}

} // namespace xifrolet
