#pragma once
// A value, or the German reason why there is none: the one way the program
// says that something could not be read, computed or written. The reason is
// a whole sentence for the user ("Die Sondertilgung ist keine Zahl."), never
// a code; an empty reason is not allowed, so a failure always says why.
//
//     Ergebnis<int> monat = liesMonat(text);
//     if (!monat) zeige(monat.grund());
//     else rechne(*monat);
//
// `Ergebnis<void>` is "done, or why not" for actions without a value
// (writing a file).

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace pv {

// The reason alone, so that a failure converts to any Ergebnis<T>:
// `return Grund{"Der Monat fehlt."};`
struct Grund {
    std::string text;
};

template <class T> class Ergebnis {
public:
    using value_type = T;

    Ergebnis(T wert) : wert_(std::move(wert)) {}
    Ergebnis(Grund grund) : grund_(std::move(grund.text)) { assert(!grund_.empty()); }

    explicit operator bool() const { return wert_.has_value(); }
    bool hatWert() const { return wert_.has_value(); }

    const T& operator*() const& { return *wert_; }
    T&& operator*() && { return std::move(*wert_); }
    const T* operator->() const { return &*wert_; }
    // The value, or `ersatz` when there is none.
    T wertOder(T ersatz) const { return wert_ ? *wert_ : std::move(ersatz); }

    // Empty while there is a value.
    const std::string& grund() const { return grund_; }

private:
    std::optional<T> wert_;
    std::string grund_;
};

template <> class Ergebnis<void> {
public:
    Ergebnis() = default;
    Ergebnis(Grund grund) : grund_(std::move(grund.text)) { assert(!grund_.empty()); }

    explicit operator bool() const { return grund_.empty(); }
    const std::string& grund() const { return grund_; }

private:
    std::string grund_;
};

} // namespace pv
