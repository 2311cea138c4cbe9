/*
 * Reads a calculation file back into a Rechnung. liesRechnung checks size, UTF-8 and the first
 * line's format, drops a cut-off last line, then hands every other line to Leser by its first word
 * until ende. Leser keeps each item in a slot of its own and refuses a second one; only ganz,
 * called after ende, demands every field and value of the window and every text of each offer. The
 * first complaint ends reading, with the number of the line that caused it.
 */
#include "rechnung_lesen.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "angebot_zeilen.h"
#include "edit.h"
#include "hauptfenster.h"
#include "kredit_angebote.h"
#include "kredit_blatt.h"
#include "rechnung_meldungen.h"
#include "utf8_text.h"
#include "zeichenkette.h"

namespace pv {

namespace meldung = rechnungsmeldung;

namespace {

// What a single-line edit holds at most.
constexpr std::size_t HoechsteTextlaenge = 32767;

// The word before the first space and the rest after it.
std::pair<std::string_view, std::string_view> wortUndRest(std::string_view s)
{
    // Without a space the whole line is the word and the rest is empty; "seite Kredit" gives
    // "seite" and "Kredit".
    const std::size_t leer = s.find(' ');
    if (leer == std::string_view::npos)
        return {s, {}};
    return {s.substr(0, leer), s.substr(leer + 1)};
}

std::optional<std::uint16_t> ganzzahl(std::string_view s)
{
    // 0 to 65535 in plain digits: "0" is read, "007" and "+7" are not, and five digits such as
    // 99999 fit a uint32 before the range check.
    if (s.empty() || s.size() > 5 || (s.size() > 1 && s.front() == '0'))
        return std::nullopt;
    std::uint32_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (n > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(n);
}

// Six bytes as Real6::hex() writes them. A zero exponent with any other bit
// set is no value a store ever leaves: refused.
std::optional<Real6> real6(std::string_view s)
{
    std::array<std::uint8_t, 6> b{};
    for (std::size_t i = 0; i < b.size(); ++i) {
        // Exactly 17 characters: six pairs, each but the last followed by one space; the min keeps
        // substr from throwing on a short text, whose pair then comes out too short.
        const std::string_view paar = s.substr(std::min(s.size(), i * 3), 2);
        const bool trenner = i + 1 == b.size() ? s.size() == 17 : s.size() > i * 3 + 2 && s[i * 3 + 2] == ' ';
        if (paar.size() != 2 || !trenner)
            return std::nullopt;
        unsigned wert = 0;
        for (char h : paar) {
            // Only upper-case digits are accepted.
            const auto pos = std::string_view("0123456789ABCDEF").find(h);
            if (pos == std::string_view::npos)
                return std::nullopt;
            wert = wert * 16 + static_cast<unsigned>(pos);
        }
        b[i] = static_cast<std::uint8_t>(wert);
    }
    if (b[0] == 0 && std::any_of(b.begin() + 1, b.end(), [](std::uint8_t x) { return x != 0; }))
        return std::nullopt;
    return Real6::ausBytes(b);
}

std::optional<std::u16string> text(std::string_view s)
{
    // The item's text as ausZeichenkette reads it, refused beyond what an edit holds.
    std::optional<std::u16string> t = ausZeichenkette(s);
    if (t && t->size() > HoechsteTextlaenge)
        return std::nullopt;
    return t;
}

// Index of the name in a list of names or of entries with a name; -1 when absent.
template <class T> std::ptrdiff_t stelle(const std::vector<T>& liste, std::string_view name)
{
    const auto it = std::find_if(liste.begin(), liste.end(), [name](const T& x) {
        if constexpr (std::is_same_v<T, std::string_view>)
            return x == name;
        else
            return x.name == name;
    });
    return it == liste.end() ? -1 : it - liste.begin();
}

// An offer's name as naming it in the window takes it, or why not.
std::optional<std::string> angebotsName(Angebot& a, std::string_view rest)
{
    const std::optional<std::u16string> name = text(rest);
    if (!name)
        return meldung::wertPasstNicht("der Name", rest);
    // Naming is tried on an Angebote holding only this offer, so its rules decide and the offer
    // takes the name as they store it.
    Angebote probe;
    probe.ersetzen({a});
    if (std::string nein = probe.benennen(std::string(1, a.buchstabe), utf8(*name)); !nein.empty()) {
        nein.pop_back(); // its full stop: the message goes on
        return nein;
    }
    a.name = probe.liste().front().name;
    return std::nullopt;
}

// An offer while its lines come in; gelesen holds a key for every item already read, so that each
// comes once.
struct AngebotImBau {
    Angebot angebot;
    std::set<std::string, std::less<>> gelesen;
};

// Reads the lines after the first one. Each says what is wrong with it, or
// nothing; the whole is checked at the end.
class Leser {
public:
    // One empty slot per field and per value name, in the window's order, filled as lines arrive.
    Leser() : felder_(THauptFenster::feldnamen().size()), werte_(THauptFenster::modellnamen().size()) {}
    std::optional<std::string> zeile(std::string_view z);
    // The calculation, or what is missing in it.
    Ergebnis<Rechnung> ganz();

private:
    std::optional<std::string> seite(std::string_view rest, std::optional<Blatt>& ziel, bool mitPlan);
    std::optional<std::string> feld(std::string_view rest);
    std::optional<std::string> wert(std::string_view rest);
    std::optional<std::string> fehlerfeld(std::string_view rest);
    std::optional<std::string> plan(std::string_view rest, PlanEingaben& ziel,
                                    std::set<std::string, std::less<>>& gelesen);
    std::optional<std::string> angebot(std::string_view rest);
    std::optional<std::string> angebotsPosten(AngebotImBau& a, std::string_view posten,
                                              std::string_view rest);
    std::optional<std::string> angebotsStand(AngebotImBau& a, std::string_view rest);

    std::optional<Blatt> seite_;
    std::optional<Blatt> planSeite_;
    std::vector<std::optional<std::u16string>> felder_;
    std::vector<std::optional<std::variant<Real6, std::uint16_t>>> werte_;
    std::optional<std::string> fehlerfeld_;
    PlanEingaben plan_;
    std::set<std::string, std::less<>> planGelesen_;
    std::map<char, AngebotImBau> angebote_;
};

// Dispatches on the line's first word; an unknown word is refused with the whole line.
std::optional<std::string> Leser::zeile(std::string_view z)
{
    const auto [wort, rest] = wortUndRest(z);
    if (wort == "seite")
        return seite(rest, seite_, false);
    if (wort == "planseite")
        return seite(rest, planSeite_, true);
    if (wort == "feld")
        return feld(rest);
    if (wort == "wert")
        return wert(rest);
    if (wort == "fehlerfeld")
        return fehlerfeld(rest);
    if (wort == "plan")
        return plan(rest, plan_, planGelesen_);
    if (wort == "angebot")
        return angebot(rest);
    return meldung::unbekannteZeile(z);
}

std::optional<std::string> Leser::seite(std::string_view rest, std::optional<Blatt>& ziel, bool mitPlan)
{
    // A second seite or planseite line is refused; planseite must name a page that has a plan.
    if (ziel)
        return meldung::doppelt(mitPlan ? "planseite" : "seite");
    ziel = blattMitCaption(rest);
    if (!ziel || (mitPlan && !hatPlan(*ziel))) {
        ziel.reset();
        return meldung::unbekannt(mitPlan ? "Die Seite mit Plan" : "Die Seite", rest);
    }
    return std::nullopt;
}

std::optional<std::string> Leser::feld(std::string_view rest)
{
    const auto [name, wert] = wortUndRest(rest);
    const std::ptrdiff_t i = stelle(THauptFenster::feldnamen(), name);
    if (i < 0)
        return meldung::unbekannt("Das Feld", name);
    // Slots are found by index, so a name given twice is caught by its filled slot.
    auto& ziel = felder_[static_cast<std::size_t>(i)];
    if (ziel)
        return meldung::doppelt(name);
    ziel = text(wert);
    if (!ziel)
        return meldung::wertPasstNicht(std::string(name), wert);
    return std::nullopt;
}

std::optional<std::string> Leser::wert(std::string_view rest)
{
    const auto [name, w] = wortUndRest(rest);
    const auto& namen = THauptFenster::modellnamen();
    const std::ptrdiff_t i = stelle(namen, name);
    if (i < 0)
        return meldung::unbekannt("Der Wert", name);
    auto& ziel = werte_[static_cast<std::size_t>(i)];
    if (ziel)
        return meldung::doppelt(name);
    // Whether the value is six bytes or a whole number is fixed by its name's entry.
    if (namen[static_cast<std::size_t>(i)].real6) {
        if (const std::optional<Real6> r = real6(w))
            ziel = *r;
    } else if (const std::optional<std::uint16_t> n = ganzzahl(w)) {
        ziel = *n;
    }
    if (!ziel)
        return meldung::wertPasstNicht(std::string(name), w);
    return std::nullopt;
}

std::optional<std::string> Leser::fehlerfeld(std::string_view rest)
{
    if (fehlerfeld_)
        return meldung::doppelt("fehlerfeld");
    // Optional, but when given it must name a known field.
    if (stelle(THauptFenster::feldnamen(), rest) < 0)
        return meldung::unbekannt("Das Feld", rest);
    fehlerfeld_ = std::string(rest);
    return std::nullopt;
}

std::optional<std::string> Leser::plan(std::string_view rest, PlanEingaben& ziel,
                                       std::set<std::string, std::less<>>& gelesen)
{
    const auto [name, wert] = wortUndRest(rest);
    std::u16string* eingabe = eingabeText(ziel, name);
    if (!eingabe)
        return meldung::unbekannt("Die Plan-Eingabe", name);
    // A refused line ends reading, so a name recorded before its text is checked never counts.
    if (!gelesen.emplace(name).second)
        return meldung::doppelt(name);
    const std::optional<std::u16string> t = text(wert);
    if (!t)
        return meldung::wertPasstNicht(std::string(name), wert);
    *eingabe = *t;
    return std::nullopt;
}

std::optional<std::string> Leser::angebot(std::string_view rest)
{
    const auto [buchstabe, posten] = wortUndRest(rest);
    // Only single letters from A, at most Hoechstens of them, name an offer.
    if (buchstabe.size() != 1 || buchstabe[0] < 'A' || buchstabe[0] >= 'A' + Angebote::Hoechstens)
        return meldung::unbekannt("Das Angebot", buchstabe);
    // The first line of a letter creates its offer; the map keeps the offers in letter order for
    // ganz.
    AngebotImBau& a = angebote_[buchstabe[0]];
    a.angebot.buchstabe = buchstabe[0];
    const auto [name, wert] = wortUndRest(posten);
    return angebotsPosten(a, name, wert);
}

std::optional<std::string> Leser::angebotsPosten(AngebotImBau& a, std::string_view name,
                                                 std::string_view rest)
{
    // The offer's loan inputs are copied into a PlanEingaben so that plan can fill them, then
    // copied back even when plan refuses, since a refused line ends reading anyway.
    if (name == "plan") {
        // Only the loan's inputs belong to an offer.
        PlanEingaben eingaben;
        eingaben.kredit = a.angebot.eingaben;
        const auto [eingabe, wert] = wortUndRest(rest);
        // Only loan inputs are accepted; plan then splits rest again and records the input's name
        // in the offer's own set.
        if (!kreditPlanFeld(eingaben.kredit, eingabe))
            return meldung::unbekannt("Die Plan-Eingabe", eingabe);
        std::optional<std::string> fehler = plan(rest, eingaben, a.gelesen);
        a.angebot.eingaben = eingaben.kredit;
        return fehler;
    }
    if (name == "stand")
        return angebotsStand(a, rest);
    // Plain items are recorded with a leading "=" so that they never collide with plan inputs kept
    // in the same set.
    if (!a.gelesen.emplace(std::string("=") + std::string(name)).second)
        return meldung::doppelt(name);
    if (name == "name")
        return angebotsName(a.angebot, rest);
    // Texts and term numbers come from the shared tables, so the names read are the names written.
    for (const AngebotsText& t : angebotsTexte())
        if (t.name == name) {
            const std::optional<std::u16string> wert = text(rest);
            if (!wert)
                return meldung::wertPasstNicht(std::string(name), rest);
            t.text(a.angebot) = *wert;
            return std::nullopt;
        }
    for (const AngebotsZahl& z : angebotsZahlen())
        if (z.name == name) {
            const std::optional<std::uint16_t> wert = ganzzahl(rest);
            if (!wert)
                return meldung::wertPasstNicht(std::string(name), rest);
            z.zahl(a.angebot) = *wert;
            return std::nullopt;
        }
    return meldung::unbekannt("Beim Angebot der Eintrag", name);
}

// Page "Kredit" as the offer holds it: "stand feld K_Summe "…"" and
// "stand wert Kreditsumme 91 00 …", that page's edits and values only.
std::optional<std::string> Leser::angebotsStand(AngebotImBau& a, std::string_view rest)
{
    const auto [art, posten] = wortUndRest(rest);
    const auto [name, w] = wortUndRest(posten);
    const bool feld = art == "feld";
    // Only feld and wert, and only names of page Kredit; the key below includes the kind, so a
    // field and a value of the same name count apart.
    if ((!feld && art != "wert") || !(feld ? istKreditFeld(name) : istKreditWert(name)))
        return meldung::unbekannt("Beim Angebot der Eintrag",
                                  "stand " + std::string(art) + " " + std::string(name));
    if (!a.gelesen.emplace("stand " + std::string(art) + " " + std::string(name)).second)
        return meldung::doppelt(name);
    FormularStand& f = a.angebot.formular;
    if (feld) {
        const std::optional<std::u16string> t = text(w);
        if (!t)
            return meldung::wertPasstNicht(std::string(name), w);
        // Edits and values are appended in the order read; standGanzOderKeiner later checks only
        // their counts.
        f.felder.push_back({std::string(name), *t});
        return std::nullopt;
    }
    const auto& namen = THauptFenster::modellnamen();
    // The value's form follows its name's entry in the window's list, as for the wert lines of the
    // form.
    const bool istReal6 = namen[static_cast<std::size_t>(stelle(namen, name))].real6;
    // The conditionals pick the one parser that fits; the other branch yields nothing.
    if (const std::optional<Real6> r = istReal6 ? real6(w) : std::nullopt)
        f.werte.push_back({std::string(name), *r});
    else if (const std::optional<std::uint16_t> n = istReal6 ? std::nullopt : ganzzahl(w))
        f.werte.push_back({std::string(name), *n});
    else
        return meldung::wertPasstNicht(std::string(name), w);
    return std::nullopt;
}

// An offer's stand of page "Kredit" is whole or absent: a part of it would
// load back a page that never was.
bool standGanzOderKeiner(const FormularStand& f)
{
    const std::size_t felder = KreditBlatt::feldzeilen().size(), werte = KreditBlatt::modellwerte().size();
    // With duplicates refused while reading, equal counts mean as many distinct items as the page
    // has.
    return (f.felder.empty() && f.werte.empty()) || (f.felder.size() == felder && f.werte.size() == werte);
}

Ergebnis<Rechnung> Leser::ganz()
{
    Rechnung r;
    // Without a page nothing else is checked; it is reported first.
    if (!seite_)
        return Grund{"die Seite"};
    r.seite = *seite_;
    // A page with a plan is its own plan page and any planseite line is ignored; otherwise
    // planseite, or Kredit when there is none.
    r.planSeite = hatPlan(r.seite) ? r.seite : planSeite_.value_or(Blatt::Kredit);
    const auto& feldnamen = THauptFenster::feldnamen();
    // Every field and value must have come; the first missing one in list order is named, and the
    // form gets them in that order whatever the file's order.
    for (std::size_t i = 0; i < feldnamen.size(); ++i) {
        if (!felder_[i])
            return Grund{"das Feld " + std::string(feldnamen[i])};
        r.formular.felder.push_back({std::string(feldnamen[i]), *felder_[i]});
    }
    const auto& modellnamen = THauptFenster::modellnamen();
    for (std::size_t i = 0; i < modellnamen.size(); ++i) {
        if (!werte_[i])
            return Grund{"der Wert " + std::string(modellnamen[i].name)};
        r.formular.werte.push_back({std::string(modellnamen[i].name), *werte_[i]});
    }
    // No fehlerfeld line means no field with an error: an empty name.
    r.formular.feldMitFehler = fehlerfeld_.value_or("");
    r.plan = plan_;
    for (const auto& [buchstabe, a] : angebote_) {
        // Each offer needs every text item; its name, term numbers, plan inputs and stand may be
        // absent.
        for (const AngebotsText& t : angebotsTexte())
            if (!a.gelesen.contains("=" + std::string(t.name)))
                return Grund{"beim Angebot " + std::string(1, buchstabe) + " " + std::string(t.name)};
        if (!standGanzOderKeiner(a.angebot.formular))
            return Grund{"beim Angebot " + std::string(1, buchstabe) +
                         " der Stand der Seite \u201EKredit\u201C"};
        // In letter order, from the map.
        r.angebote.push_back(a.angebot);
    }
    return r;
}

// The format's number in the first line, or why it is none of ours.
std::optional<std::string> formatFehler(std::string_view erste, std::string_view datei)
{
    const auto [kennung, format] = wortUndRest(erste);
    if (kennung != rechnungsdatei::Kennung || format.empty() ||
        format.find_first_not_of("0123456789") != std::string_view::npos)
        return meldung::keineRechnung(datei);
    // Leading zeros are dropped, so "001" reads as 1 and "000" as no number at all.
    const std::string_view ohneNullen = format.substr(std::min(format.find_first_not_of('0'), format.size()));
    if (ohneNullen.empty())
        return meldung::keineRechnung(datei);
    // Any other number is reported through meldung::neuer with that number.
    if (ohneNullen != std::to_string(rechnungsdatei::Format))
        return meldung::neuer(datei, ohneNullen);
    return std::nullopt;
}

// A last line without its line break is cut off, unless it is the end
// itself (an editor may drop the final break): it is not read, so the file
// is refused as cut off rather than for half a word.
std::string_view ohneHalbeZeile(std::string_view inhalt)
{
    // "…\nende" stays whole, "…\nfel" is cut to "…\n", and a text ending in a break stays as it
    // is.
    const std::size_t letzte = inhalt.find_last_of('\n') + 1; // 0 when there is no break at all
    if (letzte == 0 || letzte == inhalt.size())
        return inhalt;
    std::string_view rest = inhalt.substr(letzte);
    if (rest.ends_with('\r'))
        rest.remove_suffix(1);
    return rest == rechnungsdatei::Ende ? inhalt : inhalt.substr(0, letzte);
}

} // namespace

Ergebnis<Rechnung> liesRechnung(std::string_view inhalt, std::string_view datei)
{
    // Checked before anything else is looked at.
    if (inhalt.size() > rechnungsdatei::HoechsteGroesse)
        return Grund{meldung::zuGross(datei)};
    if (!istUtf8Text(inhalt))
        return Grund{meldung::keinText(datei)};
    if (inhalt.starts_with("\xEF\xBB\xBF")) // a byte-order mark some editors write
        inhalt.remove_prefix(3);
    inhalt = ohneHalbeZeile(inhalt);
    Leser leser;
    std::size_t nummer = 0;
    bool ende = false;
    while (!inhalt.empty()) {
        const std::size_t umbruch = inhalt.find('\n');
        std::string_view z = inhalt.substr(0, umbruch);
        // npos means the last line: the whole rest is consumed.
        inhalt.remove_prefix(umbruch == std::string_view::npos ? inhalt.size() : umbruch + 1);
        if (z.ends_with('\r'))
            z.remove_suffix(1);
        // Counted before the skips, so the number matches the line in an editor, blank and comment
        // lines included.
        ++nummer;
        // The first line is always the format line, even when blank or starting with #.
        if (nummer == 1) {
            if (std::optional<std::string> f = formatFehler(z, datei))
                return Grund{*f};
            continue;
        }
        // Blank lines and # comments are skipped anywhere after the first line, after ende as
        // well.
        if (z.empty() || z.front() == '#')
            continue;
        if (ende) // two calculations run together, or the end of one misplaced
            return Grund{meldung::inZeile(datei, nummer, meldung::nachDemEnde())};
        // ende itself goes to no reader; only blank and comment lines may follow it.
        ende = z == rechnungsdatei::Ende;
        if (!ende)
            if (std::optional<std::string> f = leser.zeile(z))
                return Grund{meldung::inZeile(datei, nummer, *f)};
    }
    // An empty file, or one holding only a byte-order mark.
    if (nummer == 0)
        return Grund{meldung::keineRechnung(datei)};
    // Without ende the file counts as cut off, reported with the number of lines read.
    if (!ende)
        return Grund{meldung::abgeschnitten(datei, nummer)};
    // Only a whole file reaches ganz, which then names what is missing.
    Ergebnis<Rechnung> r = leser.ganz();
    if (!r)
        return Grund{meldung::fehlt(datei, r.grund())};
    return r;
}

} // namespace pv
