// Page "Kredit": its edits, built from the page's stored description and
// bound by their rows, and what the page computes after a change.
#include "kredit_blatt.h"

#include "feldmuster.h"
#include "kredit_steuerelemente.h"

namespace pv {

KreditBlatt::KreditBlatt(FeldKontext& kontext)
    : K_Summe(steuerelement(seite(), "K_Summe"), kontext), K_Zins(steuerelement(seite(), "K_Zins"), kontext),
      K_Effektivzins(steuerelement(seite(), "K_Effektivzins"), kontext),
      K_Tilgung(steuerelement(seite(), "K_Tilgung"), kontext),
      K_Rate(steuerelement(seite(), "K_Rate"), kontext),
      K_Gesamt_Jahre(steuerelement(seite(), "K_Gesamt_Jahre"), kontext),
      K_Gesamt_Monate(steuerelement(seite(), "K_Gesamt_Monate"), kontext),
      K_Jahre(steuerelement(seite(), "K_Jahre"), kontext),
      K_Monate(steuerelement(seite(), "K_Monate"), kontext),
      K_Restschuld(steuerelement(seite(), "K_Restschuld"), kontext)
{
    felder_ = bindeFelder<KreditBlatt>(*this, kontext, feldzeilen());
}

const Seite& KreditBlatt::seite()
{
    return kreditSeite();
}

// Also the repayment's: both change the instalment, and with it the term
// and the remaining debt.
void KreditBlatt::K_SummeChange()
{
    BerechneKreditRate();
    BerechneKreditLaufzeit();
    BerechneKreditRestschuld();
}

void KreditBlatt::K_ZinsChange()
{
    BerechneKreditEffektivzins();
    K_SummeChange();
}

// Writing the amount runs K_SummeChange, which rounds the instalment to what
// that amount gives and writes it back over the typed text.
void KreditBlatt::K_RateClick()
{
    BerechneKreditSumme();
    BerechneKreditLaufzeit();
    BerechneKreditRestschuld();
}

} // namespace pv
