/*
 * Tests that saving a calculation and opening it again gives back the same calculation, and that
 * bad paths are refused with a readable reason. The fixture gives each test its own empty
 * temporary folder and a calculation built from a form whose S_Rate was set to 150, on page Rente,
 * with a plan dynamik of "3". Every refusal must name the path in „…“ quotes and give a reason. A
 * refused open must leave the folder's entries and sizes unchanged. A failed save must leave an
 * existing folder in place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "form_driver.h"
#include "rechnung_lesen.h"
#include "rechnung_schreiben.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

class RechnungOeffnen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep parallel runs and separate tests out of each
        // other's folders.
        ordner_ =
            fs::temp_directory_path() / ("pennaventa-rechnung-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an earlier run that had the same process id and test name.
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
        FormDriver d;
        d.setze("S_Rate", "150");
        r_.seite = Blatt::Rente;
        r_.formular = d.form().stand();
        r_.plan.sparen.dynamik = utf16("3");
    }
    void TearDown() override
    {
        // Owner rights are added back to the folder first, so remove_all can list and delete its
        // entries.
        fs::permissions(ordner_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(ordner_);
    }
    std::string pfad(const std::string& name) const { return (ordner_ / name).string(); }
    static std::string inhalt(const std::string& p)
    {
        std::ifstream in(p, std::ios::binary);
        // Binary mode makes the comparison byte for byte, with no line-ending translation.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path ordner_;
    Rechnung r_;
};

TEST_F(RechnungOeffnen, GespeichertUndGeoeffnet)
{
    const std::string p = pfad("Sparplan.pennaventa");
    ASSERT_TRUE(speichereRechnung(p, r_));
    const Ergebnis<Rechnung> r = oeffneRechnung(p);
    ASSERT_TRUE(r) << r.grund();
    EXPECT_EQ(rechnungsText(*r), rechnungsText(r_));
    // The file on disk must hold exactly rechnungsText, and nothing more.
    EXPECT_EQ(inhalt(p), rechnungsText(r_));
}

// Every file that is no calculation: refused with its name and its reason,
// and nothing is written anywhere, whatever was asked.
TEST_F(RechnungOeffnen, VerweigertWasKeineRechnungIst)
{
    const std::string gross = pfad("gross.pennaventa");
    {
        std::ofstream out(gross, std::ios::binary);
        out << rechnungsText(r_);
    }
    // 1024 * 1024 + 1 = 1048577 bytes, one byte past the 1 MiB limit in the expected reason.
    fs::resize_file(gross, 1024 * 1024 + 1); // sparse: it is the size that counts
    const std::string fifo = pfad("fifo.pennaventa");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(pfad("Ordner.pennaventa"));
    struct Fall {
        std::string pfad, teil;
    };
    const Fall faelle[] = {
        {pfad("fehlt.pennaventa"), "l\u00E4sst sich nicht \u00F6ffnen: Datei oder Ordner nicht vorhanden."},
        {pfad("fehlt/auch.pennaventa"), "nicht vorhanden"},
        {pfad("Ordner.pennaventa"), "ist ein Ordner"},
        {fifo, "keine gew\u00F6hnliche Datei"},
        {gross, "gr\u00F6\u00DFer als 1 MiB"},
        // A regular file whose reading fails, even for root.
        {"/proc/self/mem", "l\u00E4sst sich nicht \u00F6ffnen: Ein-/Ausgabefehler."},
    };
    // Records each entry as "name:size", for example "gross.pennaventa:1048577", with size 0 for
    // anything that is not a regular file. The list is sorted because directory_iterator gives no
    // fixed order.
    const auto vorher = [this] {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(ordner_)) {
            std::string name = e.path().filename().string();
            name += ':';
            name += std::to_string(e.is_regular_file() ? e.file_size() : 0);
            namen.push_back(std::move(name));
        }
        std::sort(namen.begin(), namen.end());
        return namen;
    };
    const auto stand = vorher();
    for (const Fall& f : faelle) {
        const Ergebnis<Rechnung> r = oeffneRechnung(f.pfad);
        ASSERT_FALSE(r) << f.pfad;
        // The reason must hold the path in the German „…“ quotes.
        EXPECT_NE(r.grund().find("\u201E" + f.pfad + "\u201C"), std::string::npos) << r.grund();
        EXPECT_NE(r.grund().find(f.teil), std::string::npos) << r.grund();
    }
    EXPECT_EQ(vorher(), stand);
}

TEST_F(RechnungOeffnen, UnlesbareDatei)
{
    // Root is not held back by permission bits, so for root the file would open.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const std::string p = pfad("geheim.pennaventa");
    ASSERT_TRUE(speichereRechnung(p, r_));
    // With no permission bits left, opening fails with access denied for any other user.
    fs::permissions(p, fs::perms::none);
    const Ergebnis<Rechnung> r = oeffneRechnung(p);
    ASSERT_FALSE(r);
    EXPECT_NE(r.grund().find("Zugriff verweigert"), std::string::npos) << r.grund();
}

// A save that cannot be done says so, naming the file, and leaves what was there.
TEST_F(RechnungOeffnen, SpeichernScheitertMitGrund)
{
    const std::string ordner = pfad("Ordner.pennaventa");
    fs::create_directory(ordner);
    const Ergebnis<void> s = speichereRechnung(ordner, r_);
    ASSERT_FALSE(s);
    EXPECT_NE(s.grund().find("\u201E" + ordner + "\u201C l\u00E4sst sich nicht speichern: "),
              std::string::npos)
        << s.grund();
    // The failed save must not have replaced or removed the folder.
    EXPECT_TRUE(fs::is_directory(ordner));

    // The parent folder does not exist, so the reason must say it is not there.
    const Ergebnis<void> t = speichereRechnung(pfad("kein/Ordner.pennaventa"), r_);
    ASSERT_FALSE(t);
    EXPECT_NE(t.grund().find("nicht vorhanden"), std::string::npos) << t.grund();
}

} // namespace
} // namespace pv
