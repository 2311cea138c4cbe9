#include <gtest/gtest.h>

#include "form_driver.h"
#include "rechnung_lesen.h"
#include "rechnung_schreiben.h"

namespace pv {
namespace {

// What `model` prints, without the two values of the last key.
std::vector<std::pair<std::string, std::string>> werte(const THauptFenster& form)
{
    auto m = form.modell();
    m.resize(m.size() - 2);
    return m;
}

std::vector<std::u16string> texte(const THauptFenster& form)
{
    std::vector<std::u16string> t;
    for (const Edit* e : form.felder())
        t.push_back(e->text());
    return t;
}

// The form of one run through the file into the form of another: the same
// texts and values, and typing on gives the same in both.
struct Schritt {
    std::string feld, text;
};

void ueberDieDatei(FormDriver& vorher, FormDriver& nachher)
{
    Rechnung r;
    r.formular = vorher.form().stand();
    const Ergebnis<Rechnung> gelesen = liesRechnung(rechnungsText(r), "t.pennaventa");
    ASSERT_TRUE(gelesen) << gelesen.grund();
    nachher.form().stelleHer(gelesen->formular);
}

TEST(FormularStand, KommtUeberDieDateiGanzZurueck)
{
    const std::vector<std::vector<Schritt>> laeufe = {
        {{"K_Summe", "250000"}, {"K_Zins", "3,5"}, {"K_Tilgung", "1.5"}},
        {{"K_Rate", "1000"}, {"K_Zins", "7"}}, // the instalment typed, not yet taken over
        {{"S_Rate", "100"}, {"S_Zins", "3"}, {"S_Jahre", "12"}, {"S_Endkapital", "50000"}},
        {{"R_Kaufkurs", "97.5"}, {"R_jj2", "15"}, {"R_Nominalzins", "4.25"}},
        {{"K_Zins", "999"}, {"K_Tilgung", "0"}}, // a fault: the field in fault comes back too
        {{"K_Monate", "99"}},                    // clamped and written back
    };
    const std::vector<Schritt> weiter = {
        {"K_Zins", "1"}, {"K_Rate", "5"}, {"S_Zins", "1"}, {"R_Kaufpreis", "9"}};
    for (const auto& lauf : laeufe) {
        FormDriver vorher({2011, 7, 9});
        FormDriver nachher({2030, 1, 31}); // another day: the file's dates win
        for (const Schritt& s : lauf)
            vorher.tippe(s.feld, s.text);
        ueberDieDatei(vorher, nachher);
        EXPECT_EQ(texte(nachher.form()), texte(vorher.form()));
        EXPECT_EQ(werte(nachher.form()), werte(vorher.form()));
        EXPECT_EQ(nachher.form().feldMitFehler() ? nachher.form().feldMitFehler()->name() : "",
                  vorher.form().feldMitFehler() ? vorher.form().feldMitFehler()->name() : "");
        EXPECT_TRUE(nachher.meldungen().empty()); // bringing back computes nothing, so faults nothing
        vorher.meldungen();
        for (const Schritt& s : weiter) {
            vorher.tippe(s.feld, s.text);
            nachher.tippe(s.feld, s.text);
            nachher.enter(s.feld);
            vorher.enter(s.feld);
            EXPECT_EQ(texte(nachher.form()), texte(vorher.form())) << s.feld;
            EXPECT_EQ(werte(nachher.form()), werte(vorher.form())) << s.feld;
            EXPECT_EQ(nachher.meldungen(), vorher.meldungen()) << s.feld;
        }
    }
}

// The names the file checks before any form exists are the form's own.
TEST(FormularStand, NamenSindDieDesFormulars)
{
    FormDriver d;
    std::vector<std::string_view> felder;
    for (const Edit* e : d.form().felder())
        felder.push_back(e->name());
    EXPECT_EQ(THauptFenster::feldnamen(), felder);
    const FormularStand s = d.form().stand();
    ASSERT_EQ(THauptFenster::modellnamen().size(), s.werte.size());
    for (std::size_t i = 0; i < s.werte.size(); ++i) {
        EXPECT_EQ(THauptFenster::modellnamen()[i].name, s.werte[i].name);
        EXPECT_EQ(THauptFenster::modellnamen()[i].real6, std::holds_alternative<Real6>(s.werte[i].wert));
    }
}

// A form brought back before the start-up reset keeps what came back: the
// reset has run first and does not run again.
TEST(FormularStand, DerStartDanachSetztNichtsZurueck)
{
    FormDriver vorher;
    vorher.tippe("K_Summe", "5");
    Aufzeichnung a;
    THauptFenster frisch([] { return Datum{2020, 2, 2}; }, a);
    frisch.stelleHer(vorher.form().stand());
    frisch.FormActivate();
    EXPECT_EQ(texte(frisch), texte(vorher.form()));
    EXPECT_EQ(werte(frisch), werte(vorher.form()));
}

} // namespace
} // namespace pv
