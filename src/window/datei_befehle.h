#pragma once
// The calculation file's commands as the user meets them: Ctrl+S (the first
// time it asks for a name), Ctrl+Shift+S, Ctrl+O, the same in the context
// menus with the files opened last, a file given at start or dropped onto
// the window, the title with the file's name, and the question before
// anything unsaved goes. What is said and decided lives below the window
// (rechnung_fenster.h); the file itself is the main window's (speichern,
// oeffnen). The dialogs are here.

#include <functional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>

#include "ergebnis.h"
#include "rechnung_fenster.h"

class QAction;
class QMenu;
class QWidget;

namespace pv {

// What the commands need of the calculation.
struct RechnungsAnschluss {
    std::function<Ergebnis<void>(const std::string&pfad)> speichern, oeffnen;
    std::function<RechnungsLage()> lage;
};

class DateiBefehle : public QObject {
    Q_OBJECT

public:
    // `fenster`: where the shortcuts live and whose title shows the file.
    DateiBefehle(QWidget& fenster, RechnungsAnschluss anschluss, std::string programm);

    QAction* speichern() const { return speichern_; }
    QAction* speichernUnter() const { return speichernUnter_; }
    QAction* oeffnen() const { return oeffnen_; }

    // The same keys in another window (the plan).
    void auchIn(QWidget& w) const;
    // Öffnen…, Zuletzt geöffnet, Speichern, Speichern unter… into a context menu.
    void fuelleMenue(QMenu& menu);

    // Opens `pfad` (the command line, a drop, the list): asks first when the
    // calculation on screen has something to lose; a refused file is said in
    // a message box and changes nothing. Whether it was opened.
    bool oeffneDatei(const QString& pfad, bool erstFragen = true);
    // Saves to the file it has, or asks for one. Whether it was saved.
    bool sichern();
    bool sichernUnter();
    // Closing or opening another: true when nothing is lost or the user let
    // it go (saved, or "Verwerfen"); false for "Abbrechen" or a failed save.
    bool darfVerwerfen();
    // The title as the calculation stands now.
    void titelNachfuehren();

    // The question's answer and the dialogs' file, a test's instead of a dialog.
    enum class Antwort { Speichern, Verwerfen, Abbrechen };
    std::function<Antwort(const RechnungsLage&)> frage;
    std::function<QString(bool speichern)> dateiWahl;
    // A message to the user, a test's instead of a message box.
    std::function<void(const std::string&)> melden;

private:
    bool sichernNach(const std::string& pfad);
    void zuletztVorne(const std::string& pfad);
    Antwort frageMitDialog(const RechnungsLage& lage);
    QString dateiMitDialog(bool speichernDialog);
    void meldeMitDialog(const std::string& text);

    QWidget& fenster_;
    RechnungsAnschluss anschluss_;
    std::string programm_;
    QAction* speichern_ = nullptr;
    QAction* speichernUnter_ = nullptr;
    QAction* oeffnen_ = nullptr;
    std::string zuletztDatei_; // where the list is kept; read when first needed
    std::vector<std::string> zuletzt_;
    bool zuletztGelesen_ = false;
};

} // namespace pv
