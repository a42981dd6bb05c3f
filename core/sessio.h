// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/atzar.h"
#include "core/dades.h"
#include "core/sorteig.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace xifrolet {

// A product of a table and a second factor.
struct Producte {
    std::int32_t Taula = 0;
    std::int32_t SegonFactor = 0;

    std::int32_t Resultat() const { return Taula * SegonFactor; }
    friend bool operator==(const Producte&, const Producte&) = default;
};

// A question posed: its product, and whether it is a missed product come
// back (Vegada 1 or 2) or a drawn one (0).
struct Pregunta {
    std::int32_t Taula = 0;
    std::int32_t SegonFactor = 0;
    std::uint16_t Vegada = 0;

    Producte producte() const { return {Taula, SegonFactor}; }
    friend bool operator==(const Pregunta&, const Pregunta&) = default;
};

// How a check of the question being asked went.
enum class Veredicte {
    Encert,
    Errada,
    // Wrong again after trying once more, with missed products asked again:
    // the learner is shown the right product.
    ErradaAmbSolucio,
};

// What a check answers: the verdict, and whether the product missed will be
// asked again later in the session.
struct Comprovacio {
    Veredicte Resultat = Veredicte::Encert;
    bool Tornara = false;
    friend bool operator==(const Comprovacio&, const Comprovacio&) = default;
};

// What the final report says of a session, as data.
struct ResumDeSessio {
    TextCurt NomAlumne;
    bool UnaTaula = false;
    std::int32_t TaulaTriada = 0;
    std::int32_t NumFetes = 0;
    std::int32_t NumEncerts = 0;
    std::int32_t Puntuacio = 0; // out of 10
    // Every product with a wrong check, by table and second factor.
    std::vector<Producte> PerRepassar;
    // How each product went, by table and second factor.
    std::array<std::array<Fet, 11>, 10> Fets{};
    // The choice the session followed, for a printed report: each table's
    // weight (a single table "Molt", the others "Mai") and the single
    // table's order.
    std::array<std::uint16_t, 10> PesTaula{Molt, Molt, Molt, Molt, Molt,
                                           Molt, Molt, Molt, Molt, Molt};
    std::uint16_t TipusPreguntes = PerOrdre;
};

// The tables the report's picture shows, 0 to 9: those the session's choice
// asks, the only ones it can have asked.
std::vector<std::int32_t> TaulesDeLaGraella(const ResumDeSessio& resum);

// The mark out of 10: right checks times 10 over checks, the remainder
// dropped; 0 with no check at all.
std::int32_t CalculaPuntuacio(std::int32_t numFetes, std::int32_t numEncerts);

// One learner's practice: the choices, the session under way and its tallies,
// the drawing of questions and the random source it draws from. The windows
// ask it and show what it answers; only its operations change it.
class Sessio {
public:
    // Draws from `atzar`; the program passes the clock-seeded generator.
    explicit Sessio(std::unique_ptr<Atzar> atzar);

    // Once per run, before the first session.
    void SembraAmbLaHora();

    // The learner's choices, kept from one session to the next.
    void PosaNom(std::string_view nom); // cut to 255 characters
    // Every table "Molt": all drawn equally.
    void PesosIguals();
    // Each table's weight in several-tables mode; ten times "Mai" would
    // leave nothing to ask, and gives every table "Molt" instead.
    void PosaPesos(const std::array<std::uint16_t, 10>& pesos);
    // Several tables, the weights as they stand.
    void TriaDiversesTaules();
    // A single table: its weight "Molt", the others "Mai".
    void TriaUnaTaula(std::int32_t taula);
    void PosaTipusPreguntes(TipusPregunta tipus);
    void PosaTornaAPreguntar(bool torna);

    // Session start: the tallies and the products to practise go back to
    // none, and the drawing starts afresh.
    void IniciaSessio();

    // Poses the next question: a missed product whose turn has come, or else
    // a product drawn from the choices. Once a table in order or shuffled has
    // been asked whole, the gaps until the returns still to come are filled
    // with products already answered right; empty once every return has
    // come back: the table is done, and nothing is posed. While missed
    // products are asked again, two askings of one product always have at
    // least two other questions between them.
    std::optional<Pregunta> Sorteja();

    // Counts a checked answer to the question being asked: the tallies, the
    // products to practise, and, when the learner asked for it, when a
    // product missed on its first check comes back, and whether it comes
    // back once more after its first return; with several tables, the
    // turned-around product of a miss comes once too.
    Comprovacio Comprova(std::int32_t resposta);

    // The question being asked, once one has been posed.
    Pregunta PreguntaActual() const;
    // Every product with a wrong check in the session, by table and factor.
    std::vector<Producte> PerRepassar() const;
    ResumDeSessio Resum() const;

    const Dades& dades() const { return m_dades; }
    const EstatSorteig& sorteig() const { return m_sorteig; }

private:
    std::optional<Producte> SortejaProducte();
    std::optional<std::int32_t> SegonFactorSaltejat();
    std::int32_t TaulaPonderada();
    // Whether `producte` may be asked as question `pregunta`: far enough from
    // its last asking and from its returns, on a question no return holds.
    bool HiCap(const Producte& producte, std::uint32_t pregunta) const;
    // Puts a return of `producte` on the first question from `desitjada` on
    // where it fits; answers that question.
    std::uint32_t Programa(const Producte& producte, std::uint32_t desitjada, std::uint16_t vegada);
    // After the first check of the question being asked: its returns, if it
    // has any to come. True when a miss is to come back.
    bool ProgramaRetorns(bool encert);
    // A question to fill the gap at a table's end, as question `pregunta`.
    Producte Farcit(std::uint32_t pregunta) const;

    Dades m_dades;
    // How the product being asked had gone before this asking: a right
    // answer after "Tornar-hi" shows the worse of the two.
    Fet m_fetAbans = Fet::NoPreguntat;
    EstatSorteig m_sorteig;
    std::unique_ptr<Atzar> m_atzar;
};

} // namespace xifrolet
