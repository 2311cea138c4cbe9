#include "parse.h"

#include <array>
#include <cstdlib>

namespace pv {

namespace {
bool istZiffer(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// 10^0 .. 10^31, 10^0, 10^32 .. 10^480 and 10^0, 10^512 .. 10^4608, each the
// extended value nearest to the power (the compiler rounds literals exactly).
// clang-format off
constexpr std::array<long double, 32> Einer = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
    1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
constexpr std::array<long double, 16> Zweiunddreissiger = {
    1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L};
constexpr std::array<long double, 10> Fuenfhundertzwoelfer = {
    1e0L, 1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};
// clang-format on

Extended skaliere(Extended v, long double faktor, bool multiplizieren)
{
    if (faktor == 1.0L)
        return v;
    return multiplizieren ? v * Extended::roh(faktor) : v / Extended::roh(faktor);
}
} // namespace

Extended mitZehnerpotenz(Extended v, std::int64_t p)
{
    const bool mal = p > 0;
    const std::uint64_t a = p < 0 ? static_cast<std::uint64_t>(-p) : static_cast<std::uint64_t>(p);
    v = skaliere(v, Einer[a % 32], mal);
    v = skaliere(v, Zweiunddreissiger[(a / 32) % 16], mal);
    // 10^5120 and beyond are no extended values themselves, so the largest
    // factor, 10^4608, is applied as often as needed first: a product then
    // overflows as it must, and a quotient keeps what the range still holds
    // of a long pasted digit string instead of dropping straight to 0.
    std::uint64_t grosse = a / 512;
    constexpr std::uint64_t groessterIndex = Fuenfhundertzwoelfer.size() - 1;
    while (grosse > groessterIndex && v.wert() != 0.0L) {
        v = skaliere(v, Fuenfhundertzwoelfer[groessterIndex], mal);
        grosse -= groessterIndex;
    }
    if (grosse > groessterIndex)
        return v; // 0 stays 0, whatever power it is scaled by
    return skaliere(v, Fuenfhundertzwoelfer[grosse], mal);
}

Extended dezimalParse(std::u16string_view text, std::int32_t& fehlercode)
{
    const std::size_t n = text.size();
    const auto fehler = [&](std::size_t position, Extended v) {
        fehlercode = static_cast<std::int32_t>(position + 1);
        return v;
    };
    if (n == 0)
        return fehler(0, Extended());
    std::size_t i = 0;
    while (i < n && text[i] == u' ')
        ++i;
    bool negativ = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negativ = text[i++] == u'-';
    if (i == n)
        return fehler(n, Extended());

    Extended v;
    std::int64_t stellen = 0;
    while (i < n && istZiffer(text[i]))
        v = v * 10 + Extended(text[i++] - u'0');
    if (i < n && text[i] == u'.') {
        ++i;
        if (i == n)
            return fehler(n, v);
        while (i < n && istZiffer(text[i])) {
            v = v * 10 + Extended(text[i++] - u'0');
            ++stellen;
        }
    }
    std::int64_t exponent = 0;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        bool exponentNegativ = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            exponentNegativ = text[i++] == u'-';
        if (i == n || !istZiffer(text[i]))
            return fehler(i, v);
        while (i < n && istZiffer(text[i])) {
            // Saturate: beyond 10^5120 every exponent acts alike.
            if (exponent < 100000000)
                exponent = exponent * 10 + (text[i] - u'0');
            ++i;
        }
        if (exponentNegativ)
            exponent = -exponent;
    }
    if (i < n)
        return fehler(i, v);

    fehlercode = 0;
    Extended r = mitZehnerpotenz(v, exponent - stellen);
    return negativ ? -r : r;
}

std::int32_t ganzzahlParse(std::u16string_view text, std::int32_t& fehlercode)
{
    const std::size_t n = text.size();
    std::int64_t wert = 0;
    const auto fehler = [&](std::size_t position) {
        fehlercode = static_cast<std::int32_t>(position + 1);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(wert));
    };
    if (n == 0)
        return fehler(0);
    std::size_t i = 0;
    while (i < n && text[i] == u' ')
        ++i;
    bool negativ = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negativ = text[i++] == u'-';
    bool hex = false;
    if (i < n && text[i] == u'$') {
        hex = true;
        ++i;
    }
    if (i == n)
        return fehler(n);
    // The limit keeps n * base + d within 32 bits.
    const int basis = hex ? 16 : 10;
    const std::int64_t grenze = hex ? 268435455 : 214748364;
    for (; i < n; ++i) {
        const char16_t c = text[i];
        int d;
        if (istZiffer(c))
            d = c - u'0';
        else if (hex && c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        else if (hex && c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else
            return fehler(i);
        if (wert > grenze)
            return fehler(i);
        wert = wert * basis + d;
    }
    // A sign has no effect on hexadecimal digits; a decimal result must fit
    // into 32 bits with its sign.
    if (!hex && wert > (negativ ? 2147483648LL : 2147483647LL))
        return fehler(n);
    fehlercode = 0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(hex || !negativ ? wert : -wert));
}

} // namespace pv
