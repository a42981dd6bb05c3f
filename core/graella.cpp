// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/graella.h"

#include "core/missatges.h"

#include <algorithm>

namespace xifrolet {

namespace {

// "a, b i c".
std::string Enumera(const std::vector<std::string>& parts)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The separator goes in front of a part, so the first gets none and only the last gets " i
        // ": two parts give "a i b", one stands alone, and an empty list gives empty text.
        if (i > 0)
            text += i + 1 == parts.size() ? " i " : ", ";
        text += parts[i];
    }
    return text;
}

// "del 7", "de l'1": the article before a number, elided before a vowel.
std::string DelNumero(std::int32_t numero)
{
    // Tables run from 0 to 9, and of those only 1 begins with a vowel when read, so a single test
    // is enough.
    return (numero == 1 ? "de l'" : "del ") + std::to_string(numero);
}

std::string ProducteDit(const Producte& producte)
{
    return std::to_string(producte.Taula) + " per " + std::to_string(producte.SegonFactor);
}

} // namespace

std::string_view SigneDelFet(Fet fet)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when a Fet is added.
    switch (fet) {
    case Fet::ALaPrimera:
        return "✓";
    case Fet::EnTornarHi:
        return "↻";
    case Fet::Fallat:
        return "✗";
    case Fet::NoPreguntat:
        break;
    }
    return "";
}

std::string_view NomDelFet(Fet fet)
{
    switch (fet) {
    case Fet::ALaPrimera:
        return "a la primera";
    case Fet::EnTornarHi:
        return "en tornar-hi";
    case Fet::Fallat:
        return "per repassar";
    case Fet::NoPreguntat:
        break;
    }
    return "no preguntada";
}

std::string TextDelFetDit(const Producte& producte, Fet fet)
{
    return ProducteDit(producte) + ", " + std::string(NomDelFet(fet));
}

std::string TextCapDeFila(std::int32_t taula)
{
    return std::to_string(taula) + " x";
}

std::string TextCapDeFilaDit(std::int32_t taula)
{
    return "Taula " + DelNumero(taula);
}

std::string TextGraellaDita(const ResumDeSessio& resum)
{
    std::string text;
    // The tables come in ascending order: the chosen one alone, or each whose weight is not Mai.
    for (const std::int32_t taula : TaulesDeLaGraella(resum)) {
        const auto& fets = resum.Fets[taula];
        std::vector<std::string> grups;
        // Groups are heard in this order, whatever order the products were asked in. NoPreguntat
        // is left out because unasked products are counted below, not named one by one.
        for (const Fet fet : {Fet::ALaPrimera, Fet::EnTornarHi, Fet::Fallat}) {
            std::vector<std::string> productes;
            for (std::int32_t factor = 0; factor < std::int32_t(fets.size()); ++factor)
                if (fets[factor] == fet)
                    productes.push_back(ProducteDit({taula, factor}));
            if (!productes.empty())
                grups.push_back(std::string(NomDelFet(fet)) + ", " + Enumera(productes));
        }
        // With no unasked product nothing is added; one, several and the whole table each have
        // their own wording. A table with nothing asked still gets "cap preguntada", so no
        // sentence is left with nothing after its colon.
        const auto noPreguntats = std::count(fets.begin(), fets.end(), Fet::NoPreguntat);
        if (noPreguntats == std::ssize(fets))
            grups.push_back("cap preguntada");
        else if (noPreguntats == 1)
            grups.push_back("1 no preguntada");
        else if (noPreguntats > 1)
            grups.push_back(std::to_string(noPreguntats) + " no preguntades");
        if (!text.empty())
            text += " ";
        text += TextCapDeFilaDit(taula) + ": ";
        // Semicolons part the groups because commas already part the products inside each.
        for (std::size_t i = 0; i < grups.size(); ++i)
            text += (i > 0 ? "; " : "") + grups[i];
        text += ".";
    }
    return text;
}

std::string TextData(int any, int mes, int dia)
{
    static constexpr std::array<std::string_view, 12> Mesos{
        "de gener",  "de febrer", "de març",     "d'abril",   "de maig",     "de juny",
        "de juliol", "d'agost",   "de setembre", "d'octubre", "de novembre", "de desembre"};
    // The clamp keeps the index inside the twelve names: a month of 0 reads as January and 13 as
    // December. Day and year are written as given. Each name carries its own "de" or "d'".
    const std::string_view nomDelMes = Mesos[std::clamp(mes, 1, 12) - 1];
    return std::to_string(dia) + " " + std::string(nomDelMes) + " de " + std::to_string(any);
}

std::string TextTaulesTriades(const ResumDeSessio& resum)
{
    if (resum.UnaTaula) {
        // The question type is used as an index, so these words must follow the order of the
        // TipusPregunta values; the min below sends a value above 2 to the last one.
        static constexpr std::array<std::string_view, 3> Ordres{"per ordre", "saltejada",
                                                                "en qualsevol ordre"};
        return "La taula " + DelNumero(resum.TaulaTriada) + ", " +
               std::string(Ordres[std::min<std::size_t>(resum.TipusPreguntes, 2)]) + ".";
    }
    // Only a weight of Molt throughout counts as equal here; tables that all weigh Poc are listed
    // below, each with "(poc)".
    if (std::all_of(resum.PesTaula.begin(), resum.PesTaula.end(),
                    [](std::uint16_t pes) { return pes == Molt; }))
        return "Totes les taules igual.";
    // A table with neither weight is left out of the list. With Molt for 2 and 3 and Poc for 5,
    // the parts are "2", "3" and "5 (poc)", and Enumera puts " i " before the last.
    std::vector<std::string> taules;
    for (std::size_t taula = 0; taula < resum.PesTaula.size(); ++taula) {
        if (resum.PesTaula[taula] == Molt)
            taules.push_back(std::to_string(taula));
        else if (resum.PesTaula[taula] == Poc)
            taules.push_back(std::to_string(taula) + " (poc)");
    }
    return "Taules: " + Enumera(taules) + ".";
}

std::vector<std::string> LiniesImpreses(const ResumDeSessio& resum, std::string_view data)
{
    std::vector<std::string> linies{"Xifrolet: informe final"};
    if (!resum.NomAlumne.empty())
        linies.push_back("Nom: " + resum.NomAlumne.str());
    linies.push_back("Data: " + std::string(data));
    linies.push_back(TextTaulesTriades(resum));
    // These three are pieces of one sentence: only the last ends in a full stop, so their order
    // and the plain spaces between them matter.
    linies.push_back(TextComentari(resum) + " " + TextTipusTaula(resum) + " " +
                     TextEstadistiques(resum));
    linies.push_back(TextPuntuacio(resum));
    // TextPerRepassar answers empty text for an empty list, which would print as a blank line
    // without this test.
    if (!resum.PerRepassar.empty())
        linies.push_back(TextPerRepassar(resum.PerRepassar));
    return linies;
}

} // namespace xifrolet
