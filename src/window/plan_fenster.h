#pragma once
// The plan behind the page shown, in a window of its own beside the form:
// the loan's repayment schedule (with special repayments, the plan window's
// own inputs), the savings plan, or the bond's payments; tables, totals,
// a chart, CSV export and printing. It follows the form live and never
// writes into it.

#include <string>
#include <string_view>

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QSplitter;
class QTableView;
class QTimer;

namespace pv {

class MainWindow;
class PlanDiagramm;
class PlanTabellenModell;

class PlanFenster : public QWidget {
public:
    enum class Art { Kredit, Sparen, Rente };

    explicit PlanFenster(MainWindow& form, QWidget* parent = nullptr);

    // The plan of the page shown; on "Info", of the calculator page last shown.
    Art art() const { return art_; }
    static QString titel(Art art);     // "Tilgungsplan" ...
    static Art artDerSeite(int seite); // 0 to 2, the calculator pages in order

    // The form changed: the plan follows once no change has come for a few
    // milliseconds, so that however many fields one keystroke rewrites, and
    // however fast keys come, it is computed and drawn once, between keys.
    void vormerken();
    static constexpr int Ruhezeit = 30; // ms
    // Follows the form now.
    void aktualisieren();

    // The plan window's own inputs by name: Sondertilgung, SondertilgungMonat,
    // SondertilgungVon, SondertilgungBis. Null for another name.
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

    QTableView* haupttabelle() const { return haupt_; }
    QTableView* jahrestabelle() const { return jahre_; }
    PlanDiagramm* diagramm() const { return diagramm_; }
    QLabel* meldung() const { return meldung_; }
    QLabel* summen() const { return summen_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void zeigeKredit();
    void zeigeSparen();
    void zeigeRente();
    void spaltenbreiten(QTableView* view);
    void exportierenMitDialog();
    void pdfMitDialog();

    MainWindow& form_;
    Art art_ = Art::Kredit;
    QTimer* folgen_;
    bool veraltet_ = true;

    QWidget* sonderZeile_;
    QLineEdit *betrag_, *monat_, *von_, *bis_;
    QLabel* kopf_;
    QLabel* meldung_;
    QSplitter* tabellen_;
    QTableView* haupt_;
    QTableView* jahre_;
    PlanTabellenModell* hauptModell_;
    PlanTabellenModell* jahresModell_;
    QLabel* summen_;
    QLabel* hinweis_;
    PlanDiagramm* diagramm_;
    QPushButton *exportieren_, *drucken_, *pdf_;
};

} // namespace pv
