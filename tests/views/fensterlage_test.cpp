// Where the plan window opens, on screens of every size.
#include <gtest/gtest.h>

#include "fensterlage.h"

namespace pv {
namespace {

TEST(Fensterlage, BesideTheFormElseBelowElseOverIt)
{
    const Groesse Gewuenscht{1160, 680}, Mindestens{640, 400};
    const struct {
        const char* fall;
        Rechteck formular, verfuegbar;
        Rechteck lage;
    } faelle[] = {
        // 1920x1080 at scale 1: right of the form, at its height, whole.
        {"rechts ganz", {243, 157, 316, 295}, {0, 0, 1920, 1050}, {559, 157, 1160, 680}},
        // 1920x1080 at scale 1.5 (1280x720 logical): right, narrower, as high as it fits.
        {"rechts schmaler", {243, 157, 316, 295}, {0, 0, 1280, 700}, {559, 20, 721, 680}},
        // The form at the right edge: left of it, whole.
        {"links ganz", {1500, 100, 316, 295}, {0, 0, 1920, 1050}, {340, 100, 1160, 680}},
        // Neither side holds it whole: the wider side, shrunk.
        {"links schmaler", {900, 100, 316, 295}, {0, 0, 1920, 1050}, {0, 100, 900, 680}},
        {"rechts schmaler, breiter als links",
         {600, 100, 316, 295},
         {0, 0, 1920, 1050},
         {916, 100, 1004, 680}},
        // No side holds the least width: below the form.
        {"darunter", {400, 0, 316, 295}, {0, 0, 1024, 1050}, {0, 295, 1024, 680}},
        {"darunter, niedriger", {400, 200, 316, 295}, {0, 0, 1024, 900}, {0, 495, 1024, 405}},
        // Not even below: over the form, at its corner as far as the screen allows.
        {"darueber", {400, 200, 316, 295}, {0, 0, 1024, 768}, {0, 88, 1024, 680}},
        // A screen smaller than the window: never larger than the free area.
        {"kleiner Bildschirm", {0, 0, 316, 295}, {0, 24, 800, 576}, {0, 24, 800, 576}},
        // A second screen to the right, the panel at the top.
        {"zweiter Bildschirm", {2000, 60, 316, 295}, {1920, 30, 1920, 1050}, {2316, 60, 1160, 680}},
        // The form partly off the screen: the window stays on it.
        {"Formular halb draussen", {-200, -50, 316, 295}, {0, 0, 1920, 1050}, {116, 0, 1160, 680}},
    };
    for (const auto& f : faelle) {
        const Rechteck r = planFensterLage(f.formular, f.verfuegbar, Gewuenscht, Mindestens);
        EXPECT_EQ(r, f.lage) << f.fall << ": " << r.x << "," << r.y << " " << r.breite << "x" << r.hoehe;
        EXPECT_GE(r.x, f.verfuegbar.x) << f.fall;
        EXPECT_GE(r.y, f.verfuegbar.y) << f.fall;
        EXPECT_LE(r.rechts(), f.verfuegbar.rechts()) << f.fall;
        EXPECT_LE(r.unten(), f.verfuegbar.unten()) << f.fall;
    }
}

TEST(Fensterlage, TheComparisonBesideThePlanElseOverTheFormRatherThanThePlan)
{
    const Groesse Gewuenscht{700, 500}, Mindestens{500, 300};
    const struct {
        const char* fall;
        Rechteck plan, formular, verfuegbar;
        Rechteck lage;
    } faelle[] = {
        // 1920x1080: beside the plan where a side holds its least width.
        {"1920 links", {559, 157, 1160, 680}, {243, 157, 316, 295}, {0, 0, 1920, 1080}, {0, 157, 559, 500}},
        // 1366x768: the plan over the form's right, no side holds the
        // comparison: at the left edge, over the form, not the plan's middle.
        {"1366 links", {243, 0, 1123, 768}, {243, 157, 314, 271}, {0, 0, 1366, 768}, {0, 157, 700, 500}},
        // The form right of the plan: at the right edge.
        {"Formular rechts",
         {0, 0, 1123, 768},
         {1050, 100, 314, 271},
         {0, 0, 1366, 768},
         {666, 100, 700, 500}},
    };
    for (const auto& f : faelle) {
        const Rechteck r = vergleichFensterLage(f.plan, f.formular, f.verfuegbar, Gewuenscht, Mindestens);
        EXPECT_EQ(r, f.lage) << f.fall << ": " << r.x << "," << r.y << " " << r.breite << "x" << r.hoehe;
    }
}

} // namespace
} // namespace pv

