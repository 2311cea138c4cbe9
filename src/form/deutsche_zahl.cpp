#include "deutsche_zahl.h"

#include <array>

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

struct Einheitentext {
    std::u16string_view text;
    Einheit art;
};

// Longer units first, so "% p.a." is not read as "p.a.", "Euro" not as
// "EUR" and "Jahre" not as "Jahr".
constexpr std::array<Einheitentext, 10> Einheiten = {{
    {u"% p.a.", Einheit::Prozent},
    {u"Monate", Einheit::Monate},
    {u"Jahre", Einheit::Jahre},
    {u"Monat", Einheit::Monate},
    {u"Euro", Einheit::Euro},
    {u"p.a.", Einheit::Prozent},
    {u"Jahr", Einheit::Jahre},
    {u"EUR", Einheit::Euro},
    {u"€", Einheit::Euro},
    {u"%", Einheit::Prozent},
}};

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

bool gruppiertTausender(Feldsinn sinn)
{
    return sinn != Feldsinn::Satz && sinn != Feldsinn::Zahl;
}

} // namespace

ZahlUndEinheit teileEinheit(std::u16string_view text)
{
    const std::u16string_view s = ohneLeerraum(text);
    for (const Einheitentext& e : Einheiten)
        if (s.size() >= e.text.size() && gleichOhneFall(s.substr(s.size() - e.text.size()), e.text))
            return {ohneLeerraum(s.substr(0, s.size() - e.text.size())), s.substr(s.size() - e.text.size()),
                    e.art};
    for (const Einheitentext& e : Einheiten)
        if (s.size() >= e.text.size() && gleichOhneFall(s.substr(0, e.text.size()), e.text))
            return {ohneLeerraum(s.substr(e.text.size())), s.substr(0, e.text.size()), e.art};
    return {s, {}, Einheit::Keine};
}

bool einheitPasst(Einheit einheit, Feldsinn sinn)
{
    switch (einheit) {
    case Einheit::Keine:
        return true;
    case Einheit::Euro:
        return sinn == Feldsinn::Betrag;
    case Einheit::Prozent:
        return sinn == Feldsinn::Satz;
    case Einheit::Jahre:
        return sinn == Feldsinn::Jahre;
    case Einheit::Monate:
        return sinn == Feldsinn::Monate;
    }
    return false;
}

std::string wasDasFeldNimmt(Feldsinn sinn)
{
    switch (sinn) {
    case Feldsinn::Betrag:
        return "einen Betrag in Euro";
    case Feldsinn::Satz:
        return "einen Satz in Prozent";
    case Feldsinn::Jahre:
        return "eine Zahl von Jahren";
    case Feldsinn::Monate:
        return "eine Zahl von Monaten";
    case Feldsinn::Datumsteil:
        return "einen Teil eines Datums, ohne Einheit";
    case Feldsinn::Zahl:
        break;
    }
    return "eine Zahl ohne Einheit";
}

bool einzelnerTrenner(std::u16string_view zahl)
{
    if (!zahl.empty() && (zahl.front() == u'+' || zahl.front() == u'-'))
        zahl.remove_prefix(1);
    const std::size_t trenner = zahl.find_first_of(u".,");
    if (trenner == std::u16string_view::npos || trenner < 1 || trenner > 3 || zahl.size() != trenner + 4)
        return false;
    if (zahl.front() == u'0')
        return false;
    for (std::size_t i = 0; i < zahl.size(); ++i)
        if (i != trenner && !istZiffer(zahl[i]))
            return false;
    return true;
}

std::optional<std::u16string> deutscheZahl(std::u16string_view zahl, Feldsinn sinn)
{
    std::u16string s = ohneZwischenraeume(zahl);

    if (einzelnerTrenner(s)) {
        const std::size_t trenner = s.find_first_of(u".,");
        if (gruppiertTausender(sinn))
            s.erase(trenner, 1);
        else
            s[trenner] = u'.';
        return s;
    }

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

} // namespace pv
