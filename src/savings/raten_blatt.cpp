// Page "Sparen": its edits built from the control table, with their handlers
// bound, and what every field of the page does with its text.
#include "savings/raten_blatt.h"

#include "fields/keys.h"
#include "fields/parse.h"

namespace pv {

RatenBlatt::RatenBlatt(FeldKontext& kontext)
    : S_Startkapital(zeile("S_Startkapital"), kontext), S_Rate(zeile("S_Rate"), kontext),
      S_Zins(zeile("S_Zins"), kontext), S_Jahre(zeile("S_Jahre"), kontext),
      S_Monate(zeile("S_Monate"), kontext), S_Endkapital(zeile("S_Endkapital"), kontext), kontext_(kontext)
{
    S_Startkapital.onChange = [this] { S_StartkapitalChange(); };
    S_Startkapital.onKeyPress = [this](char16_t& key) { S_StartkapitalKeyPress(key); };
    S_Rate.onChange = [this] { S_RateChange(); };
    S_Rate.onKeyPress = [this](char16_t& key) { S_RateKeyPress(key); };
    S_Zins.onChange = [this] { S_ZinsChange(); };
    S_Zins.onKeyPress = [this](char16_t& key) { S_ZinsKeyPress(key); };
    S_Jahre.onChange = [this] { S_JahreChange(); };
    S_Jahre.onKeyPress = [this](char16_t& key) { S_JahreKeyPress(key); };
    S_Monate.onChange = [this] { S_MonateChange(); };
    S_Monate.onKeyPress = [this](char16_t& key) { S_MonateKeyPress(key); };
    // The final capital is taken over only by Enter or a click, never while
    // the user types it, so this field has no change handler.
    S_Endkapital.onKeyPress = [this](char16_t& key) { S_EndkapitalKeyPress(key); };
    S_Endkapital.onClick = [this] { S_EndkapitalClick(); };
}

void RatenBlatt::dezimalTaste(const Edit& feld, char16_t& key)
{
    // The filter judges a second point by the text before this key.
    kontext_.Eingabetext = eingabetextVon(feld.text());
    PruefeDezimalTaste(key, kontext_.Eingabetext);
}

// A text that does not parse cleanly is never reported: the value the parse
// delivers is used. Only a value beyond the storable range faults, and then
// the model value keeps what it held.
Real6 RatenBlatt::dezimalWert(const Edit& feld)
{
    return Real6(dezimalParse(feld.text(), kontext_.Fehlercode));
}

std::uint16_t RatenBlatt::ganzzahlWert(const Edit& feld)
{
    // Years and months keep the low 16 bits of the parse: a pasted "-1" is 65535.
    return static_cast<std::uint16_t>(ganzzahlParse(feld.text(), kontext_.Fehlercode));
}

} // namespace pv
