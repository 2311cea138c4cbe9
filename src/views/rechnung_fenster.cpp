/*
 * Builds the window's title, the question asked before unsaved work goes and the name a save is
 * written under, all from a RechnungsLage, and keeps the list of files opened last. That list is
 * read by liesZuletzt, which reads at most 64 KiB and parses it with zuletztAusText. zuletztVorne
 * moves a path to its front, and schreibeZuletzt writes zuletztText to the path zuletztDatei
 * chose. zuletztEintrag turns one entry into a menu line. dateiname and ordner split a path only
 * at its last '/'.
 */
#include "rechnung_fenster.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "schreibe_datei.h"

namespace pv {

namespace {

std::string_view dateiname(std::string_view pfad)
{
    // With no '/' the whole path is the name; "/a/b.txt" gives "b.txt", and "a/" gives an empty
    // name.
    const std::size_t schraeg = pfad.rfind('/');
    return schraeg == std::string_view::npos ? pfad : pfad.substr(schraeg + 1);
}

std::string ordner(std::string_view pfad)
{
    const std::size_t schraeg = pfad.rfind('/');
    if (schraeg == std::string_view::npos)
        return ".";
    // A file right under the root, "/x", gives "/" rather than an empty folder; a bare "x" gives
    // ".".
    return schraeg == 0 ? "/" : std::string(pfad.substr(0, schraeg));
}

// A menu shows "&" as the mark of the key that follows; "&&" is an "&".
std::string alsMenuText(std::string_view text)
{
    std::string t;
    for (char c : text)
        t += c == '&' ? std::string("&&") : std::string(1, c);
    return t;
}

// A list kept in a text file of our own is small; anything larger is no list of ours.
constexpr std::streamsize ZuletztGroesse = 64 * 1024;

} // namespace

bool etwasZuVerlieren(const RechnungsLage& lage)
{
    // Without a file only stored offers count, so fields typed on a fresh start give false; with a
    // file only geaendert counts.
    return lage.datei.empty() ? lage.angeboteGemerkt : lage.geaendert;
}

std::string fensterTitel(std::string_view programm, const RechnungsLage& lage)
{
    const std::string mark = etwasZuVerlieren(lage) ? "*" : "";
    if (lage.datei.empty())
        return mark + std::string(programm);
    return mark + std::string(dateiname(lage.datei)) + " \u2013 " + std::string(programm);
}

std::string frageText(const RechnungsLage& lage)
{
    if (lage.datei.empty())
        return "Die gemerkten Angebote stehen in keiner Datei und gehen sonst verloren.";
    return "Die Rechnung \u201E" + std::string(dateiname(lage.datei)) +
           "\u201C wurde seit dem letzten Speichern ge\u00E4ndert.";
}

std::string mitEndung(std::string pfad)
{
    const std::string_view name = dateiname(pfad);
    // Only the part after the last '/' is checked, so a dot in a folder name does not count; a
    // path ending in '/' has an empty name and gets nothing added.
    if (!name.empty() && name.find('.') == std::string_view::npos)
        pfad += ".pennaventa";
    return pfad;
}

std::vector<std::string> zuletztVorne(std::vector<std::string> liste, const std::string& datei)
{
    // Every copy is removed before the path goes in front, so each path is kept once; the cut to
    // ZuletztHoechstens then drops the oldest, e.g. a ninth distinct path pushes out the one that
    // was eighth.
    liste.erase(std::remove(liste.begin(), liste.end(), datei), liste.end());
    liste.insert(liste.begin(), datei);
    if (liste.size() > ZuletztHoechstens)
        liste.resize(ZuletztHoechstens);
    return liste;
}

std::vector<std::string> zuletztAusText(std::string_view text)
{
    std::vector<std::string> liste;
    while (!text.empty() && liste.size() < ZuletztHoechstens) {
        // On a last line without '\n', find gives npos, and min clamps it to the size so the rest
        // is taken whole.
        const std::size_t ende = std::min(text.find('\n'), text.size());
        const std::string zeile(text.substr(0, ende));
        // ende + 1 also drops the '\n'; the clamp lets a last line without one empty the view and
        // end the loop.
        text.remove_prefix(std::min(ende + 1, text.size()));
        // Only absolute paths, each once; a line of anything else is no entry.
        if (!zeile.empty() && zeile[0] == '/' && zeile.find('\0') == std::string::npos &&
            std::find(liste.begin(), liste.end(), zeile) == liste.end())
            liste.push_back(zeile);
    }
    return liste;
}

std::string zuletztText(const std::vector<std::string>& liste)
{
    std::string text;
    for (const std::string& pfad : liste)
        if (pfad.find('\n') == std::string::npos) // a name with a line break cannot be kept a line
            text += pfad + "\n";
    return text;
}

std::string zuletztDatei(const char* xdgConfigHome, const char* home)
{
    if (xdgConfigHome && xdgConfigHome[0] == '/')
        return std::string(xdgConfigHome) + "/pennaventa/zuletzt-geoeffnet";
    if (home && home[0] == '/')
        return std::string(home) + "/.config/pennaventa/zuletzt-geoeffnet";
    return {};
}

std::vector<std::string> liesZuletzt(const std::string& datei)
{
    if (datei.empty())
        return {};
    std::ifstream ein(datei, std::ios::binary);
    // A missing or unreadable file leaves gcount at 0, so the text and the list are empty; a
    // longer file is cut at ZuletztGroesse bytes.
    std::string text(ZuletztGroesse, '\0');
    ein.read(text.data(), ZuletztGroesse);
    text.resize(static_cast<std::size_t>(ein.gcount()));
    return zuletztAusText(text);
}

std::string schreibeZuletzt(const std::string& datei, const std::vector<std::string>& liste)
{
    if (datei.empty())
        return "Kein Ordner f\u00FCr Einstellungen (weder XDG_CONFIG_HOME noch HOME).";
    std::error_code fehler;
    // A failure to make the folder is not reported here; only schreibeDatei's result is returned.
    std::filesystem::create_directories(ordner(datei), fehler);
    const std::optional<std::string> grund = schreibeDatei(datei, zuletztText(liste));
    return grund.value_or("");
}

std::string zuletztEintrag(int n, const std::string& pfad, const char* home)
{
    std::string wo = ordner(pfad);
    const std::string h = home ? home : "";
    // h.size() > 1 keeps an empty home or "/" from shortening every path, and the test against h +
    // "/" keeps "/home/u2" from matching a home of "/home/u".
    if (h.size() > 1 && (wo == h || wo.rfind(h + "/", 0) == 0))
        wo = "~" + wo.substr(h.size());
    // The number is not escaped, so its digit becomes the entry's key; only the name and the
    // folder have their '&' doubled.
    return "&" + std::to_string(n) + " " + alsMenuText(dateiname(pfad)) + " (" + alsMenuText(wo) + ")";
}

} // namespace pv
