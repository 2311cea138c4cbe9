// Placeholder until the page is built: constructs the edits only.
#include "savings/raten_blatt.h"

namespace pv {

namespace {
constexpr Steuerelement Platzhalter{.name = "?", .art = Art::Edit, .text = "", .left = 0, .top = 0, .width = 0, .height = 0};
const Seite PlatzhalterSeite{"RatenBlatt", "Sparen", 13, {}};
} // namespace

RatenBlatt::RatenBlatt(FeldKontext& kontext)
    : S_Startkapital(Platzhalter, kontext), S_Rate(Platzhalter, kontext), S_Zins(Platzhalter, kontext), S_Jahre(Platzhalter, kontext), S_Monate(Platzhalter, kontext), S_Endkapital(Platzhalter, kontext), kontext_(kontext)
{
}

const Seite& RatenBlatt::seite() { return PlatzhalterSeite; }

double RatenBlatt::BerechneSparAufzinsfaktor() { return 0; }
double RatenBlatt::BerechneSparRatenfaktor() { return 0; }
void RatenBlatt::BerechneSparEndkapital() {  }
void RatenBlatt::BerechneSparRate() {  }
void RatenBlatt::S_StartkapitalChange() {  }
void RatenBlatt::S_RateChange() {  }
void RatenBlatt::S_ZinsChange() {  }
void RatenBlatt::S_JahreChange() {  }
void RatenBlatt::S_MonateChange() {  }
void RatenBlatt::S_StartkapitalKeyPress(char16_t& key) { (void)key;  }
void RatenBlatt::S_RateKeyPress(char16_t& key) { (void)key;  }
void RatenBlatt::S_ZinsKeyPress(char16_t& key) { (void)key;  }
void RatenBlatt::S_JahreKeyPress(char16_t& key) { (void)key;  }
void RatenBlatt::S_MonateKeyPress(char16_t& key) { (void)key;  }
void RatenBlatt::S_EndkapitalKeyPress(char16_t& key) { (void)key;  }
void RatenBlatt::S_EndkapitalClick() {  }

} // namespace pv
