// What the window says and decides about the calculation file, without a
// display: when closing asks, the title, the kept list of files opened last.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "rechnung_fenster.h"

namespace pv::test {
namespace {

TEST(RechnungFenster, OnlyWorkThatIsInNoFileIsAskedFor)
{
    struct Fall {
        RechnungsLage lage;
        bool verlieren;
        const char* titel;
    };
    const Fall faelle[] = {
        // A fresh start, only the form typed: no question, the title as ever.
        {{"", false, false}, false, "Pennaventa 2.0"},
        {{"", true, false}, false, "Pennaventa 2.0"},
        // Offers stored and in no file.
        {{"", false, true}, true, "*Pennaventa 2.0"},
        // Saved or opened: only a change since counts.
        {{"/home/a/kredit.pennaventa", false, true}, false, "kredit.pennaventa \u2013 Pennaventa 2.0"},
        {{"/home/a/kredit.pennaventa", true, false}, true, "*kredit.pennaventa \u2013 Pennaventa 2.0"},
        {{"kredit.pennaventa", true, true}, true, "*kredit.pennaventa \u2013 Pennaventa 2.0"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(etwasZuVerlieren(f.lage), f.verlieren) << f.titel;
        EXPECT_EQ(fensterTitel("Pennaventa 2.0", f.lage), f.titel);
    }
    EXPECT_EQ(frageText({"/a/b/kredit.pennaventa", true, false}),
              "Die Rechnung \u201Ekredit.pennaventa\u201C wurde seit dem letzten Speichern ge\u00E4ndert.");
    EXPECT_EQ(frageText({"", false, true}),
              "Die gemerkten Angebote stehen in keiner Datei und gehen sonst verloren.");
}

TEST(RechnungFenster, AnswerWithoutEndingGetsOurs)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"/a/kredit", "/a/kredit.pennaventa"},
        {"/a/kredit.pennaventa", "/a/kredit.pennaventa"},
        {"/a/kredit.txt", "/a/kredit.txt"},
        {"/a.b/kredit", "/a.b/kredit.pennaventa"}, // a dot in a folder's name is no ending
        {"/a/.versteckt", "/a/.versteckt"},
    };
    for (const auto& [ein, aus] : faelle)
        EXPECT_EQ(mitEndung(ein), aus) << ein;
}

TEST(RechnungFenster, LastOpenedNewestFirstEachOnceAtMostEight)
{
    std::vector<std::string> l;
    for (int i = 1; i <= 10; ++i)
        l = zuletztVorne(l, "/d/" + std::to_string(i));
    EXPECT_EQ(l, (std::vector<std::string>{"/d/10", "/d/9", "/d/8", "/d/7", "/d/6", "/d/5", "/d/4", "/d/3"}));
    l = zuletztVorne(l, "/d/5");
    EXPECT_EQ(l, (std::vector<std::string>{"/d/5", "/d/10", "/d/9", "/d/8", "/d/7", "/d/6", "/d/4", "/d/3"}));
    // Kept as lines and read back; what is no absolute path, or twice, is no entry.
    EXPECT_EQ(zuletztAusText(zuletztText(l)), l);
    EXPECT_EQ(zuletztAusText("/a\n\nrelativ\n/a\n/b"), (std::vector<std::string>{"/a", "/b"}));
    EXPECT_EQ(zuletztText({"/a", "/mit\nbruch", "/b"}), "/a\n/b\n");
    std::string viele;
    for (int i = 0; i < 20; ++i)
        viele += "/x" + std::to_string(i) + "\n";
    EXPECT_EQ(zuletztAusText(viele).size(), ZuletztHoechstens);
}

TEST(RechnungFenster, MenuEntriesShortenHomeAndKeepAmpersands)
{
    EXPECT_EQ(zuletztEintrag(1, "/home/anna/Dokumente/kredit.pennaventa", "/home/anna"),
              "&1 kredit.pennaventa (~/Dokumente)");
    EXPECT_EQ(zuletztEintrag(2, "/home/anna/k.pennaventa", "/home/anna"), "&2 k.pennaventa (~)");
    EXPECT_EQ(zuletztEintrag(3, "/home/annabell/k.pennaventa", "/home/anna"),
              "&3 k.pennaventa (/home/annabell)");
    EXPECT_EQ(zuletztEintrag(4, "/tmp/A&B/Haus & Hof.pennaventa", nullptr),
              "&4 Haus && Hof.pennaventa (/tmp/A&&B)");
    EXPECT_EQ(zuletztEintrag(5, "/k.pennaventa", "/"), "&5 k.pennaventa (/)");
}

TEST(RechnungFenster, TheListLivesUnderTheUsersConfigFolder)
{
    EXPECT_EQ(zuletztDatei("/x/conf", "/home/a"), "/x/conf/pennaventa/zuletzt-geoeffnet");
    EXPECT_EQ(zuletztDatei(nullptr, "/home/a"), "/home/a/.config/pennaventa/zuletzt-geoeffnet");
    EXPECT_EQ(zuletztDatei("", "/home/a"), "/home/a/.config/pennaventa/zuletzt-geoeffnet");
    EXPECT_EQ(zuletztDatei("relativ", "/home/a"), "/home/a/.config/pennaventa/zuletzt-geoeffnet");
    EXPECT_EQ(zuletztDatei(nullptr, nullptr), "");
    EXPECT_EQ(zuletztDatei(nullptr, "relativ"), "");

    // A folder of the test's own; the folders of the list are made when missing.
    char vorlage[] = "/tmp/pennaventa-zuletzt-XXXXXX";
    ASSERT_NE(mkdtemp(vorlage), nullptr);
    const std::string ordner = vorlage;
    const std::string datei = zuletztDatei(ordner.c_str(), nullptr);
    EXPECT_TRUE(liesZuletzt(datei).empty()); // none yet
    const std::vector<std::string> l{"/a/kredit.pennaventa", "/b/c.pennaventa"};
    EXPECT_EQ(schreibeZuletzt(datei, l), "");
    EXPECT_EQ(liesZuletzt(datei), l);
    // A folder nobody may write to: the reason, the old list as it was.
    chmod((ordner + "/pennaventa").c_str(), 0500);
    if (geteuid() != 0) {
        EXPECT_NE(schreibeZuletzt(datei, {"/neu"}), "");
        EXPECT_EQ(liesZuletzt(datei), l);
    }
    chmod((ordner + "/pennaventa").c_str(), 0700);
    EXPECT_NE(schreibeZuletzt("", l), "");
    std::filesystem::remove_all(ordner);
}

} // namespace
} // namespace pv::test
