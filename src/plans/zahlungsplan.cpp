#include "zahlungsplan.h"

#include "betrag.h"
#include "rente_blatt.h"
#include "rounding.h"

namespace pv {

Zahlungsplan berechneZahlungsplan(const WertPapierBlatt& seite)
{
    const auto rendite = einfacheZahl(seite.R_Effektivzins.text(), 10);
    if (!rendite) {
        Zahlungsplan plan;
        plan.meldung = "Der Effektivzins \u201E" + utf8(seite.R_Effektivzins.text()) +
                       "\u201C ist keine Zahl, mit der sich Barwerte rechnen lassen.";
        return plan;
    }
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
        if (!(q > 0) || !(r > 0)) {
            plan.meldung = "Bei diesem Effektivzins lassen sich keine Barwerte bilden.";
            return plan;
        }
        const Extended rx = Extended::ausDouble(r);
        auto zahlung = [&](std::string name, int tag, Extended jeHundert, int jahre) {
            const double abgezinst =
                zuDouble(jeHundert / Extended::ausDouble(Potenz(q, static_cast<std::uint16_t>(jahre))) / rx);
            const auto betrag =
                skaliert(zuDouble(jeHundert * seite.RenteNominalwert * Extended::Hundertstel), 2);
            if (!betrag)
                wirf(FaultKind::Ueberlauf);
            plan.zahlungen.push_back({std::move(name), tag, zuDouble(jeHundert), *betrag, abgezinst});
        };
        if (T > 0)
            zahlung("Kupon anteilig (" + std::to_string(T) + " Tage)", T,
                    tage * kupon * Extended::Dreihundertsechzigstel, 0);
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
    } catch (const Fault& fault) {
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
    t.kopf = {"Zahlung", "Tage", "Betrag je 100", "Betrag", "Barwert je 100"};
    for (const Zahlung& z : plan.zahlungen)
        t.zeilen.push_back({Zelle::von(z.bezeichnung), Zelle::ganz(z.tage), vier(z.jeHundert),
                            Zelle::cents(z.betrag), vier(z.barwert)});
    if (!plan.zahlungen.empty())
        t.summe = {Zelle::von("Summe"), Zelle::leer(), vier(plan.summeJeHundert),
                   Zelle::cents(plan.summeBetrag), vier(plan.summeBarwerte)};
    return t;
}

} // namespace pv
