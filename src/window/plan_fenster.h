#pragma once
// The plan behind the page shown, in a window of its own beside the form:
// the loan's repayment schedule (with special repayments, the plan window's
// own inputs), the savings plan, or the bond's payments; tables, totals,
// a chart, CSV export and printing. It follows the form live and never
// writes into it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QStringList>
#include <QWidget>

#include "angebote.h"
#include "hauptfenster.h"
#include "kredit_angebote.h"
#include "plan_ansicht.h"
#include "plan_eingaben.h"

class QLabel;
class QLineEdit;
class QHBoxLayout;
class QPagedPaintDevice;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTableView;
class QTimer;

namespace pv {

class PlanDiagramm;
class VergleichFenster;
class THauptFenster;
class PlanTabellenAnsicht;
class PlanTabellenModell;

class PlanFenster : public QWidget {
public:
    // `rechenblatt`: the calculator page whose plan to show (on "Info", the
    // one shown last).
    PlanFenster(const THauptFenster& form, std::function<Blatt()> rechenblatt, QWidget* parent = nullptr);

    // What the window shows now, as computed at the last update.
    const PlanAnsicht& ansicht() const { return ansicht_; }

    // The form changed: the plan follows once no change has come for a few
    // milliseconds, so that however many fields one keystroke rewrites, and
    // however fast keys come, it is computed and drawn once, between keys.
    void vormerken();
    static constexpr int Ruhezeit = 30; // ms
    // Follows the form now.
    void aktualisieren();

    // The plan window's own inputs by name (planEingabeFelder()). Null for
    // another name.
    QLineEdit* eingabe(std::string_view name) const;

    // The CSV text of the shown page's plan as the export writes it.
    std::string csv();
    // The yearly overview's CSV text, as "Jahresübersicht exportieren…" writes it.
    std::string jahreCsv();
    bool exportiereJahre(const QString& datei, QString* fehler = nullptr);
    // Writes it whole or not at all (schreibe_datei.h); false, and `fehler`
    // set to the German reason, when the file cannot be written.
    bool exportiere(const QString& datei, QString* fehler = nullptr);
    // The further plan's CSV (the withdrawal plan) the same way; false (and
    // `fehler` set) also when there is no such plan with rows.
    bool exportiereNeben(const QString& datei, QString* fehler = nullptr);
    // The printout, as the print preview shows it, on a printer or a PDF;
    // `gedruckt` is the day it names.
    void druckeAuf(QPagedPaintDevice& geraet, const Datum& gedruckt);
    // False, and `fehler` set to the reason, when the file cannot be written
    // (an older one stays as it was).
    bool druckeNachPdf(const QString& datei, const Datum& gedruckt, QString* fehler = nullptr);
    // The print preview from the module in the first of `orte` that has it
    // (printPreviewDirs() for the button); a message box says why when none.
    void druckenMitVorschau(const QStringList& orte);

    // The loan offers, kept as long as the program runs. "Als Angebot
    // merken": empty, or the German message why not (a fifth offer).
    std::string angebotMerken();
    // Empty, or why not (no such offer).
    std::string angebotEntfernen(std::string_view buchstabe);
    // The comparison as shown and as its CSV file is written.
    VergleichAnsicht vergleich();
    bool exportiereVergleich(const QString& datei, QString* fehler = nullptr);
    void zeigeVergleich();
    VergleichFenster* vergleichFenster() const { return vergleichFenster_; }
    // "Übernehmen": given the texts for K_Zins and K_Tilgung, types them
    // into the form (the main window does, as a user would).
    std::function<void(const std::string& zins, const std::string& tilgung)> uebernehmen;

    QTableView* nebentabelle() const;
    QPushButton* nebenExportKnopf() const { return nebenExportieren_; }
    // The size it opens at: the plan's tables side by side with every
    // column whole. Narrower, down to mindestBreite(), the tables stand one above
    // the other, each still whole; the screen may make it smaller still.
    QSize standardGroesse() const;
    int mindestBreite() const;

    QTableView* haupttabelle() const;
    QTableView* jahrestabelle() const;
    PlanDiagramm* diagramm() const { return diagramm_; }
    QLabel* meldung() const { return meldung_; }
    QLabel* summen() const { return summen_; }
    QLabel* kennzahlen() const { return kennzahlen_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void zeige(const PlanAnsicht& a);
    PlanEingaben eingaben() const;
    void spaltenbreiten(PlanTabellenAnsicht* view);
    // Side by side where both fit whole, else one above the other.
    void ordneTabellen();
    // Small enough for any screen, large enough that nothing overlaps.
    void mindestgroesse();
    // The scrolled content: the room there is, or its least size.
    void inhaltEinpassen();
    // The rows the tables have beyond their least at the window's own size.
    int zeilenZugabe() const;
    // The marked row's and the message's colours for the palette in use.
    void farbenAnpassen();
    void exportierenMitDialog(bool jahre);
    void nebenExportierenMitDialog();
    bool schreibe(const QString& datei, const std::string& text, QString* fehler);
    void pdfMitDialog();
    void vergleichExportierenMitDialog();
    void hinweisen(const std::string& meldung);

    const THauptFenster& form_;
    std::function<Blatt()> rechenblatt_;
    PlanAnsicht ansicht_;
    QTimer* folgen_;
    bool veraltet_ = true;

    struct EingabeZeile {
        Blatt blatt;
        int zeile;
        QWidget* widget;
    };
    std::vector<EingabeZeile> eingabeZeilen_; // shown with their page's plan
    std::vector<QLineEdit*> eingaben_;        // as planEingabeFelder() lists them
    QScrollArea* rollen_;                     // all but the buttons
    QWidget* inhalt_;
    QHBoxLayout* knoepfe_;
    QLabel* kopf_;
    QLabel* meldung_;
    QSplitter* tabellen_;
    PlanTabellenAnsicht* haupt_;
    PlanTabellenAnsicht* jahre_;
    PlanTabellenModell* hauptModell_;
    PlanTabellenModell* jahresModell_;
    QWidget* neben_; // the further plan: its heading, result, message and table
    QLabel *nebenTitel_, *nebenErgebnis_, *nebenMeldung_;
    PlanTabellenAnsicht* nebenTabelle_;
    PlanTabellenModell* nebenModell_;
    QLabel* summen_;
    QLabel* hinweis_;
    QLabel* kennzahlen_;
    PlanDiagramm* diagramm_;
    QPushButton *exportieren_, *jahreExportieren_, *nebenExportieren_, *drucken_, *pdf_;
    QWidget* angebotsKnoepfe_;
    QPushButton* uebernehmen_;
    Angebote angebote_;
    VergleichFenster* vergleichFenster_ = nullptr;
};

} // namespace pv
