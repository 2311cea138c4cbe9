// Placeholder until the page is built: constructs the edits only.
#include "loan/kredit_blatt.h"

namespace pv {

namespace {
constexpr Steuerelement Platzhalter{.name = "?", .art = Art::Edit, .text = "", .left = 0, .top = 0, .width = 0, .height = 0};
const Seite PlatzhalterSeite{"KreditBlatt", "Kredit", 13, {}};
} // namespace

KreditBlatt::KreditBlatt(FeldKontext& kontext)
    : K_Summe(Platzhalter, kontext), K_Zins(Platzhalter, kontext), K_Effektivzins(Platzhalter, kontext), K_Tilgung(Platzhalter, kontext), K_Rate(Platzhalter, kontext), K_Gesamt_Jahre(Platzhalter, kontext), K_Gesamt_Monate(Platzhalter, kontext), K_Jahre(Platzhalter, kontext), K_Monate(Platzhalter, kontext), K_Restschuld(Platzhalter, kontext), kontext_(kontext)
{
}

const Seite& KreditBlatt::seite() { return PlatzhalterSeite; }

void KreditBlatt::BerechneKreditEffektivzins() {  }
void KreditBlatt::BerechneKreditRate() {  }
void KreditBlatt::BerechneKreditSumme() {  }
void KreditBlatt::BerechneKreditLaufzeit() {  }
void KreditBlatt::BerechneKreditRestschuld() {  }
void KreditBlatt::K_SummeChange() {  }
void KreditBlatt::K_ZinsChange() {  }
void KreditBlatt::K_TilgungChange() {  }
void KreditBlatt::K_JahreChange() {  }
void KreditBlatt::K_MonateChange() {  }
void KreditBlatt::K_SummeKeyPress(char16_t& key) { (void)key;  }
void KreditBlatt::K_ZinsKeyPress(char16_t& key) { (void)key;  }
void KreditBlatt::K_TilgungKeyPress(char16_t& key) { (void)key;  }
void KreditBlatt::K_RateKeyPress(char16_t& key) { (void)key;  }
void KreditBlatt::K_JahreKeyPress(char16_t& key) { (void)key;  }
void KreditBlatt::K_MonateKeyPress(char16_t& key) { (void)key;  }
void KreditBlatt::K_RateClick() {  }

} // namespace pv
