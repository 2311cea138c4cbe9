#pragma once
// What the user reads when a calculation file cannot be opened: one German
// sentence or two, naming the file („…“, made harmless by inAnfuehrung) and,
// for a fault inside it, the line.

#include <cstddef>
#include <string>
#include <string_view>

namespace pv::rechnungsmeldung {

std::string keineRechnung(std::string_view datei);
std::string keinText(std::string_view datei);
std::string zuGross(std::string_view datei);
std::string ordner(std::string_view datei);
std::string keineDatei(std::string_view datei);
std::string nichtLesbar(std::string_view datei, std::string_view grund);
std::string neuer(std::string_view datei, std::string_view format);
std::string abgeschnitten(std::string_view datei, std::size_t zeile);
std::string fehlt(std::string_view datei, std::string_view was);
// A fault in line `zeile`, said by `was` ("Das Feld „X“ gibt es nicht").
std::string inZeile(std::string_view datei, std::size_t zeile, std::string_view was);

// What inZeile() says was wrong.
std::string unbekannt(std::string_view art, std::string_view name);
std::string unbekannteZeile(std::string_view zeile);
std::string doppelt(std::string_view name);
std::string nachDemEnde();
std::string wertPasstNicht(std::string_view name, std::string_view wert);

} // namespace pv::rechnungsmeldung
