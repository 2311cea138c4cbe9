#pragma once
// The loan plan window's own inputs, as typed: the special repayments, the
// fixed-rate period with its follow-up, the payout month and the fees, the
// comparison period and the instalment whose rate is wanted. Every text
// empty by default, which means "not used". The window and the player set
// them by name through one table.

#include <array>
#include <string>
#include <string_view>

namespace pv {

// An empty month means December, an empty "von" the first year, an empty
// "bis" every year.
struct Sondertilgungen {
    std::u16string betrag, monat, von, bis;
    bool operator==(const Sondertilgungen&) const = default;
};

struct KreditPlanEingaben {
    Sondertilgungen sonder;
    std::u16string zinsbindung;         // whole years at the page's rate
    std::u16string anschlusszins;       // % p.a. after them (empty: the page's rate)
    std::u16string anschlusstilgung;    // % p.a. of the follow-up (empty: the instalment stays)
    std::u16string auszahlung;          // payout month "MM.JJJJ"
    std::u16string bearbeitungsgebuehr; // Euro, withheld from the payout
    std::u16string disagio;             // % of the loan, withheld from the payout
    std::u16string vergleichszeitraum;  // whole years of the offers' comparison
    std::u16string rateVorgabe;         // Euro a month ...
    std::u16string laufzeitVorgabe;     // ... over so many months: the rate behind them

    bool operator==(const KreditPlanEingaben&) const = default;
};

// One input by the name the player's "plan NAME TEXT" and the window use.
struct KreditPlanFeld {
    std::string_view name;
    std::u16string& (*feld)(KreditPlanEingaben&);
};

// Every input, in the order the window shows them.
const std::array<KreditPlanFeld, 13>& kreditPlanFelder();

// The input called `name`; none for an unknown name.
std::u16string* kreditPlanFeld(KreditPlanEingaben& eingaben, std::string_view name);

} // namespace pv
