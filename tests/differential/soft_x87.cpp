/*
 * Runs each extended operation on two back ends, soft:: and x87::, with the same bit patterns and
 * compares the outcomes. run, instantiated with the Soft or X87 adaptor, dispatches an Operation
 * and turns the result bits, a side value or a thrown Fault into an Outcome. compareBackends turns
 * any difference into text for Report::record. The sweeps take operands from edgeValues, and the
 * random run builds them from SplitMix to meet ties, carries and range ends. Logarithms one unit
 * apart get their own labels, and Real6Load checks Real6::ausBytes against an ldexp result.
 */
#include "soft_x87.h"

#include <array>
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "real6.h"
#include "soft_extended.h"
#include "splitmix.h"
#include "x87_extended.h"

namespace pv::diff {

namespace {

// What one back end made of an operation: a fault, or the result's bits.
struct Outcome {
    bool fault = false;
    FaultKind kind = FaultKind::Ungueltig;
    ExtendedBits bits;
    std::uint64_t other = 0; // a double's bits, an integer, a comparison

    // Faulting outcomes compare only their kind. Other outcomes need both bits and other equal;
    // the field an operation leaves untouched stays default on both sides.
    bool operator==(const Outcome& o) const
    {
        return fault == o.fault && (fault ? kind == o.kind : bits == o.bits && other == o.other);
    }
};

// A Fault resets the Outcome, so a value written before the throw cannot make two faults differ.
template <typename F> Outcome outcome(F f)
{
    Outcome o;
    try {
        f(o);
    } catch (const Fault& e) {
        o = Outcome{};
        o.fault = true;
        o.kind = e.kind();
    }
    return o;
}

// Prints the sign and exponent word as four hex digits, then the significand as sixteen.
std::string hex(ExtendedBits b)
{
    char s[32];
    std::snprintf(s, sizeof s, "%04X:%016" PRIX64, b.vorzeichenExponent, b.signifikand);
    return s;
}

std::string text(const Outcome& o)
{
    if (o.fault)
        return o.kind == FaultKind::Ueberlauf   ? "fault(overflow)"
               : o.kind == FaultKind::Ungueltig ? "fault(invalid)"
                                                : "fault(division)";
    char s[64];
    std::snprintf(s, sizeof s, "%s/%016" PRIX64, hex(o.bits).c_str(), o.other);
    return s;
}

// FromDouble reads the double's bits from a.signifikand. Integer results go through uint32, so a
// negative value keeps its 32-bit pattern. The comparison result is stored plus 1, so -1, 0 and 1
// become 0, 1 and 2.
template <typename Backend> Outcome run(Operation op, ExtendedBits a, ExtendedBits b)
{
    return outcome([&](Outcome& o) {
        switch (op) {
        case Operation::Add:
            o.bits = Backend::add(a, b);
            break;
        case Operation::Subtract:
            o.bits = Backend::subtract(a, b);
            break;
        case Operation::Multiply:
            o.bits = Backend::multiply(a, b);
            break;
        case Operation::Divide:
            o.bits = Backend::divide(a, b);
            break;
        case Operation::Ln:
            o.bits = Backend::ln(a);
            break;
        case Operation::ToDouble:
            o.other = std::bit_cast<std::uint64_t>(Backend::toDouble(a));
            break;
        case Operation::FromDouble:
            o.bits = Backend::fromDouble(std::bit_cast<double>(a.signifikand));
            break;
        case Operation::RoundToInt32:
            o.other = static_cast<std::uint32_t>(Backend::roundToInt32(a));
            break;
        case Operation::TruncateToInt32:
            o.other = static_cast<std::uint32_t>(Backend::truncateToInt32(a));
            break;
        case Operation::Compare:
            o.other = static_cast<std::uint64_t>(Backend::compare(a, b) + 1);
            break;
        case Operation::Real6Load:
            break; // not a back end operation: see compareBackends
        }
    });
}

// Static forwarders, so run can take a back end as a template argument.
struct Soft {
    static ExtendedBits add(ExtendedBits a, ExtendedBits b) { return soft::add(a, b); }
    static ExtendedBits subtract(ExtendedBits a, ExtendedBits b) { return soft::subtract(a, b); }
    static ExtendedBits multiply(ExtendedBits a, ExtendedBits b) { return soft::multiply(a, b); }
    static ExtendedBits divide(ExtendedBits a, ExtendedBits b) { return soft::divide(a, b); }
    static ExtendedBits ln(ExtendedBits a) { return soft::ln(a); }
    static double toDouble(ExtendedBits a) { return soft::toDouble(a); }
    static ExtendedBits fromDouble(double d) { return soft::fromDouble(d); }
    static std::int32_t roundToInt32(ExtendedBits a) { return soft::roundToInt32(a); }
    static std::int32_t truncateToInt32(ExtendedBits a) { return soft::truncateToInt32(a); }
    static int compare(ExtendedBits a, ExtendedBits b) { return soft::compare(a, b); }
};

struct X87 {
    static ExtendedBits add(ExtendedBits a, ExtendedBits b) { return x87::add(a, b); }
    static ExtendedBits subtract(ExtendedBits a, ExtendedBits b) { return x87::subtract(a, b); }
    static ExtendedBits multiply(ExtendedBits a, ExtendedBits b) { return x87::multiply(a, b); }
    static ExtendedBits divide(ExtendedBits a, ExtendedBits b) { return x87::divide(a, b); }
    static ExtendedBits ln(ExtendedBits a) { return x87::ln(a); }
    static double toDouble(ExtendedBits a) { return x87::toDouble(a); }
    static ExtendedBits fromDouble(double d) { return x87::fromDouble(d); }
    static std::int32_t roundToInt32(ExtendedBits a) { return x87::roundToInt32(a); }
    static std::int32_t truncateToInt32(ExtendedBits a) { return x87::truncateToInt32(a); }
    static int compare(ExtendedBits a, ExtendedBits b) { return x87::compare(a, b); }
};

// The 6-byte load as the x87 unit computes it (an exact ldexp), against the
// load the program uses.
std::string compareReal6Load(std::uint64_t bytes)
{
    // Takes the low six bytes of the 64-bit value, byte 0 from the lowest.
    std::array<std::uint8_t, 6> b{};
    for (int i = 0; i < 6; ++i)
        b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bytes >> (8 * i));
    const ExtendedBits geladen = static_cast<Extended>(Real6::ausBytes(b)).bits();
    long double erwartet = 0.0L;
    if (b[0] != 0) {
        std::uint64_t f = 0;
        for (int i = 4; i >= 0; --i)
            f = (f << 8) | b[static_cast<std::size_t>(1 + i)];
        // Bytes 1 to 5 form a 40-bit number with byte 5 highest; the mask keeps its 39 fraction
        // bits and drops the sign.
        f &= (std::uint64_t{1} << 39) - 1;
        // Adds the implicit leading bit and scales by byte 0 minus 129 minus 39, as real6Wert
        // does.
        erwartet = std::ldexp(static_cast<long double>((std::uint64_t{1} << 39) | f), b[0] - 129 - 39);
        if (b[5] & 0x80)
            erwartet = -erwartet;
    }
    // Both sides are compared as stored extended bit patterns.
    if (x87::speichere(erwartet) == geladen)
        return {};
    char s[96];
    std::snprintf(s, sizeof s, "Real6 load %012" PRIX64 ": x87 %s, program %s",
                  static_cast<std::uint64_t>(bytes & 0xFFFFFFFFFFFFULL),
                  hex(x87::speichere(erwartet)).c_str(), hex(geladen).c_str());
    return s;
}

using Rng = test::SplitMix;

// Normalises the pieces into a finite encoding. A field of 0 or less gives a zero or subnormal
// with the top significand bit cleared. A positive field is capped at 32766, short of the all-ones
// exponent, and gets the top bit set.
ExtendedBits value(bool negativ, int feld, std::uint64_t m)
{
    if (feld <= 0) {
        feld = 0;
        m &= ~(std::uint64_t{1} << 63);
    } else {
        feld = std::min(feld, 32766);
        m |= std::uint64_t{1} << 63;
    }
    return {m, static_cast<std::uint16_t>(feld | (negativ ? ExtendedBits::VorzeichenBit : 0))};
}

// Significands that make ties and carries: a few bits, runs of ones,
// halves at the double and integer rounding positions.
std::uint64_t significand(Rng& rng)
{
    // Three of the six cases fall through to plain random bits. The others give a lone top bit
    // with at most one more bit, a run of ones from a random bit upwards, or low eleven bits of
    // 0x400 or 0x3FF to 0x401, around the tie for a 53-bit double.
    switch (rng.below(6)) {
    case 0:
        return std::uint64_t{1} << 63 | (rng.chance(50) ? 0 : std::uint64_t{1} << rng.below(63));
    case 1:
        return ~std::uint64_t{0} << rng.below(64);
    case 2:
        return (rng.next() & ~std::uint64_t{0x7FF}) | (rng.chance(50) ? 0x400 : 0x3FF + rng.below(3));
    default:
        return rng.next();
    }
}

// 16383 is the extended exponent bias, so field 16383 means 2^0; the cases cover any field, both
// ends of the range, and values near 1.
int randomField(Rng& rng)
{
    switch (rng.below(5)) {
    case 0:
        return static_cast<int>(rng.below(32767));
    case 1:
        return static_cast<int>(rng.between(0, 80));
    case 2:
        return static_cast<int>(rng.between(32766 - 80, 32766));
    case 3: // the double range's ends
        return 16383 + static_cast<int>(rng.chance(50) ? rng.between(-1090, -1015) : rng.between(1015, 1030));
    default:
        return 16383 + static_cast<int>(rng.between(-70, 70));
    }
}

// Returns zeros of either sign, or whole numbers from a random-width integer. Lowering the field
// by 0 to 2 divides the integer by 1, 2 or 4, which yields halves and quarters. Otherwise the
// sign, field and significand are all random.
ExtendedBits randomValue(Rng& rng)
{
    if (rng.chance(3))
        return value(rng.chance(50), 0, 0);
    if (rng.chance(15)) { // whole numbers and halves
        const auto n = static_cast<std::int64_t>(rng.next() >> rng.between(1, 63));
        ExtendedBits b = ExtendedBits::ausGanzzahl(rng.chance(50) ? n : -n);
        if (!b.istNull())
            b.vorzeichenExponent = static_cast<std::uint16_t>(b.vorzeichenExponent - rng.below(3));
        return b;
    }
    return value(rng.chance(50), randomField(rng), significand(rng));
}

// A second operand related to the first: close exponents for cancellation
// and ties, or exponents whose sum or difference is at the range's ends.
ExtendedBits partner(Rng& rng, ExtendedBits a)
{
    const int fa = a.exponentFeld();
    const bool negativ = rng.chance(50);
    switch (rng.below(6)) {
    case 0:
        return value(negativ, fa + static_cast<int>(rng.between(-66, 66)), significand(rng));
    case 1: { // a few units in the last place away
        ExtendedBits b = a;
        b.signifikand += static_cast<std::uint64_t>(rng.between(-3, 3));
        b.vorzeichenExponent ^= negativ ? ExtendedBits::VorzeichenBit : 0;
        return value(b.negativ(), b.exponentFeld(), b.signifikand);
    }
    case 2: // products at the top or bottom of the range
        return value(negativ,
                     (rng.chance(50) ? 32766 + 16383 : 16383 - 63) - fa +
                         static_cast<int>(rng.between(-3, 3)),
                     significand(rng));
    case 3: // quotients at the top or bottom of the range
        return value(negativ,
                     fa - (rng.chance(50) ? 32766 - 16383 : -16383 - 63) +
                         static_cast<int>(rng.between(-3, 3)),
                     significand(rng));
    default:
        return randomValue(rng);
    }
}

// Positive operands of the logarithm: the whole range, close to 1 (where
// the result is tiny), around sqrt(2), powers of two, and the loan's
// magnitudes.
ExtendedBits lnOperand(Rng& rng)
{
    // Case 0 lies 1 to 2^20 units above 1 or below it; case 1 lies in [0.5, 2); case 3 is an exact
    // power of two at any exponent. The default clears the sign of a random value, zero included.
    switch (rng.below(6)) {
    case 0: {
        const int ulps = static_cast<int>(rng.between(1, 1 << 20));
        return rng.chance(50)
                   ? value(false, 16383, (std::uint64_t{1} << 63) + static_cast<std::uint64_t>(ulps))
                   : value(false, 16382, ~std::uint64_t{0} - static_cast<std::uint64_t>(ulps));
    }
    case 1:
        return value(false, 16383 + static_cast<int>(rng.between(-1, 0)),
                     (std::uint64_t{1} << 63) | (rng.next() >> rng.between(1, 63)));
    case 2:
        return value(false, static_cast<int>(rng.below(32767)),
                     0xB504F333F9DE6484ULL + rng.between(-1000, 1000));
    case 3:
        return value(false, static_cast<int>(rng.below(32767)), std::uint64_t{1} << 63);
    case 4:
        return value(false, 16383 + static_cast<int>(rng.between(-20, 40)), rng.next());
    default: {
        ExtendedBits b = randomValue(rng);
        b.vorzeichenExponent &= 0x7FFF;
        return b;
    }
    }
}

ExtendedBits randomDoubleBits(Rng& rng)
{
    std::uint64_t d = rng.next();
    // An all-ones exponent, meaning infinity or NaN, loses bit 62, its top exponent bit, so only
    // finite doubles are tried.
    if (((d >> 52) & 0x7FF) == 0x7FF)
        d &= ~(std::uint64_t{1} << 62);
    if (rng.chance(20))
        d &= ~(std::uint64_t{0x7FF} << 52); // subnormal
    // The double's bits travel in the significand field, with a zero sign and exponent word.
    return {d, 0};
}

// Near the 32-bit range and around halves.
ExtendedBits integerOperand(Rng& rng)
{
    if (rng.chance(50))
        return value(rng.chance(50), 16383 + static_cast<int>(rng.between(-3, 33)), significand(rng));
    const std::int64_t n = rng.chance(50) ? rng.between(-2147483650LL, 2147483650LL) : rng.between(-40, 40);
    const ExtendedBits twice = ExtendedBits::ausGanzzahl(2 * n + (rng.chance(50) ? 1 : 0));
    if (twice.istNull())
        return twice;
    ExtendedBits h = twice;
    --h.vorzeichenExponent; // n or n + 1/2
    h.signifikand += static_cast<std::uint64_t>(rng.between(-1, 1));
    return value(h.negativ(), h.exponentFeld(), h.signifikand);
}

// Logarithms one unit apart are recorded under their own label with an empty mismatch text, so
// they are counted without raising the mismatch total.
void check(Report& report, Operation op, ExtendedBits a, ExtendedBits b)
{
    if (op == Operation::Ln) {
        if (const std::string* off = x87LnOneUnitOff(a)) {
            report.record(*off, "");
            return;
        }
    }
    report.record(operationName(op), compareBackends(op, a, b));
}

// 17 fields times 6 significands, plus 5 subnormals, 9 integers and zero, make 117 positive
// values, doubled to 234 by negation. The sweeps therefore make 234 * 234 * 5 = 273780 binary
// checks.
std::vector<ExtendedBits> edgeValues()
{
    std::vector<ExtendedBits> v;
    const std::uint64_t top = std::uint64_t{1} << 63;
    for (int feld : {1, 2, 63, 64, 16382, 16383, 16384, 16383 + 31, 16383 + 32, 16383 - 1022, 16383 - 1023,
                     16383 - 1074, 16383 - 1075, 16383 + 1023, 16383 + 1024, 32765, 32766})
        for (std::uint64_t m :
             {top, top + 1, ~std::uint64_t{0}, ~std::uint64_t{0} - 1, top | 0x400, top | 0xC00})
            v.push_back(value(false, feld, m));
    for (std::uint64_t m : {std::uint64_t{1}, std::uint64_t{2}, top - 1, top >> 1, std::uint64_t{0x400}})
        v.push_back(value(false, 0, m));
    for (std::int64_t n : {1LL, 2LL, 3LL, 5LL, 10LL, 12LL, 100LL, 2147483647LL, 2147483648LL})
        v.push_back(ExtendedBits::ausGanzzahl(n));
    v.push_back({});
    // The count is fixed first, so the loop negates only the positive values and not its own
    // additions.
    const std::size_t positive = v.size();
    for (std::size_t i = 0; i < positive; ++i) {
        ExtendedBits n = v[i];
        n.vorzeichenExponent ^= ExtendedBits::VorzeichenBit;
        v.push_back(n);
    }
    return v;
}

} // namespace

