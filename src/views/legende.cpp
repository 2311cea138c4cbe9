/*
 * Assigns legend entries to lines greedily: an entry moves to a new line only when the current
 * line already holds something and it would overrun.
 */
#include "legende.h"

namespace pv {

std::vector<int> legendenZeilen(const std::vector<double>& breiten, double platz, double abstand)
{
    std::vector<int> zeilen;
    int zeile = 0;
    double x = 0;
    for (double b : breiten) {
        if (x > 0 && x + b > platz) {
            ++zeile;
            x = 0;
        }
        zeilen.push_back(zeile);
        x += b + abstand;
    }
    return zeilen;
}

} // namespace pv
