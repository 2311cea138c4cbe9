#pragma once
// What the fuzzers share. How a fuzzer's bytes become a field's text: the first byte chooses UTF-8
// (even) or raw UTF-16 code units (odd, so that lone surrogate halves and
// every other unit can occur), the rest is the text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "edit.h"

namespace pv::fuzz {

inline std::u16string textFrom(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return {};
    if ((data[0] & 1) == 0)
        return utf16(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    std::u16string t;
    for (std::size_t i = 1; i + 1 < size; i += 2)
        t += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    return t;
}

// A mismatch is a finding: print it and stop, so libFuzzer keeps the input.
inline void failOn(const std::string& mismatch)
{
    if (mismatch.empty())
        return;
    std::fprintf(stderr, "%s\n", mismatch.c_str());
    std::abort();
}

} // namespace pv::fuzz
