// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/sessio.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace xifrolet {

// The report's picture of a session and its printed page, as words: what a
// front end writes in the picture's cells and legend, what a screen reader
// hears in its place, and the lines a printed report begins with. It does
// not draw, lay out or print: each front end does, from these.

// The four ways a product can have gone, in the legend's order.
inline constexpr std::array<Fet, 4> FetsDeLaLlegenda{Fet::ALaPrimera, Fet::EnTornarHi, Fet::Fallat,
                                                     Fet::NoPreguntat};

// The sign in a cell, told apart by its shape: "✓", "↻", "✗", and nothing
// for a product not asked.
std::string_view SigneDelFet(Fet fet);
// The legend's words: "a la primera", "en tornar-hi", "per repassar", "no
// preguntada".
std::string_view NomDelFet(Fet fet);
// One cell as a screen reader hears it: "7 per 8, per repassar".
std::string TextDelFetDit(const Producte& producte, Fet fet);
// A row's header: "7 x", the statement each of its cells finishes; and as a
// screen reader hears it, "Taula del 7", "Taula de l'1".
std::string TextCapDeFila(std::int32_t taula);
std::string TextCapDeFilaDit(std::int32_t taula);
// The whole picture in words, a sentence for each table it shows: "Taula
// del 7: a la primera, 7 per 0 i 7 per 1; per repassar, 7 per 8; 8 no
// preguntades."
std::string TextGraellaDita(const ResumDeSessio& resum);

// A date as the printed report writes it: "18 de desembre de 2026", "1
// d'abril de 2027". `mes` is 1 to 12.
std::string TextData(int any, int mes, int dia);
// The choice the session followed: "Totes les taules igual.", "La taula del
// 7, saltejada.", "Taules: 2, 3 i 5 (poc)."
std::string TextTaulesTriades(const ResumDeSessio& resum);
// The printed report's lines above its picture: the title, the name when
// there is one, the date, the tables chosen, the report's sentence, the
// mark, and the products to go over when there are any.
std::vector<std::string> LiniesImpreses(const ResumDeSessio& resum, std::string_view data);

} // namespace xifrolet
