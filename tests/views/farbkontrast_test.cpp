// Colours that stay readable on a light and a dark desktop palette.
#include <gtest/gtest.h>

#include "farbkontrast.h"

namespace pv {
namespace {

TEST(Farbkontrast, RatioMatchesTheGuidelinesFigures)
{
    const struct {
        Farbe a, b;
        double verhaeltnis;
    } faelle[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},
        {{255, 255, 255}, {0, 0, 0}, 21.0},
        {{119, 119, 119}, {119, 119, 119}, 1.0},
        {{118, 118, 118}, {255, 255, 255}, 4.54}, // the lightest grey still readable on white
        {{119, 119, 119}, {255, 255, 255}, 4.48}, // one step lighter: not
        {{255, 0, 0}, {255, 255, 255}, 4.00},
        {{0, 0, 255}, {255, 255, 255}, 8.59},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(kontrast(f.a, f.b), f.verhaeltnis, 0.01)
            << int(f.a.rot) << "," << int(f.a.gruen) << "," << int(f.a.blau);
}

// Backgrounds of light and dark desktops, and the mid greys where neither
// black nor white contrasts much.
const Farbe Hintergruende[] = {{255, 255, 255}, {239, 239, 239}, {246, 245, 244}, {192, 192, 192},
                               {128, 128, 128}, {119, 119, 119}, {118, 118, 118}, {100, 100, 100},
                               {53, 53, 53},    {42, 42, 42},    {35, 38, 41},    {0, 0, 0},
                               {48, 140, 198},  {255, 243, 176}, {92, 74, 0},     {0, 0, 128}};

TEST(Farbkontrast, ReadableColourKeepsTheMinimumOnAnyBackground)
{
    const Farbe wuensche[] = {{204, 0, 0}, {255, 255, 255}, {0, 0, 0}, {128, 128, 128}, {255, 255, 0}};
    for (const Farbe& h : Hintergruende)
        for (const Farbe& w : wuensche) {
            const Farbe f = lesbar(w, h);
            EXPECT_GE(kontrast(f, h), Mindestkontrast)
                << int(h.rot) << "," << int(h.gruen) << "," << int(h.blau);
            if (kontrast(w, h) >= Mindestkontrast) {
                EXPECT_EQ(f, w) << "a readable colour is kept as it is";
            }
        }
}

TEST(Farbkontrast, MessageStaysRedOnLightAndDarkWindows)
{
    EXPECT_EQ(meldungsfarbe({239, 239, 239}), (Farbe{204, 0, 0}));
    const Farbe dunkel = meldungsfarbe({53, 53, 53});
    EXPECT_GE(kontrast(dunkel, {53, 53, 53}), Mindestkontrast);
    EXPECT_GT(dunkel.rot, dunkel.gruen + 80) << "lightened towards white, still red";
    EXPECT_EQ(dunkel.gruen, dunkel.blau);
}

TEST(Farbkontrast, MarkedRowIsReadableAndStandsOutUnderEveryPalette)
{
    const struct {
        const char* name;
        Farbe basis, text;
    } paletten[] = {
        {"hell", {255, 255, 255}, {0, 0, 0}},
        {"Fusion hell", {255, 255, 255}, {0, 0, 0}},
        {"dunkel", {42, 42, 42}, {255, 255, 255}},
        {"dunkel, graue Schrift", {35, 38, 41}, {239, 240, 241}},
        {"schwarz", {0, 0, 0}, {255, 255, 255}},
        {"hell, graue Schrift", {255, 255, 255}, {110, 110, 110}},
        {"hoher Kontrast, hell auf dunkel", {0, 0, 0}, {255, 255, 0}},
    };
    // The plan's marked row, and the best value of a row in the comparison of offers.
    for (auto* hervorheben : {&markierteZeile, &besterWert})
        for (const auto& p : paletten) {
            const Zeilenfarben m = hervorheben(p.basis, p.text);
            EXPECT_GE(kontrast(m.text, m.hintergrund), Mindestkontrast) << p.name;
            EXPECT_GE(kontrast(m.hintergrund, p.basis), 1.1) << p.name << ": the row must stand out";
            if (kontrast(p.text, m.hintergrund) >= Mindestkontrast) {
                EXPECT_EQ(m.text, p.text) << p.name << ": the palette's own text colour where it reads";
            }
        }
    // What made the row unreadable before: white text on pale yellow.
    const Zeilenfarben dunkel = markierteZeile({42, 42, 42}, {255, 255, 255});
    EXPECT_EQ(dunkel.text, (Farbe{255, 255, 255}));
    EXPECT_GE(kontrast(dunkel.text, dunkel.hintergrund), 7.0);
    // And white on the comparison's pale green.
    EXPECT_EQ(besterWert({42, 42, 42}, {255, 255, 255}).text, (Farbe{255, 255, 255}));
    EXPECT_GE(kontrast({255, 255, 255}, besterWert({42, 42, 42}, {255, 255, 255}).hintergrund), 7.0);
}

} // namespace
} // namespace pv
