// Page "Rente": its edits built from the control table and bound by their
// rows, and what the page computes after a change.
#include "rente_blatt.h"

#include "feldmuster.h"
#include "rente_steuerelemente.h"

namespace pv {

WertPapierBlatt::WertPapierBlatt(FeldKontext& kontext)
    : R_Nominalwert(steuerelement(seite(), "R_Nominalwert"), kontext),
      R_Kaufkurs(steuerelement(seite(), "R_Kaufkurs"), kontext),
      R_Kaufpreis(steuerelement(seite(), "R_Kaufpreis"), kontext),
      R_tt1(steuerelement(seite(), "R_tt1"), kontext), R_mm1(steuerelement(seite(), "R_mm1"), kontext),
      R_jj1(steuerelement(seite(), "R_jj1"), kontext), R_tt2(steuerelement(seite(), "R_tt2"), kontext),
      R_mm2(steuerelement(seite(), "R_mm2"), kontext), R_jj2(steuerelement(seite(), "R_jj2"), kontext),
      R_Nominalzins(steuerelement(seite(), "R_Nominalzins"), kontext),
      R_Effektivzins(steuerelement(seite(), "R_Effektivzins"), kontext)
{
    felder_ = bindeFelder<WertPapierBlatt>(*this, kontext, feldzeilen());
}

const Seite& WertPapierBlatt::seite()
{
    return renteSeite();
}

void WertPapierBlatt::R_KaufkursChange()
{
    BerechneRenteKaufpreis();
    BerechneRenteEffektivzins();
}

// Every date field's: the term, and with it the yield.
void WertPapierBlatt::datumGeaendert()
{
    BerechneRenteRestlaufzeit();
    BerechneRenteEffektivzins();
}

} // namespace pv
