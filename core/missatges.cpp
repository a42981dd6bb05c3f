// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/missatges.h"

#include "core/dades.h"

#include <charconv>
#include <cstdint>

namespace xifrolet {

namespace {

// A greeting carrying the learner's name is a short text like the name.
std::string Salutacio(const Dades& dades, std::string_view ambNom, std::string_view anonima)
{
    if (dades.NomAlumne.empty())
        return std::string(anonima);
    return TextCurt(dades.NomAlumne.str() + std::string(ambNom)).str();
}

std::string Producte(std::uint16_t taula, std::uint16_t segonFactor, std::string_view per,
                     std::string_view fan)
{
    return std::to_string(taula) + std::string(per) + std::to_string(segonFactor) +
           std::string(fan) + std::to_string(taula * segonFactor);
}

std::string PerRepassar(const Dades& dades, std::string_view per, std::string_view fan)
{
    std::string text;
    for (std::uint16_t taula = 0; taula < dades.Fallades.size(); ++taula) {
        for (std::uint16_t factor = 0; factor < dades.Fallades[taula].size(); ++factor) {
            if (!dades.Fallades[taula][factor])
                continue;
            text += text.empty() ? "Per repassar: " : ", ";
            text += Producte(taula, factor, per, fan);
        }
    }
    return text.empty() ? text : text + ".";
}

} // namespace

std::string TextPregunta(const Dades& dades)
{
    return Salutacio(dades, ", quin ", "Quin ") + "és el resultat d'aquesta multiplicació?";
}

std::string TextFelicitacio(const Dades& dades)
{
    if (dades.NomAlumne.empty())
        return "Molt bé!";
    return TextCurt("Molt bé, " + dades.NomAlumne.str() + "!").str();
}

std::string TextTotal(const Dades& dades)
{
    return "Has fet " + std::to_string(dades.NumFetes) + " multiplicacions.";
}

std::string TextEncerts(const Dades& dades)
{
    return "I n'has encertat " + std::to_string(dades.NumEncerts) + ".";
}

std::string TextEnunciat(std::uint16_t taula, std::uint16_t segonFactor)
{
    return std::to_string(taula) + " x " + std::to_string(segonFactor);
}

std::string TextSolucio(std::uint16_t taula, std::uint16_t segonFactor)
{
    return Producte(taula, segonFactor, " x ", " = ");
}

std::string TextSolucioDita(std::uint16_t taula, std::uint16_t segonFactor)
{
    return Producte(taula, segonFactor, " per ", " fan ");
}

std::int32_t CalculaPuntuacio(const Dades& dades)
{
    if (dades.NumFetes < 1)
        return 0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(dades.NumEncerts) * 10 /
                                     dades.NumFetes);
}

std::string TextComentari(const Dades& dades)
{
    return Salutacio(dades, ", avui ", "Avui ") + "has fet " + std::to_string(dades.NumFetes) +
           " multiplicacions";
}

std::string TextTipusTaula(const Dades& dades)
{
    if (dades.UnaTaula)
        return "de la taula del " + std::to_string(dades.TaulaTriada);
    return "de diverses taules de multiplicar";
}

std::string TextEstadistiques(const Dades& dades)
{
    return "i n'has encertat " + std::to_string(dades.NumEncerts) + ".";
}

std::string TextPuntuacio(std::int32_t puntuacio)
{
    return "Has tret un " + std::to_string(puntuacio) + ".";
}

std::string TextPerRepassar(const Dades& dades)
{
    return PerRepassar(dades, " x ", " = ");
}

std::string TextPerRepassarDit(const Dades& dades)
{
    return PerRepassar(dades, " per ", " fan ");
}

std::optional<std::int32_t> ConverteixEnter(std::string_view text)
{
    bool negatiu = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negatiu = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    std::int64_t valor = 0;
    const auto [fi, error] = std::from_chars(text.data(), text.data() + text.size(), valor);
    if (error != std::errc())
        return std::nullopt;
    if (negatiu)
        valor = -valor;
    if (valor < INT32_MIN || valor > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(valor);
}

std::string TextNoEsEnter(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}

} // namespace xifrolet
