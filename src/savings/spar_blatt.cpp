// Page "Sparen": its edits built from the control table, with their handlers
// bound, and what every field of the page does on a key, a change and a click.
#include "spar_blatt.h"

#include "feldmuster.h"
#include "keys.h"
#include "spar_steuerelemente.h"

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
    S_Jahre.onKeyPress = [this](char16_t& key) { S_JahreKeyPress(key); };
    S_Monate.onChange = [this] { S_MonateChange(); };
    S_Monate.onKeyPress = [this](char16_t& key) { S_MonateKeyPress(key); };
    // The final capital is taken over only by Enter or a click, never while
    // the user types it, so this field has no change handler.
    S_Endkapital.onKeyPress = [this](char16_t& key) { S_EndkapitalKeyPress(key); };
    S_Endkapital.onClick = [this] { S_EndkapitalClick(); };
}

const Seite& RatenBlatt::seite()
{
    return sparSeite();
}

void RatenBlatt::S_StartkapitalKeyPress(char16_t& key)
{
    dezimaleTaste(kontext_, S_Startkapital, key);
}

void RatenBlatt::S_RateKeyPress(char16_t& key)
{
    dezimaleTaste(kontext_, S_Rate, key);
}

void RatenBlatt::S_ZinsKeyPress(char16_t& key)
{
    dezimaleTaste(kontext_, S_Zins, key);
}

void RatenBlatt::S_JahreKeyPress(char16_t& key)
{
    PruefeZiffernTaste(key);
}

void RatenBlatt::S_MonateKeyPress(char16_t& key)
{
    PruefeZiffernTaste(key);
}

void RatenBlatt::S_EndkapitalKeyPress(char16_t& key)
{
    dezimaleTaste(kontext_, S_Endkapital, key);
    // Enter takes the typed final capital over; the key itself stays, it
    // changes no text.
    if (key == TasteEnter) {
        SparEndkapital = dezimalWert(kontext_, S_Endkapital);
        BerechneSparRate();
    }
}

void RatenBlatt::S_EndkapitalClick()
{
    SparEndkapital = dezimalWert(kontext_, S_Endkapital);
    BerechneSparRate();
}

// Also the page control's change handler: every page change recomputes the
// final capital, replacing a wanted value that was typed but not taken over.
void RatenBlatt::S_StartkapitalChange()
{
    SparStartkapital = dezimalWert(kontext_, S_Startkapital);
    BerechneSparEndkapital();
}

void RatenBlatt::S_RateChange()
{
    SparRate = dezimalWert(kontext_, S_Rate);
    BerechneSparEndkapital();
}

void RatenBlatt::S_ZinsChange()
{
    SparZins = dezimalWert(kontext_, S_Zins);
    BerechneSparEndkapital();
}

void RatenBlatt::S_JahreChange()
{
    SparJahre = ganzzahlWert(kontext_, S_Jahre);
    BerechneSparEndkapital();
}

void RatenBlatt::S_MonateChange()
{
    SparMonate = ganzzahlWert(kontext_, S_Monate);
    if (SparMonate > 11) {
        // Twelve months and more are a full year: clamp. Writing "11" runs
        // this handler once more, nested, which computes with 11 months;
        // the computation below then gives the same result again.
        SparMonate = 11;
        S_Monate.setText(u"11");
    }
    BerechneSparEndkapital();
}

} // namespace pv
