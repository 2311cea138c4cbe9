/*
 * Builds the German messages shown when a calculation file cannot be opened. Each message about
 * the file as a whole names it through datei_. inZeile and fehlt wrap a reason from unbekannt,
 * unbekannteZeile, doppelt, nachDemEnde or wertPasstNicht. Those reasons carry no full stop,
 * because the wrapping sentence adds it.
 */
#include "rechnung_meldungen.h"

#include "quote.h"

namespace pv::rechnungsmeldung {

namespace {
// Every file name in a message goes through here, so how a path is quoted is set in one place.
std::string datei_(std::string_view datei)
{
    return inAnfuehrung(datei);
}
} // namespace

std::string keineRechnung(std::string_view datei)
{
    return "Die Datei " + datei_(datei) + " ist keine Pennaventa-Rechnung.";
}

std::string keinText(std::string_view datei)
{
    return "Die Datei " + datei_(datei) + " ist keine Textdatei und damit keine Pennaventa-Rechnung.";
}

std::string zuGross(std::string_view datei)
{
    return "Die Datei " + datei_(datei) +
           " ist gr\u00F6\u00DFer als 1 MiB und damit keine Pennaventa-Rechnung.";
}

// Starts with the quoted path itself rather than "Die Datei", since a folder is no file;
// keineDatei below does the same for other non-regular entries.
std::string ordner(std::string_view datei)
{
    return datei_(datei) + " ist ein Ordner, keine Pennaventa-Rechnung.";
}

std::string keineDatei(std::string_view datei)
{
    return datei_(datei) + " ist keine gew\u00F6hnliche Datei und damit keine Pennaventa-Rechnung.";
}

std::string nichtLesbar(std::string_view datei, std::string_view grund)
{
    return "Die Datei " + datei_(datei) + " l\u00E4sst sich nicht \u00F6ffnen: " + std::string(grund) + ".";
}

// `format` is text taken from the file, so it passes through escaped() before it lands in the
// message.
std::string neuer(std::string_view datei, std::string_view format)
{
    return "Die Rechnung " + datei_(datei) + " stammt aus einer neueren Version von Pennaventa (Format " +
           escaped(format, QuotedCharacters) + "); diese Version liest Rechnungen bis Format 1.";
}

// The number is printed as given: zeile 12 gives "... bricht nach Zeile 12 ab."
std::string abgeschnitten(std::string_view datei, std::size_t zeile)
{
    return "Die Rechnung " + datei_(datei) + " ist unvollst\u00E4ndig: Sie bricht nach Zeile " +
           std::to_string(zeile) + " ab.";
}

std::string fehlt(std::string_view datei, std::string_view was)
{
    return "Die Rechnung " + datei_(datei) + " ist unvollst\u00E4ndig: " + std::string(was) + " fehlt.";
}

std::string inZeile(std::string_view datei, std::size_t zeile, std::string_view was)
{
    return "Die Rechnung " + datei_(datei) + " l\u00E4sst sich nicht \u00F6ffnen: Zeile " +
           std::to_string(zeile) + ": " + std::string(was) + ".";
}

// `art` goes in front of the quoted name unchanged, so it brings its own article and capital, e.g.
// "Das Feld".
std::string unbekannt(std::string_view art, std::string_view name)
{
    return std::string(art) + " " + quoted(name) + " gibt es nicht";
}

std::string unbekannteZeile(std::string_view zeile)
{
    return "Der Eintrag " + quoted(zeile) + " ist unbekannt";
}

std::string doppelt(std::string_view name)
{
    return quoted(name) + " steht zweimal darin";
}

std::string nachDemEnde()
{
    return "Nach \u201Eende\u201C steht noch etwas";
}

// The quoted value comes first and `name` is the object of "kann ... nicht aufnehmen".
std::string wertPasstNicht(std::string_view name, std::string_view wert)
{
    return quoted(wert) + " kann " + std::string(name) + " nicht aufnehmen";
}

} // namespace pv::rechnungsmeldung
