// pennaventa-replay-core [FILE]: plays a scenario (FILE, or standard input)
// through the toolkit-free form, without Qt, and prints what
// pennaventa-replay prints for it: the texts of `show`, the model values of
// `model` and the fault messages. Keys, pastes, clicks and page changes go
// through the form's own handlers as the window delivers them. It runs
// wherever the number core builds (it is how the aarch64 build is checked
// against the x86-64 one); a malformed scenario is reported as the player
// reports it.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "form_driver.h"
#include "scenario_reader.h"
#include "standard_streams.h"

namespace {

using pv::replay::Kind;

pv::Datum heute()
{
    const std::time_t jetzt = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm t{};
    localtime_r(&jetzt, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
}

int seiteVon(std::string_view feld)
{
    const auto& seiten = pv::THauptFenster::seiten();
    for (std::size_t i = 0; i < seiten.size(); ++i)
        for (const auto& c : seiten[i]->controls)
            if (c.name == feld)
                return static_cast<int>(i);
    return -1;
}

int seiteMitCaption(std::string_view caption)
{
    const auto& seiten = pv::THauptFenster::seiten();
    for (std::size_t i = 0; i < seiten.size(); ++i)
        if (seiten[i]->caption == caption)
            return static_cast<int>(i);
    return -1;
}

void druckeZeile(const std::string& zeile)
{
    std::fwrite(zeile.data(), 1, zeile.size(), stdout);
    std::fputc('\n', stdout);
}

class Runner {
public:
    explicit Runner(pv::Datum d) : driver_(d) { meldungen(); }

    void play(const pv::replay::Action& a)
    {
        if (!a.field.empty() && a.kind != Kind::Page)
            zeige(seiteVon(a.field));
        if (pv::replay::actionKind(a.kind).scope == pv::replay::Scope::WindowOnly)
            return; // the window's own (their scenarios are the window's)
        switch (a.kind) {
        case Kind::Page:
            zeige(seiteMitCaption(a.field));
            break;
        case Kind::Show:
            show(a.fields);
            break;
        case Kind::Model:
            for (const auto& [name, wert] : driver_.form().modell())
                druckeZeile(name + "=" + wert);
            break;
        default:
            driver_.spiele(a); // an action on a field
            break;
        }
        meldungen();
    }

private:
    // A page change by the user, as a click on its tab.
    void zeige(int seite)
    {
        if (seite < 0 || seite == aktuell_)
            return;
        aktuell_ = seite;
        driver_.seitenwechsel();
        meldungen();
    }

    void show(const std::vector<std::string>& namen)
    {
        if (namen.empty()) {
            for (const pv::Edit* e : driver_.form().felder())
                druckeZeile(std::string(e->name()) + "=" + pv::utf8(e->text()));
            return;
        }
        for (const std::string& name : namen)
            druckeZeile(name + "=" + driver_.text(name));
    }

    // The messages of the boxes the window would have opened, in order.
    void meldungen()
    {
        for (const std::string& m : driver_.meldungen())
            druckeZeile("MESSAGE " + m);
    }

    pv::FormDriver driver_;
    int aktuell_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    pv::ignoriereSigpipe();
    const std::string program = "pennaventa-replay-core";
    if (argc > 2) {
        std::fputs("pennaventa-replay-core: zu viele Argumente.\nAufruf: pennaventa-replay-core [DATEI]\n",
                   stderr);
        return 2;
    }
    pv::replay::ScenarioReader scenario;
    if (const pv::Ergebnis<void> read =
            scenario.open(program, argc == 2 ? std::optional<std::string>(argv[1]) : std::nullopt);
        !read) {
        std::fputs((read.grund() + "\n").c_str(), stderr);
        return 2;
    }
    Runner runner(scenario.date() ? *scenario.date() : heute());
    if (const pv::Ergebnis<void> played = scenario.play([&](const pv::replay::Action& a) { runner.play(a); });
        !played) {
        std::fputs((played.grund() + "\n").c_str(), stderr);
        return pv::beendeAusgabe(program, 2);
    }
    return pv::beendeAusgabe(program, 0);
}
