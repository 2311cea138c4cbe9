// What the fields of page "Sparen" do on a key, a change and a click.
#include "fields/feldmuster.h"
#include "fields/keys.h"
#include "savings/raten_blatt.h"

namespace pv {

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