// Null when either side faults, when the signs differ, or when the results are not exactly one
// unit apart, equal results included. LnOneUnitLow means the x87 magnitude is one unit below the
// soft one; LnOneUnitHigh means one unit above.
const std::string* x87LnOneUnitOff(ExtendedBits x)
{
    const Outcome s = run<Soft>(Operation::Ln, x, {});
    const Outcome h = run<X87>(Operation::Ln, x, {});
    if (s.fault || h.fault || s.bits.negativ() != h.bits.negativ())
        return nullptr;
    // One unit more in magnitude, carries into the exponent included.
    const auto plusEins = [](ExtendedBits b) {
        // A significand of all ones wraps to zero; it becomes 2^63 with the field raised by one,
        // the next magnitude up.
        if (++b.signifikand == 0) {
            b.signifikand = std::uint64_t{1} << 63;
            ++b.vorzeichenExponent;
        }
        return b;
    };
    if (plusEins(h.bits) == s.bits)
        return &LnOneUnitLow;
    if (plusEins(s.bits) == h.bits)
        return &LnOneUnitHigh;
    return nullptr;
}

// The names are indexed by the enumerator's value, so their order must follow Operation and fill
// OperationCount entries.
std::string operationName(Operation op)
{
    static const char* const names[OperationCount] = {
        "add",         "subtract",       "multiply",          "divide",  "ln",        "to double",
        "from double", "round to int32", "truncate to int32", "compare", "Real6 load"};
    return names[static_cast<int>(op)];
}

