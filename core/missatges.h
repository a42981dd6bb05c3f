// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace xifrolet {

struct Dades;

// The drill's sentences, in UTF-8, built from the session state.
std::string TextPregunta(const Dades& dades);
std::string TextFelicitacio(const Dades& dades);
inline constexpr std::string_view TextConsol = "Llàstima, però no ho has fet bé.";
std::string TextTotal(const Dades& dades);
std::string TextEncerts(const Dades& dades);
std::string TextEnunciat(std::uint16_t taula, std::uint16_t segonFactor);
// The statement with its result, "7 x 1 = 7", and as a screen reader says it.
std::string TextSolucio(std::uint16_t taula, std::uint16_t segonFactor);
std::string TextSolucioDita(std::uint16_t taula, std::uint16_t segonFactor);

// The final report's four lines.
std::int32_t CalculaPuntuacio(const Dades& dades);
std::string TextComentari(const Dades& dades);
std::string TextTipusTaula(const Dades& dades);
std::string TextEstadistiques(const Dades& dades);
std::string TextPuntuacio(std::int32_t puntuacio);
// Beneath the report's lines, every product with a wrong check in the
// session, by table and second factor: "Per repassar: 6 x 9 = 54, 7 x 1 = 7.";
// empty when none was wrong. The second as a screen reader says it.
std::string TextPerRepassar(const Dades& dades);
std::string TextPerRepassarDit(const Dades& dades);

// Reads a whole number written in decimal: an optional sign and ASCII
// digits, nothing else, within the range of a 32-bit integer.
std::optional<std::int32_t> ConverteixEnter(std::string_view text);

// The error the learner sees when an answer is not a whole number.
std::string TextNoEsEnter(std::string_view text);

} // namespace xifrolet
