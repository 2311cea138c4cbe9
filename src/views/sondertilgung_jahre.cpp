/*
 * Says in German which years the special repayments cover. It says nothing when there is no
 * amount, when the payout month is not set or does not read, or when a year cannot be read or the
 * range runs backwards.
 */
#include "sondertilgung_jahre.h"

#include "kalendermonat.h"
#include "tilgungsplan.h"

namespace pv {

namespace {

// One end of the range: as typed, and what it stands for.
std::string jahrText(const SondertilgungsJahr& j)
{
    const std::string plan = "Jahr " + std::to_string(j.planjahr);
    const std::string kalender = std::to_string(j.kalenderjahr);
    // A year typed as a plan year shows its calendar year in brackets, and a calendar year shows
    // its plan year.
    if (!j.alsKalenderjahr)
        return plan + " (" + kalender + ")";
    // A calendar year before the first instalment has no plan year.
    return j.planjahr >= 1 ? kalender + " (" + plan + ")" : kalender;
}

} // namespace

std::string sondertilgungsJahreText(const KreditPlanEingaben& e)
{
    const Sondertilgungen& s = e.sonder;
    // An amount of only spaces counts as no special repayment.
    if (s.betrag.find_first_not_of(u' ') == std::u16string::npos)
        return {};
    const auto auszahlung = leseKalendermonat(e.auszahlung, "Die Auszahlung");
    // Text is given only when the payout month reads and is set.
    if (!auszahlung || !*auszahlung)
        return {};
    auto lies = [&](const std::u16string& text) -> std::optional<SondertilgungsJahr> {
        const auto j = sondertilgungsJahr(text, "", *auszahlung);
        return j ? std::optional<SondertilgungsJahr>(*j) : std::nullopt;
    };
    const auto leer = [](const std::u16string& t) {
        return t.find_first_not_of(u' ') == std::u16string::npos;
    };
    // An empty "von" counts as plan year 1. An empty "bis" means to the end, but a typed "bis"
    // that does not read gives no text.
    const std::optional<SondertilgungsJahr> von = lies(leer(s.von) ? u"1" : s.von);
    const std::optional<SondertilgungsJahr> bis = leer(s.bis) ? std::nullopt : lies(s.bis);
    if (!von || (!leer(s.bis) && !bis))
        return {};
    if (bis && bis->kalenderjahr < von->kalenderjahr)
        return {};
    // Both ends in one calendar year, e.g. 2026 in plan year 3, give "Sondertilgung nur im Jahr
    // 2026 (Planjahr 3)".
    if (bis && bis->kalenderjahr == von->kalenderjahr)
        return "Sondertilgung nur im Jahr " + std::to_string(von->kalenderjahr) +
               (von->planjahr >= 1 ? " (Planjahr " + std::to_string(von->planjahr) + ")" : "");
    return "Sondertilgungen von " + jahrText(*von) + (bis ? " bis " + jahrText(*bis) : " bis zum Ende");
}

} // namespace pv
