// A file write is whole or not at all: every failing step leaves the old
// file as it was and no temporary file behind, and says why in German.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "schreibe_datei.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

std::string lies(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void lege(const fs::path& p, const std::string& inhalt)
{
    std::ofstream(p, std::ios::binary) << inhalt;
}

// A fresh folder per test, removed afterwards.
class Ordner : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string vorlage = (fs::temp_directory_path() / "pv-schreiben.XXXXXX").string();
        ASSERT_NE(mkdtemp(vorlage.data()), nullptr);
        dir = vorlage;
    }
    void TearDown() override
    {
        std::error_code ignoriert;
        fs::remove_all(dir, ignoriert);
    }
    // Everything in the folder: no temporary file may stay behind.
    std::vector<std::string> inhalt() const
    {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(dir))
            namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }
    fs::path dir;
};

// The real calls, except that one of them fails (the n-th time) with the
// given error, or that writes take at most a few bytes at a time.
class Stoerung : public FileSystem {
public:
    std::string welcher; // "write", "fsync", "close", "rename", "open", "fchmod"
    int nter = 1;
    int fehler = EIO;
    std::size_t hoechstens = 0; // 0: as the system takes them

    int lstat(const std::string& p, struct stat& st) override { return real().lstat(p, st); }
    int stat(const std::string& p, struct stat& st) override { return real().stat(p, st); }
    ssize_t readlink(const std::string& p, char* b, std::size_t n) override
    {
        return real().readlink(p, b, n);
    }
    int access(const std::string& p, int m) override { return real().access(p, m); }
    int open(const std::string& p, int f, mode_t m) override
    {
        return trifft("open") ? scheitert() : real().open(p, f, m);
    }
    int fcntl(int fd, int c, int a) override { return real().fcntl(fd, c, a); }
    int fchmod(int fd, mode_t m) override { return trifft("fchmod") ? scheitert() : real().fchmod(fd, m); }
    ssize_t write(int fd, const char* b, std::size_t n) override
    {
        if (beimSchreiben)
            beimSchreiben();
        if (trifft("write"))
            return scheitert();
        return real().write(fd, b, hoechstens ? std::min(n, hoechstens) : n);
    }
    int fsync(int fd) override { return trifft("fsync") ? scheitert() : real().fsync(fd); }
    int close(int fd) override
    {
        if (trifft("close")) {
            real().close(fd); // the descriptor is gone either way, as close(2) says
            return scheitert();
        }
        return real().close(fd);
    }
    int rename(const std::string& a, const std::string& b) override
    {
        return trifft("rename") ? scheitert() : real().rename(a, b);
    }
    int unlink(const std::string& p) override { return real().unlink(p); }
    int fchown(int fd, uid_t o, gid_t g) override
    {
        return trifft("fchown") ? scheitert() : real().fchown(fd, o, g);
    }
    int link(const std::string& a, const std::string& b) override
    {
        return trifft("link") ? scheitert() : real().link(a, b);
    }
    std::function<void()> beimSchreiben; // called at every write

private:
    static FileSystem& real() { return posixFileSystem(); }
    bool trifft(const char* aufruf) { return welcher == aufruf && --nter == 0; }
    int scheitert()
    {
        errno = fehler;
        return -1;
    }
};

