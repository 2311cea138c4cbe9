#pragma once
// What the window says and decides about the calculation file: its title
// with the file's name and the mark of unsaved changes, whether closing (or
// opening another file) has something to lose, the question then asked, the
// file dialogs' words, and the menu's entries of the files opened last.

#include <string>
#include <string_view>
#include <vector>

namespace pv {

// Where the calculation stands against its file.
struct RechnungsLage {
    std::string datei;            // the file last saved or opened; empty: none
    bool geaendert = false;       // differs from what that file holds
    bool angeboteGemerkt = false; // at least one offer is stored
};

// Something is lost when the window goes: a calculation saved or opened
// that has changed since, or stored offers that are in no file. A fresh
// start with only the form typed has nothing to lose, as it always had.
bool etwasZuVerlieren(const RechnungsLage& lage);

// "Pennaventa 2.0" without a file (as ever); "kredit.pennaventa – Pennaventa
// 2.0" with one; a leading "*" while something would be lost.
std::string fensterTitel(std::string_view programm, const RechnungsLage& lage);

namespace rechnungstext {
inline constexpr std::string_view Speichern = "&Speichern";
inline constexpr std::string_view SpeichernUnter = "Speichern &unter\u2026";
inline constexpr std::string_view Oeffnen = "\u00D6&ffnen\u2026";
inline constexpr std::string_view Zuletzt = "&Zuletzt ge\u00F6ffnet";
inline constexpr std::string_view ZuletztLeer = "(keine)";
inline constexpr std::string_view SpeichernTitel = "Rechnung speichern";
inline constexpr std::string_view OeffnenTitel = "Rechnung \u00F6ffnen";
inline constexpr std::string_view Filter = "Pennaventa-Rechnungen (*.pennaventa);;Alle Dateien (*)";
inline constexpr std::string_view Vorschlag = "rechnung.pennaventa";
// The question before the calculation on screen goes.
inline constexpr std::string_view Frage = "\u00C4nderungen speichern?";
inline constexpr std::string_view KnopfSpeichern = "&Speichern";
inline constexpr std::string_view KnopfVerwerfen = "&Verwerfen";
inline constexpr std::string_view KnopfAbbrechen = "&Abbrechen";
} // namespace rechnungstext

// Under the question: what would be lost.
std::string frageText(const RechnungsLage& lage);

// The name a save dialog's answer is written under: with ".pennaventa"
// added when the name has no ending of its own ("kredit" gives
// "kredit.pennaventa"; "kredit.txt" and ".hidden" stay).
std::string mitEndung(std::string pfad);

// The files opened or saved last, newest first, each once, at most eight:
// kept across runs in one small file (zuletztDatei), one path a line.
inline constexpr std::size_t ZuletztHoechstens = 8;
std::vector<std::string> zuletztVorne(std::vector<std::string> liste, const std::string& datei);
std::vector<std::string> zuletztAusText(std::string_view text);
std::string zuletztText(const std::vector<std::string>& liste);
// $XDG_CONFIG_HOME/pennaventa/zuletzt-geoeffnet, else under $HOME/.config;
// empty when neither is set to an absolute folder (then nothing is kept).
std::string zuletztDatei(const char* xdgConfigHome, const char* home);
// The list as kept (empty when there is none or it cannot be read), and
// keeping it: nothing, or the German reason. The folder is made when missing.
std::vector<std::string> liesZuletzt(const std::string& datei);
std::string schreibeZuletzt(const std::string& datei, const std::vector<std::string>& liste);
// The menu entry of the n-th file (from 1): "&1 kredit.pennaventa
// (~/Dokumente)", an "&" of the name doubled, $HOME written "~".
std::string zuletztEintrag(int n, const std::string& pfad, const char* home);

} // namespace pv
