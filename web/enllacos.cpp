// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page asks of the core: one run of the program (the name, the
// table choice, the drill and the report), the answer field's filter, when a
// session starts, and the texts of the About box and the help. Texts cross
// as UTF-8 strings; a view crosses as a plain object with the names the
// core gives its fields. Nothing here decides what the page shows.

#include "web/bolcat.h"
#include "web/textos.h"

#include "core/ajuda.h"
#include "core/exercici.h"
#include "core/graella.h"
#include "core/missatges.h"
#include "core/tria.h"
#include "core/versio.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace xifrolet::web {

namespace {

using emscripten::val;

// The text the page receives as the view's Pas, so changing one of these strings changes what its
// scripts must look for. Acabada leaves the switch and shares the final return with any value
// outside the enum; with no default case, a compiler can warn when a new step has no name here.
const char* NomDelPas(Pas pas)
{
    switch (pas) {
    case Pas::Preguntant:
        return "Preguntant";
    case Pas::Encertada:
        return "Encertada";
    case Pas::Errada:
        return "Errada";
    case Pas::Solucio:
        return "Solucio";
    case Pas::NoEsEnter:
        return "NoEsEnter";
    case Pas::Acabada:
        break;
    }
    return "Acabada";
}

// The page's name for how a product went: its cells' and legend's class.
const char* NomDeLaClasse(Fet fet)
{
    // NoPreguntat takes the final return, as does any value not listed. Cells and legend both get
    // their class from here, so they agree.
    switch (fet) {
    case Fet::ALaPrimera:
        return "a-la-primera";
    case Fet::EnTornarHi:
        return "en-tornar-hi";
    case Fet::Fallat:
        return "fallat";
    case Fet::NoPreguntat:
        break;
    }
    return "no-preguntat";
}

// Copies the view into a new JavaScript object on each call, so an object the page kept from an
// earlier step does not change with later ones. Pas crosses as its name, because the bindings
// below do not register that enum.
val AVal(const Vista& vista)
{
    val o = val::object();
    o.set("Pas", NomDelPas(vista.Pas));
    o.set("Pregunta", vista.Pregunta);
    o.set("Enunciat", vista.Enunciat);
    o.set("EnunciatDit", vista.EnunciatDit);
    o.set("NomDelResultat", vista.NomDelResultat);
    o.set("Veredicte", vista.Veredicte);
    o.set("VeredicteDit", vista.VeredicteDit);
    o.set("Pista", vista.Pista);
    o.set("PistaDita", vista.PistaDita);
    o.set("Error", vista.Error);
    o.set("Total", vista.Total);
    o.set("Encerts", vista.Encerts);
    o.set("DAcord", vista.DAcord);
    o.set("TornarHi", vista.TornarHi);
    o.set("UnaAltra", vista.UnaAltra);
    o.set("SessioAcabada", vista.SessioAcabada);
    o.set("Nova", vista.Nova);
    return o;
}

// The same for the table choice. The weights go into a JavaScript array in the order the core
// holds them, so a position in one is the same position in the other.
val AVal(const VistaDeTria& vista)
{
    val o = val::object();
    o.set("General", vista.General);
    o.set("Taula", vista.Taula);
    o.set("Pesos", vista.Pesos);
    val pes = val::array();
    for (const std::uint16_t p : vista.Pes)
        pes.call<void>("push", static_cast<int>(p));
    o.set("Pes", pes);
    o.set("Ordre", vista.Ordre);
    o.set("Tipus", vista.Tipus);
    o.set("TornaAPreguntar", vista.TornaAPreguntar);
    o.set("Tancada", vista.Tancada);
    return o;
}

// One run of the program in a page: from the name asked at the start to the
// page's closing.
class Programa {
public:
    // The choice and the drill are both built on the one session, so what the page sets through
    // one call is there for the next. The seeding is done here, before the page can ask for a
    // first question.
    Programa()
        : m_sessio(std::make_unique<AtzarDelRellotge>()), m_tria(m_sessio), m_exercici(m_sessio)
    {
        m_sessio.SembraAmbLaHora();
    }

