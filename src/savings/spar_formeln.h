#pragma once
// The arithmetic of page "Sparen" as free functions over its model values,
// so that a plan can ask for the final capital of any term without building
// a page. The page's routines call these same functions: there is one copy
// of every rounding step.

#include <cstdint>

#include "real6.h"

namespace pv {

// The model values the final capital depends on.
struct SparWerte {
    Real6 startkapital, rate, zins;
    std::uint16_t jahre = 0, monate = 0;
};

// How the starting capital grows over the term, as a double.
double SparAufzinsfaktor(Real6 zins, std::uint16_t jahre, std::uint16_t monate);
// What an instalment of 1 a month has become by the end of the term, as a double.
double SparRatenfaktor(Real6 zins, std::uint16_t jahre, std::uint16_t monate);

// Startkapital x growth factor + Rate x instalment factor, stored as a Real6
// but not yet rounded to cents (the page keeps this value when that rounding
// faults).
Real6 SparEndkapitalUngerundet(const SparWerte& w);
// The same rounded to cents as the page shows it; faults where the page does.
Real6 SparEndkapital(const SparWerte& w);

} // namespace pv
