/*
 * Describes page "Rente" as data: the controls with their place, font, start text, length limit
 * and tab order; the page built from them; one row per edit telling how its text is read, where
 * the value goes and what runs afterwards; and the model values in reset order. WertPapierBlatt's
 * constructor looks each edit up by name in this page and then binds it by its row. The form's
 * stand and restore walk the model value table by name. feldnamen() collects the edits from the
 * control table in the order they appear here, which is also their tab order, 0 to 10.
 */
#include "rente_steuerelemente.h"

#include "rente_blatt.h"

namespace pv {

namespace {
// Controls without a font of their own use the page's 16-pixel font; the
// date rows use the smaller 13-pixel one. The two result labels are red.
constexpr int Datumsschrift = 13;
// Besides being the page's font, this is also set on the two red labels.
constexpr int Seitenschrift = 16;

// One control a line, top to bottom, as the form stores them.
// clang-format off
constexpr Steuerelement Steuerelemente[] = {
    {.name = "R_Label1", .art = Art::Label, .text = "Nominalwert:", .left = 18, .top = 14, .width = 102, .height = 20},
    {.name = "R_Nominalwert", .art = Art::Edit, .text = "10000.00", .left = 128, .top = 11, .width = 107, .height = 28, .maxLength = 10, .tabOrder = 0, .schnitt = 10},
    {.name = "R_Label7", .art = Art::Label, .text = "Euro", .left = 242, .top = 15, .width = 39, .height = 20},
    {.name = "R_Label2", .art = Art::Label, .text = "Kaufkurs:", .left = 31, .top = 48, .width = 77, .height = 20},
    {.name = "R_Kaufkurs", .art = Art::Edit, .text = "100.00", .left = 146, .top = 46, .width = 66, .height = 28, .maxLength = 6, .tabOrder = 1},
    {.name = "R_Label8", .art = Art::Label, .text = "%", .left = 220, .top = 50, .width = 16, .height = 20},
    {.name = "R_Label3", .art = Art::Label, .text = "Kaufpreis:", .left = 30, .top = 83, .width = 82, .height = 20, .schriftPx = Seitenschrift, .rot = true},
    {.name = "R_Kaufpreis", .art = Art::Edit, .text = "10000.00", .left = 128, .top = 81, .width = 107, .height = 28, .maxLength = 10, .tabOrder = 2, .schnitt = 10},
    {.name = "R_Label9", .art = Art::Label, .text = "Euro", .left = 242, .top = 85, .width = 40, .height = 20},
    {.name = "R_Label4", .art = Art::Label, .text = "Kaufdatum:", .left = 33, .top = 117, .width = 77, .height = 16, .schriftPx = Datumsschrift},
    {.name = "R_tt1", .art = Art::Edit, .text = "05", .left = 140, .top = 115, .width = 23, .height = 24, .schriftPx = Datumsschrift, .maxLength = 2, .tabOrder = 3},
    {.name = "R_Label13", .art = Art::Label, .text = ".", .left = 162, .top = 115, .width = 6, .height = 20},
    {.name = "R_mm1", .art = Art::Edit, .text = "05", .left = 168, .top = 115, .width = 23, .height = 24, .schriftPx = Datumsschrift, .maxLength = 2, .tabOrder = 4},
    {.name = "Label1", .art = Art::Label, .text = ".", .left = 190, .top = 115, .width = 6, .height = 20},
    {.name = "R_jj1", .art = Art::Edit, .text = "02", .left = 196, .top = 115, .width = 23, .height = 24, .schriftPx = Datumsschrift, .maxLength = 2, .tabOrder = 5},
    {.name = "Label4", .art = Art::Label, .text = "(tt.mm.jj)", .left = 225, .top = 117, .width = 59, .height = 16, .schriftPx = Datumsschrift},
    {.name = "R_Label10", .art = Art::Label, .text = "Fälligkeit:", .left = 36, .top = 143, .width = 69, .height = 16, .schriftPx = Datumsschrift},
    {.name = "R_tt2", .art = Art::Edit, .text = "05", .left = 140, .top = 140, .width = 23, .height = 24, .schriftPx = Datumsschrift, .maxLength = 2, .tabOrder = 6},
    {.name = "Label2", .art = Art::Label, .text = ".", .left = 162, .top = 140, .width = 6, .height = 20},
    {.name = "R_mm2", .art = Art::Edit, .text = "05", .left = 168, .top = 140, .width = 23, .height = 24, .schriftPx = Datumsschrift, .maxLength = 2, .tabOrder = 7},
    {.name = "Label3", .art = Art::Label, .text = ".", .left = 190, .top = 140, .width = 6, .height = 20},
    {.name = "R_jj2", .art = Art::Edit, .text = "02", .left = 196, .top = 140, .width = 23, .height = 24, .schriftPx = Datumsschrift, .maxLength = 2, .tabOrder = 8},
    {.name = "Label5", .art = Art::Label, .text = "(tt.mm.jj)", .left = 225, .top = 142, .width = 59, .height = 16, .schriftPx = Datumsschrift},
    {.name = "R_Label5", .art = Art::Label, .text = "Nominalzins:", .left = 24, .top = 173, .width = 102, .height = 20},
    {.name = "R_Nominalzins", .art = Art::Edit, .text = "6.00", .left = 152, .top = 171, .width = 52, .height = 28, .maxLength = 5, .tabOrder = 9},
    {.name = "R_Label11", .art = Art::Label, .text = "% p.a.", .left = 214, .top = 174, .width = 51, .height = 20},
    {.name = "R_Label6", .art = Art::Label, .text = "Effektivzins:", .left = 25, .top = 208, .width = 99, .height = 20, .schriftPx = Seitenschrift, .rot = true},
    // Read-only, yet it takes the focus in the tab order so its text can be selected and copied.
    {.name = "R_Effektivzins", .art = Art::Edit, .text = "6.00", .left = 152, .top = 206, .width = 52, .height = 28, .readOnly = true, .tabOrder = 10, .schnitt = 10},
    {.name = "R_Label12", .art = Art::Label, .text = "% p.a.", .left = 215, .top = 210, .width = 51, .height = 20},
};
// clang-format on

const Seite Rente{"WertPapierBlatt", "Rente", Seitenschrift, Steuerelemente};
} // namespace

// Each name the WertPapierBlatt constructor looks up must appear here spelled the same way. The
// start texts agree with one another. A quote of 100.00 on 10000.00 gives a price of 10000.00.
// Equal purchase and maturity dates (05.05.02) give a term of 0 years and 0 days, for which
// BerechneRenteEffektivzins takes the coupon unchanged, 6.00.
const Seite& renteSeite()
{
    // The page is a namespace-scope constant, so the returned reference stays valid for the
    // program's life.
    return Rente;
}

namespace {
using B = WertPapierBlatt;
using enum Feldart;
using enum Feldsinn;
// Dates are whole numbers with an upper bound and no lower one. The quote is
// a percentage of the nominal value: a rate, as far as a paste is concerned.
// clang-format off
constexpr Feldzeile<B> Feldzeilen[] = {
    {.edit = &B::R_Nominalwert, .art = Dezimal, .sinn = Betrag, .dezimal = &B::RenteNominalwert, .danach = &B::BerechneRenteKaufpreis},
    {.edit = &B::R_Kaufkurs, .art = Dezimal, .sinn = Satz, .dezimal = &B::RenteKaufkurs, .danach = &B::R_KaufkursChange},
    // A typed price counts only once taken over; writing the nominal value
    // then runs its change handler, which recomputes the price from it.
    {.edit = &B::R_Kaufpreis, .art = Dezimal, .sinn = Betrag, .dezimal = &B::RenteKaufpreis, .uebernahme = true, .danach = &B::BerechneRenteNominalwert},
    {.edit = &B::R_tt1, .art = Ganzzahl, .sinn = Datumsteil, .ganz = &B::RenteKaufTag, .grenze = 30, .danach = &B::datumGeaendert},
    {.edit = &B::R_mm1, .art = Ganzzahl, .sinn = Datumsteil, .ganz = &B::RenteKaufMonat, .grenze = 12, .danach = &B::datumGeaendert},
    {.edit = &B::R_jj1, .art = Ganzzahl, .sinn = Datumsteil, .ganz = &B::RenteKaufJahr, .grenze = 99, .danach = &B::datumGeaendert},
    {.edit = &B::R_tt2, .art = Ganzzahl, .sinn = Datumsteil, .ganz = &B::RenteFaelligTag, .grenze = 30, .danach = &B::datumGeaendert},
    {.edit = &B::R_mm2, .art = Ganzzahl, .sinn = Datumsteil, .ganz = &B::RenteFaelligMonat, .grenze = 12, .danach = &B::datumGeaendert},
    {.edit = &B::R_jj2, .art = Ganzzahl, .sinn = Datumsteil, .ganz = &B::RenteFaelligJahr, .grenze = 99, .danach = &B::datumGeaendert},
    {.edit = &B::R_Nominalzins, .art = Dezimal, .sinn = Satz, .dezimal = &B::RenteNominalzins, .danach = &B::BerechneRenteEffektivzins},
    {.edit = &B::R_Effektivzins},
};

// These are thirteen values: the first five are Real6, and the eight with a null Real6 member are
// whole numbers (namenAus tells the two apart the same way). stelleHer offers each stored value to
// Kredit, then Sparen, then Rente, and the first page with that name takes it. A name must
// therefore not also appear on another page's table. A stored value of the wrong kind is dropped,
// yet still counts as found.
constexpr Modellwert<B> Modellwerte[] = {
    {"RenteNominalwert", &B::RenteNominalwert}, {"RenteKaufkurs", &B::RenteKaufkurs},
    {"RenteKaufpreis", &B::RenteKaufpreis}, {"RenteNominalzins", &B::RenteNominalzins},
    {"RenteEffektivzins", &B::RenteEffektivzins},
    {"RenteRestlaufzeitTage", nullptr, &B::RenteRestlaufzeitTage}, {"RenteRestlaufzeitJahre", nullptr, &B::RenteRestlaufzeitJahre},
    {"RenteKaufTag", nullptr, &B::RenteKaufTag}, {"RenteFaelligTag", nullptr, &B::RenteFaelligTag},
    {"RenteKaufMonat", nullptr, &B::RenteKaufMonat}, {"RenteFaelligMonat", nullptr, &B::RenteFaelligMonat},
    {"RenteKaufJahr", nullptr, &B::RenteKaufJahr}, {"RenteFaelligJahr", nullptr, &B::RenteFaelligJahr},
};
// clang-format on
} // namespace

// The constructor hands these rows to bindeFelder. The last row binds R_Effektivzins with no value
// and no follow-up, since that field only shows the result.
std::span<const Feldzeile<WertPapierBlatt>> WertPapierBlatt::feldzeilen()
{
    // The rows live in a constexpr array with static storage, so the span never dangles.
    return Feldzeilen;
}

std::span<const Modellwert<WertPapierBlatt>> WertPapierBlatt::modellwerte()
{
    // werteAus, wertEin and namenAus all iterate this span, so its order is the order in which
    // stand() writes the values and modellnamen() lists them.
    return Modellwerte;
}

} // namespace pv
