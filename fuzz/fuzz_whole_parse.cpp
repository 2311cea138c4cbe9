// The whole-number parse against the reference: value and failing position.

#include <cstdio>
#include <cstdlib>

#include "compare.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string text = pv::fuzz::textFrom(data, size);
    const std::string mismatch = pv::diff::checkWholeParse(text);
    if (!mismatch.empty()) {
        std::fprintf(stderr, "%s\n", mismatch.c_str());
        std::abort();
    }
    return 0;
}
