// Lines come one at a time within the bound, from files and pipes alike.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "line_reader.h"
#include "quote.h"

namespace pv {
namespace {

struct Gelesen {
    std::vector<std::string> zeilen; // "!" + start for a line over the bound
    bool fehler = false;
};

Gelesen liesAlles(const std::string& eingabe, std::size_t grenze)
{
    int rohr[2];
    EXPECT_EQ(pipe(rohr), 0);
    std::thread schreiber([&] {
        std::size_t von = 0;
        while (von < eingabe.size()) {
            const ssize_t n =
                ::write(rohr[1], eingabe.data() + von, std::min<std::size_t>(eingabe.size() - von, 10000));
            if (n <= 0)
                break;
            von += static_cast<std::size_t>(n);
        }
        ::close(rohr[1]);
    });
    Gelesen g;
    LineReader leser(rohr[0], grenze);
    std::string zeile;
    for (;;) {
        const auto status = leser.next(zeile);
        if (status == LineReader::Status::End)
            break;
        if (status == LineReader::Status::Failed) {
            g.fehler = true;
            break;
        }
        g.zeilen.push_back(status == LineReader::Status::TooLong ? "!" + zeile.substr(0, 3) : zeile);
    }
    schreiber.join();
    ::close(rohr[0]);
    return g;
}

TEST(LineReader, ZeilenBisZurGrenze)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(liesAlles("", 10).zeilen, V{});
    EXPECT_EQ(liesAlles("a\nb\n", 10).zeilen, (V{"a", "b"}));
    EXPECT_EQ(liesAlles("a\n\nb", 10).zeilen, (V{"a", "", "b"})); // the last line without '\n'
    EXPECT_EQ(liesAlles("0123456789\n", 10).zeilen, V{"0123456789"});
    EXPECT_EQ(liesAlles("0123456789x\nweiter\n", 10).zeilen, (V{"!012", "weiter"}));
    // Longer than the reader's buffer, on both sides of the bound.
    const std::string lang(200000, 'l');
    EXPECT_EQ(liesAlles(lang + "\nz\n", 200000).zeilen, (V{lang, "z"}));
    EXPECT_EQ(liesAlles(lang + "l\nz", 200000).zeilen, (V{"!lll", "z"}));
}

// A line that never ends is refused as soon as it passes the bound: the
// reader does not wait for the rest (here: a pipe that has no more yet).
TEST(LineReader, EineEndloseZeileEndetAnDerGrenze)
{
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    ASSERT_EQ(fcntl(rohr[0], F_SETFL, O_NONBLOCK), 0);
    const std::string anfang(1000, 'x');
    ASSERT_EQ(::write(rohr[1], anfang.data(), anfang.size()), 1000);
    LineReader leser(rohr[0], 100);
    std::string zeile;
    EXPECT_EQ(leser.next(zeile), LineReader::Status::TooLong);
    EXPECT_EQ(zeile, std::string(100, 'x'));
    // Its end, when it comes, and the next line.
    ASSERT_EQ(::write(rohr[1], "x\nweiter\n", 9), 9);
    EXPECT_EQ(leser.next(zeile), LineReader::Status::Line);
    EXPECT_EQ(zeile, "weiter");
    ::close(rohr[1]);
    EXPECT_EQ(leser.next(zeile), LineReader::Status::End);
    ::close(rohr[0]);
}

TEST(LineReader, EinOrdnerIstEinLesefehler)
{
    const int fd = ::open("/", O_RDONLY);
    ASSERT_GE(fd, 0);
    LineReader leser(fd, 100);
    std::string zeile;
    EXPECT_EQ(leser.next(zeile), LineReader::Status::Failed);
    EXPECT_EQ(leser.error(), EISDIR);
    ::close(fd);
}

TEST(Quote, NamenErscheinenHarmlos)
{
    const std::pair<std::string, std::string> faelle[] = {
        {"plan.csv", "„plan.csv“"},
        {"/nonexist/a\x1b[31mRED.csv", "„/nonexist/a\\x1B[31mRED.csv“"},
        {"a\tb\\c", "„a\\tb\\\\c“"},
        {"\xff\xfeok", "„\\xFF\\xFEok“"}, // no valid UTF-8
        {"\xe2\x80\xae"
         "abc",
         "„\\u202Eabc“"}, // a bidirectional override
        {"Überweisung", "„Überweisung“"},
    };
    for (const auto& [name, erwartet] : faelle)
        EXPECT_EQ(inAnfuehrung(name), erwartet);
    EXPECT_EQ(pv::quoted(std::string(50, 'x')), "'" + std::string(40, 'x') + "…'");
}

} // namespace
} // namespace pv
