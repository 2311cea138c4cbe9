// Page "Sparen": its edits built from the control table, with their handlers
// bound, and what every field of the page does with its text.
#include "savings/raten_blatt.h"

#include "fields/feldmuster.h"

namespace pv {

RatenBlatt::RatenBlatt(FeldKontext& kontext)
    : S_Startkapital(steuerelement(seite(), "S_Startkapital"), kontext),
      S_Rate(steuerelement(seite(), "S_Rate"), kontext), S_Zins(steuerelement(seite(), "S_Zins"), kontext),
      S_Jahre(steuerelement(seite(), "S_Jahre"), kontext),
      S_Monate(steuerelement(seite(), "S_Monate"), kontext),
      S_Endkapital(steuerelement(seite(), "S_Endkapital"), kontext), kontext_(kontext)
{
    S_Startkapital.onChange = [this] { S_StartkapitalChange(); };
    S_Startkapital.onKeyPress = [this](char16_t& key) { S_StartkapitalKeyPress(key); };
    S_Rate.onChange = [this] { S_RateChange(); };
    S_Rate.onKeyPress = [this](char16_t& key) { S_RateKeyPress(key); };
    S_Zins.onChange = [this] { S_ZinsChange(); };
    S_Zins.onKeyPress = [this](char16_t& key) { S_ZinsKeyPress(key); };
    S_Jahre.onChange = [this] { S_JahreChange(); };
    S_Jahre.zahlenart = S_Monate.zahlenart = Zahlenart::Ganzzahl;
    S_Jahre.onKeyPress = [this](char16_t& key) { S_JahreKeyPress(key); };
    S_Monate.onChange = [this] { S_MonateChange(); };
    S_Monate.onKeyPress = [this](char16_t& key) { S_MonateKeyPress(key); };
    // The final capital is taken over only by Enter or a click, never while
    // the user types it, so this field has no change handler.
    S_Endkapital.onKeyPress = [this](char16_t& key) { S_EndkapitalKeyPress(key); };
    S_Endkapital.onClick = [this] { S_EndkapitalClick(); };
}

} // namespace pv
