/*
 * Builds the page's edits from the stored control descriptions of page "Rente" and binds each
 * edit's events to the page's own handler methods. Each edit is looked up by its control name and
 * shares the one field context, which the page also keeps for itself. The date parts are set to
 * whole-number parsing, the price answers only to keys and a click, and the yield edit gets no
 * handler at all.
 */
#include "bond/wertpapier_blatt.h"

#include "fields/feldmuster.h"

#include "bond/rente_steuerelemente.h"

namespace pv {

// Each edit finds its description by its control name on the stored page; the handlers are bound
// only in the body, after every edit has been built, so a handler never runs against a member that
// does not exist yet.
WertPapierBlatt::WertPapierBlatt(FeldKontext& kontext)
    : R_Nominalwert(steuerelement(seite(), "R_Nominalwert"), kontext),
      R_Kaufkurs(steuerelement(seite(), "R_Kaufkurs"), kontext),
      R_Kaufpreis(steuerelement(seite(), "R_Kaufpreis"), kontext),
      R_tt1(steuerelement(seite(), "R_tt1"), kontext), R_mm1(steuerelement(seite(), "R_mm1"), kontext),
      R_jj1(steuerelement(seite(), "R_jj1"), kontext), R_tt2(steuerelement(seite(), "R_tt2"), kontext),
      R_mm2(steuerelement(seite(), "R_mm2"), kontext), R_jj2(steuerelement(seite(), "R_jj2"), kontext),
      R_Nominalzins(steuerelement(seite(), "R_Nominalzins"), kontext),
      R_Effektivzins(steuerelement(seite(), "R_Effektivzins"), kontext), kontext_(kontext)
{
    R_Nominalwert.onChange = [this] { R_NominalwertChange(); };
    R_Nominalwert.onKeyPress = [this](char16_t& key) { R_NominalwertKeyPress(key); };
    R_Kaufkurs.onChange = [this] { R_KaufkursChange(); };
    R_Kaufkurs.onKeyPress = [this](char16_t& key) { R_KaufkursKeyPress(key); };
    // The price has no change handler: a typed price counts only once taken
    // over by Enter or a click.
    R_Kaufpreis.onKeyPress = [this](char16_t& key) { R_KaufpreisKeyPress(key); };
    R_Kaufpreis.onClick = [this] { R_KaufpreisClick(); };
    R_tt1.onChange = [this] { R_tt1Change(); };
    // The parse kind goes into every paste check (Edit::einfuegung passes it on as the target's
    // kind), so a paste into a day, month or year must be a whole number.
    for (Edit* datum : {&R_tt1, &R_mm1, &R_jj1, &R_tt2, &R_mm2, &R_jj2})
        datum->zahlenart = Zahlenart::Ganzzahl;
    R_tt1.onKeyPress = [this](char16_t& key) { R_tt1KeyPress(key); };
    R_mm1.onChange = [this] { R_mm1Change(); };
    R_mm1.onKeyPress = [this](char16_t& key) { R_mm1KeyPress(key); };
    R_jj1.onChange = [this] { R_jj1Change(); };
    R_jj1.onKeyPress = [this](char16_t& key) { R_jj1KeyPress(key); };
    R_tt2.onChange = [this] { R_tt2Change(); };
    R_tt2.onKeyPress = [this](char16_t& key) { R_tt2KeyPress(key); };
    R_mm2.onChange = [this] { R_mm2Change(); };
    R_mm2.onKeyPress = [this](char16_t& key) { R_mm2KeyPress(key); };
    R_jj2.onChange = [this] { R_jj2Change(); };
    R_jj2.onKeyPress = [this](char16_t& key) { R_jj2KeyPress(key); };
    R_Nominalzins.onChange = [this] { R_NominalzinsChange(); };
    R_Nominalzins.onKeyPress = [this](char16_t& key) { R_NominalzinsKeyPress(key); };
    // R_Effektivzins only shows the yield.
}

// Reads no member, which is why the initialiser list can call it before any edit exists.
const Seite& WertPapierBlatt::seite()
{
    return renteSeite();
}

} // namespace pv
