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

#include "plan_ansicht.h"
#include "plan_eingaben.h"

class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QSplitter;
class QTableView;
class QTimer;

namespace pv {

class PlanDiagramm;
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
    // Writes it whole or not at all (schreibe_datei.h); false, and `fehler`
    // set to the German reason, when the file cannot be written.
    bool exportiere(const QString& datei, QString* fehler = nullptr);
    // The printout, as the print preview shows it, on a printer or a PDF.
    void druckeAuf(QPagedPaintDevice& geraet);
    // False, and `fehler` set to the reason, when the file cannot be written
    // (an older one stays as it was).
    bool druckeNachPdf(const QString& datei, QString* fehler = nullptr);
    // The print preview from the module in the first of `orte` that has it
    // (printPreviewDirs() for the button); a message box says why when none.
    void druckenMitVorschau(const QStringList& orte);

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
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void zeige(const PlanAnsicht& a);
    PlanEingaben eingaben() const;
    void spaltenbreiten(PlanTabellenAnsicht* view);
    // Side by side where both fit whole, else one above the other.
    void ordneTabellen();
    // Small enough for any screen, large enough that nothing overlaps.
    void mindestgroesse();
    // The marked row's and the message's colours for the palette in use.
    void farbenAnpassen();
    void exportierenMitDialog();
    void pdfMitDialog();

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
    QLabel* kopf_;
    QLabel* meldung_;
    QSplitter* tabellen_;
    PlanTabellenAnsicht* haupt_;
    PlanTabellenAnsicht* jahre_;
    PlanTabellenModell* hauptModell_;
    PlanTabellenModell* jahresModell_;
    QLabel* summen_;
    QLabel* hinweis_;
    QLabel* kennzahlen_;
    PlanDiagramm* diagramm_;
    QPushButton *exportieren_, *drucken_, *pdf_;
};

} // namespace pv
