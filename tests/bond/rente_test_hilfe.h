#pragma once
// A bond page on its own, without the window, for testing its routines.

#include <string>

#include "form_driver.h"
#include "parse.h"
#include "rente_blatt.h"
#include "test_helpers.h"

namespace pv::test {

struct Datum3 {
    std::uint16_t tag, monat, jahr;
};

struct WertPapierFall {
    Aufzeichnung aufzeichnung;
    FeldKontext kontext{aufzeichnung};
    WertPapierBlatt blatt{kontext};

    void setzeDaten(Datum3 kauf, Datum3 faellig)
    {
        blatt.RenteKaufTag = kauf.tag;
        blatt.RenteKaufMonat = kauf.monat;
        blatt.RenteKaufJahr = kauf.jahr;
        blatt.RenteFaelligTag = faellig.tag;
        blatt.RenteFaelligMonat = faellig.monat;
        blatt.RenteFaelligJahr = faellig.jahr;
        blatt.BerechneRenteRestlaufzeit();
    }
};

} // namespace pv::test
