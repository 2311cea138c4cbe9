/*
 * Builds the bond's payment plan: the yield text becomes a double, each remaining payment is laid
 * out on 30/360 days and discounted at it, the totals are summed in Extended, and abrechnen then
 * adds dates and credits to the payments already built, so it must run last. A Fault thrown on the
 * way empties the plan and leaves its message. A settlement that cannot be formed only sets
 * abrechnungMeldung and keeps the yield view.
 */
#include "zahlungsplan.h"

#include "betrag.h"
#include "rente_blatt.h"
#include "rounding.h"
#include "zinsrechnung.h"

namespace pv {

namespace {

// Cents from a page text, rounded to two decimals; nothing when the text is no number.
std::optional<std::int64_t> centsAus(std::u16string_view text)
{
    const auto d = einfacheZahl(text);
    return d ? std::optional<std::int64_t>(gerundet(*d, 2)) : std::nullopt;
}

// The settlement and each payment's date and credit, from the page's texts
// (read exactly) and dates (two-digit years from 2000).
void abrechnen(Zahlungsplan& plan, const WertPapierBlatt& seite)
{
    const auto nominal = centsAus(seite.R_Nominalwert.text());
    const auto kupon = einfacheZahl(seite.R_Nominalzins.text(), 6);
    // Without both figures the payments keep no date and no credit, and the yield view stays as it
    // is.
    if (!nominal || !kupon) {
        plan.abrechnungMeldung = "Nominalwert und Nominalzins sind keine Zahlen: es gibt keine Abrechnung.";
        return;
    }
    const Kalendertag kauf{seite.RenteKaufTag, seite.RenteKaufMonat, 2000 + seite.RenteKaufJahr};
    const Kalendertag faellig{seite.RenteFaelligTag, seite.RenteFaelligMonat, 2000 + seite.RenteFaelligJahr};
    const Ergebnis<Abrechnung> a = berechneAbrechnung(kauf, faellig, *nominal, *kupon);
    if (!a) {
        plan.abrechnungMeldung = a.grund();
        return;
    }
    plan.abrechnung = *a;
    // The settlement amount needs the price as well; without it the settlement itself is still
    // kept.
    if (const auto preis = centsAus(seite.R_Kaufpreis.text()))
        plan.abrechnungsbetrag = *preis + a->stueckzinsen;
    // One full coupon in cents: 1,000,000 cents at 5 % gives 5,000,000 / 100 = 50,000.
    const std::int64_t jeKupon = prozentVon(*nominal, *kupon);
    int kupons = 0;
    // The last payment is the repayment, due at maturity and credited with the nominal value;
    // every other payment, the pro-rata coupon included, gets naechsterKupon plus one year for
    // each coupon before it, and a full coupon.
    for (Zahlung& z : plan.zahlungen) {
        const bool rueckzahlung = &z == &plan.zahlungen.back();
        z.datum = rueckzahlung ? faellig : a->naechsterKupon.plusJahre(kupons++);
        z.gutschrift = rueckzahlung ? *nominal : jeKupon;
        plan.summeGutschrift += *z.gutschrift;
    }
}

} // namespace

std::vector<std::pair<std::string, std::string>> rentenKennzahlen(const Zahlungsplan& plan)
{
    const auto& a = plan.abrechnung;
    return {{"Stueckzinsen", a ? centText(a->stueckzinsen) : std::string()},
            {"Abrechnungsbetrag", plan.abrechnungsbetrag ? centText(*plan.abrechnungsbetrag) : std::string()},
            {"NaechsterKupon", a ? a->naechsterKupon.text() : std::string()}};
}

Zahlungsplan berechneZahlungsplan(const WertPapierBlatt& seite)
{
    const auto rendite = einfacheZahl(seite.R_Effektivzins.text(), 10);
    if (!rendite) {
        Zahlungsplan plan;
        plan.meldung = "Der Effektivzins \u201E" + utf8(seite.R_Effektivzins.text()) +
                       "\u201C ist keine Zahl, mit der sich Barwerte rechnen lassen.";
        return plan;
    }
    // Yield text 4.25 comes as mantissa 425 with 2 places: teiler is 100, and 425 / 100 is formed
    // in Extended before the one conversion to double.
    std::int64_t teiler = 1;
    for (int i = 0; i < rendite->stellen; ++i)
        teiler *= 10;
    return berechneZahlungsplan(seite, zuDouble(Extended(rendite->mantisse) / Extended(teiler)));
}

Zahlungsplan berechneZahlungsplan(const WertPapierBlatt& seite, double rendite)
{
    Zahlungsplan plan;
    plan.rendite = rendite;
    try {
        plan.kurs = zuDouble(seite.RenteKaufkurs);
        const int T = seite.RenteRestlaufzeitTage;
        const int J = seite.RenteRestlaufzeitJahre;
        const Extended tage(T);
        const Extended kupon = seite.RenteNominalzins;
        const Extended zins = Extended::ausDouble(rendite);
        // The factors exactly as the yield's quote forms them: q compounds a
        // year, r discounts the broken period simply.
        const double q = zuDouble(Extended::Hundertstel * zins + Extended(1));
        const double r =
            zuDouble(Extended::Hundertstel * zins * tage * Extended::Dreihundertsechzigstel + Extended(1));
        // The negated tests also catch NaN; a yield of -100 % makes q zero, and no power or
        // quotient is formed from such a factor.
        if (!(q > 0) || !(r > 0)) {
            plan.meldung = "Bei diesem Effektivzins lassen sich keine Barwerte bilden.";
            return plan;
        }
        const Extended rx = Extended::ausDouble(r);
        // Present value per 100 is jeHundert / q^jahre / r, so whole years compound and the broken
        // period discounts simply; the amount is jeHundert x nominal / 100 in cents, and one that
        // does not fit throws, which the catch below turns into the message.
        auto zahlung = [&](std::string name, int tag, Extended jeHundert, int jahre) {
            const double abgezinst =
                zuDouble(jeHundert / Extended::ausDouble(Potenz(q, static_cast<std::uint16_t>(jahre))) / rx);
            const auto betrag =
                skaliert(zuDouble(jeHundert * seite.RenteNominalwert * Extended::Hundertstel), 2);
            if (!betrag)
                wirf(FaultKind::Ueberlauf);
            plan.zahlungen.push_back({std::move(name), tag, zuDouble(jeHundert), *betrag, abgezinst, {}, {}});
        };
        // With T = 90 days and a 6 % coupon the pro-rata coupon is 90 x 6 / 360 = 1.5 per 100,
        // discounted only by r.
        if (T > 0)
            zahlung("Kupon anteilig (" + std::to_string(T) + " Tage)", T,
                    tage * kupon * Extended::Dreihundertsechzigstel, 0);
        // Coupon k falls 360 x k days after the broken period; the repayment shares the day of the
        // last coupon.
        for (int k = 1; k <= J; ++k)
            zahlung("Kupon " + std::to_string(k), T + 360 * k, kupon, k);
        zahlung("R\u00FCckzahlung", T + 360 * J, Extended(100), J);

        Extended jeHundert, barwerte;
        for (const Zahlung& z : plan.zahlungen) {
            jeHundert = jeHundert + Extended::ausDouble(z.jeHundert);
            barwerte = barwerte + Extended::ausDouble(z.barwert);
            plan.summeBetrag += z.betrag;
        }
        plan.summeJeHundert = zuDouble(jeHundert);
        plan.summeBarwerte = zuDouble(barwerte);
        abrechnen(plan, seite);
    } catch (const Fault& fault) {
        // A failure halfway leaves no partial payments behind.
        plan.zahlungen.clear();
        plan.meldung = std::string("Der Zahlungsplan l\u00E4sst sich nicht berechnen: ") + fault.what() + ".";
    }
    return plan;
}

Tabelle zahlungsTabelle(const Zahlungsplan& plan)
{
    auto vier = [](double x) {
        const auto v = skaliert(x, StellenJeHundert);
        return v ? Zelle::zahl(*v, StellenJeHundert) : Zelle::leer();
    };
    Tabelle t;
    const bool datiert = plan.abrechnung.has_value();
    t.kopf = {"Zahlung", "Tage", "Betrag je 100", "Betrag", "Barwert je 100", "Datum", "Gutschrift"};
    for (const Zahlung& z : plan.zahlungen)
        t.zeilen.push_back({Zelle::von(z.bezeichnung), Zelle::ganz(z.tage), vier(z.jeHundert),
                            Zelle::cents(z.betrag), vier(z.barwert),
                            z.datum ? Zelle::von(z.datum->text()) : Zelle::leer(),
                            z.gutschrift ? Zelle::cents(*z.gutschrift) : Zelle::leer()});
    // No sum row for an empty plan; the credit total only with a settlement, since without one no
    // payment has a credit.
    if (!plan.zahlungen.empty())
        t.summe = {Zelle::von("Summe"),
                   Zelle::leer(),
                   vier(plan.summeJeHundert),
                   Zelle::cents(plan.summeBetrag),
                   vier(plan.summeBarwerte),
                   Zelle::leer(),
                   datiert ? Zelle::cents(plan.summeGutschrift) : Zelle::leer()};
    return t;
}

} // namespace pv
