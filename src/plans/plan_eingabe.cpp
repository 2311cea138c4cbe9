/*
 * Reads the plan window's typed amounts, rates and whole numbers. Each text is trimmed, stripped
 * of at most one unit, and split by zerlegt into sign, integer digits and fraction digits; the
 * reader for the kind then checks sign, decimals and size and builds an exact Dezimal or cents.
 * zerlegt decides, text by text, which of point, comma or blank separates decimals and which
 * groups thousands, and refuses any text it cannot read one way only. A blank text gives an empty
 * Gelesen; a refusal gives a German message that quotes the input through zitat.
 */
#include "plan_eingabe.h"

#include <array>
#include <vector>

#include "edit.h"

namespace pv {

namespace {

enum class Zahlart { Euro, Prozent, Ganz };

bool istLeerzeichen(char16_t c)
{
    // The no-break space and the narrow no-break space count as blanks too, so numbers grouped
    // with them still read.
    return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u202F';
}

bool istZiffer(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

std::u16string_view beschnitten(std::u16string_view t)
{
    while (!t.empty() && istLeerzeichen(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && istLeerzeichen(t.back()))
        t.remove_suffix(1);
    return t;
}

char16_t klein(char16_t c)
{
    // Only ASCII letters are folded; "€" and "%" pass unchanged, and they are the only non-letters
    // in the unit lists.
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

// The units each kind of input may carry, longest first so that "% p.a."
// goes whole before "%" would leave "p.a." behind.
std::vector<std::u16string_view> einheiten(Zahlart art)
{
    switch (art) {
    case Zahlart::Euro:
        return {u"euro", u"eur", u"\u20AC"};
    case Zahlart::Prozent:
        return {u"% p.a.", u"%p.a.", u"p.a.", u"%"};
    case Zahlart::Ganz:
        return {u"monate", u"monat", u"jahre", u"jahr"};
    }
    return {};
}

std::u16string_view ohneEinheit(std::u16string_view t, Zahlart art)
{
    // Only one unit is removed: "3 % p.a." matches "% p.a." and leaves "3", while "5 € EUR" loses
    // only "EUR" and the remaining "5 €" is refused later as no number.
    for (std::u16string_view e : einheiten(art)) {
        if (t.size() >= e.size() && gleichOhneFall(t.substr(t.size() - e.size()), e))
            return beschnitten(t.substr(0, t.size() - e.size()));
        // A currency may also stand in front: "EUR 250.000", "€ 5".
        if (art == Zahlart::Euro && t.size() >= e.size() && gleichOhneFall(t.substr(0, e.size()), e))
            return beschnitten(t.substr(e.size()));
    }
    return t;
}

struct Zahl {
    bool negativ = false;
    std::string ganz, bruch; // the digits before and after the decimal separator
};

// Digit groups split by `trenner`: the first of one to three digits (not
// a lone leading zero), every further one of exactly three.
bool gruppiert(std::u16string_view t, char16_t trenner, std::string& ziffern)
{
    // i runs one past the last character so that the end of the text closes the final group just
    // as a separator does.
    std::size_t gruppe = 0;
    bool erste = true;
    for (std::size_t i = 0; i <= t.size(); ++i) {
        if (i == t.size() || t[i] == trenner) {
            // With ".": "1.234.567" has groups of 1, 3 and 3 and gives "1234567"; "12.34" fails on
            // its two-digit second group, "1..234" on an empty group, and "0.500" because the
            // first group starts with a zero.
            if (erste ? gruppe == 0 || gruppe > 3 || t[0] == u'0' : gruppe != 3)
                return false;
            erste = false;
            gruppe = 0;
            continue;
        }
        if (!istZiffer(t[i]))
            return false;
        // Only digits reach `ziffern`; on a later failure they stay appended, but zerlegt then
        // discards the whole Zahl.
        ziffern += static_cast<char>(t[i]);
        ++gruppe;
    }
    return true;
}

// An empty text passes with no digits, which lets "5," and ",5" read with one side empty.
bool nurZiffern(std::u16string_view t, std::string& ziffern)
{
    for (char16_t c : t) {
        if (!istZiffer(c))
            return false;
        ziffern += static_cast<char>(c);
    }
    return true;
}

std::size_t anzahl(std::u16string_view t, char16_t c)
{
    std::size_t n = 0;
    for (char16_t x : t)
        n += x == c;
    return n;
}

// The number in a text without its unit; none when it is no number.
std::optional<Zahl> zerlegt(std::u16string_view t, Zahlart art)
{
    Zahl z;
    // Blanks after the sign are dropped, so "- 5" reads as minus five; a sign alone leaves nothing
    // and is refused below.
    if (!t.empty() && (t.front() == u'-' || t.front() == u'+')) {
        z.negativ = t.front() == u'-';
        t = beschnitten(t.substr(1));
    }
    // Blanks and apostrophes between digits group thousands as a point does.
    std::u16string s;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char16_t c = t[i];
        // Example: "250 000" becomes "250", a thin space, "000"; a blank at either end or beside a
        // non-digit, as in "1 ,5", refuses the text.
        if (istLeerzeichen(c) || c == u'\'') {
            if (i == 0 || i + 1 == t.size() || !istZiffer(t[i - 1]) || !istZiffer(t[i + 1]))
                return std::nullopt;
            // A separate mark lets the code below tell blank grouping from point or comma and
            // refuse a mix of them.
            s += u'\u2009'; // a group mark of its own kind
        } else
            s += c;
    }
    std::u16string_view v = s;
    if (v.empty())
        return std::nullopt;

    const std::size_t punkte = anzahl(v, u'.'), kommas = anzahl(v, u','), luecken = anzahl(v, u'\u2009');
    // Which character separates the decimals, and which groups thousands.
    char16_t dezimal = 0, gruppe = 0;
    if (punkte > 0 && kommas > 0) {
        // With both present the later one is the decimal mark: "1.234,56" has a decimal comma,
        // "1,234.56" a decimal point; the decimal mark must occur exactly once, and no group mark
        // may follow it.
        dezimal = v.find_last_of(u".,") == v.rfind(u'.') ? u'.' : u',';
        gruppe = dezimal == u'.' ? u',' : u'.';
        if (anzahl(v, dezimal) != 1 || v.find(gruppe, v.find(dezimal)) != std::u16string_view::npos)
            return std::nullopt;
    } else if (kommas > 0) {
        (kommas == 1 ? dezimal : gruppe) = u','; // "1,5" is a decimal comma
    } else if (punkte > 1) {
        // Two or more points can only group thousands: "1.234.567".
        gruppe = u'.';
    } else if (punkte == 1) {
        // "5.000" and "300.000" are thousands as Germans write them; "274.11"
        // and a rate's "3.125" keep the point the form's fields use.
        const std::size_t p = v.find(u'.');
        // Example: "5.000" has three digits after a point at index 1, so it is five thousand as
        // Euro or whole number but five as a percentage; "0.500", "1234.567" and "274.11" keep a
        // decimal point.
        const bool tausend = art != Zahlart::Prozent && v.size() - p - 1 == 3 && p > 0 && p <= 3 && v[0] != u'0';
        (tausend ? gruppe : dezimal) = u'.';
    }
    if (luecken > 0) {
        // Blanks may group only on their own: "1.000.000 000" mixes point and blank groups and is
        // refused.
        if (gruppe != 0 && gruppe != u'\u2009')
            return std::nullopt;
        gruppe = u'\u2009';
    }

    std::u16string_view ganz = v, bruch;
    if (dezimal != 0) {
        const std::size_t p = v.find(dezimal);
        ganz = v.substr(0, p);
        bruch = v.substr(p + 1);
        // A lone "," or "." is no number.
        if (ganz.empty() && bruch.empty())
            return std::nullopt;
    }
    // The group rules apply only when the integer part contains the group mark; otherwise it must
    // be plain digits, and the fraction must always be, so "0,5 5" is refused.
    const bool ok = (gruppe != 0 && ganz.find(gruppe) != std::u16string_view::npos
                         ? gruppiert(ganz, gruppe, z.ganz)
                         : nurZiffern(ganz, z.ganz)) &&
                    nurZiffern(bruch, z.bruch);
    if (!ok)
        return std::nullopt;
    return z;
}

std::string keineZahl(std::u16string_view text, std::string_view name)
{
    return std::string(name) + " " + zitat(text) + " ist keine Zahl.";
}

// Strips leading zeros when `vorn`, else trailing ones; all zeros give an empty string, which the
// callers read as zero.
std::string ohneNullen(std::string s, bool vorn)
{
    if (vorn) {
        const auto p = s.find_first_not_of('0');
        return p == std::string::npos ? std::string() : s.substr(p);
    }
    const auto p = s.find_last_not_of('0');
    return p == std::string::npos ? std::string() : s.substr(0, p + 1);
}

// The digits as an exact decimal, when they fit the given limits.
std::optional<Dezimal> dezimal(const Zahl& z, std::size_t ganzeStellen, std::size_t nachkomma)
{
    // Zeros that add no value are dropped before the limits are checked: "0012,500" counts as two
    // integer digits and one decimal, giving mantisse 125 with stellen 1.
    const std::string ganz = ohneNullen(z.ganz, true), bruch = ohneNullen(z.bruch, false);
    if (ganz.size() > ganzeStellen || bruch.size() > nachkomma)
        return std::nullopt;
    Dezimal d;
    for (char c : ganz + bruch)
        d.mantisse = d.mantisse * 10 + (c - '0');
    d.stellen = static_cast<int>(bruch.size());
    return d;
}

} // namespace

std::string zitat(std::u16string_view text)
{
    constexpr std::size_t Hoechstens = 40;
    if (text.size() <= Hoechstens)
        return "\u201E" + utf8(text) + "\u201C";
    return "\u201E" + utf8(text.substr(0, Hoechstens)) + "\u2026\u201C";
}

Gelesen<std::int64_t> leseEuro(std::u16string_view text, std::string_view name)
{
    const std::u16string_view t = beschnitten(text);
    if (t.empty())
        return {};
    const auto z = zerlegt(ohneEinheit(t, Zahlart::Euro), Zahlart::Euro);
    if (!z)
        return {std::nullopt, keineZahl(text, name)};
    // "-0" and "-0,00" are accepted as zero; only a negative with a nonzero digit is refused.
    if (z->negativ && !ohneNullen(z->ganz + z->bruch, true).empty())
        return {std::nullopt, std::string(name) + " darf nicht negativ sein."};
    // Trailing zeros do not count: "12,500" passes with two decimals.
    if (ohneNullen(z->bruch, false).size() > 2)
        return {std::nullopt, std::string(name) + " " + zitat(text) +
                                  " hat mehr als zwei Nachkommastellen (Cent)."};
    const auto d = dezimal(*z, 13, 2);
    if (!d)
        return {std::nullopt, std::string(name) + " ist zu gro\u00DF (h\u00F6chstens 13 Stellen vor dem Komma)."};
    return {gerundet(*d, 2), {}};
}

Gelesen<Dezimal> leseProzent(std::u16string_view text, std::string_view name)
{
    const std::u16string_view t = beschnitten(text);
    if (t.empty())
        return {};
    const auto z = zerlegt(ohneEinheit(t, Zahlart::Prozent), Zahlart::Prozent);
    if (!z)
        return {std::nullopt, keineZahl(text, name)};
    if (z->negativ && !ohneNullen(z->ganz + z->bruch, true).empty())
        return {std::nullopt, std::string(name) + " darf nicht negativ sein."};
    if (ohneNullen(z->bruch, false).size() > 6)
        return {std::nullopt, std::string(name) + " " + zitat(text) +
                                  " hat mehr als sechs Nachkommastellen."};
    // Four integer digits at most means below 10000, which is what the message states.
    const auto d = dezimal(*z, 4, 6);
    if (!d)
        return {std::nullopt, std::string(name) + " muss unter 10000 % liegen."};
    return {*d, {}};
}

Gelesen<int> leseGanzzahl(std::u16string_view text, std::string_view name, int von, int bis,
                          std::string_view einheit)
{
    const std::u16string_view t = beschnitten(text);
    if (t.empty())
        return {};
    const auto z = zerlegt(ohneEinheit(t, Zahlart::Ganz), Zahlart::Ganz);
    if (!z)
        return {std::nullopt, keineZahl(text, name)};
    const std::string bereich = std::string(name) + " muss zwischen " + std::to_string(von) + " und " +
                                std::to_string(bis) + " " + std::string(einheit) + " liegen.";
    // A fraction of zeros still counts as whole: "12,0" reads as 12.
    if (!ohneNullen(z->bruch, false).empty())
        return {std::nullopt, std::string(name) + " " + zitat(text) + " ist keine ganze Zahl."};
    // More than nine significant digits get the range message before any conversion to int.
    const auto d = dezimal(*z, 9, 0);
    if (!d)
        return {std::nullopt, bereich};
    // The sign is applied only here, so a negative passes when `von` allows it, and "-0" gives 0.
    const std::int64_t n = z->negativ ? -d->mantisse : d->mantisse;
    if (n < von || n > bis)
        return {std::nullopt, bereich};
    return {static_cast<int>(n), {}};
}

} // namespace pv
