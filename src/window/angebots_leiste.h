#pragma once
// The loan plan's offers: "Übernehmen" (the rate from a quoted instalment
// into the form), "Als Angebot merken", the comparison window and its CSV.
// It owns the stored offers, kept as long as the program runs, and the
// comparison window, which follows every change of the offers and of
// "Vergleichszeitraum" while it is open.

#include <functional>
#include <string>
#include <string_view>

#include <QString>
#include <QWidget>

#include "angebote.h"
#include "hauptfenster.h"
#include "kredit_angebote.h"

class QLabel;
class QPushButton;

namespace pv {

class PlanEingabenLeiste;
class VergleichFenster;

class AngebotsLeiste : public QWidget {
    Q_OBJECT

public:
    // `eingaben`: the plan window's inputs, read for each offer and for the period.
    AngebotsLeiste(const THauptFenster& form, const PlanEingabenLeiste& eingaben, QWidget* parent = nullptr);

    // "Als Angebot merken": the offer's letter, shown as "Angebot A gemerkt"
    // beside the buttons, or the German message why not.
    Ergebnis<char> angebotMerken();
    // Empty, or why not (no such offer).
    std::string angebotEntfernen(std::string_view buchstabe);
    // The offer back into the form and the plan's inputs (through `laden`):
    // empty, or why not (no such offer).
    std::string angebotLaden(std::string_view buchstabe);
    std::function<void(const Angebot&)> laden;
    // Empty, or why not (no such offer, a name that is none).
    std::string angebotBenennen(std::string_view buchstabe, std::string_view name);
    // The stored offers, and all of them replaced (a calculation opened).
    const Angebote& angebote() const { return angebote_; }
    void setzeAngebote(std::vector<Angebot> liste);
    // The comparison as shown and as its CSV file is written.
    VergleichAnsicht vergleich() const;
    bool exportiereVergleich(const QString& datei, QString* fehler = nullptr);
    void zeigeVergleich();
    VergleichFenster* vergleichFenster() const { return vergleichFenster_; }

    // Whether the form's rate can be taken from the quoted instalment.
    void erlaubeUebernahme(bool ja);
    // "Übernehmen": called with the texts for K_Zins and K_Tilgung.
    std::function<void(const std::string& zins, const std::string& tilgung)> uebernehmen;
    // F1 in the comparison window.
    std::function<void()> hilfe;

signals:
    // An offer stored, removed or named, or the comparison period changed.
    void angeboteGeaendert();

private:
    // The open comparison window shows the offers and the period as they are now.
    void vergleichNachfuehren();
    void vergleichExportierenMitDialog();
    // Asks for the offer's name and takes it, or says why not.
    void benennenMitDialog(char buchstabe);
    void hinweisen(const std::string& meldung);

    const THauptFenster& form_;
    const PlanEingabenLeiste& eingaben_;
    Angebote angebote_;
    QPushButton* uebernehmen_ = nullptr;
    QLabel* gemerkt_ = nullptr; // "Angebot A gemerkt", until the next press
    VergleichFenster* vergleichFenster_ = nullptr;
    std::u16string gezeigterZeitraum_; // the period the open comparison shows
};

} // namespace pv
