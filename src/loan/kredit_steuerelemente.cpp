// The controls of page "Kredit" as the form stores them: the edits in tab
// order, then the labels. The core builds its edits from these rows, the
// window its widgets.
#include "kredit_steuerelemente.h"

#include "kredit_blatt.h"

namespace pv {

namespace {
// One row a control, as the form stores it.
// clang-format off
constexpr Steuerelement Controls[] = {
    // Edits. The instalment is both result and input; the term and the
    // remaining debt only show results but stay in the tab order.
    {.name = "K_Summe", .art = Art::Edit, .text = "100000.00", .left = 132, .top = 7, .width = 106, .height = 28, .schriftPx = 16, .maxLength = 10, .tabOrder = 0, .schnitt = 15},
    {.name = "K_Zins", .art = Art::Edit, .text = "6.00", .left = 139, .top = 40, .width = 45, .height = 24, .schriftPx = 13, .maxLength = 5, .tabOrder = 1},
    {.name = "K_Effektivzins", .art = Art::Edit, .text = "6.17", .left = 139, .top = 64, .width = 45, .height = 24, .schriftPx = 13, .readOnly = true, .tabOrder = 2, .schnitt = 10},
    {.name = "K_Tilgung", .art = Art::Edit, .text = "2.00", .left = 139, .top = 88, .width = 45, .height = 24, .schriftPx = 13, .maxLength = 5, .tabOrder = 3},
    {.name = "K_Rate", .art = Art::Edit, .text = "666.67", .left = 139, .top = 117, .width = 84, .height = 28, .schriftPx = 16, .maxLength = 8, .tabOrder = 4, .schnitt = 10},
    {.name = "K_Gesamt_Jahre", .art = Art::Edit, .text = "23", .left = 135, .top = 150, .width = 24, .height = 24, .schriftPx = 13, .maxLength = 3, .readOnly = true, .tabOrder = 5},
    {.name = "K_Gesamt_Monate", .art = Art::Edit, .text = "2", .left = 207, .top = 150, .width = 23, .height = 24, .schriftPx = 13, .maxLength = 2, .readOnly = true, .tabOrder = 6},
    {.name = "K_Jahre", .art = Art::Edit, .text = "10", .left = 136, .top = 181, .width = 23, .height = 24, .schriftPx = 13, .maxLength = 2, .tabOrder = 7},
    {.name = "K_Monate", .art = Art::Edit, .text = "0", .left = 207, .top = 181, .width = 23, .height = 24, .schriftPx = 13, .maxLength = 2, .tabOrder = 8},
    {.name = "K_Restschuld", .art = Art::Edit, .text = "72686.23", .left = 133, .top = 211, .width = 106, .height = 28, .schriftPx = 16, .maxLength = 10, .readOnly = true, .tabOrder = 9, .schnitt = 15},

    // Labels.
    {.name = "K_Label1", .art = Art::Label, .text = "Kreditsumme: ", .left = 15, .top = 9, .width = 115, .height = 20, .schriftPx = 16},
    {.name = "K_Label2", .art = Art::Label, .text = "Nominalzins:", .left = 30, .top = 41, .width = 91, .height = 16, .schriftPx = 13},
    {.name = "K_Label3", .art = Art::Label, .text = "Effektivzins:", .left = 34, .top = 66, .width = 83, .height = 16, .schriftPx = 13},
    {.name = "K_Label4", .art = Art::Label, .text = "Tilgung:", .left = 44, .top = 89, .width = 57, .height = 16, .schriftPx = 13},
    {.name = "K_Label5", .art = Art::Label, .text = "% p.a.", .left = 194, .top = 43, .width = 44, .height = 16, .schriftPx = 13},
    {.name = "K_Label6", .art = Art::Label, .text = "% p.a.", .left = 193, .top = 68, .width = 44, .height = 16, .schriftPx = 13},
    {.name = "K_Label7", .art = Art::Label, .text = "% p.a.", .left = 194, .top = 91, .width = 44, .height = 16, .schriftPx = 13},
    {.name = "K_Label8", .art = Art::Label, .text = "Euro", .left = 246, .top = 10, .width = 40, .height = 20, .schriftPx = 16},
    {.name = "K_Label9", .art = Art::Label, .text = "Monatsrate:", .left = 23, .top = 119, .width = 97, .height = 20, .schriftPx = 16, .rot = true},
    {.name = "K_Label10", .art = Art::Label, .text = "Euro", .left = 229, .top = 120, .width = 39, .height = 19, .schriftPx = 16},
    {.name = "K_Label11", .art = Art::Label, .text = "Gesamtlaufzeit:", .left = 18, .top = 152, .width = 107, .height = 16, .schriftPx = 13},
    {.name = "K_Label12", .art = Art::Label, .text = "Jahre", .left = 163, .top = 153, .width = 38, .height = 16, .schriftPx = 13},
    {.name = "K_Label13", .art = Art::Label, .text = "Monate", .left = 236, .top = 154, .width = 52, .height = 17, .schriftPx = 13},
    {.name = "K_Label14", .art = Art::Label, .text = "Nach Laufzeit:", .left = 24, .top = 184, .width = 99, .height = 16, .schriftPx = 13},
    {.name = "K_Label15", .art = Art::Label, .text = "Jahre", .left = 163, .top = 184, .width = 39, .height = 16, .schriftPx = 13},
    {.name = "K_Label16", .art = Art::Label, .text = "Monate", .left = 237, .top = 185, .width = 52, .height = 16, .schriftPx = 13},
    {.name = "K_Label17", .art = Art::Label, .text = "Restschuld:", .left = 25, .top = 213, .width = 96, .height = 20, .schriftPx = 16, .rot = true},
    {.name = "K_Label18", .art = Art::Label, .text = "Euro", .left = 246, .top = 214, .width = 39, .height = 20, .schriftPx = 16},
};
// clang-format on

const Seite Kredit{"KreditBlatt", "Kredit", 13, Controls};
} // namespace

// The start texts in Controls match what the computations give for the defaults. Amount 100000.00,
// rate 6.00 and repayment 2.00 give an instalment of (6 + 2) × 100000 / 100 / 12 = 666.666…,
// rounded to 666.67. The effective rate is 1.005^12 − 1 ≈ 6.17 %. The term is (ln 8 − ln 2) / ln
// 1.005 ≈ 277.96, so 278 months, or 23 years 2 months. After 120 months the remaining debt is
// close to the stored 72686.23. If one default changes, the others must be recomputed, or the page
// starts with figures it would not compute.
const Seite& kreditSeite()
{
    // Kredit lives at namespace scope for the whole program. The returned reference therefore
    // stays valid, and every caller, KreditBlatt::seite() as well as the window, sees the same
    // rows.
    return Kredit;
}

namespace {
using B = KreditBlatt;
using enum Feldart;
using enum Feldsinn;
// clang-format off
constexpr Feldzeile<B> Feldzeilen[] = {
    {.edit = &B::K_Summe, .art = Dezimal, .sinn = Betrag, .dezimal = &B::Kreditsumme, .danach = &B::K_SummeChange},
    {.edit = &B::K_Zins, .art = Dezimal, .sinn = Satz, .dezimal = &B::KreditZins, .danach = &B::K_ZinsChange},
    {.edit = &B::K_Effektivzins},
    {.edit = &B::K_Tilgung, .art = Dezimal, .sinn = Satz, .dezimal = &B::KreditTilgung, .danach = &B::K_SummeChange},
    // The instalment computes only when confirmed, never while it is typed.
    {.edit = &B::K_Rate, .art = Dezimal, .sinn = Betrag, .dezimal = &B::KreditRate, .uebernahme = true, .danach = &B::K_RateClick},
    {.edit = &B::K_Gesamt_Jahre},
    {.edit = &B::K_Gesamt_Monate},
    {.edit = &B::K_Jahre, .art = Ganzzahl, .sinn = Jahre, .ganz = &B::KreditJahre, .danach = &B::BerechneKreditRestschuld},
    // Twelve months and more belong in the years field.
    {.edit = &B::K_Monate, .art = Ganzzahl, .sinn = Monate, .ganz = &B::KreditMonate, .grenze = 11, .danach = &B::BerechneKreditRestschuld},
    {.edit = &B::K_Restschuld},
};

// Decimal values pass their Real6 member second. The two counters pass nullptr there and their
// std::uint16_t member third. The names are spelled exactly as the members are, in the order
// amount, nominal rate, repayment, instalment, years, months.
constexpr Modellwert<B> Modellwerte[] = {
    {"Kreditsumme", &B::Kreditsumme}, {"KreditZins", &B::KreditZins}, {"KreditTilgung", &B::KreditTilgung},
    {"KreditRate", &B::KreditRate}, {"KreditJahre", nullptr, &B::KreditJahre}, {"KreditMonate", nullptr, &B::KreditMonate},
};
// clang-format on
} // namespace

// The rows follow the edits' tab order 0 to 9 as set in Controls. Rows with only an edit
// (effective rate, both term fields, remaining debt) bind no value and run no handler. The amount
// and the repayment share K_SummeChange. The nominal rate runs K_ZinsChange, which also recomputes
// the effective rate. Years and months recompute only the remaining debt.
std::span<const Feldzeile<KreditBlatt>> KreditBlatt::feldzeilen()
{
    // The span views a constexpr array with static storage, so it stays valid after the call
    // returns.
    return Feldzeilen;
}

// Like feldzeilen, this returns a view of a static array, which callers read in its stored order.
std::span<const Modellwert<KreditBlatt>> KreditBlatt::modellwerte()
{
    return Modellwerte;
}

} // namespace pv
