#pragma once
// Page "Rente": a fixed-coupon bond bought at a quote and held to maturity.

#include <cstdint>
#include <functional>

#include "edit.h"
#include "feld_kontext.h"
#include "real6.h"
#include "steuerelement.h"

namespace pv {

class WertPapierBlatt {
public:
    explicit WertPapierBlatt(FeldKontext& kontext);

    static const Seite& seite();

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

    // Handlers.
    void R_NominalwertChange();
    void R_KaufkursChange();
    void R_NominalzinsChange();
    void R_tt1Change();
    void R_mm1Change();
    void R_jj1Change();
    void R_tt2Change();
    void R_mm2Change();
    void R_jj2Change();
    void R_NominalwertKeyPress(char16_t& key);
    void R_KaufkursKeyPress(char16_t& key);
    void R_NominalzinsKeyPress(char16_t& key);
    void R_tt1KeyPress(char16_t& key);
    void R_mm1KeyPress(char16_t& key);
    void R_jj1KeyPress(char16_t& key);
    void R_tt2KeyPress(char16_t& key);
    void R_mm2KeyPress(char16_t& key);
    void R_jj2KeyPress(char16_t& key);
    void R_KaufpreisKeyPress(char16_t& key);
    void R_KaufpreisClick();

private:
    void datumGeaendert(Edit& feld, std::uint16_t& wert, std::uint16_t maximum);
    void preisUebernehmen();

    FeldKontext& kontext_;
};

} // namespace pv
