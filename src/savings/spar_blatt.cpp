// Page "Sparen": its edits built from the control table and bound by their
// rows. Every input recomputes the final capital; a wanted final capital,
// taken over by Enter or a click, computes the instalment instead.
#include "spar_blatt.h"

#include "feldmuster.h"
#include "spar_steuerelemente.h"

namespace pv {

RatenBlatt::RatenBlatt(FeldKontext& kontext)
    : S_Startkapital(steuerelement(seite(), "S_Startkapital"), kontext),
      S_Rate(steuerelement(seite(), "S_Rate"), kontext), S_Zins(steuerelement(seite(), "S_Zins"), kontext),
      S_Jahre(steuerelement(seite(), "S_Jahre"), kontext),
      S_Monate(steuerelement(seite(), "S_Monate"), kontext),
      S_Endkapital(steuerelement(seite(), "S_Endkapital"), kontext)
{
    felder_ = bindeFelder<RatenBlatt>(*this, kontext, feldzeilen());
}

const Seite& RatenBlatt::seite()
{
    return sparSeite();
}

} // namespace pv
