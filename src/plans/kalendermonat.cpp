/*
 * Shows a calendar month as text, and reads one that may be left empty: blanks give no month, and
 * any other input is checked against ErstesJahr to LetztesJahr.
 */
#include "kalendermonat.h"

namespace pv {

std::string Kalendermonat::text() const
{
    std::string s = std::to_string(jahr);
    // The year is padded to four digits: {3, 25} gives "03.0025".
    s.insert(0, s.size() < 4 ? 4 - s.size() : 0, '0');
    return (monat < 10 ? "0" : "") + std::to_string(monat) + "." + s;
}

std::string Kalendermonat::faelligText() const
{
    return "01." + text();
}

Ergebnis<std::optional<Kalendermonat>> leseKalendermonat(std::u16string_view text, std::string_view name)
{
    return freiwillig(text, [name](std::u16string_view t) -> Ergebnis<Kalendermonat> {
        const auto m = liesMonatJahr(t, name, ErstesJahr, LetztesJahr);
        if (!m)
            return Grund{m.grund()};
        return Kalendermonat{m->monat, m->jahr};
    });
}

} // namespace pv
