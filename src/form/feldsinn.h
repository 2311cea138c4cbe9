#pragma once
// What a number in a field stands for. It decides which unit a pasted text
// may carry and how a lone separator between digits is read: in an amount
// "300.000" and "1,500" are grouped thousands, in a rate "3,125" is a decimal
// comma.

namespace pv {

enum class Feldsinn {
    Zahl,       // a number without a unit (a result, or an input of unknown kind)
    Betrag,     // money in Euro
    Satz,       // a rate or a quote in percent
    Jahre,      // a term's years
    Monate,     // a term's months
    Datumsteil, // a day, month or two-digit year of a date
};

} // namespace pv