    void PosaNom(const std::string& nom) { m_sessio.PosaNom(nom); }

    // Each of these passes the page's numbers on as they come and returns the whole view that the
    // step produced, so the page can redraw from the result without a second call.
    val ObreTria() { return AVal(m_tria.Obre()); }
    val TriaGeneral(int item) { return AVal(m_tria.TriaGeneral(item)); }
    val TriaTaula(int taula) { return AVal(m_tria.TriaTaula(taula)); }
    val TriaPes(int taula, int pes) { return AVal(m_tria.TriaPes(taula, pes)); }
    val TriaTipus(int tipus) { return AVal(m_tria.TriaTipus(tipus)); }
    val MarcaTornaAPreguntar(bool marcada) { return AVal(m_tria.MarcaTornaAPreguntar(marcada)); }
    val DAcordTria() { return AVal(m_tria.DAcord()); }

    // The drill works the same way: Comprova and Enter take the answer's text as typed, and each
    // step returns the view to show next.
    val Inicia() { return AVal(m_exercici.Inicia()); }
    val Comprova(const std::string& text) { return AVal(m_exercici.Comprova(text)); }
    val TornaHi() { return AVal(m_exercici.TornaHi()); }
    val UnaAltra() { return AVal(m_exercici.UnaAltra()); }
    val Enter(const std::string& text) { return AVal(m_exercici.Enter(text)); }

    // The report of the session under way, line by line.
    val Informe() const
    {
        // Taken once, so the sentences, the picture and the list to go over all describe the same
        // moment of the session.
        const ResumDeSessio resum = m_sessio.Resum();
        val o = val::object();
        o.set("Comentari", TextComentari(resum));
        o.set("TipusTaula", TextTipusTaula(resum));
        o.set("Estadistiques", TextEstadistiques(resum));
        o.set("Puntuacio", TextPuntuacio(resum));
        o.set("PerRepassar", TextPerRepassar(resum.PerRepassar));
        o.set("InformeDit", TextInformeDit(resum));
        // The picture: a row a table, a cell a second factor.
        val files = val::array();
        // The core chooses which tables get a row. Each number is also the index into resum.Fets,
        // so it has to be one that Fets holds.
        for (const std::int32_t taula : TaulesDeLaGraella(resum)) {
            val fets = val::array();
            // The row's length comes from the summary itself, and a cell's position is its second
            // factor counted from 0: in the row of table 3, the cell at index 4 is 3x4.
            for (std::int32_t factor = 0; factor < std::int32_t(resum.Fets[taula].size());
                 ++factor) {
                const Fet fet = resum.Fets[taula][factor];
                val cella = val::object();
                // Made a std::string because embind turns that into a JavaScript string.
                cella.set("Signe", std::string(SigneDelFet(fet)));
                cella.set("Dit", TextDelFetDit({taula, factor}, fet));
                cella.set("Classe", NomDeLaClasse(fet));
                fets.call<void>("push", cella);
            }
            val fila = val::object();
            fila.set("Cap", TextCapDeFila(taula));
            fila.set("CapDit", TextCapDeFilaDit(taula));
            fila.set("Fets", fets);
            files.call<void>("push", fila);
        }
        o.set("Graella", files);
        val llegenda = val::array();
        // Sign and class come from the same two functions as the cells', so the legend cannot
        // drift from the picture.
        for (const Fet fet : FetsDeLaLlegenda) {
            val entrada = val::object();
            entrada.set("Signe", std::string(SigneDelFet(fet)));
            entrada.set("Nom", std::string(NomDelFet(fet)));
            entrada.set("Classe", NomDeLaClasse(fet));
            llegenda.call<void>("push", entrada);
        }
        o.set("Llegenda", llegenda);
        return o;
    }

