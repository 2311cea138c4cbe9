#include "tabellen_umbruch.h"

#include <cstddef>

namespace pv {

namespace {

constexpr int Mindestens = 3; // rows a table begins with before a page break

// The rows from the table's first one that share its first page.
int zeilenAufErsterSeite(const std::vector<int>& seiten)
{
    std::size_t n = 0;
    while (n < seiten.size() && seiten[n] == seiten.front())
        ++n;
    return static_cast<int>(n);
}

} // namespace

int erzwungenerUmbruch(const std::vector<int>& seiteJeZeile, bool summe)
{
    const int zeilen = static_cast<int>(seiteJeZeile.size());
    if (zeilen == 0)
        return -1;
    const int erste = zeilenAufErsterSeite(seiteJeZeile);
    if (erste < zeilen && erste < Mindestens)
        return 0;
    if (!summe || zeilen < 2 || seiteJeZeile[zeilen - 1] == seiteJeZeile[zeilen - 2])
        return -1;
    // The sum row alone on its page: the row before goes over with it,
    // unless that leaves the table's beginning too short, then all of it.
    const int mit = zeilen - 2;
    return (mit < erste && mit < Mindestens) ? 0 : mit;
}

} // namespace pv
