#pragma once
// Which arithmetic runs: the only place that knows. Included by the number
// core's own sources, never by a header.

#if PENNAVENTA_SOFT_EXTENDED
#include "soft_extended.h"
namespace pv {
namespace backend = soft;
}
#else
#include "x87_extended.h"
#ifndef PENNAVENTA_HAS_X87
#error "no x87 80-bit long double here: configure with -DPENNAVENTA_SOFT_EXTENDED=ON"
#endif
namespace pv {
namespace backend = x87;
}
#endif
