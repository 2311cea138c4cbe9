#include "kalendermonat.h"

namespace pv {

std::string Kalendermonat::text() const
{
    std::string s = std::to_string(jahr);
    s.insert(0, s.size() < 4 ? 4 - s.size() : 0, '0');
    return (monat < 10 ? "0" : "") + std::to_string(monat) + "." + s;
}

Gelesen<Kalendermonat> leseKalendermonat(std::u16string_view text, std::string_view name)
{
    std::u16string_view t = text;
    while (!t.empty() && (t.front() == u' ' || t.front() == u'\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == u' ' || t.back() == u'\t'))
        t.remove_suffix(1);
    if (t.empty())
        return {};
    const std::string form = std::string(name) + " " + zitat(text) +
                             " ist kein Monat der Form MM.JJJJ (etwa 03.2025).";
    const std::size_t p = t.find_first_of(u"./");
    if (p == std::u16string_view::npos || p == 0 || p > 2 || t.size() - p - 1 != 4)
        return {std::nullopt, form};
    int monat = 0, jahr = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (i == p)
            continue;
        if (t[i] < u'0' || t[i] > u'9')
            return {std::nullopt, form};
        int& ziel = i < p ? monat : jahr;
        ziel = ziel * 10 + (t[i] - u'0');
    }
    if (monat < 1 || monat > 12)
        return {std::nullopt, std::string(name) + ": der Monat muss zwischen 1 und 12 liegen."};
    if (jahr < ErstesJahr || jahr > LetztesJahr)
        return {std::nullopt, std::string(name) + ": das Jahr muss zwischen " + std::to_string(ErstesJahr) +
                                  " und " + std::to_string(LetztesJahr) + " liegen."};
    return {Kalendermonat{monat, jahr}, {}};
}

} // namespace pv
