#include "einfuegen.h"

#include <array>
#include <cstdint>
#include <vector>

#include "fault.h"
#include "parse.h"

namespace pv {

namespace {

bool istLeerraum(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u202F';
}

bool istZiffer(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

char16_t klein(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool gleichOhneFall(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (klein(a[i]) != klein(b[i]))
            return false;
    return true;
}

std::u16string_view ohneLeerraum(std::u16string_view s)
{
    while (!s.empty() && istLeerraum(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && istLeerraum(s.back()))
        s.remove_suffix(1);
    return s;
}

// Longer units first, so "% p.a." is not read as "p.a." and "Euro" not as "EUR".
constexpr std::array<std::u16string_view, 6> Geldeinheiten = {u"% p.a.", u"Euro", u"p.a.",
                                                              u"EUR",    u"€",    u"%"};
constexpr std::array<std::u16string_view, 4> Zeiteinheiten = {u"Monate", u"Monat", u"Jahre", u"Jahr"};

std::u16string_view ohneEinheit(std::u16string_view s, bool zeitangabe)
{
    std::vector<std::u16string_view> einheiten(Geldeinheiten.begin(), Geldeinheiten.end());
    if (zeitangabe)
        einheiten.insert(einheiten.begin(), Zeiteinheiten.begin(), Zeiteinheiten.end());
    for (std::u16string_view e : einheiten)
        if (s.size() >= e.size() && gleichOhneFall(s.substr(s.size() - e.size()), e))
            return ohneLeerraum(s.substr(0, s.size() - e.size()));
    for (std::u16string_view e : einheiten)
        if (s.size() >= e.size() && gleichOhneFall(s.substr(0, e.size()), e))
            return ohneLeerraum(s.substr(e.size()));
    return s;
}

std::u16string ohneZwischenraeume(std::u16string_view s)
{
    std::u16string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool trenner = istLeerraum(s[i]) || s[i] == u'\'';
        if (trenner && i > 0 && i + 1 < s.size() && istZiffer(s[i - 1]) && istZiffer(s[i + 1]))
            continue;
        out += s[i];
    }
    return out;
}

// Drops the group separator `g` from `teil` when every group after the first
// has exactly three digits; nothing when not.
std::optional<std::u16string> ohneGruppen(std::u16string_view teil, char16_t g)
{
    std::u16string out;
    std::size_t start = 0;
    bool erste = true;
    for (;;) {
        const std::size_t ende = teil.find(g, start);
        const std::u16string_view gruppe =
            teil.substr(start, ende == std::u16string_view::npos ? teil.npos : ende - start);
        if (!erste) {
            if (gruppe.size() != 3)
                return std::nullopt;
            for (char16_t c : gruppe)
                if (!istZiffer(c))
                    return std::nullopt;
        }
        out += gruppe;
        if (ende == std::u16string_view::npos)
            return out;
        erste = false;
        start = ende + 1;
    }
}

std::size_t anzahl(std::u16string_view s, char16_t c)
{
    std::size_t n = 0;
    for (char16_t x : s)
        n += x == c;
    return n;
}

} // namespace

bool parstSauber(std::u16string_view text, Zahlenart art)
{
    std::int32_t fehlercode = 0;
    try {
        if (art == Zahlenart::Dezimal)
            dezimalParse(text, fehlercode);
        else
            ganzzahlParse(text, fehlercode);
    } catch (const Fault&) {
        return true; // a number, only too large: the change handler reports it as ever
    }
    return fehlercode == 0;
}

std::optional<std::u16string> normalisierteZahl(std::u16string_view text, bool zeitangabe)
{
    std::u16string s = ohneZwischenraeume(ohneEinheit(ohneLeerraum(text), zeitangabe));

    const std::size_t punkte = anzahl(s, u'.');
    const std::size_t kommas = anzahl(s, u',');
    char16_t dezimal = 0;
    char16_t gruppe = 0;
    if (punkte > 0 && kommas > 0) {
        // The separator that comes last is the decimal one.
        const bool kommaZuletzt = s.rfind(u',') > s.rfind(u'.');
        dezimal = kommaZuletzt ? u',' : u'.';
        gruppe = kommaZuletzt ? u'.' : u',';
        if (anzahl(s, dezimal) != 1)
            return std::nullopt;
    } else if (kommas == 1) {
        dezimal = u',';
    } else if (kommas > 1) {
        gruppe = u',';
    } else if (punkte > 1) {
        gruppe = u'.';
    }

    if (gruppe != 0) {
        const std::size_t komma = dezimal != 0 ? s.find(dezimal) : s.size();
        const auto ganz = ohneGruppen(std::u16string_view(s).substr(0, komma), gruppe);
        if (!ganz)
            return std::nullopt;
        s = *ganz + s.substr(komma);
    }
    if (dezimal != 0)
        s[s.find(dezimal)] = u'.';
    return s;
}

std::optional<std::u16string> einzufuegenderText(std::u16string_view zeile, const EinfuegeZiel& ziel)
{
    // The cut that every paste has always had: never beyond the limit, and
    // never half a character.
    std::u16string_view gekuerzt = zeile;
    if (gekuerzt.size() > ziel.platz) {
        gekuerzt = gekuerzt.substr(0, ziel.platz);
        if (!gekuerzt.empty() && gekuerzt.back() >= 0xD800 && gekuerzt.back() <= 0xDBFF)
            gekuerzt.remove_suffix(1);
    }
    // A text that is clean only because the cut dropped its unclean rest
    // ("1.234,56 %" cut to "1.234") is no clean text: it is read whole below.
    const bool gekuerztSauber = gekuerzt.empty() || parstSauber(gekuerzt, ziel.art);
    if (gekuerztSauber && (gekuerzt.size() == zeile.size() || parstSauber(zeile, ziel.art)))
        return std::u16string(gekuerzt);

    const auto zahl = normalisierteZahl(zeile, ziel.zeitangabe);
    if (zahl && zahl->size() <= ziel.platz && parstSauber(*zahl, ziel.art))
        return zahl;
    return std::nullopt;
}

} // namespace pv
