// The monkey's hand: which action comes next, drawn from the generator, and
// how each reads in the scenario player's language.

#include <cstdio>

#include "form_fields.h"
#include "monkey.h"

namespace pv::monkey {

namespace {

// The special paste texts below are written as UTF-8, and this turns them into the UTF-16 a
// field's text is made of.
std::u16string widen(std::string_view s)
{
    return utf16(s);
}

// What a user types and pastes.

char16_t randomKey(Rng& rng)
{
    // Weights out of 100: 50 digits, 8 points, 4 commas, 8 Backspace, 5 Enter, 10 printable
    // non-digits, 8 control characters, and 7 characters beyond ASCII.
    const std::uint64_t r = rng.below(100);
    if (r < 50)
        return static_cast<char16_t>(u'0' + rng.below(10));
    if (r < 58)
        return u'.';
    if (r < 62)
        return u',';
    if (r < 70)
        return 8; // Backspace
    if (r < 75)
        return 13; // Enter
    if (r < 85) {
        static const char16_t printable[] = u"eE+-$ aZx;/\\'\"%";
        // The literal ends in a terminating null, hence the minus one: one of the 15 visible
        // characters is drawn, never the null.
        return printable[rng.below(sizeof printable / sizeof *printable - 1)];
    }
    if (r < 93) {
        // Control characters: Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z arrive as 3, 22, 24, 26.
        static const char16_t controls[] = {0, 1, 3, 9, 10, 22, 24, 26, 27, 31, 127};
        // A plain array with no terminator, so every entry, 0 included, can be drawn.
        return controls[rng.below(sizeof controls / sizeof *controls)];
    }
    // Two entries lie in the surrogate range and arrive alone, without their other half.
    static const char16_t wide[] = {0x00E4, 0x00DF, 0x20AC, 0x0660, 0x0669,
                                    0xFF10, 0xFF0E, 0x2212, 0xD83D, 0xDE00};
    return wide[rng.below(sizeof wide / sizeof *wide)];
}

// n may be 0, giving an empty string.
std::u16string randomDigits(Rng& rng, std::size_t n)
{
    std::u16string s;
    for (std::size_t i = 0; i < n; ++i)
        s += static_cast<char16_t>(u'0' + rng.below(10));
    return s;
}

std::u16string randomNumberText(Rng& rng)
{
    // Up to eight integer digits, and half the time a point with zero to three decimals. So the
    // result can be "", ".", "12." or ".5".
    std::u16string s = randomDigits(rng, rng.below(9));
    if (rng.chance(50))
        s += u'.' + randomDigits(rng, rng.below(4));
    return s;
}

std::u16string randomPaste(Rng& rng)
{
    static const char* const special[] = {
        "",
        "-1",
        "1e4000",
        "1e-4000",
        "1e39",
        "-1e39",
        "1.7e38",
        "1.71e38",
        "1e-39",
        "1e308",
        "1e5000",
        "1e-5000",
        "$FF",
        "$ffff",
        "$FFFFFFFF",
        "-$1",
        "0x10",
        "+5",
        "-0",
        "-5",
        "1e",
        "1e+",
        "12.",
        ".",
        "1,5",
        "1.2.3",
        " 7",
        "7 ",
        "  -  ",
        "NaN",
        "inf",
        "1e9",
        "1e10",
        "-1e10",
        "2147483647",
        "2147483648",
        "-2147483648",
        "65535",
        "65536",
        "99",
        "100",
        "21474836.47",
        "21474836.48",
        "3221225472",
        "99999999",
        "0.0001",
        "1e-9",
        "1e-20",
        "9999999999",
        "6172839.46",
        "0.125",
        "2.5e37",
        "1.005",
        "666.666",
        "ä",
        "€5",
        "٣",
        "１２",
        "\t5",
        "5\n6",
        "12345678901234567890123456789",
        "0.00000000000000000000000000001",
        "1e2147483647",
        "1e-2147483648",
        "1e99999999999999999999",
    };
    // Six-way draw: cases 0 and 1 share the special list, so it comes up a third of the time.
    switch (rng.below(6)) {
    case 0:
    case 1:
        return widen(special[rng.below(sizeof special / sizeof *special)]);
    case 2:
        return randomNumberText(rng);
    // For example "-12.5e-300": a sign, a number text, then 1 to 4 exponent digits.
    case 3: { // a number with sign and exponent
        std::u16string s = rng.chance(50) ? u"-" : u"+";
        s += randomNumberText(rng) + u"e" + (rng.chance(50) ? u"-" : u"") +
             randomDigits(rng, 1 + rng.below(4));
        return s;
    }
    // Up to 19 units. Seventy percent are ASCII, and the rest are any 16-bit value.
    case 4: { // anything at all, control characters and lone surrogate halves included
        std::u16string s;
        const std::size_t n = rng.below(20);
        for (std::size_t i = 0; i < n; ++i)
            s += static_cast<char16_t>(rng.chance(70) ? rng.below(128) : rng.below(65536));
        return s;
    }
    // Forty-nine times in fifty this gives just 10 to 39 digits.
    default: { // long: thousands of digits, now and then
        if (rng.below(50) != 0)
            return randomDigits(rng, 10 + rng.below(30));
        // One in ten of the remaining draws repeats one character 100000 to 199999 times.
        if (rng.chance(10)) // a whole page of anything
            return std::u16string(100000 + rng.below(100000),
                                  static_cast<char16_t>(rng.chance(50) ? u'7' : u'x'));
        // Otherwise 1001 to 7000 digits starting with 9. The point's position is below the size,
        // so it never lands after the last digit, but it can land before the 9.
        std::u16string s = u"9" + randomDigits(rng, 1000 + rng.below(6000));
        if (rng.chance(30))
            s.insert(rng.below(s.size()), 1, u'.');
        if (rng.chance(30))
            s += u"e-" + randomDigits(rng, 4);
        return s;
    }
    }
}

// Draws evenly among the fields takeOverFields lists and returns the name of that field's edit.
std::string takeOverField(Rng& rng, FormDriver& form)
{
    const std::vector<const Feld*> fields = takeOverFields(form.form());
    return std::string(fields[rng.below(fields.size())]->edit->name());
}

} // namespace

// Renders the action as a step line for the scenario player. Cases the player's own words cannot
// express become a line starting with "#" that spells out the key or paste, with the caret or the
// whole-text selection.
std::string Action::scenario() const
{
    const std::string word(replay::actionKind(kind).word);
    switch (kind) {
    case Key: {
        // A whole-text selection outranks a caret. A negative caret with no selection leaves the
        // position unnamed.
        const std::string where = selectAll    ? " over the whole text"
                                  : caret >= 0 ? " at " + std::to_string(caret)
                                               : "";
        if (key == 13 && where.empty())
            return std::string(replay::actionKind(Kind::Enter).word) + " " + field;
        if (key == 8 && where.empty())
            return std::string(replay::actionKind(Kind::Backspace).word) + " " + field;
        // Only a printable key with no position reads as a typed character: not below 0x20, not
        // 0x7F, and not a surrogate half that could not stand alone in UTF-8.
        if (where.empty() && key >= 0x20 && key != 0x7F && (key < 0xD800 || key > 0xDFFF))
            return word + " " + field + " " + utf8(std::u16string(1, key));
        // Sixteen bytes hold "U+" and at most four hex digits, since a char16_t key never exceeds
        // 0xFFFF.
        char buf[16];
        std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(key));
        return "# key " + std::string(buf) + " into " + field + where;
    }
    // A line break in the text would split the step line, so such pastes also fall back to the "#"
    // form.
    case Paste:
        if (selectAll && text.find_first_of(u"\r\n") == std::u16string::npos)
            return std::string(replay::actionKind(Kind::Paste).word) + " " + field + " " + utf8(text);
        return "# paste \"" + narrow(text) + "\" into " + field +
               (selectAll ? " over the whole text" : " at " + std::to_string(caret));
    case Clear:
    case Click:
        return word + " " + field;
    case Page:
        return word + " " + pageNames[page];
    default:
        return "";
    }
}

