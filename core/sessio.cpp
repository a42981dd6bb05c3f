// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/sessio.h"

#include <algorithm>

namespace xifrolet {

std::int32_t CalculaPuntuacio(std::int32_t numFetes, std::int32_t numEncerts)
{
    if (numFetes < 1)
        return 0;
    // The mark is rounded down: 7 right of 8 gives 70 / 8, an 8, and 10 takes every check right.
    // Widening first keeps the product by 10 from overflowing.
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
    // TaulaPonderada needs a sum above zero to draw from, so a choice with no table at all becomes
    // all tables alike.
    int suma = 0;
    for (auto pes : pesos)
        suma += pes;
    if (suma == 0)
        PesosIguals();
}

void Sessio::TriaDiversesTaules()
{
    // Only the flag changes. After TriaUnaTaula the weights still single out that table until
    // PosaPesos or PesosIguals replaces them.
    m_dades.UnaTaula = false;
}

void Sessio::TriaUnaTaula(std::int32_t taula)
{
    m_dades.UnaTaula = true;
    // The weights are set along with the flag because Farcit goes by the weights alone. `taula` is
    // used as an index unchecked, so it must be 0 to 9.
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
    // The tallies and the draw start over, while the name, tables, weights and question type stay.
    // The last-asked numbers must be cleared too: questions count from 1 again, and old numbers
    // would make products look recent.
    m_dades.NumFetes = 0;
    m_dades.NumEncerts = 0;
    m_dades.Fets = {};
    m_sorteig.Preguntat.fill(false);
    m_sorteig.NumPreguntats = 0;
    m_sorteig.NumPregunta = 0;
    m_sorteig.Vegada = 0;
    m_sorteig.Comprovacions = 0;
    m_sorteig.Farciment = false;
    m_sorteig.Retorns.clear();
    m_sorteig.DarreraPregunta = {};
    m_sorteig.DarrerEncert = {};
}

std::optional<std::int32_t> Sessio::SegonFactorSaltejat()
{
    EstatSorteig& estat = m_sorteig;
    if (estat.NumPreguntats >= estat.Preguntat.size())
        return std::nullopt;
    // One draw picks among the factors still unasked, and the loop counts down over those alone.
    // With 0 and 2 asked and `r` 1, factor 1 takes `r` to 0 and factor 3 is chosen.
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
    // Each table owns a stretch of the sum as long as its weight. With weights 3 for table 0 and 1
    // for table 2, draws 0 to 2 give table 0 and draw 3 gives table 2. The sum must be above zero.
    const int r = m_atzar->Random(suma);
    int acumulat = 0;
    for (std::int32_t taula = 0; taula < 9; ++taula) {
        acumulat += m_dades.PesTaula[taula];
        if (r < acumulat)
            return taula;
    }
    // Whatever the first nine tables do not cover belongs to 9; if its weight is zero, they cover
    // the whole sum.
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
        // In order, the count of questions asked is also the next second factor, starting from 0.
        return Producte{taula, m_sorteig.NumPreguntats++};
    case Saltejada:
        if (const auto factor = SegonFactorSaltejat())
            return Producte{taula, *factor};
        return std::nullopt;
    default:
        return Producte{taula, m_atzar->Random(11)};
    }
}

bool Sessio::HiCap(const Producte& producte, std::uint32_t pregunta) const
{
    // Zero means not yet asked in this session, which works because questions are numbered from 1.
    const std::uint32_t darrera = m_sorteig.DarreraPregunta[producte.Taula][producte.SegonFactor];
    if (darrera != 0 && pregunta <= darrera + SeparacioMinima)
        return false;
    return std::none_of(
        m_sorteig.Retorns.begin(), m_sorteig.Retorns.end(), [&](const Retorn& retorn) {
            // A question holds one return at most, whichever product it is for.
            if (retorn.Pregunta == pregunta)
                return true;
            // The numbers are unsigned, so the smaller is taken from the larger to avoid wrapping
            // round.
            const std::uint32_t distancia = retorn.Pregunta > pregunta ? retorn.Pregunta - pregunta
                                                                       : pregunta - retorn.Pregunta;
            return Producte{retorn.Taula, retorn.SegonFactor} == producte &&
                   distancia <= SeparacioMinima;
        });
}

std::uint32_t Sessio::Programa(const Producte& producte, std::uint32_t desitjada,
                               std::uint16_t vegada)
{
    std::uint32_t pregunta = desitjada;
    // Slides to the first question that is free and far enough away. It ends because the returns
    // are finite and each blocks a limited stretch.
    while (!HiCap(producte, pregunta))
        ++pregunta;
    auto& retorns = m_sorteig.Retorns;
    // Inserting before the first later return keeps the list in question order. The question
    // reached is handed back because it may be later than the one wanted.
    const auto lloc = std::find_if(retorns.begin(), retorns.end(), [&](const Retorn& retorn) {
        return retorn.Pregunta > pregunta;
    });
    retorns.insert(lloc, {producte.Taula, producte.SegonFactor, pregunta, vegada});
    return pregunta;
}

