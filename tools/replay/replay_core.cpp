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
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "form_driver.h"
#include "scenario.h"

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
        switch (a.kind) {
        case Kind::Type:
            driver_.tippe(a.field, a.text);
            break;
        case Kind::Clear:
            driver_.leere(a.field);
            break;
        case Kind::Set:
            driver_.setze(a.field, a.text);
            break;
        case Kind::Paste:
            driver_.einfuegenWieFenster(a.field, a.text);
            break;
        case Kind::Enter:
            driver_.enter(a.field);
            break;
        case Kind::Backspace:
            driver_.tippe(a.field, "\b");
            break;
        case Kind::Click:
            driver_.klicke(a.field);
            break;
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
        case Kind::Plan:
        case Kind::Export:
        case Kind::Shot:
        case Kind::Kennzahlen:
        case Kind::Angebot:
        case Kind::AngebotEntfernen:
        case Kind::Vergleich:
            break; // the window's own: they print nothing (their scenarios are the window's)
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

    pv::test::FormDriver driver_;
    int aktuell_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2) {
        std::cerr << "usage: pennaventa-replay-core [FILE]\n";
        return 2;
    }
    std::string input;
    if (argc == 2) {
        std::ifstream file(argv[1], std::ios::binary);
        if (!file) {
            std::cerr << "pennaventa-replay-core: cannot read " << argv[1] << "\n";
            return 2;
        }
        input.assign(std::istreambuf_iterator<char>(file), {});
    } else {
        input.assign(std::istreambuf_iterator<char>(std::cin), {});
    }
    const auto parsed = pv::replay::parseScenario(input);
    if (const auto* bad = std::get_if<pv::replay::Malformed>(&parsed)) {
        std::cerr << "line " << bad->line << ": " << bad->reason << "\n";
        return 2;
    }
    const auto& scenario = std::get<pv::replay::Scenario>(parsed);
    Runner runner(scenario.date ? *scenario.date : heute());
    for (const auto& action : scenario.actions)
        runner.play(action);
    std::fflush(stdout);
    return 0;
}
