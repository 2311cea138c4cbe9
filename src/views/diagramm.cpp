#include "diagramm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pv {

namespace {

// `stellen` significant digits in fixed notation, never with an exponent
// ("1e+03" is no label anyone reads on an axis): more digits where the
// whole part needs them, no trailing zeros after the point.
std::string signifikant(double v, int stellen)
{
    if (!std::isfinite(v) || v == 0)
        return "0";
    const int groesse = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    const int nachkomma = std::clamp(stellen - 1 - groesse, 0, 12);
    char puffer[400];
    std::snprintf(puffer, sizeof puffer, "%.*f", nachkomma, v);
    std::string text = puffer;
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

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

std::string achsenText(double v)
{
    if (v >= 1e6)
        return signifikant(v / 1e6, 3) + " Mio.";
    if (v >= 1e4)
        return signifikant(v / 1e3, 3) + " Tsd.";
    return signifikant(v, 4);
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

} // namespace pv
