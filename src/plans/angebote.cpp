/*
 * Keeps the stored loan offers in one vector that stays sorted by letter, which the free-letter
 * search in merken depends on. merken refuses a fifth offer or a duplicate found by gleiches, then
 * inserts at the letter's sorted place; ersetzen sorts a loaded list back into that order. Lookups
 * go through finde, and failures come back as German message strings, while an empty string means
 * success.
 */
#include "angebote.h"

#include <algorithm>

#include "edit.h"

namespace pv {

namespace {

// Quoted for the message, a long text cut after 40 characters.
std::string zitiert(std::string_view text)
{
    std::u16string t = utf16(text);
    if (t.size() <= 40)
        return "\u201E" + utf8(t) + "\u201C";
    // Index 39 is the 40th code unit; if it is a high surrogate, cutting at 39 keeps a surrogate
    // pair whole, so 41 units with one at index 39 become 39 units plus the ellipsis.
    t.resize(t[39] >= 0xD800 && t[39] <= 0xDBFF ? 39 : 40);
    return "\u201E" + utf8(t) + "\u2026\u201C";
}

bool istSteuerzeichen(char16_t c)
{
    // C0 controls, DEL with the C1 range, and the Unicode line and paragraph separators.
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

std::u16string ohneRandblanks(std::u16string t)
{
    // Only space and no-break space are trimmed; a leading tab stays and is then refused by
    // istSteuerzeichen.
    const auto blank = [](char16_t c) { return c == u' ' || c == 0xA0; };
    while (!t.empty() && blank(t.back()))
        t.pop_back();
    std::size_t vorn = 0;
    while (vorn < t.size() && blank(t[vorn]))
        ++vorn;
    return t.substr(vorn);
}

// Only what shapes the offer's course and costs.
bool gleicherKredit(const KreditPlanEingaben& a, const KreditPlanEingaben& b)
{
    return a.sonder == b.sonder && a.zinsbindung == b.zinsbindung && a.anschlusszins == b.anschlusszins &&
           a.anschlusstilgung == b.anschlusstilgung && a.auszahlung == b.auszahlung &&
           a.bearbeitungsgebuehr == b.bearbeitungsgebuehr && a.disagio == b.disagio;
}

template <class Liste> auto finde(Liste& liste, std::string_view buchstabe)
{
    return std::find_if(liste.begin(), liste.end(), [buchstabe](const Angebot& a) {
        // Any text of another length, such as "" or "AB", matches no offer.
        return buchstabe.size() == 1 && a.buchstabe == buchstabe[0];
    });
}

} // namespace

std::string bezeichnung(const Angebot& angebot)
{
    std::string b = std::string("Angebot ") + angebot.buchstabe;
    return angebot.name.empty() ? b : b + " \u201E" + angebot.name + "\u201C";
}

Angebote::Gemerkt Angebote::merken(const KreditDaten& kredit, std::u16string tilgung,
                                   const KreditPlanEingaben& eingaben, FormularStand formular)
{
    // The limit is checked before duplicates, so a full list reports the limit even for an equal
    // offer.
    if (liste_.size() >= Hoechstens)
        return {0, "Es lassen sich h\u00F6chstens vier Angebote (A bis D) merken; "
                   "entfernen Sie zuerst eines."};
    if (const Angebot* gleich = gleiches(kredit, tilgung, eingaben))
        return {0, "Kein Angebot gemerkt: " + bezeichnung(*gleich) + " hat dieselben Angaben."};
    char frei = 'A';
    // With A, B and D stored, frei goes A to B to C and stays C at D; an unsorted list could yield
    // a letter already in use.
    for (const Angebot& a : liste_) // sorted by letter
        if (a.buchstabe == frei)
            ++frei;
    Angebot neu{.buchstabe = frei,
                .kredit = kredit,
                .tilgung = std::move(tilgung),
                .eingaben = eingaben,
                .name = {},
                .formular = std::move(formular)};
    // Inserting before the first greater letter keeps liste_ sorted.
    const auto stelle =
        std::find_if(liste_.begin(), liste_.end(), [frei](const Angebot& a) { return a.buchstabe > frei; });
    liste_.insert(stelle, std::move(neu));
    return {frei, {}};
}

void Angebote::ersetzen(std::vector<Angebot> liste)
{
    // Sorting restores the order merken's letter scan relies on.
    std::sort(liste.begin(), liste.end(),
              [](const Angebot& a, const Angebot& b) { return a.buchstabe < b.buchstabe; });
    liste_ = std::move(liste);
}

std::string Angebote::entfernen(std::string_view buchstabe)
{
    const auto stelle = finde(liste_, buchstabe);
    if (stelle == liste_.end())
        return keinAngebot(buchstabe);
    liste_.erase(stelle);
    return {};
}

std::string Angebote::benennen(std::string_view buchstabe, std::string_view name)
{
    const auto stelle = finde(liste_, buchstabe);
    if (stelle == liste_.end())
        return keinAngebot(buchstabe);
    const std::u16string n = ohneRandblanks(utf16(name));
    // The checks run on the trimmed text, but the message quotes the name as given.
    if (std::any_of(n.begin(), n.end(), istSteuerzeichen))
        return "Der Name " + zitiert(name) + " enth\u00E4lt einen Zeilenumbruch oder ein Steuerzeichen.";
    if (n.size() > NameHoechstens)
        return "Der Name " + zitiert(name) + " ist l\u00E4nger als " + std::to_string(NameHoechstens) +
               " Zeichen.";
    // An empty result clears the name, so bezeichnung shows only the letter.
    stelle->name = utf8(n);
    return {};
}

std::string Angebote::keinAngebot(std::string_view buchstabe)
{
    return "Es gibt kein Angebot " + zitiert(buchstabe) + ".";
}

const Angebot* Angebote::angebot(std::string_view buchstabe) const
{
    const auto stelle = finde(liste_, buchstabe);
    // The pointer addresses an element of liste_; a later insert or erase may invalidate it.
    return stelle == liste_.end() ? nullptr : &*stelle;
}

const Angebot* Angebote::gleiches(const KreditDaten& kredit, std::u16string_view tilgung,
                                  const KreditPlanEingaben& eingaben) const
{
    for (const Angebot& a : liste_)
        if (a.kredit == kredit && a.tilgung == tilgung && gleicherKredit(a.eingaben, eingaben))
            return &a;
    return nullptr;
}

} // namespace pv
