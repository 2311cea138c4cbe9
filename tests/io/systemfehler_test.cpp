// Every reason a system call gives is said in German words, never as a
// bare number.
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "systemfehler.h"

namespace pv {
namespace {

TEST(Systemfehler, HaeufigeGruendeInWorten)
{
    const std::pair<int, std::string> faelle[] = {
        {EBADF, "Nicht geöffnet oder schon geschlossen"}, // a closed standard output
        {EPIPE, "Der Empfänger liest nicht mehr"},
        {ENOSPC, "Kein Platz mehr auf dem Gerät"},
        {EACCES, "Zugriff verweigert"},
        {ENOENT, "Datei oder Ordner nicht vorhanden"},
        {0, "Schreibfehler"},
    };
    for (const auto& [nummer, text] : faelle)
        EXPECT_EQ(systemfehler(nummer), text) << nummer;
}

TEST(Systemfehler, JederBekannteFehlerHatWorte)
{
    for (int nummer = 1; nummer < 256; ++nummer) {
        const std::string c = std::strerror(nummer);
        if (c.rfind("Unknown error", 0) == 0)
            continue; // no error of this system
        const std::string text = systemfehler(nummer);
        EXPECT_EQ(text.find("Unbekannt"), std::string::npos) << nummer << " (" << c << "): " << text;
        EXPECT_EQ(text.find(std::to_string(nummer)), std::string::npos) << nummer << ": " << text;
    }
    EXPECT_EQ(systemfehler(4000), "Unbekannter Fehler des Systems (Nummer 4000)");
}

} // namespace
} // namespace pv
