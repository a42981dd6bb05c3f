// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/sessio.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xifrolet {

// Every sentence the program makes from what the session answers, in UTF-8,
// as it shows them or has a screen reader say them. The fixed captions and
// texts of each window are in its design (forms/*.ui, and the page's
// web/pagina/index.html), and the help, in core/ajuda.h.

// The drill window.
std::string TextPregunta(const Dades& dades);
std::string TextTotal(const Dades& dades);
std::string TextEncerts(const Dades& dades);
// The statement, "7 x 1", and as a screen reader says it, "7 per 1".
std::string TextEnunciat(const Producte& producte);
std::string TextEnunciatDit(const Producte& producte);
// The name of the field where the answer is typed: "Resultat de 7 per 1".
std::string TextNomDelResultat(const Producte& producte);
// The praise or the consolation after a check of `pregunta`, with the right
// product after a second miss: "Llàstima, però no ho has fet bé. 7 x 1 = 7".
std::string TextVeredicte(const Dades& dades, const Comprovacio& comprovacio,
                          const Producte& pregunta);
// What a screen reader hears after a check: the verdict, products read
// aloud, both tallies, and after a miss how to try again.
std::string TextVeredicteDit(const Dades& dades, const Comprovacio& comprovacio,
                             const Producte& pregunta);
inline constexpr std::string_view TextConsol = "Llàstima, però no ho has fet bé.";
// The statement with its result, "7 x 1 = 7", and as a screen reader says it.
std::string TextSolucio(const Producte& producte);
std::string TextSolucioDita(const Producte& producte);
// Beneath the right product, how to find it, by the rule of the factor
// whose rule is easier: first 0, then 1, then 2, 4, 5, 9 and 10 alike ("Per
// 9 és per 10 menys una vegada: 7 x 10 = 70, i 70 − 7 = 63."), then 3 (the
// double and once more), 6 (by 5 and once more), 7 (by 5 and twice more) and
// 8 (the double three times) in that order; the second factor's when both
// are alike. A rule of the table follows the turned-around product: "6 x 8
// fa el mateix que 8 x 6. Per 6 és per 5 i una vegada més: 8 x 5 = 40, i
// 40 + 8 = 48." Every step in numbers, a no-break space each side of every
// sign. The second as a screen reader says it.
std::string TextPista(const Producte& producte);
std::string TextPistaDita(const Producte& producte);

// The final report's four lines, top to bottom, each number held to its
// words by no-break spaces ("Has tret un 7.").
std::string TextComentari(const ResumDeSessio& resum);
std::string TextTipusTaula(const ResumDeSessio& resum);
std::string TextEstadistiques(const ResumDeSessio& resum);
std::string TextPuntuacio(const ResumDeSessio& resum);
// Beneath the report's lines, every product with a wrong check in the
// session: "Per repassar: 6 x 9 = 54, 7 x 1 = 7.", a no-break space between
// the parts of each product, so that only the spaces after the commas break
// a line; empty when none was wrong. The second as a screen reader says it.
std::string TextPerRepassar(const std::vector<Producte>& productes);
std::string TextPerRepassarDit(const std::vector<Producte>& productes);
// The whole report as a screen reader hears it with its button.
std::string TextInformeDit(const ResumDeSessio& resum);

// Reads a whole number written in decimal: an optional sign and ASCII
// digits, nothing else, within the range of a 32-bit integer.
std::optional<std::int32_t> ConverteixEnter(std::string_view text);

// The error the learner sees when an answer is not a whole number.
std::string TextNoEsEnter(std::string_view text);

// The tip of "Amplia" where it is greyed: at the largest size, or where the
// next size, `percent`, would not fit on the screen.
std::string TextJaEsLaMidaMesGran();
std::string TextNoEsPotAmpliar(int percent);

// The same reason, short, put after the greyed "Amplia" in its menu, where a
// finger or a pen that never brings a tip up reads it: `percent` is the next
// size, 0 at the largest.
std::string MotiuBreuDeNoAmpliar(int percent);

// Said over the number pad when showing it brought the size down to
// `percent`.
std::string TextMidaPerAlTeclat(int percent);

// The table choice dialog.
// What can be chosen there, said with its title as it opens, for a learner
// who cannot glance over its groups.
std::string TextTriaDescrita();

} // namespace xifrolet
