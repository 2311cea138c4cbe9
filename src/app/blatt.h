#pragma once
// The four pages of the form by name, in the order of their tabs. The window
// and the player speak of pages by these, never by bare numbers.

#include <optional>
#include <string_view>

namespace pv {

enum class Blatt { Kredit, Sparen, Rente, Info };

// The tab's position, 0 to 3.
constexpr int nummer(Blatt b)
{
    return static_cast<int>(b);
}

// The page at that tab position; none outside 0 to 3.
constexpr std::optional<Blatt> blattNummer(int n)
{
    if (n < 0 || n > nummer(Blatt::Info))
        return std::nullopt;
    return static_cast<Blatt>(n);
}

// "Kredit", "Sparen", "Rente", "Info": the tab's caption.
constexpr std::string_view caption(Blatt b)
{
    switch (b) {
    case Blatt::Kredit:
        return "Kredit";
    case Blatt::Sparen:
        return "Sparen";
    case Blatt::Rente:
        return "Rente";
    case Blatt::Info:
        return "Info";
    }
    return {};
}

constexpr std::optional<Blatt> blattMitCaption(std::string_view c)
{
    for (Blatt b : {Blatt::Kredit, Blatt::Sparen, Blatt::Rente, Blatt::Info})
        if (caption(b) == c)
            return b;
    return std::nullopt;
}

// A page that computes something and so has a plan: all but "Info".
constexpr bool hatPlan(Blatt b)
{
    return b != Blatt::Info;
}

} // namespace pv