Producte Sessio::Farcit(std::uint32_t pregunta) const
{
    // The one answered right longest ago; with none answered right yet, the
    // one asked longest ago.
    std::optional<Producte> millor;
    auto clau = [&](const Producte& producte) {
        const std::uint32_t encert = m_sorteig.DarrerEncert[producte.Taula][producte.SegonFactor];
        const std::uint32_t preguntada =
            m_sorteig.DarreraPregunta[producte.Taula][producte.SegonFactor];
        // false sorts before true, so products answered right come first, oldest first. One right
        // at question 4 gives {false, 4}, ahead of {false, 9} and of {true, 2}, a product asked at
        // 2 and not yet right.
        return std::pair{encert == 0, encert == 0 ? preguntada : encert};
    };
    for (std::int32_t taula = 0; taula < std::int32_t(m_dades.PesTaula.size()); ++taula) {
        if (m_dades.PesTaula[taula] == Mai)
            continue;
        for (std::int32_t factor = 0; factor <= 10; ++factor) {
            const Producte producte{taula, factor};
            if (HiCap(producte, pregunta) && (!millor || clau(producte) < clau(*millor)))
                millor = producte;
        }
    }
    // A table has eleven products, and at most four are too close.
    return millor.value_or(Producte{m_dades.TaulaTriada, 0});
}

std::optional<Pregunta> Sessio::Sorteja()
{
    EstatSorteig& estat = m_sorteig;
    // The number is stored only once a question is settled, so answering that the table is done
    // leaves the state as it was.
    const std::uint32_t seguent = estat.NumPregunta + 1;
    const bool taulaSencera =
        m_dades.UnaTaula &&
        (m_dades.TipusPreguntes == PerOrdre || m_dades.TipusPreguntes == Saltejada) &&
        estat.NumPreguntats >= estat.Preguntat.size();
    const auto retorn =
        std::find_if(estat.Retorns.begin(), estat.Retorns.end(),
                     [&](const Retorn& retorn) { return retorn.Pregunta == seguent; });
    Pregunta pregunta;
    bool farciment = false;
    // A return due on this question goes before a new draw or a filler. Its fields are copied
    // before the erase, which invalidates the iterator.
    if (retorn != estat.Retorns.end()) {
        pregunta = {retorn->Taula, retorn->SegonFactor, retorn->Vegada};
        estat.Retorns.erase(retorn);
    } else if (taulaSencera) {
        // The table ends only once every return has come back, each on its
        // question.
        if (estat.Retorns.empty())
            return std::nullopt;
        const Producte producte = Farcit(seguent);
        pregunta = {producte.Taula, producte.SegonFactor, 0};
        farciment = true;
    } else {
        auto producte = SortejaProducte();
        if (!producte)
            return std::nullopt;
        // At random a product may come up again too soon: drawn afresh.
        const bool aLAtzar = !m_dades.UnaTaula || m_dades.TipusPreguntes == QualsevolOrdre;
        // Redrawing is limited to the random modes: they use up nothing and do not run out, while
        // in the ordered ones each draw would spend a factor without asking it.
        while (m_dades.TornaAPreguntar && aLAtzar && !HiCap(*producte, seguent))
            producte = SortejaProducte();
        pregunta = {producte->Taula, producte->SegonFactor, 0};
    }
    estat.TaulaActual = pregunta.Taula;
    estat.SegonFactor = pregunta.SegonFactor;
    estat.ResultatCorrecte = pregunta.producte().Resultat();
    estat.Vegada = pregunta.Vegada;
    estat.Farciment = farciment;
    estat.NumPregunta = seguent;
    // HiCap and Farcit measure from this number, so returns and fillers must be recorded here as
    // well as fresh draws.
    estat.DarreraPregunta[pregunta.Taula][pregunta.SegonFactor] = seguent;
    estat.Comprovacions = 0;
    return pregunta;
}

