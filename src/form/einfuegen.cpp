#include "einfuegen.h"

#include <cstdint>

#include "deutsche_zahl.h"
#include "edit.h"
#include "fault.h"
#include "parse.h"

namespace pv {

namespace {

Einfuegung abgelehnt(std::string grund)
{
    return {std::nullopt, std::move(grund)};
}

} // namespace

bool parstSauber(std::u16string_view text, Zahlenart art)
{
    std::int32_t fehlercode = 0;
    try {
        if (art == Zahlenart::Dezimal)
            dezimalParse(text, fehlercode);
        else
            ganzzahlParse(text, fehlercode);
    } catch (const Fault&) {
        return true; // a number, only too large: the change handler reports it as ever
    }
    return fehlercode == 0;
}

Einfuegung einfuegung(std::u16string_view zwischenablage, const EinfuegeZiel& ziel)
{
    if (zwischenablage.empty())
        return {std::u16string(), {}};
    const Ergebnis<ZahlImText> gelesen = zahlImText(zwischenablage, ziel.sinn);
    if (!gelesen)
        return abgelehnt(gelesen.grund());
    const std::u16string_view zeile = gelesen->zeile;
    const ZahlUndEinheit& teile = gelesen->teile;
    const std::size_t platz = ziel.grenze == 0            ? std::u16string_view::npos
                              : ziel.grenze > ziel.bleibt ? ziel.grenze - ziel.bleibt
                                                          : 0;

    if (!einheitPasst(teile.art, ziel.sinn))
        return abgelehnt("Falsche Einheit \u201E" + utf8(teile.einheit) + "\u201C: dieses Feld nimmt " +
                         wasDasFeldNimmt(ziel.sinn));

    // Clean as it stands, and not a lone separator that a German reads as
    // thousands ("300.000" parses as 300).
    const bool wieGeschrieben = parstSauber(zeile, ziel.art) && !einzelnerTrenner(teile.zahl);
    std::u16string zahl(zeile);
    if (!wieGeschrieben || zeile.size() > platz) {
        const std::optional<std::u16string> gelesenerText = deutscheZahl(teile.zahl, ziel.sinn);
        if (!gelesenerText || gelesenerText->empty() || !parstSauber(*gelesenerText, ziel.art))
            return abgelehnt(ziel.art == Zahlenart::Ganzzahl ? "Keine ganze Zahl" : "Keine Zahl");
        zahl = *gelesenerText;
    }
    // A Euro has cents, no tenths of them: "1234.567" is no amount anyone pays.
    if (ziel.sinn == Feldsinn::Betrag && nachkommastellen(zahl) > 2)
        return abgelehnt("Zu viele Nachkommastellen f\u00FCr einen Betrag");
    // Never cut: the digits that would be left make another number.
    if (zahl.size() > platz)
        return abgelehnt("Zu lang f\u00FCr dieses Feld (h\u00F6chstens " + std::to_string(ziel.grenze) +
                         " Zeichen)");
    return {zahl, {}};
}

} // namespace pv
