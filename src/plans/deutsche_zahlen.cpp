/*
 * Writes whole numbers of decimal units, exact decimals and doubles as German text, with a decimal
 * comma, a dot between each three integer digits, and " €" or " %" where wanted. Every path ends
 * in zahlDeutsch. Doubles go through skaliert, form texts through einfacheZahl, and typed plan
 * inputs through liesBetrag or liesSatz. A text that cannot be read comes back unchanged as UTF-8.
 * achsenText picks one unit for a whole axis from its top.
 */
#include "deutsche_zahlen.h"

#include <algorithm>
#include <cmath>

#include "edit.h"
#include "eingabewert.h"

namespace pv {

namespace {

// Dots between each three digits of the whole part of "1234567,89".
std::string gruppiert(std::string text)
{
    // A leading minus is left out of the grouping, so "-123" gets no dot after the sign.
    const std::size_t anfang = text.front() == '-' ? 1 : 0;
    std::size_t ende = text.find(',');
    if (ende == std::string::npos)
        ende = text.size();
    // Dots go in from the right of the integer part: "1234567,89" becomes "1.234.567,89", and a
    // part of three digits or fewer gets none.
    for (std::size_t stelle = ende; stelle > anfang + 3; stelle -= 3)
        text.insert(stelle - 3, 1, '.');
    return text;
}

} // namespace

std::string zahlDeutsch(std::int64_t wert, int stellen)
{
    return gruppiert(zahlText(wert, stellen, ','));
}

std::string zahlDeutsch(Dezimal d, int mindestens)
{
    // Trailing zeros beyond the minimum say nothing: "3,900" is "3,90".
    while (d.stellen > mindestens && d.mantisse % 10 == 0) {
        d.mantisse /= 10;
        --d.stellen;
    }
    const int stellen = std::max(d.stellen, mindestens);
    // Here stellen is never below d.stellen, so gerundet only scales up and rounds nothing away.
    return zahlDeutsch(gerundet(d, stellen), stellen);
}

std::string euroText(std::int64_t cents)
{
    return zahlDeutsch(cents, 2) + " \u20AC";
}

std::string euroTextAus(double euro)
{
    const auto cents = skaliert(euro, 2);
    return cents ? euroText(*cents) : "\u2013";
}

std::string prozentText(std::int64_t wert, int stellen)
{
    return zahlDeutsch(wert, stellen) + " %";
}

std::string prozentText(Dezimal d)
{
    return zahlDeutsch(d, 2) + " %";
}

std::string formularBetrag(std::u16string_view text)
{
    const auto d = einfacheZahl(text);
    // An empty text reads as 0 in einfacheZahl, but it stays empty rather than becoming "0,00 €".
    return d && !text.empty() ? euroText(gerundet(*d, 2)) : utf8(text);
}

std::string formularProzent(std::u16string_view text)
{
    const auto d = einfacheZahl(text);
    return d && !text.empty() ? prozentText(*d) : utf8(text);
}

std::string formularZahl(std::u16string_view text, int mindestens)
{
    const auto d = einfacheZahl(text);
    return d && !text.empty() ? zahlDeutsch(*d, mindestens) : utf8(text);
}

std::string eingabeBetrag(std::u16string_view text)
{
    const auto cents = liesBetrag(text, "Der Betrag");
    return cents ? euroText(*cents) : utf8(text);
}

std::string eingabeProzent(std::u16string_view text)
{
    const auto satz = liesSatz(text, "Der Satz", 9, true);
    return satz ? prozentText(*satz) : utf8(text);
}

std::string achsenText(double v, double oben)
{
    struct Einheit {
        double ab, teiler;
        const char* name;
    };
    // The axis top alone picks the unit: Mio. from one million, Tsd. (in thousands) from ten
    // thousand, plain otherwise. Each label of one axis therefore shares it.
    static constexpr Einheit Einheiten[] = {{1e6, 1e6, " Mio."}, {1e4, 1e3, " Tsd."}, {0, 1, ""}};
    if (!std::isfinite(v) || !std::isfinite(oben))
        return "\u2013";
    for (const Einheit& e : Einheiten) {
        const double top = std::fabs(oben) / e.teiler;
        if (std::fabs(oben) < e.ab)
            continue;
        // Three decimals hold the half of every round top from 1 up; a top
        // below 1 of its unit needs as many more as it has leading zeros.
        const int stellen =
            top > 0 && top < 1 ? std::min(3 + static_cast<int>(std::ceil(-std::log10(top))), 12) : 3;
        const auto wert = skaliert(v / e.teiler, stellen);
        if (!wert)
            return "\u2013";
        if (*wert == 0)
            return "0";
        // Trailing zeros are dropped down to none: 250 on an axis topped by 500 becomes 250000 at
        // three places, then "250".
        return zahlDeutsch(Dezimal{*wert, stellen}, 0) + e.name;
    }
    return "\u2013";
}

} // namespace pv
