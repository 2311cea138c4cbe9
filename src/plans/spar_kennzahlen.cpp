/*
 * Writes the key figures as Name=value lines in a fixed order, with an unset figure leaving
 * nothing after the equals sign.
 */
#include "spar_kennzahlen.h"

#include "betrag.h"

namespace pv {

std::vector<std::string> kennzahlenZeilen(const SparKennzahlen& k)
{
    // Amounts in cents go through centText; an unset Kirchensteuer gives "Kirchensteuer=".
    // EntnahmeMonate is already text and is written as it stands.
    auto betrag = [](const char* name, const std::optional<std::int64_t>& c) {
        return std::string(name) + "=" + (c ? centText(*c) : std::string());
    };
    return {betrag("Einzahlungen", k.einzahlungen),
            betrag("Zinsen", k.zinsen),
            betrag("Steuern", k.steuern),
            betrag("Endkapital", k.endkapital),
            betrag("EndkapitalHeute", k.endkapitalHeute),
            "EntnahmeMonate=" + k.entnahmeMonate.value_or(""),
            betrag("EntnahmeMoeglich", k.entnahmeMoeglich),
            betrag("Kapitalertragsteuer", k.kapitalertragsteuer),
            betrag("Solidaritaetszuschlag", k.solidaritaetszuschlag),
            betrag("Kirchensteuer", k.kirchensteuer)};
}

} // namespace pv
