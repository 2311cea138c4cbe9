#pragma once
// The words of the plan windows' own controls and messages, beside the
// plans' words, so that every text a user reads is written below the window
// and checked without a display. "&" marks a mnemonic.

#include <string>
#include <string_view>

#include "blatt.h"

namespace pv::fenstertext {

// Buttons.
inline constexpr std::string_view Exportieren = "&Exportieren\u2026";
inline constexpr std::string_view JahreExportieren = "&Jahres\u00FCbersicht exportieren\u2026";
inline constexpr std::string_view Drucken = "&Drucken\u2026";
inline constexpr std::string_view AlsPdf = "Als &PDF\u2026";
inline constexpr std::string_view Schliessen = "Schl&ie\u00DFen";
inline constexpr std::string_view Uebernehmen = "\u00DCbernehmen";
inline constexpr std::string_view UebernehmenHinweis =
    "Schreibt den Zins aus der Rate und die passende Tilgung in die Seite; bei einer Laufzeit allein "
    "die Tilgung zu ihrer Rate (Kreditsumme und Zins bleiben)";
inline constexpr std::string_view AngebotMerken = "Als A&ngebot merken";
inline constexpr std::string_view Vergleich = "Vergleic&h\u2026";
inline constexpr std::string_view VergleichExportieren = "Vergleich e&xportieren\u2026";
inline constexpr std::string_view Angebot = "&Angebot";
inline constexpr std::string_view AngebotEntfernen = "Angebot ent&fernen";
inline constexpr std::string_view AngebotBenennen = "&Benennen\u2026";
inline constexpr std::string_view AngebotLaden = "&Laden";
inline constexpr std::string_view AngebotLadenHinweis =
    "Schreibt das Angebot zur\u00FCck in die Seite \u201EKredit\u201C und in die Eingaben des Plans, "
    "wie sie beim Merken waren";
inline constexpr std::string_view AngebotBenennenTitel = "Angebot benennen";
inline constexpr std::string_view BesterWert = "Bester Wert";
inline constexpr std::string_view Kopieren = "&Kopieren";
inline constexpr std::string_view AllesAuswaehlen = "&Alles ausw\u00E4hlen";

// The save dialogs: titles and file filters.
inline constexpr std::string_view PlanExportierenTitel = "Plan exportieren";
inline constexpr std::string_view JahreExportierenTitel = "Jahres\u00FCbersicht exportieren";
inline constexpr std::string_view PdfTitel = "Plan als PDF speichern";
inline constexpr std::string_view VergleichTitel = "Vergleich exportieren";
inline constexpr std::string_view VergleichDatei = "vergleich.csv";
inline constexpr std::string_view CsvFilter = "CSV-Dateien (*.csv)";
inline constexpr std::string_view PdfFilter = "PDF-Dateien (*.pdf)";

// The name dialog's question: "Name für Angebot A (leer: keiner):".
std::string nameFuer(char buchstabe);

// "Die Datei „plan.csv“ ließ sich nicht schreiben: Kein Platz mehr auf dem Gerät."
std::string nichtGeschrieben(std::string_view datei, std::string_view grund);
// "Die Druckvorschau ist nicht verfügbar: …."
std::string keineDruckvorschau(std::string_view grund);
// What a save dialog of the plan window writes.
enum class Ausgabe { Plan, Jahre, Pdf };
// The file name a save dialog suggests: the plan's title in small letters
// and the ending of what is written ("tilgungsplan.csv",
// "sparplan-jahre.csv", "zahlungsplan.pdf").
std::string dateiVorschlag(Blatt blatt, Ausgabe ausgabe);
// The title of a further plan's export dialog: "Entnahmeplan exportieren".
std::string exportierenTitel(std::string_view plan);

} // namespace pv::fenstertext
