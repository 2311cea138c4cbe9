#pragma once
// Up to four loan offers kept side by side, lettered A to D, each the page's
// loan and every input of the plan window as they were when it was stored,
// and the name the user gave it (the bank, say). They live as long as the
// program runs, or as long as the calculation file that holds them.

#include <string>
#include <string_view>
#include <vector>

#include "kredit_plan_eingaben.h"
#include "tilgungsplan.h"

namespace pv {

struct Angebot {
    char buchstabe = 'A';
    KreditDaten kredit;
    std::u16string tilgung; // the page's initial repayment, as shown
    KreditPlanEingaben eingaben;
    std::string name; // UTF-8, as the user wrote it; empty: none given
};

class Angebote {
public:
    static constexpr int Hoechstens = 4;

    // Stores an offer under the first free letter. The letter, or 0 and a
    // German message (a fifth offer).
    struct Gemerkt {
        char buchstabe = 0;
        std::string meldung;
    };
    Gemerkt merken(const KreditDaten& kredit, std::u16string tilgung, const KreditPlanEingaben& eingaben);

    // Removes offer "A" to "D"; a German message when there is none such.
    std::string entfernen(std::string_view buchstabe);

    // The offers by their letters; the others keep theirs when one goes.
    const std::vector<Angebot>& liste() const { return liste_; }

private:
    std::vector<Angebot> liste_;
};

} // namespace pv
