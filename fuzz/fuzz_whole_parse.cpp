// The whole-number parse against the reference: value and failing position.

#include "compare.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pv::fuzz::failOn(pv::diff::checkWholeParse(pv::fuzz::textFrom(data, size)));
    return 0;
}
