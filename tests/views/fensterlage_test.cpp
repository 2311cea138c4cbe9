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

} // namespace
} // namespace pv
