// Price from nominal value and quote, and the nominal value back from a
// price the user took over.
#include "bond/rente_ausgabe.h"
#include "bond/wertpapier_blatt.h"
#include "fields/rounding.h"

namespace pv {

void WertPapierBlatt::BerechneRenteKaufpreis()
{
    // The stored price keeps every digit; only its text is rounded.
    RenteKaufpreis = Real6(RenteKaufkurs * RenteNominalwert * Extended::Hundertstel);
    zeige(R_Kaufpreis, RenteKaufpreis);
}

void WertPapierBlatt::BerechneRenteNominalwert()
{
    // A quote of 0 (an emptied field) has no nominal value to offer; the
    // price is taken as it stands instead of dividing by zero.
    if (RenteKaufkurs > Extended(0))
        RenteNominalwert = Real6(RenteKaufpreis * Extended(100) / RenteKaufkurs);
    else
        RenteNominalwert = RenteKaufpreis;
    RenteNominalwert = aufCentsGerundet(RenteNominalwert);
    // A changed text runs R_NominalwertChange, which recomputes the price.
    zeige(R_Nominalwert, RenteNominalwert);
}

} // namespace pv
