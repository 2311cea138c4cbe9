/*
 * Words years and months, using the singular for exactly 1 and the plural with an n in the dative,
 * and joins both with und when neither is 0.
 */
#include "dauer_in_worten.h"

namespace pv {

std::string jahreInWorten(int jahre, Fall fall)
{
    const char* wort = jahre == 1 ? " Jahr" : fall == Fall::Dativ ? " Jahren" : " Jahre";
    return std::to_string(jahre) + wort;
}

std::string monateInWorten(int monate, Fall fall)
{
    const char* wort = monate == 1 ? " Monat" : fall == Fall::Dativ ? " Monaten" : " Monate";
    return std::to_string(monate) + wort;
}

std::string dauerInWorten(int jahre, int monate, Fall fall)
{
    // When both are 0 this gives "0 Monate".
    if (jahre == 0)
        return monateInWorten(monate, fall);
    if (monate == 0)
        return jahreInWorten(jahre, fall);
    return jahreInWorten(jahre, fall) + " und " + monateInWorten(monate, fall);
}

} // namespace pv
