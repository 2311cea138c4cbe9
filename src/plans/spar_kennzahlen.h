#pragma once
// The key figures of the savings plan and its withdrawal plan, and their
// `Name=value` lines: amounts with two decimals and a point, a figure that
// does not apply as `Name=` with nothing after it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pv {

struct SparKennzahlen {
    // Einzahlungen include the starting capital; Zinsen are before tax, so
    // Endkapital = Einzahlungen + Zinsen - Steuern.
    std::optional<std::int64_t> einzahlungen, zinsen, steuern, endkapital, endkapitalHeute;
    std::optional<std::string> entnahmeMonate; // a count, or "unbegrenzt"
    std::optional<std::int64_t> entnahmeMoeglich;
    // The parts of Steuern as banks withhold them; only with the Abgeltungsteuer.
    std::optional<std::int64_t> kapitalertragsteuer, solidaritaetszuschlag, kirchensteuer;
};

// Einzahlungen, Zinsen, Steuern, Endkapital, EndkapitalHeute,
// EntnahmeMonate, EntnahmeMoeglich, Kapitalertragsteuer,
// Solidaritaetszuschlag, Kirchensteuer, in this order.
std::vector<std::string> kennzahlenZeilen(const SparKennzahlen& k);

} // namespace pv
