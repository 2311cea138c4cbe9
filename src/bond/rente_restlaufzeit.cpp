// The remaining term, counted with 30-day months and 360-day years.
#include "bond/wertpapier_blatt.h"

namespace pv {

namespace {
// The two-digit year counts from 2000 without a century window, so 99 lies
// before 02. Day 0, month 0 and 30 February are days like any other.
std::int32_t tagesnummer(std::uint16_t tag, std::uint16_t monat, std::uint16_t jahr)
{
    return std::int32_t{tag} + 30 * std::int32_t{monat} + 360 * std::int32_t{jahr};
}
} // namespace

void WertPapierBlatt::BerechneRenteRestlaufzeit()
{
    std::int32_t tage = tagesnummer(RenteFaelligTag, RenteFaelligMonat, RenteFaelligJahr) -
                        tagesnummer(RenteKaufTag, RenteKaufMonat, RenteKaufJahr);
    // A maturity before the purchase leaves nothing to earn: no term at all.
    if (tage < 0)
        tage = 0;
    RenteRestlaufzeitJahre = static_cast<std::uint16_t>(tage / 360);
    RenteRestlaufzeitTage = static_cast<std::uint16_t>(tage % 360);
}

} // namespace pv