namespace pv {
namespace {

// The plan window's parts as the window measures them at scale 1 with the
// default font (Fusion): the loan's months and years, the savings plan with
// its withdrawal plan (heading and result above its table), the bond alone.
PlanMasse masse(std::vector<TabellenMass> tabellen, int uebrigeHoehe)
{
    return {std::move(tabellen), 4, 288, uebrigeHoehe, 22, 647};
}

const struct {
    const char* seite;
    PlanMasse masse;
} Seiten[] = {
    {"Kredit", masse({{541, 20, 18}, {558, 20, 18}}, 210)},
    {"Kredit mit Auszahlungsmonat", masse({{622, 20, 18}, {558, 20, 18}}, 210)},
    {"Sparen mit Entnahmeplan", masse({{602, 20, 18}, {470, 82, 18}}, 150)},
    {"Rente", masse({{540, 20, 18}}, 120)},
};

const struct {
    const char* bildschirm;
    Rechteck formular, verfuegbar;
} Bildschirme[] = {
    {"1366x768", {243, 157, 316, 295}, {0, 0, 1366, 768}},
    {"1366x768 mit Leiste und Rahmen", {243, 157, 316, 295}, {0, 0, 1366, 728 - 28}},
    {"1920x1080", {243, 157, 316, 295}, {0, 0, 1920, 1080}},
    {"1920x1080, Formular links", {0, 0, 316, 295}, {0, 0, 1920, 1040}},
};

// Whichever page and screen: the window opens on the screen, every table
// shows at least a dozen rows, and each table is whole (no scroll bar
// across) side by side or one above the other.
TEST(Fensterlage, EveryTableShowsADozenRowsAtFirstSight)
{
    for (const auto& b : Bildschirme)
        for (const auto& s : Seiten) {
            const std::string fall = std::string(b.bildschirm) + ", " + s.seite;
            const PlanGroessen g = planGroessen(s.masse, {b.verfuegbar.breite, b.verfuegbar.hoehe});
            const Rechteck lage = planFensterLage(b.formular, b.verfuegbar, g.gewuenscht, g.mindestens);
            EXPECT_LE(lage.rechts(), b.verfuegbar.rechts()) << fall;
            EXPECT_LE(lage.unten(), b.verfuegbar.unten()) << fall;
            const int tabellenBreite = lage.breite - s.masse.raender - s.masse.abstand - s.masse.seitenleiste;
            const int tabellenHoehe = lage.hoehe - s.masse.uebrigeHoehe;
            const std::vector<TabellenMass>& t = s.masse.tabellen;
            std::vector<int> hoehen(t.size(), tabellenHoehe);
            if (!tabellenNebeneinander(t, s.masse.abstand, tabellenBreite))
                hoehen = tabellenHoehen(t, s.masse.abstand, tabellenHoehe);
            for (std::size_t i = 0; i < t.size(); ++i) {
                EXPECT_GE(sichtbareZeilen(t[i], hoehen[i]), Mindestzeilen) << fall << ", Tabelle " << i;
                EXPECT_GE(tabellenBreite, t[i].volleBreite) << fall << ", Tabelle " << i;
            }
        }
}

TEST(Fensterlage, SideBySideOnlyWhereEveryTableIsWhole)
{
    const std::vector<TabellenMass> zwei{{500, 20, 18}, {300, 60, 18}};
    EXPECT_TRUE(tabellenNebeneinander(zwei, 4, 804));
    EXPECT_FALSE(tabellenNebeneinander(zwei, 4, 803));
    EXPECT_TRUE(tabellenNebeneinander({{500, 20, 18}}, 4, 100)); // one table: nothing to arrange
    // The wider choice only where the screen holds the tables side by side and the panel.
    const PlanMasse m{zwei, 4, 288, 200, 22, 600};
    EXPECT_EQ(planGroessen(m, {1920, 1080}).gewuenscht.breite, 800 + 4 + 4 + 288 + 22);
    EXPECT_EQ(planGroessen(m, {1000, 1080}).gewuenscht.breite, 500 + 4 + 288 + 22);
    EXPECT_EQ(planGroessen(m, {1000, 1080}).mindestens.breite, 500 + 4 + 288 + 22);
    // Tall enough for Wunschzeilen rows in each, one above the other.
    EXPECT_EQ(planGroessen(m, {1920, 1080}).gewuenscht.hoehe, 200 + 20 + 60 + 2 * Wunschzeilen * 18 + 4);
    // The rows and buttons above and below may be the widest part.
    EXPECT_EQ(planGroessen({zwei, 4, 100, 200, 22, 900}, {920, 1080}).gewuenscht.breite, 900);
}

TEST(Fensterlage, TablesOneAboveTheOtherShowAsManyRowsEach)
{
    const struct {
        std::vector<TabellenMass> tabellen;
        int hoehe;
        std::vector<int> hoehen;
    } faelle[] = {
        {{{0, 20, 18}, {0, 20, 18}}, 500, {260, 236}}, // 12 rows each, the rest to the first
        {{{0, 20, 18}, {0, 82, 18}}, 500, {234, 262}}, // a heading above the second: 10 rows each and more
        {{{0, 20, 18}}, 300, {300}},
        {{{0, 20, 18}, {0, 20, 18}}, 30, {20, 20}}, // no room for a row
        {{}, 300, {}},
    };
    for (const auto& f : faelle) {
        const std::vector<int> h = tabellenHoehen(f.tabellen, 4, f.hoehe);
        EXPECT_EQ(h, f.hoehen) << f.hoehe;
        if (f.tabellen.size() == 2) {
            EXPECT_GE(sichtbareZeilen(f.tabellen[0], h[0]), sichtbareZeilen(f.tabellen[1], h[1]));
            EXPECT_LE(h[0] + 4 + h[1], std::max(f.hoehe, 44));
        }
    }
}

TEST(Fensterlage, AnotherPagesSizeKeepsTheWindowWhereItIs)
{
    const Rechteck bildschirm{0, 0, 1366, 768};
    const struct {
        const char* fall;
        Rechteck jetzt;
        Groesse gewuenscht, mindestens;
        Rechteck lage;
    } faelle[] = {
        {"passt am Ort", {557, 0, 800, 700}, {780, 760}, {700, 400}, {557, 0, 780, 760}},
        {"schmaler am Ort", {557, 0, 700, 700}, {900, 760}, {780, 400}, {557, 0, 809, 760}},
        {"nach links", {800, 0, 700, 700}, {900, 760}, {780, 400}, {586, 0, 780, 760}},
        {"nach oben", {557, 300, 700, 400}, {700, 760}, {700, 400}, {557, 8, 700, 760}},
        {"groesser als der Bildschirm", {100, 100, 700, 400}, {2000, 900}, {1500, 400}, {0, 0, 1366, 768}},
    };
    for (const auto& f : faelle) {
        const Rechteck r = neueGroesseAmOrt(f.jetzt, bildschirm, f.gewuenscht, f.mindestens);
        EXPECT_EQ(r, f.lage) << f.fall << ": " << r.x << "," << r.y << " " << r.breite << "x" << r.hoehe;
    }
}

TEST(Fensterlage, TabPutsTheFocusOnARowInView)
{
    const struct {
        int aktuelle, markiert, erste, letzte, zeile;
    } faelle[] = {
        {-1, 120, 113, 127, 120},  // nothing current: the marked row in the middle
        {-1, -1, 113, 127, 113},   // nothing marked: the first row in view
        {0, 120, 113, 127, 120},   // the current row scrolled away: not there
        {115, 120, 113, 127, 115}, // the current row in view stays
        {-1, 300, 0, 14, 0},       // the marked row out of view
        {-1, 5, -1, -1, -1},       // no rows
    };
    for (const auto& f : faelle)
        EXPECT_EQ(fokusZeile(f.aktuelle, f.markiert, f.erste, f.letzte), f.zeile)
            << f.aktuelle << " " << f.markiert << " " << f.erste << "-" << f.letzte;
}

} // namespace
} // namespace pv

namespace pv {
namespace {

TEST(Fensterlage, ThePanelNarrowsBeforeAColumnIsCut)
{
    const struct {
        int platz, breite;
    } faelle[] = {
        {1400, 288}, // room: its wish, the tables take the rest
        {900, 288},  // just room
        {760, 215},  // a small screen: the tables whole, the panel less
        {600, 120},  // smaller still: its least, the tables scroll
    };
    for (const auto& f : faelle)
        EXPECT_EQ(seitenleistenBreite(f.platz, 541, 4, 288, 120), f.breite) << f.platz;
}

} // namespace
} // namespace pv
