#pragma once
// Up to four loan offers kept side by side, lettered A to D, each the page's
// loan and every input of the plan window as they were when it was stored,
// and the name the user gave it (the bank, say). They live as long as the
// program runs, or as long as the calculation file that holds them.

#include <string>
#include <string_view>
#include <vector>

#include "formular_stand.h"
#include "kredit_plan_eingaben.h"
#include "tilgungsplan.h"

namespace pv {

struct Angebot {
    char buchstabe = 'A';
    KreditDaten kredit;
    std::u16string tilgung; // the page's initial repayment, as shown
    KreditPlanEingaben eingaben;
    std::string name; // UTF-8, as the user wrote it; empty: none given
    // Page "Kredit" as it stood: every edit's text and every model value,
    // so that the offer can be loaded back exactly.
    FormularStand formular;
};

// "Angebot A", or with its name "Angebot A „Hausbank“".
std::string bezeichnung(const Angebot& angebot);

class Angebote {
public:
    static constexpr int Hoechstens = 4;

    static constexpr int NameHoechstens = 40; // UTF-16 code units, as the window counts

    // Stores an offer under the first free letter. The letter, or 0 and a
    // German message: a fifth offer, or one equal to a stored one.
    struct Gemerkt {
        char buchstabe = 0;
        std::string meldung;
    };
    Gemerkt merken(const KreditDaten& kredit, std::u16string tilgung, const KreditPlanEingaben& eingaben,
                   FormularStand formular = {});

    // Removes offer "A" to "D"; a German message when there is none such.
    std::string entfernen(std::string_view buchstabe);

    // Names offer "A" to "D" (blanks at both ends dropped; an empty name
    // takes the name away). A German message when there is no such offer
    // or the name is longer than NameHoechstens or holds a control character.
    std::string benennen(std::string_view buchstabe, std::string_view name);

    // "Es gibt kein Angebot „E“.", the name quoted short.
    static std::string keinAngebot(std::string_view buchstabe);

    // The offer of that letter ("A" to "D"), or null.
    const Angebot* angebot(std::string_view buchstabe) const;

    // The stored offer with the same loan, or null. The same loan: every
    // text the page gives the offer and every plan input that shapes its
    // course and costs; the comparison period and the instalment asked
    // about ("Vorgegebene Rate/Laufzeit") shape none of its figures.
    const Angebot* gleiches(const KreditDaten& kredit, std::u16string_view tilgung,
                            const KreditPlanEingaben& eingaben) const;

    // The offers by their letters; the others keep theirs when one goes.
    const std::vector<Angebot>& liste() const { return liste_; }
    // Every offer replaced by these (a calculation opened): at most
    // Hoechstens, each letter once; sorted by letter here.
    void ersetzen(std::vector<Angebot> liste);

private:
    std::vector<Angebot> liste_;
};

} // namespace pv
