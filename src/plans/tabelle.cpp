/*
 * Turns a table cell into text: the plain number with a chosen decimal separator, or grouped
 * German digits for reading.
 */
#include "tabelle.h"

#include "betrag.h"
#include "deutsche_zahlen.h"

namespace pv {

std::string Zelle::anzeige(char komma) const
{
    return istZahl() ? zahlText(wert, stellen, komma) : text;
}

std::string Zelle::lesbar() const
{
    if (!istZahl())
        return text;
    return stellen > 0 ? zahlDeutsch(wert, stellen) : zahlText(wert, 0);
}

} // namespace pv