// Builds one random action against the form's current state, weighted toward what a user on
// shownPage would do.
Action nextAction(Rng& rng, FormDriver& form, int shownPage)
{
    const auto& fields = form.form().felder();
    Action a;
    // Mostly the shown page's fields, as a user works; sometimes any field.
    std::vector<const Edit*> candidates;
    // Each field joins with a 20 percent chance, or always if it sits on the shown page.
    for (const Edit* e : fields)
        if (rng.chance(20) || pageOf(e->name()) == shownPage)
            candidates.push_back(e);
    // If no field was chosen, every field becomes a candidate, so the draw below never takes from
    // an empty list.
    if (candidates.empty())
        candidates.assign(fields.begin(), fields.end());
    const Edit* e = candidates[rng.below(candidates.size())];
    a.field = std::string(e->name());
    // Read before the action, so a drawn caret lies in 0 to the text length inclusive, which
    // allows the end.
    const auto textLength = static_cast<int>(e->text().size());
    const std::uint64_t r = rng.below(100);
    // 62 keys, 8 Enters, 8 clicks, 5 page switches, 5 clears and 12 pastes.
    if (r < 62) {
        a.kind = Action::Key;
        a.key = randomKey(rng);
        const std::uint64_t where = rng.below(10);
        if (where == 0)
            a.caret = static_cast<int>(rng.below(static_cast<std::uint64_t>(textLength) + 1));
        else if (where == 1)
            a.selectAll = true;
    } else if (r < 70) {
        a.kind = Action::Key; // Enter, above all where it takes a typed value over
        a.key = 13;
        if (rng.chance(60))
            a.field = takeOverField(rng, form);
    } else if (r < 78) {
        a.kind = Action::Click;
        if (rng.chance(50))
            a.field = takeOverField(rng, form);
    } else if (r < 83) {
        // A page switch names no field, so the field drawn above is dropped.
        a.kind = Action::Page;
        a.field.clear();
        a.page = static_cast<int>(rng.below(4));
    } else if (r < 88) {
        a.kind = Action::Clear;
    } else {
        a.kind = Action::Paste;
        a.text = randomPaste(rng);
        a.selectAll = rng.chance(70);
        // A paste not over the whole text gets, with even odds, caret -1 or a drawn position.
        if (!a.selectAll)
            a.caret =
                rng.chance(50) ? -1 : static_cast<int>(rng.below(static_cast<std::uint64_t>(textLength) + 1));
    }
    return a;
}

} // namespace pv::monkey
