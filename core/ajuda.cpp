// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ajuda.h"

#include <string_view>

namespace xifrolet {

namespace {

// Where the front ends differ, "{the desktop's|the page's}".
constexpr std::string_view Text =
    R"(<p>Xifrolet pregunta les taules de multiplicar, una multiplicació cada vegada. Escriu el resultat i prem Retorn o «D'acord»: el programa et diu de seguida si està bé, i compta quantes multiplicacions has fet i quantes n'has encertat. Llegir aquesta ajuda no esborra res: la pots deixar oberta mentre jugues, i la tanques amb «Tancar»{ o amb Esc|}.</p>
<h3>Com va una sessió</h3>
<p>En obrir-se, {el programa|la pàgina} demana el nom (també es pot deixar en blanc) i quines taules vols practicar. Després de cada resposta, «Una altra» (o Retorn) passa a la multiplicació següent. «Tornar a començar» mostra l'informe, deixa triar les taules de nou i torna a comptar des de zero;)"
    R"( «Acabar» mostra l'informe i {tanca el programa|acaba la partida}. Canviar el nom o obrir {«Sobre», al menú Ajuda,|«Sobre...»} també comença una sessió nova, amb el compte a zero.</p>
<h3>Quines taules</h3>
<ul>
<li>«Totes igual»: totes les taules, del 0 al 9, surten igual de sovint.</li>
<li>«Algunes més que les altres»: per a cada taula tries «Mai» (no surt), «Poc» o «Molt» (surt el doble de sovint que una de «Poc»).</li>
<li>Una sola taula: la tries a «Vull pràcticar només la taula del:», i a «Pregunta'm:» dius com. «La taula completa per ordre» va del 0 al 10; «La taula completa saltejada» les pregunta totes, un cop cadascuna, barrejades; «En qualsevol ordre» les pregunta a l'atzar, sense final. Per ordre o saltejada, quan la taula s'acaba surt l'informe i {el programa es tanca|la partida s'acaba}.</li>
</ul>
<h3>Tornar-hi</h3>
<p>Si la resposta no és bona, el botó «Tornar-hi» torna a preguntar la mateixa multiplicació. Cada resposta compta, també les que es tornen a provar.</p>
<h3>La nota</h3>
<p>L'informe final posa una nota sobre 10: els encerts per 10, dividits per les multiplicacions fetes, sense decimals. Per exemple, 7 encerts de 9 fan 70 ÷ 9, que és 7 i escaig: un 7. Sense cap resposta, la nota és un 0. L'informe també diu, a «Per repassar», quines multiplicacions s'han fallat.</p>
<h3>Opcions</h3>
<ul>
<li>«Torna'm a preguntar les que falli», a la tria de taules: la multiplicació fallada torna a sortir quatre preguntes més tard; si llavors s'encerta, surt un últim cop nou preguntes després, i si es falla, quatre preguntes després (dues vegades com a molt: l'última, encara que es falli, ja no)"
    R"( torna). Si la pregunta que li toca ja és d'una altra que torna, surt a la primera que quedi lliure. Mai surt la mateixa dues vegades seguides: sempre n'hi ha almenys dues d'altres entremig. Quan una taula per ordre o saltejada ja s'ha preguntat tota i encara en falta alguna per tornar,)"
    R"( l'espai s'omple amb multiplicacions de la taula ja encertades, les de fa més temps primer, que no tornen encara que es fallin. Amb diverses taules, fallar 7 x 8 fa sortir també 8 x 7 (si la taula del 8 no és «Mai»), un sol cop, just després del primer cop que torna 7 x 8; si es falla, no)"
    R"( torna. Si es torna a fallar amb «Tornar-hi», el programa diu el resultat bo i, a sota, com trobar-lo.</li>
<li>{Menú «Visualitza»: |}«Teclat numèric» posa botons del 0 al 9 i «Esborra» per respondre amb el ratolí{|, amb el dit} o a la pissarra digital; {«Amplia» (Ctrl++), «Redueix» (Ctrl+-) i «Mida normal» (Ctrl+0) fan més grans o més petits els textos.|a les pantalles tàctils surt tot sol. Per fer més grans o més petits els textos, fes servir la mida del navegador: Ctrl++, Ctrl+- i Ctrl+0.}</li>
</ul>
<p>{El programa no desa res|La pàgina no desa res i no envia res enlloc}: cada vegada que s'obre comença de nou, amb les opcions com al principi.</p>)";

} // namespace

// Copies Text, replacing each "{a|b}" with a for the desktop or b for the page: "{el programa|la
// pàgina} demana" becomes "el programa demana" or "la pàgina demana". Each '{' in Text must be
// followed by its own '|' and then its '}', and groups cannot nest, because the three marks are
// simply searched for in that order.
std::string TextAjuda(Frontal frontal)
{
    std::string text;
    std::size_t lloc = 0;
    while (lloc < Text.size()) {
        const std::size_t obre = Text.find('{', lloc);
        // No group is left: the rest of the text is common to both front ends and goes in whole.
        if (obre == std::string_view::npos) {
            text += Text.substr(lloc);
            break;
        }
        // Each search starts from the mark before it, so the bar and the closing brace found
        // belong to the group just opened.
        const std::size_t barra = Text.find('|', obre);
        const std::size_t tanca = Text.find('}', barra);
        text += Text.substr(lloc, obre - lloc);
        // With "{ab|c}" at position 10, obre is 10, barra 13 and tanca 15: the desktop takes 2
        // characters from 11, the page 1 from 14. A side may be empty, as in "{ o amb Esc|}",
        // where the page's length comes to 0 and nothing is added.
        text += frontal == Frontal::Escriptori ? Text.substr(obre + 1, barra - obre - 1)
                                               : Text.substr(barra + 1, tanca - barra - 1);
        // Continues after the closing brace, so none of the three marks reaches the result.
        lloc = tanca + 1;
    }
    return text;
}

// Counts lines in the raw Text, before any wording is chosen. The numbers hold for the output of
// TextAjuda too because no group contains a line break; one that did could shift the lines after
// it. Where the literal is split into adjacent pieces no line break is added, so those pieces
// count as one line. The result is in ascending order, without repeats, and starts 0, 2: the
// opening paragraph and the one under the first heading.
std::vector<std::size_t> LiniesPropies()
{
    std::vector<std::size_t> linies;
    std::size_t linia = 0;
    bool propia = false;
    // Going byte by byte is enough: '{' and the line break are ASCII, and no byte of a longer
    // UTF-8 character equals either.
    for (const char c : Text) {
        // A flag rather than an immediate push, so a line with several groups is listed once.
        if (c == '{')
            propia = true;
        if (c != '\n')
            continue;
        if (propia)
            linies.push_back(linia);
        propia = false;
        ++linia;
    }
    // The last line has no line break after it, so the loop never records it; it does hold a
    // group.
    if (propia)
        linies.push_back(linia);
    return linies;
}

} // namespace xifrolet
