#include "monkey.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "fields/ergebnistext.h"
#include "fields/format.h"
#include "fields/parse.h"
#include "fields/real6.h"

namespace pv::monkey {

std::uint64_t Rng::next()
{
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

namespace {

// ---------------------------------------------------------------------------
// The fields and the model values they stand for.

struct DecimalInput {
    const char* field;
    Real6& (*value)(THauptFenster&);
};
struct WholeInput {
    const char* field;
    std::uint16_t& (*value)(THauptFenster&);
    std::uint16_t bound; // the handler clamps above it (65535: no bound)
};

const DecimalInput decimalInputs[] = {
    {"K_Summe", [](THauptFenster& f) -> Real6& { return f.Kredit.Kreditsumme; }},
    {"K_Zins", [](THauptFenster& f) -> Real6& { return f.Kredit.KreditZins; }},
    {"K_Tilgung", [](THauptFenster& f) -> Real6& { return f.Kredit.KreditTilgung; }},
    {"S_Startkapital", [](THauptFenster& f) -> Real6& { return f.Sparen.SparStartkapital; }},
    {"S_Rate", [](THauptFenster& f) -> Real6& { return f.Sparen.SparRate; }},
    {"S_Zins", [](THauptFenster& f) -> Real6& { return f.Sparen.SparZins; }},
    {"R_Nominalwert", [](THauptFenster& f) -> Real6& { return f.Rente.RenteNominalwert; }},
    {"R_Kaufkurs", [](THauptFenster& f) -> Real6& { return f.Rente.RenteKaufkurs; }},
    {"R_Nominalzins", [](THauptFenster& f) -> Real6& { return f.Rente.RenteNominalzins; }},
};

const WholeInput wholeInputs[] = {
    {"K_Jahre", [](THauptFenster& f) -> std::uint16_t& { return f.Kredit.KreditJahre; }, 65535},
    {"K_Monate", [](THauptFenster& f) -> std::uint16_t& { return f.Kredit.KreditMonate; }, 11},
    {"S_Jahre", [](THauptFenster& f) -> std::uint16_t& { return f.Sparen.SparJahre; }, 65535},
    {"S_Monate", [](THauptFenster& f) -> std::uint16_t& { return f.Sparen.SparMonate; }, 11},
    {"R_tt1", [](THauptFenster& f) -> std::uint16_t& { return f.Rente.RenteKaufTag; }, 30},
    {"R_mm1", [](THauptFenster& f) -> std::uint16_t& { return f.Rente.RenteKaufMonat; }, 12},
    {"R_jj1", [](THauptFenster& f) -> std::uint16_t& { return f.Rente.RenteKaufJahr; }, 99},
    {"R_tt2", [](THauptFenster& f) -> std::uint16_t& { return f.Rente.RenteFaelligTag; }, 30},
    {"R_mm2", [](THauptFenster& f) -> std::uint16_t& { return f.Rente.RenteFaelligMonat; }, 12},
    {"R_jj2", [](THauptFenster& f) -> std::uint16_t& { return f.Rente.RenteFaelligJahr; }, 99},
};

// Every 6-byte model value, to check that each is a well-formed one.
std::vector<std::pair<const char*, const Real6*>> realValues(THauptFenster& f)
{
    return {{"Kreditsumme", &f.Kredit.Kreditsumme},
            {"KreditZins", &f.Kredit.KreditZins},
            {"KreditTilgung", &f.Kredit.KreditTilgung},
            {"KreditRate", &f.Kredit.KreditRate},
            {"SparStartkapital", &f.Sparen.SparStartkapital},
            {"SparRate", &f.Sparen.SparRate},
            {"SparZins", &f.Sparen.SparZins},
            {"SparEndkapital", &f.Sparen.SparEndkapital},
            {"RenteNominalwert", &f.Rente.RenteNominalwert},
            {"RenteKaufkurs", &f.Rente.RenteKaufkurs},
            {"RenteKaufpreis", &f.Rente.RenteKaufpreis},
            {"RenteNominalzins", &f.Rente.RenteNominalzins},
            {"RenteEffektivzins", &f.Rente.RenteEffektivzins}};
}

// The three fields that hold typed text until Enter or a click takes it over.
const char* const takeOverFields[] = {"K_Rate", "S_Endkapital", "R_Kaufpreis"};

const char* const knownMessages[] = {"Fehler bei Gleitkomma-Operation.", "Gleitkommadivision durch Null.",
                                     "Überlauf bei Gleitkomma-Operation."};

const char* const pageNames[] = {"Kredit", "Sparen", "Rente", "Info"};

int pageOf(std::string_view field)
{
    return field[0] == 'K' ? 0 : field[0] == 'S' ? 1 : 2;
}

std::u16string widen(std::string_view s)
{
    return utf16(s);
}

// ---------------------------------------------------------------------------
// What a user types and pastes.

char16_t randomKey(Rng& rng)
{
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
        return printable[rng.below(sizeof printable / sizeof *printable - 1)];
    }
    if (r < 93) {
        // Control characters: Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z arrive as 3, 22, 24, 26.
        static const char16_t controls[] = {0, 1, 3, 9, 10, 22, 24, 26, 27, 31, 127};
        return controls[rng.below(sizeof controls / sizeof *controls)];
    }
    static const char16_t wide[] = {0x00E4, 0x00DF, 0x20AC, 0x0660, 0x0669,
                                    0xFF10, 0xFF0E, 0x2212, 0xD83D, 0xDE00};
    return wide[rng.below(sizeof wide / sizeof *wide)];
}

std::u16string randomDigits(Rng& rng, std::size_t n)
{
    std::u16string s;
    for (std::size_t i = 0; i < n; ++i)
        s += static_cast<char16_t>(u'0' + rng.below(10));
    return s;
}

std::u16string randomNumberText(Rng& rng)
{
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
    switch (rng.below(6)) {
    case 0:
    case 1:
        return widen(special[rng.below(sizeof special / sizeof *special)]);
    case 2:
        return randomNumberText(rng);
    case 3: { // a number with sign and exponent
        std::u16string s = rng.chance(50) ? u"-" : u"+";
        s += randomNumberText(rng) + u"e" + (rng.chance(50) ? u"-" : u"") +
             randomDigits(rng, 1 + rng.below(4));
        return s;
    }
    case 4: { // anything at all, control characters and lone surrogate halves included
        std::u16string s;
        const std::size_t n = rng.below(20);
        for (std::size_t i = 0; i < n; ++i)
            s += static_cast<char16_t>(rng.chance(70) ? rng.below(128) : rng.below(65536));
        return s;
    }
    default: { // long: thousands of digits, now and then
        if (rng.below(50) != 0)
            return randomDigits(rng, 10 + rng.below(30));
        if (rng.chance(10)) // a whole page of anything
            return std::u16string(100000 + rng.below(100000),
                                  static_cast<char16_t>(rng.chance(50) ? u'7' : u'x'));
        std::u16string s = u"9" + randomDigits(rng, 1000 + rng.below(6000));
        if (rng.chance(30))
            s.insert(rng.below(s.size()), 1, u'.');
        if (rng.chance(30))
            s += u"e-" + randomDigits(rng, 4);
        return s;
    }
    }
}

std::string narrow(std::u16string_view s)
{
    std::string t = utf8(s);
    std::string out;
    for (unsigned char c : t) {
        if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (out.size() > 120)
        out = out.substr(0, 120) + "...(" + std::to_string(s.size()) + " units)";
    return out;
}

// ---------------------------------------------------------------------------
// Playing an action as the single-line edit would.

class Player {
public:
    Player() : form_(std::make_unique<test::FormDriver>()) {}
    test::FormDriver& form() { return *form_; }
    int shownPage() const { return page_; }

    // What the key-press handler made of the last key, for the filter check.
    struct KeyOutcome {
        bool happened = false;
        std::string field;
        char16_t before = 0, after = 0;
        std::u16string textBefore;
    };
    const KeyOutcome& lastKey() const { return lastKey_; }

    void play(const Action& a)
    {
        lastKey_ = {};
        if (a.kind == Action::Page) {
            if (a.page != page_) {
                page_ = a.page;
                form_->seitenwechsel();
            }
            return;
        }
        // Acting on a field of a hidden page shows that page first, as the
        // user's click on it would.
        if (pageOf(a.field) != page_) {
            page_ = pageOf(a.field);
            form_->seitenwechsel();
        }
        Edit& e = form_->feld(a.field);
        switch (a.kind) {
        case Action::Key:
            key(e, a.key, a.caret, a.selectAll);
            break;
        case Action::Paste:
            paste(e, a.text, a.caret, a.selectAll);
            break;
        case Action::Clear:
            form_->leere(a.field);
            break;
        case Action::Click:
            form_->klicke(a.field);
            break;
        case Action::Page:
            break;
        }
    }

private:
    // The key through the key-press handler; an accepted one edits the text
    // at the caret, or replaces the selection, within MaxLength.
    void key(Edit& e, char16_t key, int caret, bool selectAll)
    {
        THauptFenster& f = form_->form();
        lastKey_ = {true, std::string(e.name()), key, key, e.text()};
        f.taste(e, key);
        lastKey_.after = key;
        if (key == TasteVerworfen || key == TasteEnter || e.readOnly())
            return;
        std::u16string t = e.text();
        std::size_t from =
            caret < 0 ? t.size() : std::min<std::size_t>(static_cast<std::size_t>(caret), t.size());
        std::size_t to = from;
        if (selectAll) {
            from = 0;
            to = t.size();
        }
        if (key == TasteRueck) {
            if (from == to && from > 0)
                --from;
            t.erase(from, to - from);
        } else {
            t.erase(from, to - from);
            if (e.maxLength() > 0 && t.size() >= static_cast<std::size_t>(e.maxLength()))
                return;
            t.insert(from, 1, key);
        }
        if (t != e.text())
            f.textGeaendert(e, t);
    }

    void paste(Edit& e, const std::u16string& text, int caret, bool selectAll)
    {
        if (e.readOnly())
            return;
        if (selectAll) {
            form_->einfuegen(std::string(e.name()), utf8(text));
            return;
        }
        std::u16string t = e.text();
        const std::size_t at =
            caret < 0 ? t.size() : std::min<std::size_t>(static_cast<std::size_t>(caret), t.size());
        std::u16string inserted = text;
        if (e.maxLength() > 0) {
            const std::size_t room = t.size() >= static_cast<std::size_t>(e.maxLength())
                                         ? 0
                                         : static_cast<std::size_t>(e.maxLength()) - t.size();
            inserted.resize(std::min(inserted.size(), room));
        }
        t.insert(at, inserted);
        if (t != e.text())
            form_->form().textGeaendert(e, t);
    }

    std::unique_ptr<test::FormDriver> form_;
    KeyOutcome lastKey_;
    int page_ = 0; // "Kredit" is shown at start
};

// ---------------------------------------------------------------------------
// The checks.

std::uint64_t fnv(std::uint64_t h, const void* data, std::size_t n)
{
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * 0x100000001B3ULL;
    return h;
}

// Everything the user and the model hold: every text, every model value,
// and the messages of this action.
std::uint64_t stateDigest(THauptFenster& f, const std::vector<std::string>& messages)
{
    std::uint64_t h = 0xCBF29CE484222325ULL;
    for (const Edit* e : f.felder())
        h = fnv(h, e->text().data(), e->text().size() * sizeof(char16_t)) * 31;
    for (const auto& [name, value] : f.modell())
        h = fnv(h, value.data(), value.size()) * 31;
    for (const auto& m : messages)
        h = fnv(h, m.data(), m.size()) * 31;
    return h;
}

bool wellFormedReal6(const Real6& r)
{
    const auto& b = r.bytes();
    return b[0] != 0 || std::all_of(b.begin() + 1, b.end(), [](std::uint8_t x) { return x == 0; });
}

// A result text: a two-decimal number cut from the right, the scientific
// form, a whole number or "inf.".
bool looksLikeResult(const std::u16string& t)
{
    if (t.empty())
        return false;
    if (t == u"inf.")
        return true;
    std::size_t i = 0;
    if (t[0] == u' ' || t[0] == u'-')
        ++i;
    bool point = false, exponent = false;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i];
        if (c >= u'0' && c <= u'9')
            continue;
        if (c == u'.' && !point && !exponent)
            point = true;
        else if (c == u'E' && !exponent)
            exponent = true;
        else if ((c == u'+' || c == u'-') && exponent && t[i - 1] == u'E')
            continue;
        else
            return false;
    }
    return true;
}

// The fields whose key-press handler applies the decimal filter after
// copying the text into Eingabetext, and those that apply the digit filter.
const char* const decimalKeyFields[] = {"K_Summe",        "K_Zins",     "K_Tilgung",     "K_Rate",
                                        "S_Startkapital", "S_Rate",     "S_Zins",        "S_Endkapital",
                                        "R_Nominalwert",  "R_Kaufkurs", "R_Nominalzins", "R_Kaufpreis"};
const char* const digitKeyFields[] = {"K_Jahre", "K_Monate", "S_Jahre", "S_Monate", "R_tt1",
                                      "R_mm1",   "R_jj1",    "R_tt2",   "R_mm2",    "R_jj2"};

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

std::string codeUnit(char16_t c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

// What the two filters must make of a key, written out once more.
char16_t decimalFiltered(char16_t key, std::u16string_view textBefore)
{
    if (key == u',')
        key = u'.';
    else if (!(key == 8 || key == 13 || key == u'.' || isDigit(key)))
        return 0;
    if (key == u'.' && textBefore.substr(0, 15).find(u'.') != std::u16string_view::npos)
        return 0;
    return key;
}

char16_t digitFiltered(char16_t key)
{
    return key == 8 || key == 13 || isDigit(key) ? key : 0;
}

// Every key reaches its field's filter, and the filter gives what it must;
// a decimal field's key also leaves the text before it in Eingabetext.
std::vector<std::string> checkKey(THauptFenster& f, const std::string& field, char16_t before, char16_t after,
                                  const std::u16string& textBefore)
{
    std::vector<std::string> v;
    const Edit* e = f.feld(field);
    const auto in = [&](const auto& list) {
        return std::find_if(std::begin(list), std::end(list), [&](const char* n) { return field == n; }) !=
               std::end(list);
    };
    static const char* const firstInput[] = {"K_Summe", "S_Startkapital", "R_Nominalwert"};
    const Edit* first = f.feld(firstInput[pageOf(field)]);
    if (!e || !first || !first->onChange)
        return v; // its page is not built yet
    char16_t want = before;
    if (in(decimalKeyFields)) {
        want = decimalFiltered(before, textBefore);
        if (f.kontext.Eingabetext != textBefore.substr(0, 15))
            v.push_back("a key into " + field + " left \"" + utf8(f.kontext.Eingabetext) +
                        "\" in Eingabetext, not the text before it");
    } else if (in(digitKeyFields)) {
        want = digitFiltered(before);
    }
    if (after != want)
        v.push_back("the key " + codeUnit(before) + " into " + field + " became " + codeUnit(after) +
                    ", not " + codeUnit(want));
    return v;
}

class Checker {
public:
    explicit Checker(THauptFenster& f)
    {
        for (const auto& d : decimalInputs)
            (built(f, d.field) ? decimal_ : missing_).push_back(d.field);
        for (const auto& w : wholeInputs)
            (built(f, w.field) ? whole_ : missing_).push_back(w.field);
        bondBuilt_ = built(f, "R_tt1");
    }

    const std::vector<std::string>& missing() const { return missing_; }
    std::uint64_t cutShown() const { return cutShown_; }

    // Violations after one action; `faulted`: it showed a message box.
    std::vector<std::string> check(THauptFenster& f, bool faulted, const std::vector<std::string>& messages,
                                   std::uint64_t& modelChecks)
    {
        std::vector<std::string> v;
        for (const auto& m : messages)
            if (std::find(std::begin(knownMessages), std::end(knownMessages), m) == std::end(knownMessages))
                v.push_back("unknown message \"" + m + "\"");

        // A fault may leave a field's text ahead of its model (the handler
        // stopped before or at the store); such a field is checked again once
        // the two agree, so that any later silent divergence is caught.
        if (faulted)
            for (const auto& name : decimal_)
                stale_.insert(name);
        if (faulted)
            for (const auto& name : whole_)
                stale_.insert(name);

        for (const auto& d : decimalInputs) {
            if (std::find(decimal_.begin(), decimal_.end(), d.field) == decimal_.end())
                continue;
            const std::u16string& text = f.feld(d.field)->text();
            std::int32_t code = 0;
            std::string problem;
            try {
                const Real6 parsed{dezimalParse(text, code)};
                if (parsed != d.value(f) && shownCut(d.field, text, d.value(f))) {
                    ++cutShown_;
                } else if (parsed != d.value(f))
                    problem = std::string(d.field) + " shows \"" + narrow(text) + "\" (" + parsed.hex() +
                              ") but its model value is " + d.value(f).hex();
            } catch (const Fault&) {
                problem = std::string(d.field) + " shows \"" + narrow(text) +
                          "\", which cannot be stored, but no fault was shown";
            }
            settle(d.field, problem, v, modelChecks);
        }
        for (const auto& w : wholeInputs) {
            if (std::find(whole_.begin(), whole_.end(), w.field) == whole_.end())
                continue;
            const std::u16string& text = f.feld(w.field)->text();
            std::int32_t code = 0;
            const auto parsed = static_cast<std::uint16_t>(ganzzahlParse(text, code));
            std::string problem;
            if (parsed != w.value(f))
                problem = std::string(w.field) + " shows \"" + narrow(text) + "\" (" +
                          std::to_string(parsed) + ") but its model value is " + std::to_string(w.value(f));
            settle(w.field, problem, v, modelChecks);
            // The clamp holds even after a fault: it comes before any computation.
            if (w.value(f) > w.bound)
                v.push_back(std::string(w.field) + " holds " + std::to_string(w.value(f)) +
                            ", above its bound " + std::to_string(w.bound));
        }

        for (const auto& [name, value] : realValues(f))
            if (!wellFormedReal6(*value))
                v.push_back(std::string(name) + " holds the malformed bytes " + value->hex());

        // The remaining term always describes the dates as last parsed.
        if (bondBuilt_) {
            const auto& r = f.Rente;
            const std::int32_t days =
                (r.RenteFaelligTag + 30 * r.RenteFaelligMonat + 360 * r.RenteFaelligJahr) -
                (r.RenteKaufTag + 30 * r.RenteKaufMonat + 360 * r.RenteKaufJahr);
            const std::int32_t term = std::max(days, 0);
            if (r.RenteRestlaufzeitJahre != term / 360 || r.RenteRestlaufzeitTage != term % 360)
                v.push_back("the remaining term " + std::to_string(r.RenteRestlaufzeitJahre) + " years " +
                            std::to_string(r.RenteRestlaufzeitTage) + " days does not fit the dates");
        }

        for (const char* name :
             {"K_Effektivzins", "K_Gesamt_Jahre", "K_Gesamt_Monate", "K_Restschuld", "R_Effektivzins"}) {
            const Edit* e = f.feld(name);
            if (e && !e->text().empty() && !looksLikeResult(e->text()))
                v.push_back(std::string(name) + " shows \"" + narrow(e->text()) + "\", which is no result");
        }
        if (f.kontext.Eingabetext.size() > 15)
            v.push_back("Eingabetext holds more than 15 characters");
        return v;
    }

private:
    // The program writes the loan amount and the nominal value cut to 15
    // and 10 characters. When the cut text equals the field's text, the write
    // changes nothing and runs no handler, so the model keeps the uncut
    // value (the bond page does so with a nominal value derived from a
    // price). Counted, not reported.
    static bool shownCut(std::string_view field, const std::u16string& text, const Real6& model)
    {
        const std::size_t length = field == "R_Nominalwert" ? 10 : field == "K_Summe" ? 15 : 0;
        return length > 0 && ergebnistext(model, length) == text && zweiDezimalen(model) != text;
    }

    static bool built(THauptFenster& f, const char* field)
    {
        const Edit* e = f.feld(field);
        return e && e->onChange;
    }

    void settle(const std::string& field, const std::string& problem, std::vector<std::string>& v,
                std::uint64_t& modelChecks)
    {
        if (problem.empty()) {
            stale_.erase(field);
            ++modelChecks;
        } else if (!stale_.count(field)) {
            // Reported once; checked again when the two agree.
            ++modelChecks;
            v.push_back(problem);
            stale_.insert(field);
        }
    }

    std::vector<std::string> decimal_, whole_, missing_;
    std::uint64_t cutShown_ = 0;
    std::set<std::string> stale_;
    bool bondBuilt_ = false;
};

// Reports an action that never returns instead of letting the run hang
// silently: after a generous grace it prints the action and ends the process.
class HangGuard {
public:
    explicit HangGuard(std::uint64_t seed) : seed_(seed), thread_([this] { watch(); }) {}
    ~HangGuard()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void begin(std::uint64_t index, const Action& a)
    {
        std::lock_guard lock(mutex_);
        index_ = index;
        what_ = a.scenario();
        ++generation_;
    }

private:
    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!done_) {
            const std::uint64_t seen = generation_;
            if (wake_.wait_for(lock, std::chrono::seconds(300), [&] { return done_ || generation_ != seen; }))
                continue;
            std::fprintf(stderr, "monkey: action %llu of seed %llu has not returned: %s\n",
                         static_cast<unsigned long long>(index_), static_cast<unsigned long long>(seed_),
                         what_.c_str());
            std::abort();
        }
    }

