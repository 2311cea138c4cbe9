/*
 * Checks QT_SCALE_FACTOR and, when it is not a finite number from 0.1 to 10, removes it from the
 * environment and writes a warning to standard error.
 */
#include "skalierung.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "quote.h"

namespace pv {

namespace {

constexpr const char* Variable = "QT_SCALE_FACTOR";

} // namespace

Ergebnis<void> pruefeSkalierung(std::optional<std::string_view> wert)
{
    if (!wert || wert->empty())
        return {};
    double faktor = 0;
    const char* ende = wert->data() + wert->size();
    const auto [stelle, fehler] = std::from_chars(wert->data(), ende, faktor);
    // from_chars must use up the whole value, so "2x" or " 2" is refused; isfinite rules out nan
    // and inf.
    if (fehler == std::errc() && stelle == ende && std::isfinite(faktor) && faktor >= KleinsteSkalierung &&
        faktor <= GroessteSkalierung)
        return {};
    return Grund{std::string(Variable) + " " + inAnfuehrung(*wert) +
                 " wird nicht beachtet: erlaubt ist eine Zahl von 0.1 bis 10."};
}

void beachteSkalierung(std::string_view program)
{
    const char* wert = std::getenv(Variable);
    const Ergebnis<void> pruefung =
        pruefeSkalierung(wert ? std::optional<std::string_view>(wert) : std::nullopt);
    if (pruefung)
        return;
    ::unsetenv(Variable);
    const std::string zeile = std::string(program) + ": " + pruefung.grund() + "\n";
    std::fwrite(zeile.data(), 1, zeile.size(), stderr);
    std::fflush(stderr);
}

} // namespace pv