    // The printed report's lines, dated as the page's clock says; `mes` is 1
    // to 12.
    val LiniesImpreses(int any, int mes, int dia) const
    {
        // Asks for a new summary on every call, so the printed lines tell the session as it stands
        // then, even if the page read Informe earlier.
        val linies = val::array();
        // The qualification is needed: without it the name would find this member function instead
        // of the core's.
        for (const std::string& linia :
             xifrolet::LiniesImpreses(m_sessio.Resum(), TextData(any, mes, dia)))
            linies.call<void>("push", linia);
        return linies;
    }

private:
    // Must stay the first member: members are built in the order they are declared, and the two
    // below are built from it.
    Sessio m_sessio;
    TriaDeTaules m_tria;
    Exercici m_exercici;
};

// Gives the core's filter a signature of std::string, a type embind converts to and from
// JavaScript strings.
std::string Filtra(const std::string& text)
{
    return FiltraResposta(text);
}

// Returns the version by value as a string; the qualified name reaches the core's constant, which
// this function's own name hides.
std::string Versio()
{
    return xifrolet::Versio;
}

// Fixes the front end to the page, so scripts get the help written for it and have nothing to
// choose.
std::string Ajuda()
{
    return TextAjuda(Frontal::Pagina);
}

// Turns the struct from TextSobre into an object with the same field names. The texts arrive
// finished: the version is already in place of %1 and the first & is gone from the button's
// caption, so "&OK" would come as "OK".
val Sobre()
{
    const TextosDeSobre sobre = TextSobre();
    val o = val::object();
    o.set("Titol", sobre.Titol);
    o.set("NomDeLaIcona", sobre.NomDeLaIcona);
    o.set("Producte", sobre.Producte);
    o.set("Versio", sobre.Versio);
    o.set("Autoria", sobre.Autoria);
    o.set("Comentari", sobre.Comentari);
    o.set("DAcord", sobre.DAcord);
    return o;
}

} // namespace

// Registers these when the module loads. The quoted names are the ones scripts use, and some
// differ from the C++ ones: FiltraResposta calls Filtra, TextSobre calls Sobre and TextAjuda calls
// Ajuda. Renaming a quoted name breaks the scripts that call it; renaming just the C++ side does
// not.
EMSCRIPTEN_BINDINGS(xifrolet)
{
    using namespace emscripten;
    // Scripts reach these as members of the module's Ordre, such as Ordre.Acabar; a value added to
    // the C++ enum stays out of their reach until it is listed here too.
    enum_<Ordre>("Ordre")
        .value("Nom", Ordre::Nom)
        .value("TriaDeTaules", Ordre::TriaDeTaules)
        .value("TornarAComencar", Ordre::TornarAComencar)
        .value("Acabar", Ordre::Acabar)
        .value("Sobre", Ordre::Sobre)
        .value("ComFunciona", Ordre::ComFunciona);
    // An object made with new from a script lives in the module's memory, and it stays there until
    // the script calls its delete method. Methods not listed here cannot be called from the page.
    class_<Programa>("Programa")
        .constructor<>()
        .function("PosaNom", &Programa::PosaNom)
        .function("ObreTria", &Programa::ObreTria)
        .function("TriaGeneral", &Programa::TriaGeneral)
        .function("TriaTaula", &Programa::TriaTaula)
        .function("TriaPes", &Programa::TriaPes)
        .function("TriaTipus", &Programa::TriaTipus)
        .function("MarcaTornaAPreguntar", &Programa::MarcaTornaAPreguntar)
        .function("DAcordTria", &Programa::DAcordTria)
        .function("Inicia", &Programa::Inicia)
        .function("Comprova", &Programa::Comprova)
        .function("TornaHi", &Programa::TornaHi)
        .function("UnaAltra", &Programa::UnaAltra)
        .function("Enter", &Programa::Enter)
        .function("Informe", &Programa::Informe)
        .function("LiniesImpreses", &Programa::LiniesImpreses);
    // Bound with no wrapper, so its parameter and result types must be ones embind knows.
    function("IniciaSessioEnTancar", &IniciaSessioEnTancar);
    function("FiltraResposta", &Filtra);
    function("Versio", &Versio);
    function("TextSobre", &Sobre);
    function("TextAjuda", &Ajuda);
    // The same function the native program prints, so the two texts can be compared.
    function("Bolcat", &Bolcat);
}

} // namespace xifrolet::web
