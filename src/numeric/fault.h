#pragma once
// The three arithmetic faults the user can ever see. A Fault unwinds the
// running handler; it is caught only at the event dispatch and at a program
// text write (see edit.h).

#include <exception>
#include <string>

namespace pv {

enum class FaultKind {
    Ungueltig,         // invalid operation: 0/0, ln of a negative number, a 32-bit rounding out of range
    DivisionDurchNull, // x/0 for x != 0, ln 0
    Ueberlauf,         // extended, double or Real6 range exceeded
};

class Fault : public std::exception {
public:
    explicit Fault(FaultKind kind) noexcept : kind_(kind) {}
    FaultKind kind() const noexcept { return kind_; }
    // The German message without its full stop, UTF-8.
    const char* what() const noexcept override;
    // The text of the message box: the message followed by a full stop.
    std::string meldungstext() const;

private:
    FaultKind kind_;
};

[[noreturn]] void wirf(FaultKind kind);

// Receives every fault that reaches a boundary. The window shows a message
// box; the scenario player and the tests record.
class FaultReporter {
public:
    virtual ~FaultReporter() = default;
    virtual void melde(const Fault& fault) = 0;
};

} // namespace pv
