#pragma once
// The secant iteration that finds the effective yield.

#include <functional>

namespace pv {

// Most inputs converge in 3 to 8 steps, extreme ones in about 30. A runaway
// (no yield exists) grows its estimates by the golden ratio per step and
// overflows within about 1520 steps even from the smallest coupon a field
// can hold. An iteration still going after this many steps is caught in a
// cycle it cannot leave; the bound keeps the window responsive (a few
// milliseconds per thousand steps at a 100-year term) instead of hanging it,
// and lies far enough above every runaway that each ends with its own fault.
inline constexpr int MaxSekantenSchritte = 5000;

// Starting from x0 and x1, repeats x2 = (f(x1) x0 - f(x0) x1) / (f(x1) - f(x0))
// with numerator and denominator in extended and the quotient stored as a
// double, until a step changes the estimate by less than 0.000001; returns
// that last estimate. `jedeSchaetzung`, if set, sees every new estimate.
// Faults as the arithmetic does (0/0, x/0, overflow); reaching the bound
// faults with invalid operation, as an iteration without a result.
double sekantenNullstelle(const std::function<double(double)>& f, double x0, double x1,
                          const std::function<void(double)>& jedeSchaetzung);

} // namespace pv