TEST_F(Ordner, NeueDateiUndErsetzteDateiSindGanzDa)
{
    const fs::path ziel = dir / "plan.csv";
    EXPECT_EQ(schreibeDatei(ziel, "Monat;Rate\n1;750,00\n"), std::nullopt);
    EXPECT_EQ(lies(ziel), "Monat;Rate\n1;750,00\n");

    // Replaced in one step, its permission bits kept.
    ASSERT_EQ(chmod(ziel.c_str(), 0640), 0);
    const std::string gross(300000, 'x');
    EXPECT_EQ(schreibeDatei(ziel, gross), std::nullopt);
    EXPECT_EQ(lies(ziel), gross);
    struct stat st {};
    ASSERT_EQ(::stat(ziel.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(inhalt(), std::vector<std::string>{"plan.csv"});
}

TEST_F(Ordner, JederFehlschlagLaesstDieAlteDateiUndKeinenRest)
{
    struct Fall {
        const char* aufruf;
        int nter;
        int fehler;
        const char* grund;
    };
    const Fall faelle[] = {
        {"open", 1, EACCES, "Zugriff verweigert"},             // the temporary file
        {"write", 1, ENOSPC, "Kein Platz mehr auf dem Gerät"}, // the first write
        {"write", 3, ENOSPC, "Kein Platz mehr auf dem Gerät"}, // after two went through
        {"write", 2, EFBIG, "Datei zu groß"},
        {"fsync", 1, EIO, "Ein-/Ausgabefehler"},              // the disk reports at the flush
        {"close", 1, EDQUOT, "Speicherkontingent erschöpft"}, // or only at the close
        {"rename", 1, EACCES, "Zugriff verweigert"},
    };
    const fs::path ziel = dir / "plan.csv";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.aufruf) + " #" + std::to_string(f.nter));
        lege(ziel, "alt\n");
        Stoerung stoerung;
        stoerung.welcher = f.aufruf;
        stoerung.nter = f.nter;
        stoerung.fehler = f.fehler;
        stoerung.hoechstens = 1000; // several writes for the 5000 bytes
        EXPECT_EQ(schreibeDatei(ziel, std::string(5000, 'n'), stoerung), std::optional<std::string>(f.grund));
        EXPECT_EQ(lies(ziel), "alt\n");
        EXPECT_EQ(inhalt(), std::vector<std::string>{"plan.csv"});
    }
}

// While the file is written it has no name: a kill leaves nothing behind.
// Only the old file is in the folder at every write.
TEST_F(Ordner, WaehrendDesSchreibensKeinBenannterRest)
{
    const int probe = ::open(dir.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0)
        GTEST_SKIP() << "no unnamed files on this file system";
    ::close(probe);
    const fs::path ziel = dir / "plan.csv";
    lege(ziel, "alt\n");
    Stoerung beobachter;
    beobachter.hoechstens = 1000;
    int schreibvorgaenge = 0;
    beobachter.beimSchreiben = [&] {
        ++schreibvorgaenge;
        EXPECT_EQ(inhalt(), std::vector<std::string>{"plan.csv"});
    };
    EXPECT_EQ(schreibeDatei(ziel, std::string(5000, 'n'), beobachter), std::nullopt);
    EXPECT_EQ(schreibvorgaenge, 5);
    EXPECT_EQ(lies(ziel), std::string(5000, 'n'));
    EXPECT_EQ(inhalt(), std::vector<std::string>{"plan.csv"});
}

// Without unnamed files (an old kernel, a file system without them) or
// without /proc to name one: the hidden file beside the target, as before.
TEST_F(Ordner, OhneUnbenannteDateienDerBisherigeWeg)
{
    for (const auto& [aufruf, fehler] :
         {std::pair{"open", EOPNOTSUPP}, std::pair{"open", EISDIR}, std::pair{"link", ENOENT}}) {
        SCOPED_TRACE(aufruf);
        const fs::path ziel = dir / "plan.csv";
        lege(ziel, "alt\n");
        Stoerung ohne;
        ohne.welcher = aufruf;
        ohne.fehler = fehler;
        EXPECT_EQ(schreibeDatei(ziel, "neu\n", ohne), std::nullopt);
        EXPECT_EQ(lies(ziel), "neu\n");
        EXPECT_EQ(inhalt(), std::vector<std::string>{"plan.csv"});
    }
}

// A file with other names is not split into an old and a new one.
TEST_F(Ordner, HarteLinksWerdenNichtGetrennt)
{
    const fs::path ziel = dir / "plan.csv";
    lege(ziel, "alt\n");
    ASSERT_EQ(::link(ziel.c_str(), (dir / "kopie.csv").c_str()), 0);
    EXPECT_EQ(schreibeDatei(ziel, "neu\n"),
              std::optional<std::string>("Die Datei hat weitere harte Links (1), die beim Ersetzen den alten "
                                         "Inhalt behielten; sie bleibt, wie sie war"));
    EXPECT_EQ(lies(ziel), "alt\n");
    EXPECT_EQ(lies(dir / "kopie.csv"), "alt\n");
    EXPECT_EQ(inhalt(), (std::vector<std::string>{"kopie.csv", "plan.csv"}));
}

