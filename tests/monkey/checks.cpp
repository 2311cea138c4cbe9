#include "checks.h"

#include <algorithm>
#include <cstdio>

#include "ergebnistext.h"
#include "form_fields.h"
#include "format.h"
#include "parse.h"
#include "test_helpers.h"

namespace pv::monkey {

namespace {

std::uint64_t fnv(std::uint64_t h, const void* data, std::size_t n)
{
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * 0x100000001B3ULL;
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

// The program writes the loan amount and the nominal value cut as their
// control rows say (15 and 10 characters). When the cut text equals the
// field's text, the write changes nothing and runs no handler, so the model
// keeps the uncut value (the bond page does so with a nominal value derived
// from a price). Counted, not reported.
bool shownCut(const Edit& field, const Real6& model)
{
    const auto length = static_cast<std::size_t>(field.beschreibung().schnitt);
    return length > 0 && ergebnistext(model, length) == field.text() && zweiDezimalen(model) != field.text();
}

} // namespace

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

// Every key reaches its field's filter, and the filter gives what it must;
// a decimal field's key also leaves the text before it in Eingabetext.
std::vector<std::string> checkKey(THauptFenster& f, const std::string& field, char16_t before, char16_t after,
                                  const std::u16string& textBefore)
{
    std::vector<std::string> v;
    const Feld* row = rowOf(f, field);
    if (!row)
        return v;
    char16_t want = before;
    if (row->art == Feldart::Dezimal) {
        want = decimalFiltered(before, textBefore);
        if (f.kontext.Eingabetext != textBefore.substr(0, 15))
            v.push_back("a key into " + field + " left \"" + utf8(f.kontext.Eingabetext) +
                        "\" in Eingabetext, not the text before it");
    } else if (row->art == Feldart::Ganzzahl) {
        want = digitFiltered(before);
    }
    if (after != want)
        v.push_back("the key " + codeUnit(before) + " into " + field + " became " + codeUnit(after) +
                    ", not " + codeUnit(want));
    return v;
}

Checker::Checker(THauptFenster& f)
{
    for (const Feld* d : decimalInputs(f))
        decimal_.emplace_back(d->edit->name());
    for (const Feld* w : wholeInputs(f))
        whole_.emplace_back(w->edit->name());
}

std::vector<std::string> Checker::check(THauptFenster& f, bool faulted,
                                        const std::vector<std::string>& messages, std::uint64_t& modelChecks)
{
    std::vector<std::string> v;
    for (const auto& m : messages)
        if (std::find(std::begin(test::BekannteMeldungen), std::end(test::BekannteMeldungen), m) ==
            std::end(test::BekannteMeldungen))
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

    for (const Feld* d : decimalInputs(f)) {
        const std::string field(d->edit->name());
        const std::u16string& text = d->edit->text();
        const Real6& model = *d->dezimal;
        std::int32_t code = 0;
        std::string problem;
        try {
            const Real6 parsed{dezimalParse(text, code)};
            if (parsed != model && shownCut(*d->edit, model)) {
                ++cutShown_;
            } else if (parsed != model)
                problem = field + " shows \"" + narrow(text) + "\" (" + parsed.hex() +
                          ") but its model value is " + model.hex();
        } catch (const Fault&) {
            problem =
                field + " shows \"" + narrow(text) + "\", which cannot be stored, but no fault was shown";
        }
        settle(field, problem, v, modelChecks);
    }
    for (const Feld* w : wholeInputs(f)) {
        const std::string field(w->edit->name());
        const std::u16string& text = w->edit->text();
        const std::uint16_t model = *w->ganz;
        std::int32_t code = 0;
        const auto parsed = static_cast<std::uint16_t>(ganzzahlParse(text, code));
        std::string problem;
        if (parsed != model)
            problem = field + " shows \"" + narrow(text) + "\" (" + std::to_string(parsed) +
                      ") but its model value is " + std::to_string(model);
        settle(field, problem, v, modelChecks);
        // The clamp holds even after a fault: it comes before any computation.
        if (model > w->grenze)
            v.push_back(field + " holds " + std::to_string(model) + ", above its bound " +
                        std::to_string(w->grenze));
    }

    for (const auto& [name, value] : realValues(f))
        if (!wellFormedReal6(*value))
            v.push_back(std::string(name) + " holds the malformed bytes " + value->hex());

    // The remaining term always describes the dates as last parsed.
    {
        const auto& r = f.Rente;
        const std::int32_t days = (r.RenteFaelligTag + 30 * r.RenteFaelligMonat + 360 * r.RenteFaelligJahr) -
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

void Checker::settle(const std::string& field, const std::string& problem, std::vector<std::string>& v,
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

} // namespace pv::monkey
