#include "tabelle.h"

#include "betrag.h"

namespace pv {

std::string Zelle::anzeige(char komma) const
{
    return istZahl() ? zahlText(wert, stellen, komma) : text;
}

} // namespace pv
