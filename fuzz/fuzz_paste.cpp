// The paste decision and the plan inputs' readers under coverage guidance:
// whatever the clipboard holds, a paste is one number the field's parse
// takes whole (within its length, with cents at most in an amount, never
// hexadecimal) or a refusal with a reason, and two lines or two cells of a
// table are never read as one number, in the form or beside it.

#include <string>

#include "deutsche_zahl.h"
#include "einfuegen.h"
#include "eingabewert.h"
#include "fuzz_input.h"

namespace {

using pv::Feldsinn;
using pv::Zahlenart;

// Two values in the text: a tab or a line break between characters that are
// not blanks.
bool mehrereWerte(std::u16string_view t)
{
    const auto rand = [](char16_t c) {
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u00A0' || c == u'\u202F';
    };
    while (!t.empty() && rand(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && rand(t.back()))
        t.remove_suffix(1);
    return t.find_first_of(u"\t\r\n") != std::u16string_view::npos;
}

std::string pruefeEinfuegung(std::u16string_view text, const pv::EinfuegeZiel& ziel)
{
    const pv::Einfuegung e = pv::einfuegung(text, ziel);
    if (!e.text)
        return e.grund.empty() ? "refused without a reason" : "";
    if (!e.grund.empty())
        return "pasted with a reason: " + e.grund;
    const std::u16string& t = *e.text;
    if (text.empty())
        return t.empty() ? "" : "an empty clipboard pasted text";
    if (t.empty() || !pv::parstSauber(t, ziel.art))
        return "pasted text the parse does not take whole: " + pv::utf8(t);
    if (ziel.grenze > 0 && t.size() + ziel.bleibt > ziel.grenze)
        return "pasted beyond the field's length: " + pv::utf8(t);
    if (t.find_first_of(u"\t\r\n$") != std::u16string::npos)
        return "pasted a second value or a hexadecimal number: " + pv::utf8(t);
    if (ziel.sinn == Feldsinn::Betrag && pv::nachkommastellen(t) > 2)
        return "pasted more decimals than cents into an amount: " + pv::utf8(t);
    if (mehrereWerte(text))
        return "two values pasted as one: " + pv::utf8(t);
    return "";
}

std::string pruefePlanEingaben(std::u16string_view text)
{
    const bool mehrere = mehrereWerte(text);
    const auto betrag = pv::liesBetrag(text, "Der Betrag");
    const auto satz = pv::liesSatz(text, "Der Satz");
    const auto jahre = pv::liesGanzeZahl(text, "Die Dauer", 1, 100, pv::Zeiteinheit::Jahre);
    if (mehrere && (betrag || satz || jahre))
        return "a plan input read two values as one";
    if ((!betrag && betrag.grund().empty()) || (!satz && satz.grund().empty()) ||
        (!jahre && jahre.grund().empty()))
        return "a plan input refused without a reason";
    if (betrag && *betrag < 0)
        return "a negative amount";
    return "";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // The first byte chooses the field: its meaning, parse and length.
    static constexpr Feldsinn Sinne[] = {Feldsinn::Zahl,  Feldsinn::Betrag, Feldsinn::Satz,
                                         Feldsinn::Jahre, Feldsinn::Monate, Feldsinn::Datumsteil};
    pv::EinfuegeZiel ziel;
    ziel.sinn = Sinne[data[0] % 6];
    ziel.art = (data[0] / 6) % 2 ? Zahlenart::Ganzzahl : Zahlenart::Dezimal;
    static constexpr std::size_t Grenzen[] = {0, 2, 5, 6, 10};
    ziel.grenze = Grenzen[(data[0] / 12) % 5];
    ziel.bleibt = ziel.grenze > 0 ? (data[0] / 60) % ziel.grenze : 0;
    const std::u16string text = pv::fuzz::textFrom(data + 1, size - 1);
    pv::fuzz::failOn(pruefeEinfuegung(text, ziel));
    pv::fuzz::failOn(pruefePlanEingaben(text));
    return 0;
}
