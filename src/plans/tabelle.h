#pragma once
// A plan as a table: what the window shows, the printout prints and the
// CSV export writes, built once so that the three never disagree.

#include <cstdint>
#include <string>
#include <vector>

namespace pv {

struct Zelle {
    std::string text;      // a text cell; empty for a number
    std::int64_t wert = 0; // a number: wert / 10^stellen
    int stellen = -1;      // -1: a text cell

    static Zelle zahl(std::int64_t wert, int stellen) { return {{}, wert, stellen}; }
    static Zelle cents(std::int64_t c) { return zahl(c, 2); }
    static Zelle ganz(std::int64_t n) { return zahl(n, 0); }
    static Zelle leer() { return {}; }
    static Zelle von(std::string text) { return {std::move(text), 0, -1}; }
    bool istZahl() const { return stellen >= 0; }
    // The number with `komma` as decimal separator, or the text: what a
    // file or the clipboard carries for a spreadsheet.
    std::string anzeige(char komma = '.') const;
    // What people read: amounts and rates grouped with a decimal comma
    // ("194.307,23"); whole numbers (months, years, days) as they are.
    std::string lesbar() const;
};

struct Tabelle {
    std::vector<std::string> kopf;
    std::vector<std::vector<Zelle>> zeilen;
    std::vector<Zelle> summe; // the "Summe" row; empty when sums make no sense
};

} // namespace pv