std::string compareBackends(Operation op, ExtendedBits a, ExtendedBits b)
{
    if (op == Operation::Real6Load)
        return compareReal6Load(a.signifikand);
    const Outcome s = run<Soft>(op, a, b);
    const Outcome x = run<X87>(op, a, b);
    if (s == x)
        return {};
    // The text names the operation and both operands in hex, then gives each side's outcome.
    return operationName(op) + " " + hex(a) + " " + hex(b) + ": x87 " + text(x) + ", soft " + text(s);
}

void runSoftX87Sweeps(Report& report)
{
    const std::vector<ExtendedBits> edges = edgeValues();
    for (ExtendedBits a : edges) {
        for (ExtendedBits b : edges)
            for (Operation op : {Operation::Add, Operation::Subtract, Operation::Multiply, Operation::Divide,
                                 Operation::Compare})
                check(report, op, a, b);
        for (Operation op :
             {Operation::Ln, Operation::ToDouble, Operation::RoundToInt32, Operation::TruncateToInt32})
            check(report, op, a, {});
    }
    // The 32-bit ends and every half between -40 and 40, with neighbours.
    for (std::int64_t twice = -80; twice <= 80; ++twice)
        for (long long base : {0LL, 2 * 2147483647LL, -2 * 2147483648LL})
            for (int ulp = -1; ulp <= 1; ++ulp) {
                // base + twice is twice the target, which lowering the field halves. Base 2 *
                // 2147483647 lands near INT32_MAX, -2 * 2147483648 near INT32_MIN, and 0 covers
                // halves from -40 to 40. ulp then moves each value by one unit.
                ExtendedBits h = ExtendedBits::ausGanzzahl(base + twice);
                if (h.istNull())
                    continue;
                --h.vorzeichenExponent;
                h.signifikand += static_cast<std::uint64_t>(ulp);
                h = value(h.negativ(), h.exponentFeld(), h.signifikand);
                for (Operation op : {Operation::RoundToInt32, Operation::TruncateToInt32})
                    check(report, op, h, {});
            }
    // ln of 2^k for every k, and of the values one unit either side of 1.
    for (int feld = 1; feld <= 32766; ++feld)
        check(report, Operation::Ln, value(false, feld, std::uint64_t{1} << 63), {});
    for (std::uint64_t u = 1; u <= 4096; ++u) {
        // Tries u units above 1, and u - 1 units below the largest significand under 1.
        check(report, Operation::Ln, value(false, 16383, (std::uint64_t{1} << 63) + u), {});
        check(report, Operation::Ln, value(false, 16382, ~std::uint64_t{0} - (u - 1)), {});
    }
    // Every double exponent with the extremes of its significand, and the
    // extended values around each double rounding boundary.
    for (std::uint64_t e = 0; e < 0x7FF; ++e)
        for (std::uint64_t m : {std::uint64_t{0}, std::uint64_t{1}, (std::uint64_t{1} << 52) - 1})
            check(report, Operation::FromDouble, {(e << 52) | m, 0}, {});
    // Low bits 0x400 and 0xC00 are exact ties for a 53-bit double: 0x400 sits on an even last kept
    // bit and 0xC00 on an odd one. 0x3FF, 0x401, 0xBFF and 0x7FF sit beside them. The high part
    // supplies either the smallest or the all-ones significand.
    for (int feld = 16383 - 1090; feld <= 16383 + 1025; ++feld)
        for (std::uint64_t low : {0x3FFULL, 0x400ULL, 0x401ULL, 0xBFFULL, 0xC00ULL, 0x7FFULL})
            for (std::uint64_t high : {std::uint64_t{1} << 63, ~std::uint64_t{0}})
                check(report, Operation::ToDouble, value(false, feld, (high & ~std::uint64_t{0x7FF}) | low),
                      {});
}

void runSoftX87Random(Report& report, std::uint64_t seed, std::uint64_t rounds)
{
    Rng rng(seed);
    // Each round makes eleven checks. Each binary operation gets its own partner of a, and
    // Real6Load uses the low six bytes of a fresh random word.
    for (std::uint64_t r = 0; r < rounds; ++r) {
        const ExtendedBits a = randomValue(rng);
        for (Operation op : {Operation::Add, Operation::Subtract, Operation::Multiply, Operation::Divide,
                             Operation::Compare})
            check(report, op, a, partner(rng, a));
        check(report, Operation::Ln, lnOperand(rng), {});
        check(report, Operation::ToDouble, a, {});
        check(report, Operation::FromDouble, randomDoubleBits(rng), {});
        const ExtendedBits i = integerOperand(rng);
        check(report, Operation::RoundToInt32, i, {});
        check(report, Operation::TruncateToInt32, i, {});
        check(report, Operation::Real6Load, {rng.next(), 0}, {});
    }
}

} // namespace pv::diff
