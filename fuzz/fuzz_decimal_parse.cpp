// The decimal parse against the exact reference: value to the last bit,
// failing position and fault.

#include "compare.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pv::fuzz::failOn(pv::diff::checkDecimalParse(pv::fuzz::textFrom(data, size)));
    return 0;
}
