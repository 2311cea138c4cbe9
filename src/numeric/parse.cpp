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
// extended value nearest to the power (checked against exact powers in the
// tests), as bits, so that they are the same values on every processor.
// clang-format off
constexpr std::array<ExtendedBits, 32> Einer = {{
    ExtendedBits{0x8000000000000000ULL, 0x3FFF}, // 1e0
    ExtendedBits{0xA000000000000000ULL, 0x4002}, // 1e1
    ExtendedBits{0xC800000000000000ULL, 0x4005}, // 1e2
    ExtendedBits{0xFA00000000000000ULL, 0x4008}, // 1e3
    ExtendedBits{0x9C40000000000000ULL, 0x400C}, // 1e4
    ExtendedBits{0xC350000000000000ULL, 0x400F}, // 1e5
    ExtendedBits{0xF424000000000000ULL, 0x4012}, // 1e6
    ExtendedBits{0x9896800000000000ULL, 0x4016}, // 1e7
    ExtendedBits{0xBEBC200000000000ULL, 0x4019}, // 1e8
    ExtendedBits{0xEE6B280000000000ULL, 0x401C}, // 1e9
    ExtendedBits{0x9502F90000000000ULL, 0x4020}, // 1e10
    ExtendedBits{0xBA43B74000000000ULL, 0x4023}, // 1e11
    ExtendedBits{0xE8D4A51000000000ULL, 0x4026}, // 1e12
    ExtendedBits{0x9184E72A00000000ULL, 0x402A}, // 1e13
    ExtendedBits{0xB5E620F480000000ULL, 0x402D}, // 1e14
    ExtendedBits{0xE35FA931A0000000ULL, 0x4030}, // 1e15
    ExtendedBits{0x8E1BC9BF04000000ULL, 0x4034}, // 1e16
    ExtendedBits{0xB1A2BC2EC5000000ULL, 0x4037}, // 1e17
    ExtendedBits{0xDE0B6B3A76400000ULL, 0x403A}, // 1e18
    ExtendedBits{0x8AC7230489E80000ULL, 0x403E}, // 1e19
    ExtendedBits{0xAD78EBC5AC620000ULL, 0x4041}, // 1e20
    ExtendedBits{0xD8D726B7177A8000ULL, 0x4044}, // 1e21
    ExtendedBits{0x878678326EAC9000ULL, 0x4048}, // 1e22
    ExtendedBits{0xA968163F0A57B400ULL, 0x404B}, // 1e23
    ExtendedBits{0xD3C21BCECCEDA100ULL, 0x404E}, // 1e24
    ExtendedBits{0x84595161401484A0ULL, 0x4052}, // 1e25
    ExtendedBits{0xA56FA5B99019A5C8ULL, 0x4055}, // 1e26
    ExtendedBits{0xCECB8F27F4200F3AULL, 0x4058}, // 1e27
    ExtendedBits{0x813F3978F8940984ULL, 0x405C}, // 1e28
    ExtendedBits{0xA18F07D736B90BE5ULL, 0x405F}, // 1e29
    ExtendedBits{0xC9F2C9CD04674EDFULL, 0x4062}, // 1e30
    ExtendedBits{0xFC6F7C4045812296ULL, 0x4065}, // 1e31
}};
constexpr std::array<ExtendedBits, 16> Zweiunddreissiger = {{
    ExtendedBits{0x8000000000000000ULL, 0x3FFF}, // 1e0
    ExtendedBits{0x9DC5ADA82B70B59EULL, 0x4069}, // 1e32
    ExtendedBits{0xC2781F49FFCFA6D5ULL, 0x40D3}, // 1e64
    ExtendedBits{0xEFB3AB16C59B14A3ULL, 0x413D}, // 1e96
    ExtendedBits{0x93BA47C980E98CE0ULL, 0x41A8}, // 1e128
    ExtendedBits{0xB616A12B7FE617AAULL, 0x4212}, // 1e160
    ExtendedBits{0xE070F78D3927556BULL, 0x427C}, // 1e192
    ExtendedBits{0x8A5296FFE33CC930ULL, 0x42E7}, // 1e224
    ExtendedBits{0xAA7EEBFB9DF9DE8EULL, 0x4351}, // 1e256
    ExtendedBits{0xD226FC195C6A2F8CULL, 0x43BB}, // 1e288
    ExtendedBits{0x81842F29F2CCE376ULL, 0x4426}, // 1e320
    ExtendedBits{0x9FA42700DB900AD2ULL, 0x4490}, // 1e352
    ExtendedBits{0xC4C5E310AEF8AA17ULL, 0x44FA}, // 1e384
    ExtendedBits{0xF28A9C07E9B09C59ULL, 0x4564}, // 1e416
    ExtendedBits{0x957A4AE1EBF7F3D4ULL, 0x45CF}, // 1e448
    ExtendedBits{0xB83ED8DC0795A262ULL, 0x4639}, // 1e480
}};
constexpr std::array<ExtendedBits, 10> Fuenfhundertzwoelfer = {{
    ExtendedBits{0x8000000000000000ULL, 0x3FFF}, // 1e0
    ExtendedBits{0xE319A0AEA60E91C7ULL, 0x46A3}, // 1e512
    ExtendedBits{0xC976758681750C17ULL, 0x4D48}, // 1e1024
    ExtendedBits{0xB2B8353B3993A7E4ULL, 0x53ED}, // 1e1536
    ExtendedBits{0x9E8B3B5DC53D5DE5ULL, 0x5A92}, // 1e2048
    ExtendedBits{0x8CA554C020A1F0A6ULL, 0x6137}, // 1e2560
    ExtendedBits{0xF9895D25D88B5A8BULL, 0x67DB}, // 1e3072
    ExtendedBits{0xDD5DC8A2BF27F3F8ULL, 0x6E80}, // 1e3584
    ExtendedBits{0xC46052028A20979BULL, 0x7525}, // 1e4096
    ExtendedBits{0xAE3511626ED559F0ULL, 0x7BCA}, // 1e4608
}};
// clang-format on

Extended skaliere(Extended v, ExtendedBits faktor, bool multiplizieren)
{
    if (faktor == Einer[0])
        return v;
    return multiplizieren ? v * Extended::ausBits(faktor) : v / Extended::ausBits(faktor);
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
    while (grosse > groessterIndex && !v.istNull()) {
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
