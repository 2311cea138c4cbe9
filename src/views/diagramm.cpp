#include "diagramm.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace pv {

namespace {

double hoechster(const std::vector<double>& werte)
{
    double hoch = 0;
    for (double v : werte)
        hoch = std::max(hoch, v);
    return hoch;
}

} // namespace

double runderHoechstwert(double x)
{
    // The plain 1-2-5 steps leave up to 60 % of the axis empty: 21.5
    // thousand would get 50 thousand. These steps keep the highest value in
    // the upper quarter of the axis at worst (no step is more than a third
    // above the one before), and the axis is labelled at zero, half and top,
    // so each step's half (0.5, 0.6, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 4) still
    // reads as a round number. Steps in tenths, multiplied by an exact power
    // of ten, so that 1200 is 1200 and not 1199.9999999999998.
    if (!(x > 0) || !std::isfinite(x))
        return 1;
    static constexpr int Zehntel[] = {10, 12, 15, 20, 25, 30, 40, 50, 60, 80};
    // z tenths times 10^d: exact where the result is a whole number, and
    // the nearest double to the decimal otherwise (0.12 is the literal 0.12).
    auto stufe = [](int z, int d) { return d >= 1 ? z * std::pow(10.0, d - 1) : z / std::pow(10.0, 1 - d); };
    // Ascending candidates from the decade below (log10 may be one off next
    // to a power of ten) to the one above; the first at least x is the axis.
    const int e = static_cast<int>(std::floor(std::log10(x)));
    for (int d = e - 1; d <= e + 1; ++d)
        for (int z : Zehntel)
            if (x <= stufe(z, d))
                return stufe(z, d);
    return stufe(10, e + 2);
}

namespace {

// The category's whole number, if it is one ("2031", "0"; not "1 (5 Monate)").
std::optional<long long> ganzeZahl(const std::string& text)
{
    long long n = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (fehler != std::errc() || ende != text.data() + text.size() || text.empty())
        return std::nullopt;
    return n;
}

// 1, 2, 5, 10, 20, 50, ...: the first that leaves each label its room; a
// step beyond the whole axis when even one label is too wide for it.
std::size_t kategorienSchritt(std::size_t anzahl, double platz, double breite)
{
    if (!(platz > 0))
        return anzahl + 1;
    for (std::size_t zehner = 1; zehner <= anzahl; zehner *= 10)
        for (std::size_t faktor : {1u, 2u, 5u})
            if (platz * static_cast<double>(faktor * zehner) >= breite)
                return faktor * zehner;
    return anzahl + 1;
}

} // namespace

std::vector<std::size_t> beschrifteteKategorien(const std::vector<std::string>& kategorien, double platz,
                                                double breite)
{
    const std::size_t schritt = kategorienSchritt(kategorien.size(), platz, breite);
    std::vector<std::optional<long long>> zahlen;
    for (const std::string& k : kategorien)
        zahlen.push_back(ganzeZahl(k));
    // Years one after the other: labelled at the step's multiples (2030, 2035).
    bool jahre = true;
    for (std::size_t i = 0; i < zahlen.size(); ++i)
        jahre = jahre && zahlen[i] && *zahlen[i] == *zahlen[0] + static_cast<long long>(i);
    const auto s = static_cast<long long>(schritt);
    std::vector<std::size_t> stellen;
    for (std::size_t i = 0; i < kategorien.size(); ++i)
        if (jahre ? *zahlen[i] % s == 0 : i % schritt == 0)
            stellen.push_back(i);
    // A single category off the step still gets its label.
    if (stellen.empty() && !kategorien.empty())
        stellen.push_back(0);
    return stellen;
}

bool Diagramm::hatWerte() const
{
    for (const auto* reihen : {&balken, &linien})
        for (const Reihe& r : *reihen)
            for (double w : r.werte)
                if (w > 0)
                    return true;
    return false;
}

Diagrammgrund diagrammgrund(Farbe basis, Farbe text)
{
    const Farbe schrift = lesbar(text, basis);
    // A quarter of the way from the background to the text: thin lines that
    // stay behind the bars on a light and a dark chart alike.
    auto viertel = [](std::uint8_t von, std::uint8_t nach) {
        return static_cast<std::uint8_t>((3 * von + nach + 2) / 4);
    };
    return {basis,
            schrift,
            {viertel(basis.rot, schrift.rot), viertel(basis.gruen, schrift.gruen),
             viertel(basis.blau, schrift.blau)}};
}

Farbe reihenfarbe(Farbe wunsch, Farbe hintergrund)
{
    return lesbar(wunsch, hintergrund, Reihenkontrast);
}

double Diagramm::balkenHoechstwert() const
{
    double hoch = 0;
    for (std::size_t i = 0; i < kategorien.size(); ++i) {
        double stapel = 0;
        for (const Reihe& r : balken)
            stapel += i < r.werte.size() ? std::max(0.0, r.werte[i]) : 0;
        hoch = std::max(hoch, stapel);
    }
    return runderHoechstwert(hoch);
}

double Diagramm::linienHoechstwert() const
{
    double hoch = 0;
    for (const Reihe& r : linien)
        hoch = std::max(hoch, hoechster(r.werte));
    return runderHoechstwert(hoch);
}

double Diagramm::positionenHoechstwert() const
{
    return runderHoechstwert(hoechster(positionen));
}

double Diagramm::kleinsterAbstand() const
{
    // Two bars on one day (the last coupon and the repayment) share one
    // label: their gap of 0 does not narrow the others'.
    double abstand = 0;
    for (std::size_t i = 1; i < positionen.size(); ++i) {
        const double a = std::fabs(positionen[i] - positionen[i - 1]);
        if (a > 0)
            abstand = abstand > 0 ? std::min(abstand, a) : a;
    }
    return abstand;
}

} // namespace pv
