#pragma once
// Page "Rente": a fixed-coupon bond bought at a quote and held to maturity.

#include <cstdint>
#include <functional>

#include "edit.h"
#include "feld_kontext.h"
#include "feldzeile.h"
#include "real6.h"
#include "steuerelement.h"

namespace pv {

class WertPapierBlatt {
public:
    explicit WertPapierBlatt(FeldKontext& kontext);

    static const Seite& seite(); // caption, font and every control, top to bottom
    static std::span<const Feldzeile<WertPapierBlatt>> feldzeilen();   // every edit, in tab order
    static std::span<const Modellwert<WertPapierBlatt>> modellwerte(); // in the order of the reset

    // Model values.
    Real6 RenteNominalwert;
    Real6 RenteKaufkurs;
    Real6 RenteKaufpreis;
    Real6 RenteNominalzins;
    Real6 RenteEffektivzins;
    std::uint16_t RenteRestlaufzeitTage = 0;
    std::uint16_t RenteRestlaufzeitJahre = 0;
    std::uint16_t RenteKaufTag = 0, RenteFaelligTag = 0;
    std::uint16_t RenteKaufMonat = 0, RenteFaelligMonat = 0;
    std::uint16_t RenteKaufJahr = 0, RenteFaelligJahr = 0;

    // Edits, in tab order.
    Edit R_Nominalwert, R_Kaufkurs, R_Kaufpreis, R_tt1, R_mm1, R_jj1, R_tt2, R_mm2, R_jj2, R_Nominalzins,
        R_Effektivzins;

    // Routines.
    void BerechneRenteKaufpreis();
    void BerechneRenteNominalwert();
    void BerechneRenteRestlaufzeit();
    static double BerechneRenteKurs(std::uint16_t T, std::uint16_t J, double c, double x);
    double BerechneRenteKursabweichung(double x);
    void BerechneRenteEffektivzins();

    // Called with each successive estimate of the yield iteration, if set;
    // lets tests and the benchmark watch the iteration without repeating it.
    std::function<void(double)> beobachteSchaetzung;

    // What the handlers compute once their field's value is read, where it
    // is more than one routine (the rows bind them).
    void R_KaufkursChange();
    void datumGeaendert();

    // The input edits as bound, in tab order.
    const std::vector<Feld>& felder() const { return felder_; }

private:
    std::vector<Feld> felder_;
};

} // namespace pv
