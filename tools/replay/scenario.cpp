/*
 * Reads a whole scenario text into a Scenario, or returns the first Malformed line together with
 * its line number. parseScenario splits the input into lines, rejects invalid UTF-8, and skips
 * blank lines and lines starting with #. It then dispatches on the first word and checks field,
 * page and plan-input names against lists. The field and page lists are built once from
 * THauptFenster::seiten(). Offending words are put through quoted so that the reason stays
 * printable. A date line is accepted only before any other action.
 */
#include "scenario.h"

#include <algorithm>

#include "quote.h"

namespace pv::replay {

namespace {

// Rejects overlong forms (lead bytes C0 and C1 are excluded outright), surrogates and code points
// above 0x10FFFF; for example ED A0 80 decodes to 0xD800 and fails.
bool validUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra;
        char32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the last continuation byte; for example, with size 2, i 0 and
        // extra 2 the check gives 2 >= 2, so the sequence is rejected as truncated.
        if (i + extra >= s.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// Only spaces and tabs count as blanks; other whitespace stays.
std::string_view trimEnd(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool blank(std::string_view s)
{
    return trimEnd(s).empty();
}

// Accepts only YYYY-MM-DD with digits in every place; for example 2024-02-29 passes, while
// 2023-02-29, 1900-02-29 and 0000-01-01 fail.
std::optional<Datum> parseDate(std::string_view s)
{
    if (s.size() != 10 || s[4] != '-' || s[7] != '-')
        return std::nullopt;
    auto number = [&](std::size_t from, std::size_t count) -> std::optional<int> {
        int v = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (s[i] < '0' || s[i] > '9')
                return std::nullopt;
            v = v * 10 + (s[i] - '0');
        }
        return v;
    };
    const auto y = number(0, 4), m = number(5, 2), d = number(8, 2);
    if (!y || !m || !d || *y < 1 || *m < 1 || *m > 12 || *d < 1)
        return std::nullopt;
    const bool leap = (*y % 4 == 0 && *y % 100 != 0) || *y % 400 == 0;
    constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (*d > Days[*m - 1] + (*m == 2 && leap ? 1 : 0))
        return std::nullopt;
    return Datum{*y, *m, *d};
}

// Only controls of kind Art::Edit become field names, so other controls cannot be named in type,
// clear or show.
std::vector<std::string> fieldNames()
{
    std::vector<std::string> names;
    for (const Seite* seite : THauptFenster::seiten())
        for (const Steuerelement& c : seite->controls)
            if (c.art == Art::Edit)
                names.emplace_back(c.name);
    return names;
}

std::vector<std::string> pageNames()
{
    std::vector<std::string> names;
    for (const Seite* seite : THauptFenster::seiten())
        names.emplace_back(seite->caption);
    return names;
}

// The plan window's own inputs.
const std::vector<std::string> planInputs = {"Sondertilgung", "SondertilgungMonat", "SondertilgungVon",
                                             "SondertilgungBis", "Zinsbindung", "Anschlusszins",
                                             "Anschlusstilgung", "Auszahlung", "Bearbeitungsgebuehr",
                                             "Disagio", "Vergleichszeitraum", "RateVorgabe", "LaufzeitVorgabe"};

bool contains(const std::vector<std::string>& list, std::string_view s)
{
    return std::find(list.begin(), list.end(), s) != list.end();
}

// rest is absent when the line has no space, but present and empty when the word is followed by a
// single trailing space.
struct Word {
    std::string_view word;
    std::optional<std::string_view> rest; // after the single space that follows the word
};

// Splits at the first space only; a tab does not separate words. For example "type Betrag 1 000"
// gives "type" and "Betrag 1 000".
Word splitWord(std::string_view s)
{
    const std::size_t space = s.find(' ');
    if (space == std::string_view::npos)
        return {s, std::nullopt};
    return {s.substr(0, space), s.substr(space + 1)};
}

} // namespace

std::variant<Scenario, Malformed> parseScenario(std::string_view input)
{
    // Static, so the window's layout is read once per process, on the first call.
    static const std::vector<std::string> fields = fieldNames();
    static const std::vector<std::string> pages = pageNames();

    Scenario scenario;
    bool acted = false;
    int number = 0;
    std::size_t pos = 0;
    // A byte-order mark is skipped only at the very start; it does not change line numbering.
    if (input.substr(0, 3) == "\xEF\xBB\xBF")
        pos = 3; // a byte-order mark some editors write
    while (pos < input.size()) {
        // Blank and comment lines are counted too, so Malformed.line matches the line number an
        // editor shows.
        ++number;
        std::size_t end = input.find('\n', pos);
        if (end == std::string_view::npos)
            end = input.size();
        std::string_view line = input.substr(pos, end - pos);
        // When the final line has no newline, pos goes past the end and the loop stops; a trailing
        // "\n" yields no extra empty line.
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        auto bad = [&](std::string reason) { return Malformed{number, std::move(reason)}; };
        // UTF-8 is checked before the comment test, so an invalid byte inside a comment is also
        // rejected.
        if (!validUtf8(line))
            return bad("not valid UTF-8");
        // A comment needs # in the first column; " # x" is read as an action with an empty word
        // and is rejected as unknown.
        if (blank(line) || line.front() == '#')
            continue;

        auto [word, rest] = splitWord(line);
        // Blanks at the end of a line belong to no word: only a TEXT keeps
        // them, and "model\t" is "model" as "model " is.
        if (!rest)
            word = trimEnd(word);
        const std::string_view args = trimEnd(rest.value_or(""));

        // Setting acted here also makes a second date line fail with "date after another action".
        if (word == "date") {
            if (acted)
                return bad("date after another action");
            const auto date = parseDate(args);
            if (!date)
                return bad("bad date " + quoted(args));
            scenario.date = date;
            acted = true;
            continue;
        }
        acted = true;

        Action a{Kind::Model, number, {}, {}, {}};
        if (word == "type" || word == "set" || word == "paste") {
            a.kind = word == "type" ? Kind::Type : word == "set" ? Kind::Set : Kind::Paste;
            // The text comes from the untrimmed rest, so inner and trailing blanks are kept; "type
            // Betrag 12 " gives "12 ", and "type Betrag" gives an empty text.
            const auto [field, text] = splitWord(rest.value_or(""));
            if (field.empty())
                return bad("missing field name");
            if (!contains(fields, field))
                return bad("unknown field " + quoted(field));
            a.field = field;
            a.text = text.value_or("");
        } else if (word == "clear" || word == "enter" || word == "backspace" || word == "click") {
            a.kind = word == "clear"   ? Kind::Clear
                     : word == "enter" ? Kind::Enter
                     : word == "click" ? Kind::Click
                                       : Kind::Backspace;
            // These actions take the trimmed args, so "clear Betrag " passes but "clear Betrag x"
            // is rejected.
            const auto [field, more] = splitWord(args);
            if (field.empty())
                return bad("missing field name");
            if (!contains(fields, field))
                return bad("unknown field " + quoted(field));
            if (more)
                return bad("unexpected text after " + quoted(field));
            a.field = field;
        } else if (word == "page") {
            a.kind = Kind::Page;
            // The whole trimmed remainder is the caption, so a page name may contain spaces.
            if (args.empty())
                return bad("missing page name");
            if (!contains(pages, args))
                return bad("unknown page " + quoted(args));
            a.field = args;
        } else if (word == "show") {
            a.kind = Kind::Show;
            std::string_view list = args;
            // Doubled spaces produce empty names, which are skipped; "show A  B" yields A and B,
            // and a bare "show" leaves fields empty, which means all fields.
            while (!list.empty()) {
                const auto [field, more] = splitWord(list);
                if (!field.empty()) {
                    if (!contains(fields, field))
                        return bad("unknown field " + quoted(field));
                    a.fields.emplace_back(field);
                }
                list = more.value_or("");
            }
        } else if (word == "plan") {
            a.kind = Kind::Plan;
            // Like type, the text is kept verbatim, but the name is checked against planInputs
            // rather than the form's fields.
            const auto [input, text] = splitWord(rest.value_or(""));
            if (input.empty())
                return bad("missing plan input");
            if (!contains(planInputs, input))
                return bad("unknown plan input " + quoted(input));
            a.field = input;
            a.text = text.value_or("");
        } else if (word == "export" || word == "shot") {
            a.kind = word == "export" ? Kind::Export : Kind::Shot;
            if (args.empty())
                return bad("missing file name");
            a.text = args;
        } else if (word == "kennzahlen" || word == "angebot") {
            a.kind = word == "kennzahlen" ? Kind::Kennzahlen : Kind::Angebot;
            if (!args.empty())
                return bad("unexpected text after " + quoted(word));
        } else if (word == "angebot-entfernen") {
            a.kind = Kind::AngebotEntfernen;
            // Exactly one capital letter from A to D; "a" or "A B" is rejected.
            if (args.size() != 1 || args[0] < 'A' || args[0] > 'D')
                return bad("offer must be one of A B C D, not " + quoted(args));
            a.text = args;
        } else if (word == "vergleich") {
            a.kind = Kind::Vergleich;
            if (args.empty())
                return bad("missing file name");
            a.text = args;
        } else if (word == "model") {
            a.kind = Kind::Model;
            if (!args.empty())
                return bad("unexpected text after 'model'");
        } else {
            return bad("unknown action " + quoted(word));
        }
        scenario.actions.push_back(std::move(a));
    }
    return scenario;
}

} // namespace pv::replay
