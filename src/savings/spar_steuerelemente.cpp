// The controls of page "Sparen", as the form stores them.
#include "spar_steuerelemente.h"

#include "spar_blatt.h"

namespace pv {

namespace {
// Every control takes the page's own 16-pixel font; the two labels of the
// fields that work both ways (instalment and final capital) are red.
// One control a row, as the form's table reads.
// clang-format off
constexpr Steuerelement Steuerelemente[] = {
    {.name = "S_Label1",  .art = Art::Label, .text = "Startkapital:", .left = 13,  .top = 22,  .width = 99, .height = 20},
    {.name = "S_Label2",  .art = Art::Label, .text = "Monatsrate:",   .left = 14,  .top = 65,  .width = 97, .height = 20, .rot = true},
    {.name = "S_Label3",  .art = Art::Label, .text = "Jahreszins:",   .left = 17,  .top = 109, .width = 92, .height = 20},
    {.name = "S_Label4",  .art = Art::Label, .text = "Laufzeit:",     .left = 23,  .top = 153, .width = 71, .height = 20},
    {.name = "S_Label5",  .art = Art::Label, .text = "Endkapital:",   .left = 16,  .top = 199, .width = 91, .height = 20, .rot = true},
    {.name = "S_Label6",  .art = Art::Label, .text = "Euro",          .left = 234, .top = 24,  .width = 39, .height = 20},
    {.name = "S_Label7",  .art = Art::Label, .text = "Euro",          .left = 213, .top = 67,  .width = 39, .height = 20},
    {.name = "S_Label8",  .art = Art::Label, .text = "% p.a.",        .left = 203, .top = 111, .width = 51, .height = 20},
    {.name = "S_Label9",  .art = Art::Label, .text = "Jahre",         .left = 149, .top = 154, .width = 46, .height = 20},
    {.name = "S_Label10", .art = Art::Label, .text = "Monate",        .left = 231, .top = 154, .width = 61, .height = 20},
    {.name = "S_Label11", .art = Art::Label, .text = "Euro",          .left = 248, .top = 200, .width = 39, .height = 20},
    {.name = "S_Startkapital", .art = Art::Edit, .text = "0.00", .left = 124, .top = 20,  .width = 102, .height = 28, .maxLength = 10, .tabOrder = 0},
    {.name = "S_Rate",         .art = Art::Edit, .text = "0.00", .left = 124, .top = 63,  .width = 82,  .height = 28, .maxLength = 8,  .tabOrder = 1},
    {.name = "S_Zins",         .art = Art::Edit, .text = "0.00", .left = 134, .top = 107, .width = 57,  .height = 28, .maxLength = 5,  .tabOrder = 2},
    {.name = "S_Jahre",        .art = Art::Edit, .text = "0",    .left = 117, .top = 151, .width = 28,  .height = 28, .maxLength = 2,  .tabOrder = 3},
    {.name = "S_Monate",       .art = Art::Edit, .text = "0",    .left = 200, .top = 151, .width = 28,  .height = 28, .maxLength = 2,  .tabOrder = 4},
    // No length limit: a wanted final capital may be any size.
    {.name = "S_Endkapital",   .art = Art::Edit, .text = "0.00", .left = 117, .top = 196, .width = 122, .height = 28,                  .tabOrder = 5},
};
// clang-format on

const Seite Sparen{"RatenBlatt", "Sparen", 16, Steuerelemente};
} // namespace

const Seite& sparSeite()
{
    return Sparen;
}

namespace {
using B = RatenBlatt;
using enum Feldart;
using enum Feldsinn;
// Every input recomputes the final capital; the first one's change handler is
// the page control's too (THauptFenster::FormularChange).
// clang-format off
constexpr Feldzeile<B> Feldzeilen[] = {
    {.edit = &B::S_Startkapital, .art = Dezimal, .sinn = Betrag, .dezimal = &B::SparStartkapital, .danach = &B::BerechneSparEndkapital},
    {.edit = &B::S_Rate, .art = Dezimal, .sinn = Betrag, .dezimal = &B::SparRate, .danach = &B::BerechneSparEndkapital},
    {.edit = &B::S_Zins, .art = Dezimal, .sinn = Satz, .dezimal = &B::SparZins, .danach = &B::BerechneSparEndkapital},
    {.edit = &B::S_Jahre, .art = Ganzzahl, .sinn = Jahre, .ganz = &B::SparJahre, .danach = &B::BerechneSparEndkapital},
    // Twelve months and more are a full year.
    {.edit = &B::S_Monate, .art = Ganzzahl, .sinn = Monate, .ganz = &B::SparMonate, .grenze = 11, .danach = &B::BerechneSparEndkapital},
    // A wanted final capital counts only once taken over, never while typed.
    {.edit = &B::S_Endkapital, .art = Dezimal, .sinn = Betrag, .dezimal = &B::SparEndkapital, .uebernahme = true, .danach = &B::BerechneSparRate},
};

constexpr Modellwert<B> Modellwerte[] = {
    {"SparStartkapital", &B::SparStartkapital}, {"SparRate", &B::SparRate}, {"SparZins", &B::SparZins},
    {"SparEndkapital", &B::SparEndkapital}, {"SparJahre", nullptr, &B::SparJahre}, {"SparMonate", nullptr, &B::SparMonate},
};
// clang-format on
} // namespace

std::span<const Feldzeile<RatenBlatt>> RatenBlatt::feldzeilen()
{
    return Feldzeilen;
}

std::span<const Modellwert<RatenBlatt>> RatenBlatt::modellwerte()
{
    return Modellwerte;
}

} // namespace pv