bool Sessio::ProgramaRetorns(bool encert)
{
    const EstatSorteig& estat = m_sorteig;
    const Producte producte{estat.TaulaActual, estat.SegonFactor};
    // Fillers only pass the time until the pending returns, and a product on its last return has
    // finished its round; neither schedules more.
    if (estat.Farciment || estat.Vegada >= RetornsMaxims)
        return false;
    // The first return is followed by one more, right or wrong; only its distance changes. It is
    // marked as the last, so the chain ends there. The answer is true only after a miss.
    if (estat.Vegada == 1) {
        Programa(producte,
                 estat.NumPregunta + (encert ? DistanciaDespresDelEncert : DistanciaDelRetorn),
                 RetornsMaxims);
        return !encert;
    }
    if (encert)
        return false;
    const std::uint32_t retorn = Programa(producte, estat.NumPregunta + DistanciaDelRetorn, 1);
    // With several tables, the turned-around product, once, after it: one
    // fact learnt for two.
    const Producte girat{producte.SegonFactor, producte.Taula};
    // The second factor can be 10, which has no table, so the size test must come before the
    // weight is read. Squares such as 7 x 7 have no other way round. Marked as a last return, the
    // turned product starts no chain of its own.
    if (!m_dades.UnaTaula && girat.Taula < std::int32_t(m_dades.PesTaula.size()) &&
        girat.Taula != producte.Taula && m_dades.PesTaula[girat.Taula] != Mai)
        Programa(girat, retorn + 1, RetornsMaxims);
    return true;
}

Comprovacio Sessio::Comprova(std::int32_t resposta)
{
    EstatSorteig& estat = m_sorteig;
    const bool primera = estat.Comprovacions == 0;
    ++estat.Comprovacions;
    ++m_dades.NumFetes;
    const bool encert = resposta == estat.ResultatCorrecte;
    Fet& fet = m_dades.Fets[estat.TaulaActual][estat.SegonFactor];
    // What earlier questions left for this product is kept at the first check, so that a retry
    // replaces this question's result but not theirs. A miss and then a right answer ends as
    // EnTornarHi, unless an earlier question left Fallat. The max relies on worse outcomes
    // comparing greater.
    if (primera)
        m_fetAbans = fet;
    fet =
        std::max(m_fetAbans, encert ? (primera ? Fet::ALaPrimera : Fet::EnTornarHi) : Fet::Fallat);
    if (encert) {
        ++m_dades.NumEncerts;
        estat.DarrerEncert[estat.TaulaActual][estat.SegonFactor] = estat.NumPregunta;
    }
    // Without returns, every miss gets the plain verdict, however many tries, and nothing is
    // scheduled.
    if (!m_dades.TornaAPreguntar)
        return {encert ? Veredicte::Encert : Veredicte::Errada, false};
    // Only the first check of a question may schedule, or each retry would add another return. It
    // runs before the verdicts because a right answer on a first return schedules too.
    const bool tornara = primera && ProgramaRetorns(encert);
    if (encert)
        return {Veredicte::Encert, false};
    if (!primera)
        return {Veredicte::ErradaAmbSolucio, false};
    return {Veredicte::Errada, tornara};
}

Pregunta Sessio::PreguntaActual() const
{
    return {m_sorteig.TaulaActual, m_sorteig.SegonFactor, m_sorteig.Vegada};
}

std::vector<Producte> Sessio::PerRepassar() const
{
    std::vector<Producte> productes;
    for (std::int32_t taula = 0; taula < std::int32_t(m_dades.Fets.size()); ++taula) {
        for (std::int32_t factor = 0; factor < std::int32_t(m_dades.Fets[taula].size()); ++factor) {
            // Relies on the order of Fet: EnTornarHi and what compares above it had a wrong check.
            // The list comes by table and then by second factor, not in the order asked.
            if (m_dades.Fets[taula][factor] >= Fet::EnTornarHi)
                productes.push_back({taula, factor});
        }
    }
    return productes;
}

ResumDeSessio Sessio::Resum() const
{
    // The values are matched by position, so their order must follow the fields of ResumDeSessio.
    // The mark and the list are worked out at this moment from the tallies.
    return {m_dades.NomAlumne,   m_dades.UnaTaula,
            m_dades.TaulaTriada, m_dades.NumFetes,
            m_dades.NumEncerts,  CalculaPuntuacio(m_dades.NumFetes, m_dades.NumEncerts),
            PerRepassar(),       m_dades.Fets,
            m_dades.PesTaula,    m_dades.TipusPreguntes};
}

std::vector<std::int32_t> TaulesDeLaGraella(const ResumDeSessio& resum)
{
    std::vector<std::int32_t> taules;
    // With one table chosen its number decides and the weights are not looked at; otherwise each
    // table that could be drawn is included, even if none of its products came up.
    for (std::int32_t taula = 0; taula < std::int32_t(resum.PesTaula.size()); ++taula)
        if (resum.UnaTaula ? taula == resum.TaulaTriada : resum.PesTaula[taula] != Mai)
            taules.push_back(taula);
    return taules;
}

} // namespace xifrolet