    std::uint64_t seed_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::uint64_t index_ = 0, generation_ = 0;
    std::string what_;
    std::thread thread_;
};

std::string takeOverField(Rng& rng, test::FormDriver& form, const std::string& otherwise)
{
    const char* name = takeOverFields[rng.below(3)];
    return form.form().feld(name) ? name : otherwise;
}

} // namespace

std::string Action::scenario() const
{
    switch (kind) {
    case Key: {
        const std::string where = selectAll    ? " over the whole text"
                                  : caret >= 0 ? " at " + std::to_string(caret)
                                               : "";
        if (key == 13 && where.empty())
            return "enter " + field;
        if (key == 8 && where.empty())
            return "backspace " + field;
        if (where.empty() && key >= 0x20 && key != 0x7F && (key < 0xD800 || key > 0xDFFF))
            return "type " + field + " " + utf8(std::u16string(1, key));
        char buf[16];
        std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(key));
        return "# key " + std::string(buf) + " into " + field + where;
    }
    case Paste:
        if (selectAll && text.find_first_of(u"\r\n") == std::u16string::npos)
            return "paste " + field + " " + utf8(text);
        return "# paste \"" + narrow(text) + "\" into " + field +
               (selectAll ? " over the whole text" : " at " + std::to_string(caret));
    case Clear:
        return "clear " + field;
    case Click:
        return "click " + field;
    case Page:
        return std::string("page ") + pageNames[page];
    }
    return "";
}

