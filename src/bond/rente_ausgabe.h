#pragma once
// How the page shows a result: two decimals, cut to 10 characters (but
// never into the integer digits, see ergebnistext).

#include "fields/edit.h"
#include "fields/ergebnistext.h"
#include "fields/extended.h"

namespace pv {

// The write runs the field's change handler when the text changes.
inline void zeige(Edit& feld, Extended wert)
{
    feld.setText(ergebnistext(wert, 10));
}

} // namespace pv
