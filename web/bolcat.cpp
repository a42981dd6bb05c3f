// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/bolcat.h"

#include "core/exercici.h"
#include "core/missatges.h"

#include <array>

namespace xifrolet::web {

namespace {

// A learner with a name of accents and one beyond the short text's length,
// and one with none.
const std::array<std::string, 3> Noms{"", "Núria", std::string(300, 'x').append("é")};

// Appends one entry as key, tab, value and newline. The value goes in as it comes, with no
// escaping, so the key is what tells entries apart when two texts are compared.
void Linia(std::string& text, std::string_view clau, std::string_view valor)
{
    text.append(clau).append("\t").append(valor).append("\n");
}

} // namespace

// Goes through the products first, then the texts that need no product, then the answer filter.
// The order of the loops is the order of the text, and nothing here depends on the clock or on
// chance, so two builds can be compared line by line.
std::string Bolcat()
{
    std::string text;
    std::vector<Producte> tots;
    for (std::int32_t taula = 0; taula <= 9; ++taula) {
        for (std::int32_t factor = 0; factor <= 10; ++factor) {
            const Producte p{taula, factor};
            // Kept for the second pass, where all 110 products serve as the longest list to go
            // over again.
            tots.push_back(p);
            const std::string id = std::to_string(taula) + "x" + std::to_string(factor) + " ";
            Linia(text, id + "Enunciat", TextEnunciat(p));
            Linia(text, id + "EnunciatDit", TextEnunciatDit(p));
            Linia(text, id + "NomDelResultat", TextNomDelResultat(p));
            Linia(text, id + "Solucio", TextSolucio(p));
            Linia(text, id + "SolucioDita", TextSolucioDita(p));
            Linia(text, id + "Pista", TextPista(p));
            Linia(text, id + "PistaDita", TextPistaDita(p));
            for (std::size_t n = 0; n < Noms.size(); ++n) {
                Dades dades;
                dades.NomAlumne = Noms[n];
                // Varies the counts with the product while keeping the hits within the total: 3x4
                // gives 7 done and 4 right, and 0x0 gives none of either.
                dades.NumFetes = taula + factor;
                dades.NumEncerts = factor;
                for (const Comprovacio c :
                     {Comprovacio{Veredicte::Encert, false}, Comprovacio{Veredicte::Errada, true},
                      Comprovacio{Veredicte::ErradaAmbSolucio, false}}) {
                    // The name goes in by its index, not its text, and the verdict by its enum
                    // number, so reordering Noms or Veredicte changes these keys. The three checks
                    // differ in verdict, which keeps their keys apart.
                    const std::string cas = id + "nom" + std::to_string(n) + " veredicte" +
                                            std::to_string(static_cast<int>(c.Resultat));
                    Linia(text, cas, TextVeredicte(dades, c, p));
                    Linia(text, cas + " dit", TextVeredicteDit(dades, c, p));
                }
            }
        }
    }
    // Here just the name is set in Dades, so the counts are the ones it starts with.
    for (std::size_t n = 0; n < Noms.size(); ++n) {
        const std::string id = "nom" + std::to_string(n) + " ";
        Dades dades;
        dades.NomAlumne = Noms[n];
        Linia(text, id + "Pregunta", TextPregunta(dades));
        Linia(text, id + "Total", TextTotal(dades));
        Linia(text, id + "Encerts", TextEncerts(dades));
        for (const bool unaTaula : {false, true}) {
            ResumDeSessio resum{Noms[n], unaTaula, 7, 9, 7, CalculaPuntuacio(9, 7), {}};
            // Of the two reports, the one for a single table lists every product and the other
            // leaves the list empty, so both ends of TextPerRepassar are written out.
            if (unaTaula)
                resum.PerRepassar = tots;
            const std::string cas = id + (unaTaula ? "una " : "diverses ");
            Linia(text, cas + "Comentari", TextComentari(resum));
            Linia(text, cas + "TipusTaula", TextTipusTaula(resum));
            Linia(text, cas + "Estadistiques", TextEstadistiques(resum));
            Linia(text, cas + "Puntuacio", TextPuntuacio(resum));
            Linia(text, cas + "PerRepassar", TextPerRepassar(resum.PerRepassar));
            Linia(text, cas + "InformeDit", TextInformeDit(resum));
        }
    }
    // Answers that are empty, plain, with a leading zero, with letters before or after the digit,
    // negative, and with characters of two and four UTF-8 bytes. The quotes in the key keep the
    // empty one visible.
    for (const std::string_view entrada : {"", "7", "07", "a", "1a", "a1", "-3", "1é", "4😀"}) {
        const std::string id = "'" + std::string(entrada) + "' ";
        Linia(text, id + "Filtra", FiltraResposta(entrada));
        Linia(text, id + "NoEsEnter", TextNoEsEnter(entrada));
    }
    return text;
}

} // namespace xifrolet::web