Action nextAction(Rng& rng, test::FormDriver& form, int shownPage)
{
    const auto& fields = form.form().felder();
    Action a;
    // Mostly the shown page's fields, as a user works; sometimes any field.
    // A page not built yet has unnamed placeholder edits: nothing to act on.
    std::vector<const Edit*> named, candidates;
    for (const Edit* e : fields)
        if (form.form().feld(e->name()) == e)
            named.push_back(e);
    for (const Edit* e : named)
        if (rng.chance(20) || pageOf(e->name()) == shownPage)
            candidates.push_back(e);
    if (candidates.empty())
        candidates = named;
    if (candidates.empty()) {
        a.kind = Action::Page;
        a.page = static_cast<int>(rng.below(4));
        return a;
    }
    const Edit* e = candidates[rng.below(candidates.size())];
    a.field = std::string(e->name());
    const auto textLength = static_cast<int>(e->text().size());
    const std::uint64_t r = rng.below(100);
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
            a.field = takeOverField(rng, form, a.field);
    } else if (r < 78) {
        a.kind = Action::Click;
        if (rng.chance(50))
            a.field = takeOverField(rng, form, a.field);
    } else if (r < 83) {
        a.kind = Action::Page;
        a.field.clear();
        a.page = static_cast<int>(rng.below(4));
    } else if (r < 88) {
        a.kind = Action::Clear;
    } else {
        a.kind = Action::Paste;
        a.text = randomPaste(rng);
        a.selectAll = rng.chance(70);
        if (!a.selectAll)
            a.caret =
                rng.chance(50) ? -1 : static_cast<int>(rng.below(static_cast<std::uint64_t>(textLength) + 1));
    }
    return a;
}

