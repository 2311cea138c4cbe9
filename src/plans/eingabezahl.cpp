/*
 * Reads one typed number of the plan window into an exact Dezimal or a German message.
 * leseEingabezahl refuses an over-long text first, then trims blanks and drops one unit that fits
 * the Zahlart. normalform then decides which of "." and "," groups thousands and which marks
 * decimals, and rewrites the text with a lone "." for einfacheZahl to read. A number of years then
 * loses its zero decimals or is refused as a fraction. The helpers keep no state between calls.
 */
#include "eingabezahl.h"

#include <algorithm>
#include <array>
#include <span>

#include "edit.h"

namespace pv {

namespace {

// Longer than any number the plan can use; such a text is not quoted back.
constexpr std::size_t HoechsteLaenge = 40;

bool istLeer(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u202F';
}

bool istZiffer(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

std::u16string_view ohneLeer(std::u16string_view t)
{
    while (!t.empty() && istLeer(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && istLeer(t.back()))
        t.remove_suffix(1);
    return t;
}

// Folds only ASCII A to Z, so a unit matches "eur" or "EURO" but no other letters are folded.
char16_t klein(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool gleichOhneGross(std::u16string_view a, std::u16string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return klein(x) == klein(y); });
}

// Drops one unit at the end or at the start (longest first).
std::u16string_view ohneEinheit(std::u16string_view t, Zahlart art)
{
    static constexpr std::array<std::u16string_view, 3> betrag{u"Euro", u"EUR", u"\u20AC"};
    static constexpr std::array<std::u16string_view, 3> prozent{u"% p.a.", u"p.a.", u"%"};
    static constexpr std::array<std::u16string_view, 2> jahre{u"Jahre", u"Jahr"};
    std::span<const std::u16string_view> einheiten = jahre;
    if (art == Zahlart::Betrag)
        einheiten = betrag;
    else if (art == Zahlart::Prozent)
        einheiten = prozent;
    // Only one unit is dropped, the end tried before the start, and the order matters: with "p.a."
    // before "% p.a.", "3 % p.a." would lose "p.a." and keep "3 %"; with "EUR" first, "Euro 5"
    // would lose "Eur" and keep "o 5".
    for (std::u16string_view e : einheiten) {
        // The strict > keeps a text that is only a unit, so a lone "€" stays and is refused later
        // as no number.
        if (t.size() > e.size() && gleichOhneGross(t.substr(t.size() - e.size()), e))
            return ohneLeer(t.substr(0, t.size() - e.size()));
        if (t.size() > e.size() && gleichOhneGross(t.substr(0, e.size()), e))
            return ohneLeer(t.substr(e.size()));
    }
    return t;
}

// The groups between separators: the first of one to three digits, every
// further one of exactly three.
bool gruppenGueltig(std::u16string_view ganz, char16_t trenner)
{
    // "12.345.678" passes; "1234.567" fails on a first group of four, "12.34" on a last group of
    // two and "12." on an empty last group; a text without the separator passes.
    std::size_t laenge = 0;
    bool erste = true;
    for (char16_t c : ganz) {
        if (c == trenner) {
            if (laenge == 0 || laenge > 3 || (!erste && laenge != 3))
                return false;
            erste = false;
            laenge = 0;
        } else {
            ++laenge;
        }
    }
    return erste || laenge == 3;
}

// The text with a plain "." as its only separator, or none when the
// separators do not make one reading.
std::optional<std::u16string> normalform(std::u16string_view t, Zahlart art)
{
    std::u16string s;
    // Blanks and "'" between digits group thousands too.
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char16_t c = t[i];
        // Only blanks or apostrophes between two digits are removed, so "5 000" becomes "5000";
        // anywhere else they stay in the text.
        if ((istLeer(c) || c == u'\'') && i > 0 && i + 1 < t.size() && istZiffer(t[i - 1]) && istZiffer(t[i + 1]))
            continue;
        s.push_back(c);
    }
    const auto punkte = std::count(s.begin(), s.end(), u'.');
    const auto kommas = std::count(s.begin(), s.end(), u',');
    char16_t gruppe = 0, dezimal = 0;
    if (punkte > 0 && kommas > 0) {
        // With both kinds the last one is the decimal: "5.000,50" groups with "." and "5,000.50"
        // with ","; "5,0.0,0" has two decimal signs and gets no reading.
        dezimal = s.find_last_of(u".,") == s.rfind(u',') ? u',' : u'.';
        gruppe = dezimal == u',' ? u'.' : u',';
        if (std::count(s.begin(), s.end(), dezimal) != 1 || s.find(gruppe) > s.find(dezimal))
            return std::nullopt;
    } else if (punkte + kommas > 1) {
        // Two or more of one kind can only group: "1.000.000" is a million, while "1,5,0" fails
        // the group check.
        gruppe = punkte > 0 ? u'.' : u',';
    } else if (punkte + kommas == 1) {
        const char16_t c = punkte > 0 ? u'.' : u',';
        const std::size_t pos = s.find(c);
        const bool dreiDanach = s.size() - pos - 1 == 3 &&
                                std::all_of(s.begin() + static_cast<long>(pos) + 1, s.end(), istZiffer);
        // "0,125" is no thousand: a group never follows a lone 0.
        const std::u16string_view vorne = std::u16string_view(s).substr(0, pos);
        const bool nullVorne = vorne == u"0" || vorne == u"-0";
        // In an amount a lone sign groups only with a digit before it and exactly three digits
        // after it: "5.000" is 5000, but "5.50", ".500" and "0,125" keep it as the decimal.
        if (art == Zahlart::Betrag && dreiDanach && pos > 0 && istZiffer(s[pos - 1]) && !nullVorne)
            gruppe = c;
        else
            dezimal = c;
    }
    std::u16string ergebnis;
    const std::size_t dez = dezimal ? s.find(dezimal) : std::u16string::npos;
    std::u16string_view ganz = std::u16string_view(s).substr(0, dez);
    const bool negativ = !ganz.empty() && ganz.front() == u'-';
    if (negativ)
        ganz.remove_prefix(1);
    if (gruppe && !gruppenGueltig(ganz, gruppe))
        return std::nullopt;
    if (negativ)
        ergebnis.push_back(u'-');
    for (char16_t c : ganz)
        if (c != gruppe)
            ergebnis.push_back(c);
    if (dez != std::u16string::npos) {
        ergebnis.push_back(u'.');
        // The fraction is copied as typed after the single ".": "5.000,50" ends as "5000.50".
        ergebnis += s.substr(dez + 1);
    }
    return ergebnis;
}

std::string zitat(std::u16string_view t)
{
    return "\u201E" + utf8(t) + "\u201C";
}

} // namespace

Eingabezahl leseEingabezahl(std::u16string_view text, Zahlart art, std::string_view was)
{
    Eingabezahl e;
    const std::string name(was);
    // The length is counted before trimming, so blanks count too, and a text this long is not
    // quoted back, which keeps the message to one line.
    if (text.size() > HoechsteLaenge) {
        e.meldung = name + " ist zu lang f\u00FCr eine Zahl.";
        return e;
    }
    const std::u16string_view t = ohneEinheit(ohneLeer(text), art);
    const auto n = normalform(t, art);
    // The digits must be there: "", "-", "." and "," are no numbers here.
    const bool ziffern = n && std::any_of(n->begin(), n->end(), istZiffer);
    std::optional<Dezimal> d;
    if (ziffern)
        d = einfacheZahl(*n);
    if (!d) {
        // If nothing but digits, points and minus signs remains, the message blames the number of
        // digits; anything else is called no number.
        const bool nurZiffern = ziffern && std::all_of(n->begin(), n->end(), [](char16_t c) {
            return istZiffer(c) || c == u'.' || c == u'-';
        });
        e.meldung = name + " " + zitat(text) + (nurZiffern ? " hat zu viele Stellen." : " ist keine Zahl.");
        return e;
    }
    if (art == Zahlart::Jahre && d->stellen > 0) {
        // "25,0" is 25 years; "2,5" is no whole number of years.
        std::int64_t m = d->mantisse;
        int s = d->stellen;
        // Zero digits at the end of the mantissa are divided away one decimal at a time, and any
        // decimal left over is a fraction of a year.
        while (s > 0 && m % 10 == 0) {
            m /= 10;
            --s;
        }
        if (s > 0) {
            e.meldung = name + " " + zitat(text) + " ist keine ganze Zahl von Jahren.";
            return e;
        }
        d = Dezimal{m, 0};
    }
    e.wert = d;
    return e;
}

} // namespace pv
