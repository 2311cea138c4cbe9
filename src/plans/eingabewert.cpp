#include "eingabewert.h"

#include "deutsche_zahl.h"
#include "edit.h"

namespace pv {

std::string zitiert(std::u16string_view eingabe)
{
    // Two pasted lines stay on the message's one line.
    std::u16string text(eingabe);
    for (char16_t& c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    constexpr std::size_t Hoechstens = 40;
    if (text.size() <= Hoechstens)
        return "\u201E" + utf8(text) + "\u201C";
    std::size_t n = Hoechstens;
    if (text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF)
        --n; // not half a character
    return "\u201E" + utf8(text.substr(0, n)) + "\u2026\u201C";
}

namespace {

// A plain number after the tidy-up: an optional sign, digits, and a point
// with at least one digit after it. Trailing zeros of the decimals dropped.
// None for anything else, or beyond 18 digits.
struct Genau {
    bool negativ = false;
    bool punkt = false; // written with a decimal separator, even "5,0"
    std::u16string ganz, nachkomma;
};

std::optional<Genau> genaueZahl(std::u16string_view s)
{
    Genau g;
    if (!s.empty() && (s.front() == u'-' || s.front() == u'+')) {
        g.negativ = s.front() == u'-';
        s.remove_prefix(1);
    }
    const std::size_t punkt = s.find(u'.');
    g.ganz = s.substr(0, punkt);
    if (punkt != std::u16string_view::npos) {
        g.punkt = true;
        g.nachkomma = s.substr(punkt + 1);
        if (g.nachkomma.empty())
            return std::nullopt; // "5." says nothing a user means by it
    }
    if (g.ganz.empty() && g.nachkomma.empty())
        return std::nullopt;
    for (const std::u16string* teil : {&g.ganz, &g.nachkomma})
        for (char16_t c : *teil)
            if (c < u'0' || c > u'9')
                return std::nullopt;
    while (!g.nachkomma.empty() && g.nachkomma.back() == u'0')
        g.nachkomma.pop_back();
    while (g.ganz.size() > 1 && g.ganz.front() == u'0')
        g.ganz.erase(0, 1);
    return g;
}

// The digits as mantissa and decimal places; none beyond what 64 bits hold.
std::optional<Dezimal> alsDezimal(const Genau& g)
{
    if (g.ganz.size() + g.nachkomma.size() > 18)
        return std::nullopt;
    Dezimal d;
    for (char16_t c : g.ganz + g.nachkomma)
        d.mantisse = d.mantisse * 10 + (c - u'0');
    d.stellen = static_cast<int>(g.nachkomma.size());
    if (g.negativ)
        d.mantisse = -d.mantisse;
    return d;
}

// The reading the form's paste uses, for an input of meaning `sinn`. A unit
// that does not fit is named for an amount or a rate; a whole number says
// what it allows instead.
Ergebnis<Genau> lies(std::u16string_view text, std::string_view name, Feldsinn sinn)
{
    if (leereEingabe(text))
        return Grund{std::string(name) + " fehlt."};
    const Ergebnis<ZahlImText> gelesen = zahlImText(text, sinn);
    if (!gelesen)
        return Grund{std::string(name) + " " + zitiert(text) + ": " + gelesen.grund() + "."};
    const ZahlUndEinheit& teile = gelesen->teile;
    if (!einheitPasst(teile.art, sinn))
        return Grund{std::string(name) + " " + zitiert(text) + " ist " +
                     (sinn == Feldsinn::Satz ? "kein Satz in Prozent." : "kein Betrag in Euro.")};
    const auto zahl = deutscheZahl(teile.zahl, sinn);
    const auto genau = zahl ? genaueZahl(*zahl) : std::nullopt;
    if (!genau)
        return Grund{std::string(name) + " " + zitiert(text) + " ist keine Zahl."};
    return *genau;
}

} // namespace

bool leereEingabe(std::u16string_view text)
{
    const ZahlUndEinheit teile = teileEinheit(text);
    return teile.zahl.empty() && teile.art == Einheit::Keine;
}

Ergebnis<std::int64_t> liesBetrag(std::u16string_view text, std::string_view name)
{
    const Ergebnis<Genau> g = lies(text, name, Feldsinn::Betrag);
    if (!g)
        return Grund{g.grund()};
    if (g->negativ && (g->ganz != u"0" || !g->nachkomma.empty()))
        return Grund{std::string(name) + " darf nicht negativ sein."};
    if (g->nachkomma.size() > 2)
        return Grund{std::string(name) + " " + zitiert(text) +
                     " hat mehr als zwei Nachkommastellen: Betr\u00E4ge gelten auf den Cent."};
    // At most 13 digits before the comma: ten trillion Euro, far beyond any
    // plan, and still exact in cents.
    if (g->ganz.size() > 13)
        return Grund{std::string(name) + " " + zitiert(text) + " ist zu gro\u00DF."};
    const auto d = alsDezimal(*g);
    return gerundet(*d, 2);
}

Ergebnis<Dezimal> liesSatz(std::u16string_view text, std::string_view name, int stellen, bool negativErlaubt)
{
    const Ergebnis<Genau> g = lies(text, name, Feldsinn::Satz);
    if (!g)
        return Grund{g.grund()};
    const bool null = g->ganz == u"0" && g->nachkomma.empty();
    if (g->negativ && !null && !negativErlaubt)
        return Grund{std::string(name) + " darf nicht negativ sein."};
    if (static_cast<int>(g->nachkomma.size()) > stellen)
        return Grund{std::string(name) + " " + zitiert(text) + " hat mehr als " + std::to_string(stellen) +
                     " Nachkommastellen."};
    const auto d = alsDezimal(*g);
    if (!d || g->ganz.size() > 6)
        return Grund{std::string(name) + " " + zitiert(text) + " ist zu gro\u00DF."};
    return *d;
}

Ergebnis<int> liesGanzeZahl(std::u16string_view text, std::string_view name, int von, int bis,
                            Zeiteinheit einheit)
{
    const Feldsinn sinn = einheit == Zeiteinheit::Jahre ? Feldsinn::Jahre
                          : einheit == Zeiteinheit::Monate
                              ? Feldsinn::Monate
                              : Feldsinn::Datumsteil; // no unit, "1.000" a thousand
    const Ergebnis<Genau> g = lies(text, name, sinn);
    if (!g && leereEingabe(text))
        return Grund{g.grund()}; // nothing typed
    // Whatever else is wrong, the user needs to know what is allowed.
    const std::string falsch = std::string(name) + " muss eine ganze Zahl von " + std::to_string(von) +
                               " bis " + std::to_string(bis) + " sein, nicht " + zitiert(text) + ".";
    if (!g || g->punkt || g->ganz.size() > 9)
        return Grund{falsch};
    int wert = 0;
    for (char16_t c : g->ganz)
        wert = wert * 10 + (c - u'0');
    if (g->negativ)
        wert = -wert;
    if (wert < von || wert > bis)
        return Grund{falsch};
    return wert;
}

Ergebnis<MonatJahr> liesMonatJahr(std::u16string_view text, std::string_view name, int vonJahr, int bisJahr)
{
    const ZahlUndEinheit teile = teileEinheit(text);
    const std::u16string_view s = teile.zahl;
    const std::string form =
        std::string(name) + " muss ein Monat in der Form MM.JJJJ sein (zum Beispiel 03." +
        std::to_string(vonJahr + (bisJahr - vonJahr) / 2) + "), nicht " + zitiert(text) + ".";
    if (s.empty() && teile.art == Einheit::Keine)
        return Grund{std::string(name) + " fehlt."};
    if (teile.art != Einheit::Keine)
        return Grund{form};
    const std::size_t trenner = s.find_first_of(u"./");
    if (trenner == std::u16string_view::npos || trenner < 1 || trenner > 2 || s.size() != trenner + 5)
        return Grund{form};
    int monat = 0, jahr = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i == trenner)
            continue;
        if (s[i] < u'0' || s[i] > u'9')
            return Grund{form};
        int& teil = i < trenner ? monat : jahr;
        teil = teil * 10 + (s[i] - u'0');
    }
    if (monat < 1 || monat > 12)
        return Grund{std::string(name) + " " + zitiert(text) + ": der Monat muss zwischen 1 und 12 liegen."};
    if (jahr < vonJahr || jahr > bisJahr)
        return Grund{std::string(name) + " " + zitiert(text) + ": das Jahr muss zwischen " +
                     std::to_string(vonJahr) + " und " + std::to_string(bisJahr) + " liegen."};
    return MonatJahr{monat, jahr};
}

} // namespace pv