// Replaced, the file stays its owner's, in its group, with its mode; where
// that cannot be kept it is not replaced.
TEST_F(Ordner, BesitzerGruppeUndRechteBleiben)
{
    const fs::path ziel = dir / "plan.csv";
    lege(ziel, "alt\n");
    Stoerung verweigert;
    verweigert.welcher = "fchown";
    verweigert.fehler = EPERM;
    EXPECT_EQ(
        schreibeDatei(ziel, "neu\n", verweigert),
        std::optional<std::string>(
            "Besitzer und Gruppe der Datei lassen sich nicht \u00FCbernehmen; sie bleibt, wie sie war"));
    EXPECT_EQ(lies(ziel), "alt\n");
    EXPECT_EQ(inhalt(), std::vector<std::string>{"plan.csv"});

    if (geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    ASSERT_EQ(::chown(ziel.c_str(), 4242, 4343), 0);
    ASSERT_EQ(::chmod(ziel.c_str(), 0604), 0);
    EXPECT_EQ(schreibeDatei(ziel, "neu\n"), std::nullopt);
    struct stat st {};
    ASSERT_EQ(::stat(ziel.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4242u);
    EXPECT_EQ(st.st_gid, 4343u);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(lies(ziel), "neu\n");
}

TEST_F(Ordner, TeilweiseSchreibvorgaengeErgebenDieGanzeDatei)
{
    Stoerung tropfen;
    tropfen.hoechstens = 7;
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += std::to_string(i) + ";";
    EXPECT_EQ(schreibeDatei(dir / "a.csv", text, tropfen), std::nullopt);
    EXPECT_EQ(lies(dir / "a.csv"), text);
}

TEST_F(Ordner, EinSymbolischerLinkBleibtUndSeinZielWirdErsetzt)
{
    fs::create_directory(dir / "echt");
    lege(dir / "echt" / "plan.csv", "alt\n");
    fs::create_symlink("echt/plan.csv", dir / "link.csv");
    EXPECT_EQ(schreibeDatei(dir / "link.csv", "neu\n"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(dir / "link.csv"));
    EXPECT_EQ(lies(dir / "echt" / "plan.csv"), "neu\n");

    // A link to a file not there yet creates that file.
    fs::create_symlink(dir / "echt" / "neu.csv", dir / "vor.csv");
    EXPECT_EQ(schreibeDatei(dir / "vor.csv", "x"), std::nullopt);
    EXPECT_EQ(lies(dir / "echt" / "neu.csv"), "x");

    // A loop of links is reported, not followed forever.
    fs::create_symlink("b", dir / "a");
    fs::create_symlink("a", dir / "b");
    EXPECT_EQ(schreibeDatei(dir / "a", "x"),
              std::optional<std::string>("Zu viele symbolische Verknüpfungen"));
}

TEST_F(Ordner, ZieleDieKeineDateienSindWerdenNichtErsetzt)
{
    fs::create_directory(dir / "ordner");
    const std::pair<std::string, const char*> faelle[] = {
        {"", "Kein Dateiname angegeben"},
        {(dir / "ordner").string(), "Ist ein Ordner"},
        {(dir / "ordner").string() + "/", "Ist ein Ordner"},
        {(dir / "fehlt" / "plan.csv").string(), "Datei oder Ordner nicht vorhanden"},
        {(dir / "fehlt").string() + "/", "Datei oder Ordner nicht vorhanden"},
        {(dir / std::string(300, 'n')).string(), "Name zu lang"},
        {"/dev/full", "Kein Platz mehr auf dem Gerät"}, // written into: the true reason
    };
    for (const auto& [ziel, grund] : faelle) {
        SCOPED_TRACE(ziel);
        EXPECT_EQ(schreibeDatei(ziel, "x\n"), std::optional<std::string>(grund));
    }
    EXPECT_TRUE(fs::is_directory(dir / "ordner"));
    // A device the user may write is written into, and stays a device.
    EXPECT_EQ(schreibeDatei("/dev/null", "x\n"), std::nullopt);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// Reads a FIFO opened without blocking (so that a writer finds a reader)
// until its writer closes it, or until `genug` bytes came.
std::string liesBisZumEnde(int fd, std::size_t genug)
{
    std::string gelesen;
    char puffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n > 0) {
            gelesen.append(puffer, static_cast<std::size_t>(n));
            if (gelesen.size() >= genug)
                return gelesen;
        } else if (n == 0 && !gelesen.empty()) {
            return gelesen; // the writer closed
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // no writer yet, or nothing yet
        }
    }
}

TEST_F(Ordner, EineFifoWirdBeschriebenOderAbgelehntNieErsetzt)
{
    const fs::path fifo = dir / "rohr";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Nobody reads: refused at once instead of waiting.
    EXPECT_EQ(schreibeDatei(fifo, "x"), std::optional<std::string>("Niemand liest aus der FIFO"));

    // A reader gets every byte, more than a pipe holds at once.
    const std::string text(200000, 'r');
    std::string gelesen;
    const int leser = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(leser, 0);
    std::thread lesen([&] { gelesen = liesBisZumEnde(leser, std::string::npos); });
    const auto ergebnis = schreibeDatei(fifo, text);
    // The writer closed: the reader sees the end.
    lesen.join();
    ::close(leser);
    EXPECT_EQ(ergebnis, std::nullopt);
    EXPECT_EQ(gelesen, text);
    EXPECT_TRUE(fs::is_fifo(fifo));

    // A reader that leaves early is an error to report, not the end of the process.
    const int kurz = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(kurz, 0);
    std::thread gehen([&] {
        liesBisZumEnde(kurz, 100);
        ::close(kurz);
    });
    const auto abgebrochen = schreibeDatei(fifo, std::string(10000000, 'z'));
    gehen.join();
    EXPECT_EQ(abgebrochen, std::optional<std::string>("Der Empfänger liest nicht mehr"));
}

TEST_F(Ordner, EineSchreibgeschuetzteDateiBleibt)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    const fs::path ziel = dir / "fest.csv";
    lege(ziel, "alt\n");
    ASSERT_EQ(chmod(ziel.c_str(), 0444), 0);
    EXPECT_EQ(schreibeDatei(ziel, "neu\n"), std::optional<std::string>("Zugriff verweigert"));
    EXPECT_EQ(lies(ziel), "alt\n");
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0); // a folder that takes no new file
    EXPECT_EQ(schreibeDatei(dir / "neu.csv", "x"), std::optional<std::string>("Zugriff verweigert"));
    chmod(dir.c_str(), 0755);
}

// A real full disk: a 64 KiB tmpfs, as root only.
TEST_F(Ordner, AufEinerVollenPlatteBleibtDieAlteDatei)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    const fs::path platte = dir / "klein";
    fs::create_directory(platte);
    if (mount("tmpfs", platte.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs here: " << std::strerror(errno);
    const fs::path ziel = platte / "plan.csv";
    const std::string alt(8000, 'a');
    lege(ziel, alt);
    EXPECT_EQ(schreibeDatei(ziel, std::string(100000, 'n')),
              std::optional<std::string>("Kein Platz mehr auf dem Gerät"));
    EXPECT_EQ(lies(ziel), alt);
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(platte))
        namen.push_back(e.path().filename().string());
    EXPECT_EQ(namen, std::vector<std::string>{"plan.csv"});
    // What fits is written.
    EXPECT_EQ(schreibeDatei(ziel, std::string(20000, 'k')), std::nullopt);
    EXPECT_EQ(lies(ziel), std::string(20000, 'k'));
    umount(platte.c_str());
}

} // namespace
} // namespace pv
