#pragma once
// How the page shows a result: two decimals, cut to 10 characters.

#include "fields/edit.h"
#include "fields/extended.h"
#include "fields/format.h"

namespace pv {

// The write runs the field's change handler when the text changes.
inline void zeige(Edit& feld, Extended wert)
{
    feld.setText(abgeschnitten(zweiDezimalen(wert), 10));
}

} // namespace pv
