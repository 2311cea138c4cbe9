/*
 * Reads a scenario one line at a time into Actions, or into a Malformed that carries the line's
 * number and a reason. Each line is stripped of a leading byte-order mark (first line only) and of
 * a trailing CR, checked as UTF-8, and skipped when blank or starting with '#'. Its first word
 * picks a row of the action table, and that row's Arguments say how the rest is read and checked
 * against the known fields, pages and plan inputs. number_ counts every line, acted_ records that
 * an action has come, and date_ holds the scenario's date.
 */
#include "scenario.h"

#include <algorithm>

#include "ergebnis.h"
#include "plan_eingaben.h"
#include "quote.h"

namespace pv::replay {

namespace {

// Accepts only well-formed UTF-8. Lead bytes C0, C1 and F5 to FF are refused outright, and after
// decoding, overlong forms, values above 0x10FFFF and surrogates are refused too; for example E0
// 80 80 decodes to 0, below 0x800, and fails.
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
        // The sequence needs bytes i+1 to i+extra; with 2 bytes left and extra 2, i+2 equals the
        // size and the line is cut short.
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

// Only exactly YYYY-MM-DD with digits, checked against Gregorian month lengths: "2000-02-29"
// reads, while "1900-02-29" and "2001-02-29" do not.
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

// Every edit of every page of the form, in the order the pages and their controls are stored.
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

// The plan window's own inputs, by the one table the window builds them from.
bool istPlanEingabe(std::string_view name)
{
    const auto& felder = planEingabeFelder();
    return std::any_of(felder.begin(), felder.end(), [name](const PlanEingabe& e) { return e.name == name; });
}

bool contains(const std::vector<std::string>& list, std::string_view s)
{
    return std::find(list.begin(), list.end(), s) != list.end();
}

struct Word {
    std::string_view word;
    std::optional<std::string_view> rest; // after the single space that follows the word
};

// Splits at the first space only, and a tab is no separator. In "type S_Rate  12" the rest is
// "S_Rate  12", and FieldText then keeps " 12" as the text, leading blank included.
Word splitWord(std::string_view s)
{
    const std::size_t space = s.find(' ');
    if (space == std::string_view::npos)
        return {s, std::nullopt};
    return {s.substr(0, space), s.substr(space + 1)};
}

const std::vector<std::string>& knownFields()
{
    // Built on the first call and kept for all later lines.
    static const std::vector<std::string> fields = fieldNames();
    return fields;
}

Ergebnis<void> readField(std::string_view field, Action& a)
{
    if (field.empty())
        return Grund{"Feldname fehlt"};
    if (!contains(knownFields(), field))
        return Grund{"unbekanntes Feld " + quoted(field)};
    a.field = field;
    return {};
}

// "FIELD FIELD ...": blanks between the names do not count.
Ergebnis<void> readFieldList(std::string_view list, Action& a)
{
    while (!list.empty()) {
        // Two spaces in a row yield an empty name, which is skipped, so "S_Rate  S_Zins" names two
        // fields.
        const auto [field, more] = splitWord(list);
        if (!field.empty()) {
            if (!contains(knownFields(), field))
                return Grund{"unbekanntes Feld " + quoted(field)};
            a.fields.emplace_back(field);
        }
        list = more.value_or("");
    }
    return {};
}

Ergebnis<void> readPlanText(std::string_view rest, Action& a)
{
    const auto [input, text] = splitWord(rest);
    if (input.empty())
        return Grund{"Planeingabe fehlt"};
    if (!istPlanEingabe(input))
        return Grund{"unbekannte Planeingabe " + quoted(input)};
    a.field = input;
    // An input with no space after it gets an empty text.
    a.text = text.value_or("");
    return {};
}

Ergebnis<void> readPage(std::string_view page, Action& a)
{
    static const std::vector<std::string> pages = pageNames();
    if (page.empty())
        return Grund{"Seitenname fehlt"};
    if (!contains(pages, page))
        return Grund{"unbekannte Seite " + quoted(page)};
    a.field = page;
    return {};
}

// Reads what follows an action's word into the action, as its row in the
// table of actions says: `rest` as written after the word's space, `args`
// the same without its trailing blanks. Or why it does not read.
Ergebnis<void> readArguments(const ActionKind& row, std::string_view rest, std::string_view args, Action& a)
{
    switch (row.arguments) {
    case Arguments::FieldText: {
        // Uses rest rather than args, so blanks at the end of TEXT stay. The text is stored before
        // the field is checked, but a failed read makes the whole line Malformed anyway.
        const auto [field, text] = splitWord(rest);
        a.text = text.value_or("");
        return readField(field, a);
    }
    case Arguments::Field: {
        const auto [field, more] = splitWord(args);
        // Returns the read as it is when it failed or when nothing follows the field; since args
        // has no trailing blanks, any further word counts as unexpected text.
        if (const Ergebnis<void> read = readField(field, a); !read || !more)
            return read;
        return Grund{"unerwarteter Text nach " + quoted(field)};
    }
    case Arguments::Page:
        return readPage(args, a);
    case Arguments::Fields:
        return readFieldList(args, a);
    case Arguments::PlanText:
        return readPlanText(rest, a);
    case Arguments::File:
        if (args.empty())
            return Grund{"Dateiname fehlt"};
        a.text = args;
        return {};
    case Arguments::Offer:
        // The offers are A to D; another letter is no offer the window can have.
        if (args.size() != 1 || args[0] < 'A' || args[0] > 'D')
            return Grund{"Angebot muss A, B, C oder D sein, nicht " + quoted(args)};
        a.text = std::string(1, args[0]);
        return {};
    case Arguments::None:
        if (!args.empty())
            return Grund{"unerwarteter Text nach " + quoted(row.word)};
        return {};
    case Arguments::Date:
        break; // read by the parser itself: it sets the scenario's date
    }
    return {};
}

} // namespace

ScenarioParser::Result ScenarioParser::line(std::string_view line)
{
    // Blank and comment lines are counted too, so every reported number is the line's place in the
    // file.
    ++number_;
    if (number_ == 1 && line.substr(0, 3) == "\xEF\xBB\xBF")
        line.remove_prefix(3); // a byte-order mark some editors write
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);

