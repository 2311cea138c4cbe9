// Placeholder until the page is built: constructs the edits only.
#include "bond/wertpapier_blatt.h"

namespace pv {

namespace {
constexpr Steuerelement Platzhalter{.name = "?", .art = Art::Edit, .text = "", .left = 0, .top = 0, .width = 0, .height = 0};
const Seite PlatzhalterSeite{"WertPapierBlatt", "Rente", 13, {}};
} // namespace

WertPapierBlatt::WertPapierBlatt(FeldKontext& kontext)
    : R_Nominalwert(Platzhalter, kontext), R_Kaufkurs(Platzhalter, kontext), R_Kaufpreis(Platzhalter, kontext), R_tt1(Platzhalter, kontext), R_mm1(Platzhalter, kontext), R_jj1(Platzhalter, kontext), R_tt2(Platzhalter, kontext), R_mm2(Platzhalter, kontext), R_jj2(Platzhalter, kontext), R_Nominalzins(Platzhalter, kontext), R_Effektivzins(Platzhalter, kontext), kontext_(kontext)
{
}

const Seite& WertPapierBlatt::seite() { return PlatzhalterSeite; }

void WertPapierBlatt::BerechneRenteKaufpreis() {  }
void WertPapierBlatt::BerechneRenteNominalwert() {  }
void WertPapierBlatt::BerechneRenteRestlaufzeit() {  }
double WertPapierBlatt::BerechneRenteKurs(std::uint16_t T, std::uint16_t J, double c, double x) { (void)T; (void)J; (void)c; (void)x; return 0; }
double WertPapierBlatt::BerechneRenteKursabweichung(double x) { (void)x; return 0; }
void WertPapierBlatt::BerechneRenteEffektivzins() {  }
void WertPapierBlatt::R_NominalwertChange() {  }
void WertPapierBlatt::R_KaufkursChange() {  }
void WertPapierBlatt::R_NominalzinsChange() {  }
void WertPapierBlatt::R_tt1Change() {  }
void WertPapierBlatt::R_mm1Change() {  }
void WertPapierBlatt::R_jj1Change() {  }
void WertPapierBlatt::R_tt2Change() {  }
void WertPapierBlatt::R_mm2Change() {  }
void WertPapierBlatt::R_jj2Change() {  }
void WertPapierBlatt::R_NominalwertKeyPress(char16_t& key) { (void)key;  }
void WertPapierBlatt::R_KaufkursKeyPress(char16_t& key) { (void)key;  }
void WertPapierBlatt::R_NominalzinsKeyPress(char16_t& key) { (void)key;  }
void WertPapierBlatt::R_tt1KeyPress(char16_t& key) { (void)key;  }
void WertPapierBlatt::R_mm1KeyPress(char16_t& key) { (void)key;  }
void WertPapierBlatt::R_jj1KeyPress(char16_t& key) { (void)key;  }
void WertPapierBlatt::R_tt2KeyPress(char16_t& key) { (void)key;  }
void WertPapierBlatt::R_mm2KeyPress(char16_t& key) { (void)key;  }
void WertPapierBlatt::R_jj2KeyPress(char16_t& key) { (void)key;  }
void WertPapierBlatt::R_KaufpreisKeyPress(char16_t& key) { (void)key;  }
void WertPapierBlatt::R_KaufpreisClick() {  }

} // namespace pv
