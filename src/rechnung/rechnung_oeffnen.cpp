// Reading the file itself: what it is, how large, and its bytes (rechnung_lesen.h).
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "rechnung_lesen.h"
#include "rechnung_meldungen.h"
#include "systemfehler.h"

namespace pv {

namespace meldung = rechnungsmeldung;

namespace {

// Closes the descriptor however the reading ends.
struct Deskriptor {
    int fd;
    ~Deskriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// At most one byte more than a calculation may have: enough to tell that it is too large.
Ergebnis<std::string> liesBytes(int fd, std::string_view pfad)
{
    std::string bytes;
    char puffer[65536];
    while (bytes.size() <= rechnungsdatei::HoechsteGroesse) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Grund{meldung::nichtLesbar(pfad, systemfehler(errno))};
        if (n == 0)
            break;
        bytes.append(puffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

} // namespace

Ergebnis<Rechnung> oeffneRechnung(const std::string& pfad)
{
    // Not blocking: a FIFO named like a calculation must not hang the window.
    Deskriptor d{::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (d.fd < 0)
        return Grund{errno == EISDIR ? meldung::ordner(pfad)
                                     : meldung::nichtLesbar(pfad, systemfehler(errno))};
    struct stat st {};
    if (::fstat(d.fd, &st) != 0)
        return Grund{meldung::nichtLesbar(pfad, systemfehler(errno))};
    if (S_ISDIR(st.st_mode))
        return Grund{meldung::ordner(pfad)};
    if (!S_ISREG(st.st_mode))
        return Grund{meldung::keineDatei(pfad)};
    if (static_cast<std::uintmax_t>(st.st_size) > rechnungsdatei::HoechsteGroesse)
        return Grund{meldung::zuGross(pfad)};
    const Ergebnis<std::string> bytes = liesBytes(d.fd, pfad);
    if (!bytes)
        return Grund{bytes.grund()};
    return liesRechnung(*bytes, pfad);
}

} // namespace pv