    auto bad = [&](std::string reason) { return Malformed{number_, std::move(reason)}; };
    if (!validUtf8(line))
        return bad("kein gültiges UTF-8");
    if (blank(line) || line.front() == '#')
        return {};

    auto [word, rest] = splitWord(line);
    // Blanks at the end of a line belong to no word: only a TEXT keeps
    // them, and "model\t" is "model" as "model " is.
    if (!rest)
        word = trimEnd(word);
    const std::string_view args = trimEnd(rest.value_or(""));

    const ActionKind* row = actionKind(word);
    if (!row)
        return bad("unbekannte Aktion " + quoted(word));
    if (row->arguments == Arguments::Date) {
        // Because a date line also sets acted_, a second date line is refused just as one after
        // any other action is.
        if (acted_)
            return bad(quoted(row->word) + " nach einer anderen Aktion");
        const auto date = parseDate(args);
        if (!date)
            return bad("ungültiges Datum " + quoted(args));
        date_ = date;
        acted_ = true;
        return {};
    }
    acted_ = true;

    Action a{row->kind, number_, {}, {}, {}};
    // The row's arguments decide which of rest and args is read; a missing rest reads as empty.
    const Ergebnis<void> read = readArguments(*row, rest.value_or(""), args, a);
    if (!read)
        return bad(read.grund());
    return a;
}

Malformed ScenarioParser::tooLong(std::string_view start)
{
    // A line that is too long still counts as a line, so the numbers of the lines after it stay
    // right. The message quotes at most 4 × QuotedCharacters bytes of its start.
    ++number_;
    return {number_, "Zeile länger als " + std::to_string(MaxLineBytes) +
                         " Bytes: " + quoted(start.substr(0, 4 * QuotedCharacters))};
}

} // namespace pv::replay
