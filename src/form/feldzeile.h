#pragma once
// A page's edits as rows, one per edit in tab order: what its text is (a
// computed result, a decimal or a whole number) and what its number stands
// for (an amount, a rate, years, months, part of a date), the model value it is read
// into, the bound that clamps a whole number, whether typed text counts only
// once Enter or a click takes it over, and what the page computes then. The
// page's key, change and click handlers are bound from these rows; the form's
// registry, the model dump, the monkey and the fuzzers read them.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "edit.h"
#include "feld_kontext.h"
#include "feldmuster.h"
#include "format.h"
#include "keys.h"
#include "real6.h"

namespace pv {

enum class Feldart { Ergebnis, Dezimal, Ganzzahl };

template <class Blatt> struct Feldzeile {
    Edit Blatt::*edit;
    Feldart art = Feldart::Ergebnis;
    Feldsinn sinn = Feldsinn::Zahl;       // what the number stands for (amount, rate, years ...)
    Real6 Blatt::*dezimal = nullptr;      // Dezimal: the model value
    std::uint16_t Blatt::*ganz = nullptr; // Ganzzahl: the model value
    std::uint16_t grenze = 65535;         // Ganzzahl: a larger value is clamped to it
    bool uebernahme = false;              // Dezimal: read only on Enter or a click, not while typed
    void (Blatt::*danach)() = nullptr;    // what the page computes once the value is read
};

// A model value of a page by its name, for the model dump.
template <class Blatt> struct Modellwert {
    std::string_view name;
    Real6 Blatt::*real6 = nullptr;
    std::uint16_t Blatt::*ganz = nullptr;
};

// A row bound to its page: what the form and the tests see of an edit.
struct Feld {
    Edit* edit;
    Feldart art;
    Feldsinn sinn;
    Real6* dezimal;
    std::uint16_t* ganz;
    std::uint16_t grenze;
    bool uebernahme;
};

// Reads the edit's text into its model value. A whole number above the bound
// is clamped and the bound written back, which runs the change handler once
// more, nested; then this run goes on and computes once more with the same
// values.
template <class Blatt> void liesEin(Blatt& blatt, FeldKontext& kontext, const Feldzeile<Blatt>& z)
{
    Edit& feld = blatt.*z.edit;
    if (z.art == Feldart::Dezimal) {
        blatt.*z.dezimal = dezimalWert(kontext, feld);
        return;
    }
    std::uint16_t& wert = blatt.*z.ganz;
    // A pasted "-1" keeps its low 16 bits, 65535, and is clamped like any other.
    wert = ganzzahlWert(kontext, feld);
    if (wert > z.grenze) {
        wert = z.grenze;
        feld.setText(ganzzahlText(z.grenze));
    }
}

// Binds every input edit's handlers as its row says: the decimal filter (with
// Eingabetext) or the digit filter on a key; reading the value and computing
// on a change, or, for a field that is taken over, on Enter and on a click.
template <class Blatt>
std::vector<Feld> bindeFelder(Blatt& blatt, FeldKontext& kontext, std::span<const Feldzeile<Blatt>> zeilen)
{
    std::vector<Feld> felder;
    for (const Feldzeile<Blatt>& z : zeilen) {
        Edit& feld = blatt.*z.edit;
        felder.push_back({&feld, z.art, z.sinn, z.dezimal ? &(blatt.*z.dezimal) : nullptr,
                          z.ganz ? &(blatt.*z.ganz) : nullptr, z.grenze, z.uebernahme});
        if (z.art == Feldart::Ergebnis)
            continue;
        // A paste is judged by the parse the text is read with.
        feld.zahlenart = z.art == Feldart::Ganzzahl ? Zahlenart::Ganzzahl : Zahlenart::Dezimal;
        feld.sinn = z.sinn;
        auto uebernimm = [&blatt, &kontext, z] {
            liesEin(blatt, kontext, z);
            (blatt.*z.danach)();
        };
        if (z.art == Feldart::Ganzzahl)
            feld.onKeyPress = [](char16_t& key) { PruefeZiffernTaste(key); };
        else if (!z.uebernahme)
            feld.onKeyPress = [&kontext, &feld](char16_t& key) { dezimaleTaste(kontext, feld, key); };
        else // Enter stays a key for the edit as well.
            feld.onKeyPress = [&kontext, &feld, uebernimm](char16_t& key) {
                dezimaleTaste(kontext, feld, key);
                if (key == TasteEnter)
                    uebernimm();
            };
        if (z.uebernahme)
            feld.onClick = uebernimm; // also the click that merely places the caret
        else
            feld.onChange = uebernimm;
    }
    return felder;
}

} // namespace pv