std::string Findings::summary() const
{
    std::ostringstream s;
    s << "  actions played: " << actions << "\n"
      << "  field-against-model checks: " << modelChecks << "\n"
      << "  key filter checks: " << keyChecks << "\n"
      << "  message boxes: " << faults << "\n";
    for (const auto& [text, count] : messages)
        s << "    " << count << " x " << text << "\n";
    if (!notChecked.empty()) {
        s << "  not checked, their page is not built yet:";
        for (const auto& n : notChecked)
            s << " " << n;
        s << "\n";
    }
    if (cutNominal > 0)
        s << "  an input field showing its model value cut, as the program writes it: " << cutNominal
          << " checks\n";
    char d[32];
    std::snprintf(d, sizeof d, "%016llX", static_cast<unsigned long long>(digest));
    s << "  digest: " << d << "\n  violations: " << violationCount << "\n";
    for (const auto& v : violations)
        s << "  VIOLATION " << v << "\n";
    return s.str();
}

Findings run(const Options& o)
{
    Findings found;
    Rng rng(o.seed);
    Player a;
    std::unique_ptr<Player> b;
    if (o.lockstep)
        b = std::make_unique<Player>();
    a.form().meldungen(); // the start-up reports nothing, but start clean
    if (b)
        b->form().meldungen();
    Checker checker(a.form().form());
    found.notChecked = checker.missing();

    HangGuard guard(o.seed);
    std::vector<std::string> recent; // the last actions, to show with a violation

    found.digest = 0xCBF29CE484222325ULL;
    for (std::uint64_t i = 0; i < o.actions; ++i) {
        const Action action = nextAction(rng, a.form(), a.shownPage());
        if (o.trace)
            o.trace(i, action);
        guard.begin(i, action);
        recent.push_back(action.scenario());
        if (recent.size() > 12)
            recent.erase(recent.begin());

        a.play(action);
        const auto messages = a.form().meldungen();
        ++found.actions;
        found.faults += messages.size();
        for (const auto& m : messages)
            ++found.messages[m];
        const std::uint64_t h = stateDigest(a.form().form(), messages);
        found.digest = (found.digest ^ h) * 0x100000001B3ULL;

        auto v = checker.check(a.form().form(), !messages.empty(), messages, found.modelChecks);
        if (const auto& k = a.lastKey(); k.happened) {
            ++found.keyChecks;
            for (auto& one : checkKey(a.form().form(), k.field, k.before, k.after, k.textBefore))
                v.push_back(std::move(one));
        }
        if (b) {
            b->play(action);
            const auto messagesB = b->form().meldungen();
            if (stateDigest(b->form().form(), messagesB) != h)
                v.push_back("a second form playing the same actions shows something else");
        }
        if (!v.empty()) {
            found.violationCount += v.size();
            if (found.violations.size() < 10) {
                std::string context = "after action " + std::to_string(i) + " of seed " +
                                      std::to_string(o.seed) + "; the last actions were:";
                for (const auto& r : recent)
                    context += "\n      " + r;
                for (const auto& one : v)
                    found.violations.push_back(one + "\n    " + context);
            }
            if (b)
                b.reset(); // after a divergence the two would only keep differing
        }
    }
    found.cutNominal = checker.cutShown();
    return found;
}

} // namespace pv::monkey
