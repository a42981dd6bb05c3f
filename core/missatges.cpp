// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/missatges.h"

#include <charconv>
#include <cstdint>

namespace xifrolet {

namespace {

// A greeting carrying the learner's name is a short text like the name.
std::string Salutacio(const TextCurt& nom, std::string_view ambNom, std::string_view anonima)
{
    // The anonymous opening brings its own capital, while the one that follows a name starts with
    // a comma and a small letter.
    if (nom.empty())
        return std::string(anonima);
    // Only the name and the opening go through TextCurt; the callers add the rest of the sentence
    // afterwards, so its length is not bound by that type.
    return TextCurt(nom.str() + std::string(ambNom)).str();
}

std::string ProducteAmb(const Producte& producte, std::string_view per, std::string_view fan)
{
    return std::to_string(producte.Taula) + std::string(per) +
           std::to_string(producte.SegonFactor) + std::string(fan) +
           std::to_string(producte.Resultat());
}

std::string PerRepassar(const std::vector<Producte>& productes, std::string_view per,
                        std::string_view fan)
{
    std::string text;
    for (const Producte& producte : productes) {
        // Empty text marks the first product, which gets the heading; the later ones get a comma.
        text += text.empty() ? "Per repassar: " : ", ";
        text += ProducteAmb(producte, per, fan);
    }
    // The full stop is added only when there was a product, so callers can test the result for
    // emptiness.
    return text.empty() ? text : text + ".";
}

// How a product, a hint or a list writes its arithmetic: shown, or read
// aloud.
struct Signes {
    // Escrits and Dits fill these fields by position: moving or adding one here means changing
    // both in step.
    std::string_view per, mes, menys, fan;
};
// Shown, a no-break space each side of a sign: a line breaks only between
// the products or the steps, never inside one.
constexpr Signes Escrits{"\xC2\xA0x\xC2\xA0", "\xC2\xA0+\xC2\xA0", "\xC2\xA0−\xC2\xA0",
                         "\xC2\xA0=\xC2\xA0"};
constexpr Signes Dits{" per ", " més ", " menys ", " fan "};

std::string Num(std::int32_t valor)
{
    return std::to_string(valor);
}

std::string Operacio(std::int32_t a, std::string_view signe, std::int32_t b, std::string_view fan,
                     std::int32_t resultat)
{
    // The result is written as passed, not worked out here, so each caller must give the figure
    // that matches its two operands and sign.
    return Num(a) + std::string(signe) + Num(b) + std::string(fan) + Num(resultat);
}

// The hint for `n` times `factor`, by what `factor` is.
std::string Regla(std::int32_t n, std::int32_t factor, const Signes& s)
{
    const std::string per = "Per " + Num(factor);
    // Each case builds up from `n` to `factor` times `n`, and each step starts from the figure the
    // one before it reached. For `n` 7 and factor 3: 7 + 7 = 14, then 14 + 7 = 21.
    switch (factor) {
    case 0:
        return per + " sempre fa 0.";
    case 1:
        return per + " queda el mateix nombre: " + Operacio(n, s.per, 1, s.fan, n) + ".";
    case 2:
        return per + " és el doble: " + Operacio(n, s.mes, n, s.fan, 2 * n) + ".";
    case 3:
        return per + " és el doble i una vegada més: " + Operacio(n, s.mes, n, s.fan, 2 * n) +
               ", i " + Operacio(2 * n, s.mes, n, s.fan, 3 * n) + ".";
    case 4:
        return per + " és el doble del doble: " + Operacio(n, s.mes, n, s.fan, 2 * n) + ", i " +
               Operacio(2 * n, s.mes, 2 * n, s.fan, 4 * n) + ".";
    // The half is written as 5 * n, with no division: for 7, 70 and then 35.
    case 5:
        return per + " és la meitat que per 10: " + Operacio(n, s.per, 10, s.fan, 10 * n) +
               ", i la meitat és " + Num(5 * n) + ".";
    case 6:
        return per + " és per 5 i una vegada més: " + Operacio(n, s.per, 5, s.fan, 5 * n) + ", i " +
               Operacio(5 * n, s.mes, n, s.fan, 6 * n) + ".";
    // Two additions after the product by 5, so that each sum adds `n` just once: for 8, 40, then
    // 48, then 56.
    case 7:
        return per + " és per 5 i dues vegades més: " + Operacio(n, s.per, 5, s.fan, 5 * n) + ", " +
               Operacio(5 * n, s.mes, n, s.fan, 6 * n) + ", i " +
               Operacio(6 * n, s.mes, n, s.fan, 7 * n) + ".";
    // Each step doubles the last result: for 7, 14, then 28, then 56.
    case 8:
        return per + " és el doble del doble del doble: " + Operacio(n, s.mes, n, s.fan, 2 * n) +
               ", " + Operacio(2 * n, s.mes, 2 * n, s.fan, 4 * n) + ", i " +
               Operacio(4 * n, s.mes, 4 * n, s.fan, 8 * n) + ".";
    case 9:
        return per + " és per 10 menys una vegada: " + Operacio(n, s.per, 10, s.fan, 10 * n) +
               ", i " + Operacio(10 * n, s.menys, n, s.fan, 9 * n) + ".";
    // Tables stop at 9 and second factors at 10, so 10 is the one value left for this case. A
    // larger factor would be given the rule for 10, so a wider range needs cases of its own.
    default: // 10
        return per + " s'afegeix un 0 al final: " + Operacio(n, s.per, 10, s.fan, 10 * n) + ".";
    }
}

// How hard a factor's rule is, the lower the easier: 0 and 1 need no sum; 2,
// 4, 5, 9 and 10 one or two steps, all alike; 3, 6, 7 and 8 more, and the
// smaller the smaller numbers.
int Dificultat(std::int32_t factor)
{
    // The number is only a rank for comparing two factors. The group below shares rank 2, above 0
    // and 1, which rank as themselves; 3, 6, 7 and 8 also rank as themselves and so come after the
    // group.
    switch (factor) {
    case 2:
    case 4:
    case 5:
    case 9:
    case 10:
        return 2;
    default:
        return factor;
    }
}

std::string Pista(const Producte& producte, const Signes& s)
{
    const std::int32_t taula = producte.Taula, factor = producte.SegonFactor;
    // A tie keeps the product as it was asked. For 8 x 6 the ranks are 6 and 8, so the rule of 6
    // applies directly; for 6 x 8 the second factor ranks higher, so the product is turned and the
    // rule of 6 is applied to 8. For 4 x 9 both rank 2 and the rule of 9 is used.
    if (Dificultat(factor) <= Dificultat(taula))
        return Regla(taula, factor, s);
    // The table's rule is the easier: the same product turned around.
    return Num(taula) + std::string(s.per) + Num(factor) + " fa el mateix que " + Num(factor) +
           std::string(s.per) + Num(taula) + ". " + Regla(factor, taula, s);
}

std::string Felicitacio(const TextCurt& nom)
{
    if (nom.empty())
        return "Molt bé!";
    // The whole praise passes through TextCurt, its closing "!" included, unlike the question,
    // where only the opening does.
    return TextCurt("Molt bé, " + nom.str() + "!").str();
}

} // namespace

std::string TextPregunta(const Dades& dades)
{
    // The greeting ends in "quin " with its space, so this part must start in the middle of the
    // sentence.
    return Salutacio(dades.NomAlumne, ", quin ", "Quin ") +
           "és el resultat d'aquesta multiplicació?";
}

std::string TextTotal(const Dades& dades)
{
    return "Has fet " + std::to_string(dades.NumFetes) + " multiplicacions.";
}

std::string TextEncerts(const Dades& dades)
{
    return "I n'has encertat " + std::to_string(dades.NumEncerts) + ".";
}

std::string TextEnunciat(const Producte& producte)
{
    return std::to_string(producte.Taula) + " x " + std::to_string(producte.SegonFactor);
}

std::string TextEnunciatDit(const Producte& producte)
{
    return std::to_string(producte.Taula) + " per " + std::to_string(producte.SegonFactor);
}

std::string TextNomDelResultat(const Producte& producte)
{
    return "Resultat de " + TextEnunciatDit(producte);
}

std::string TextSolucio(const Producte& producte)
{
    return ProducteAmb(producte, Escrits.per, Escrits.fan);
}

std::string TextSolucioDita(const Producte& producte)
{
    return ProducteAmb(producte, " per ", " fan ");
}

std::string TextPista(const Producte& producte)
{
    return Pista(producte, Escrits);
}

std::string TextPistaDita(const Producte& producte)
{
    return Pista(producte, Dits);
}

std::string TextVeredicte(const Dades& dades, const Comprovacio& comprovacio,
                          const Producte& pregunta)
{
    // Only a miss with the solution reveals the product; a plain miss gets the consolation alone,
    // so the learner can still try again unaided.
    switch (comprovacio.Resultat) {
    case Veredicte::Encert:
        return Felicitacio(dades.NomAlumne);
    case Veredicte::ErradaAmbSolucio:
        return std::string(TextConsol) + " " + TextSolucio(pregunta);
    case Veredicte::Errada:
        break;
    }
    return std::string(TextConsol);
}

std::string TextVeredicteDit(const Dades& dades, const Comprovacio& comprovacio,
                             const Producte& pregunta)
{
    // Only the verdict with the solution holds signs that must be worded for listening; the others
    // are the same shown and heard, so TextVeredicte serves. The full stop is added here because
    // TextSolucioDita has none and the hint follows.
    std::string dit = comprovacio.Resultat == Veredicte::ErradaAmbSolucio
                          ? std::string(TextConsol) + " " + TextSolucioDita(pregunta) + ". " +
                                TextPistaDita(pregunta)
                          : TextVeredicte(dades, comprovacio, pregunta);
    // The tallies are read from `dades` as it stands, so they include this check only if it was
    // counted before this call.
    dit += " " + TextTotal(dades) + " " + TextEncerts(dades);
    if (comprovacio.Resultat != Veredicte::Encert)
        dit += " Per tornar a provar, prem Alt i T.";
    return dit;
}

// The report's lines keep each number with its words, however narrow the
// window: a no-break space joins them.
constexpr std::string_view Unit = "\xC2\xA0";

std::string TextComentari(const ResumDeSessio& resum)
{
    // This line, the table's and the right answers' read on as one sentence, so it has no full
    // stop: "Avui has fet 12 multiplicacions" goes on with "de la taula del 7" and "i n'has
    // encertat 9."
    return Salutacio(resum.NomAlumne, ", avui ", "Avui ") + "has" + std::string(Unit) + "fet" +
           std::string(Unit) + std::to_string(resum.NumFetes) + std::string(Unit) +
           "multiplicacions";
}

std::string TextTipusTaula(const ResumDeSessio& resum)
{
    if (resum.UnaTaula)
        return "de la taula" + std::string(Unit) + "del" + std::string(Unit) +
               std::to_string(resum.TaulaTriada);
    return "de diverses taules de multiplicar";
}

std::string TextEstadistiques(const ResumDeSessio& resum)
{
    return "i n'has encertat" + std::string(Unit) + std::to_string(resum.NumEncerts) + ".";
}

std::string TextPuntuacio(const ResumDeSessio& resum)
{
    return "Has" + std::string(Unit) + "tret" + std::string(Unit) + "un" + std::string(Unit) +
           std::to_string(resum.Puntuacio) + ".";
}

std::string TextPerRepassar(const std::vector<Producte>& productes)
{
    return PerRepassar(productes, Escrits.per, Escrits.fan);
}

std::string TextPerRepassarDit(const std::vector<Producte>& productes)
{
    return PerRepassar(productes, " per ", " fan ");
}

namespace {

// Heard, the spaces that hold a line together are spaces.
std::string AmbEspais(std::string text)
{
    // The search resumes where the last replacement was made. The two bytes of the no-break space
    // have become one plain space there, which cannot match again, so the loop ends.
    for (auto lloc = text.find(Unit); lloc != std::string::npos; lloc = text.find(Unit, lloc))
        text.replace(lloc, Unit.size(), " ");
    return text;
}

} // namespace

std::string TextInformeDit(const ResumDeSessio& resum)
{
    // The shown lines are reused because only their spaces differ when heard. The products to go
    // over are added apart, since their "x" and "=" must become words.
    std::string dit = AmbEspais(TextComentari(resum) + " " + TextTipusTaula(resum) + " " +
                                TextEstadistiques(resum) + " " + TextPuntuacio(resum));
    if (!resum.PerRepassar.empty())
        dit += " " + TextPerRepassarDit(resum.PerRepassar);
    return dit;
}

std::optional<std::int32_t> ConverteixEnter(std::string_view text)
{
    bool negatiu = false;
    // Just one sign is taken off, so "+-5" still has a "-" in front and fails the digit test.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negatiu = text.front() == '-';
        text.remove_prefix(1);
    }
    // Tested after the sign is removed, so that a lone "-" is refused as well as an empty text.
    if (text.empty())
        return std::nullopt;
    // from_chars would accept a minus of its own and stop quietly at the first other character.
    // With digits alone it refuses "--5" and "7a", and `fi` needs no check.
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    std::int64_t valor = 0;
    const auto [fi, error] = std::from_chars(text.data(), text.data() + text.size(), valor);
    // Digits alone can fail only by exceeding 64 bits.
    if (error != std::errc())
        return std::nullopt;
    // `valor` is not negative before this, so changing its sign cannot overflow. The range is
    // tested afterwards because it is not symmetric: -2147483648 is accepted and 2147483648 is
    // not.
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

std::string TextJaEsLaMidaMesGran()
{
    return "Ja és la mida més gran.";
}

namespace {

// A size, its number and its sign kept together.
std::string Percent(int percent)
{
    return std::to_string(percent) + std::string(Unit) + "%";
}

} // namespace

std::string TextNoEsPotAmpliar(int percent)
{
    return "No es pot ampliar més: a " + Percent(percent) + " la finestra no cabria a la pantalla.";
}

std::string MotiuBreuDeNoAmpliar(int percent)
{
    // Both reasons start in small letters and have no full stop, as they continue a menu caption.
    if (percent == 0)
        return "ja és la mida més gran";
    return "a " + Percent(percent) + " no cabria a la pantalla";
}

std::string TextMidaPerAlTeclat(int percent)
{
    return "Per fer lloc al teclat numèric, la mida ha baixat a " + Percent(percent) + ".";
}

std::string TextTriaDescrita()
{
    return "Tria quines taules vols practicar: totes igual, algunes més que les altres, o només "
           "una taula. Si prems D'acord sense triar res, practicaràs totes les taules igual.";
}

} // namespace xifrolet
