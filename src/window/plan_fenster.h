#pragma once
// The plan behind the page shown, in a window of its own beside the form:
// the loan's repayment schedule (with the plan window's own inputs), the
// savings plan, or the bond's payments. It is made of parts, each with one
// purpose: the inputs bar, the loan's offers bar, the tables, the key
// figures and the chart, with the export and print buttons below. It
// follows the form (told by the main window when the form changed) and
// writes into it only through "Übernehmen", which the main window types.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <QStringList>
#include <QWidget>

#include "fensterlage.h"
#include "hauptfenster.h"
#include "kredit_angebote.h"
#include "plan_ansicht.h"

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

class AngebotsLeiste;
class KennzahlenFeld;
class PlanDiagramm;
class PlanEingabenLeiste;
class PlanTabellen;
class VergleichFenster;

class PlanFenster : public QWidget {
    Q_OBJECT

public:
    // `rechenblatt`: the calculator page whose plan to show (on "Info", the
    // one shown last).
    PlanFenster(const THauptFenster& form, std::function<Blatt()> rechenblatt, QWidget* parent = nullptr);

    // What the window shows now, as computed at the last update.
    const PlanAnsicht& ansicht() const { return ansicht_; }
    // The same, computed again first only when an input changed since.
    const PlanAnsicht& aktuell();

    // The form or the page changed: the plan follows once no change has
    // come for a few milliseconds, so that however many fields one keystroke
    // rewrites, and however fast keys come, it is computed and drawn once,
    // between keys.
    void vormerken();
    static constexpr int Ruhezeit = 30; // ms
    // Follows the form now.
    void aktualisieren();

    // The plan window's own inputs by name (planEingabeFelder()). Null for
    // another name.
    QLineEdit* eingabe(std::string_view name) const;
    PlanEingabenLeiste* eingabenLeiste() const { return eingaben_; }
    AngebotsLeiste* angebotsLeiste() const { return angebote_; }

    // The CSV text of the shown page's plan as the export writes it.
    std::string csv();
    // The yearly overview's CSV text, as "Jahresübersicht exportieren…" writes it.
    std::string jahreCsv();
    // Each writes its file whole or not at all (schreibe_datei.h); false,
    // and `fehler` set to the German reason, when it cannot be written.
    bool exportiere(const QString& datei, QString* fehler = nullptr);
    bool exportiereJahre(const QString& datei, QString* fehler = nullptr);
    // The further plan's CSV (the withdrawal plan) the same way; false (and
    // `fehler` set) also when there is no such plan with rows.
    bool exportiereNeben(const QString& datei, QString* fehler = nullptr);
    // The printout, as the print preview shows it, on a printer or a PDF;
    // `gedruckt` is the day it names.
    void druckeAuf(QPagedPaintDevice& geraet, const Datum& gedruckt);
    bool druckeNachPdf(const QString& datei, const Datum& gedruckt, QString* fehler = nullptr);
    // The print preview from the module in the first of `orte` that has it
    // (printPreviewDirs() for the button); a message box says why when none.
    void druckenMitVorschau(const QStringList& orte);

    // The loan's offers (AngebotsLeiste).
    Ergebnis<char> angebotMerken();
    std::string angebotEntfernen(std::string_view buchstabe);
    // Empty, or why not (no such offer).
    std::string angebotLaden(std::string_view buchstabe);
    VergleichAnsicht vergleich() const;
    bool exportiereVergleich(const QString& datei, QString* fehler = nullptr);
    void zeigeVergleich();
    VergleichFenster* vergleichFenster() const;
    // "Übernehmen": given the texts for K_Zins and K_Tilgung, types them
    // into the form (the main window does, through the form's typing).
    std::function<void(const std::string& zins, const std::string& tilgung)> uebernehmen;
    // F1 here and in the comparison window: the help at the plan's section
    // (the main window opens it).
    std::function<void()> hilfe;

    // The size it opens at: every table at least a dozen rows high, side by
    // side with every column whole and the panel beside them where the
    // screen has room. Narrower, down to mindestBreite(), the tables stand
    // one above the other, each still whole; the screen may make it smaller still.
    QSize standardGroesse() const;
    int mindestBreite() const;
    // The least it opens at beside the form: also every table a dozen rows high.
    QSize mindestGroesse() const;
    // Its parts as they are measured for the page shown.
    PlanMasse masse() const;

    QTableView* haupttabelle() const;
    QTableView* jahrestabelle() const;
    QTableView* nebentabelle() const;
    QPushButton* nebenExportKnopf() const { return nebenExportieren_; }
    PlanDiagramm* diagramm() const { return diagramm_; }
    QLabel* meldung() const { return meldung_; }
    QLabel* summen() const;
    QLabel* kennzahlen() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void baueInhalt();
    void baueKnoepfe();
    QWidget* baueSeitenleiste();
    // The panel's width for the room there is (seitenleistenBreite).
    void seiteEinpassen();
    // The screen's free area less the window's frame.
    QSize verfuegbar() const;
    // The size of another page's plan, kept on the screen.
    void folgeDerSeite();
    void zeige(const PlanAnsicht& a);
    // Small enough for any screen, large enough that nothing overlaps.
    void mindestgroesse();
    // Grown by a new least size, moved back onto the screen as far as it went over.
    void aufDenBildschirm(const QSize& vorher);
    // The scrolled content: the room there is, or its least size.
    void inhaltEinpassen();
    // The rows the tables have beyond their least at the window's own size.
    int zeilenZugabe() const;
    // The message's colour for the palette in use.
    void farbenAnpassen();
    // plan_fenster_ausgabe.cpp: the buttons' dialogs.
    void exportierenMitDialog(bool jahre);
    void nebenExportierenMitDialog();
    void pdfMitDialog();
    void meldeNichtGeschrieben(const QString& datei, const QString& fehler);

    const THauptFenster& form_;
    std::function<Blatt()> rechenblatt_;
    PlanAnsicht ansicht_;
    QTimer* folgen_ = nullptr;
    bool veraltet_ = true;
    std::optional<std::pair<Blatt, bool>> gezeigt_; // the page shown last, and whether with a further plan

    QScrollArea* rollen_ = nullptr; // all but the buttons
    QWidget* inhalt_ = nullptr;
    QHBoxLayout* knoepfe_ = nullptr;
    QLabel* kopf_ = nullptr;
    PlanEingabenLeiste* eingaben_ = nullptr;
    AngebotsLeiste* angebote_ = nullptr;
    QLabel* meldung_ = nullptr;
    QSplitter* hauptteil_ = nullptr; // the tables, and the panel beside them
    PlanTabellen* tabellen_ = nullptr;
    QWidget* seite_ = nullptr;
    int seitenWunsch_ = 0;      // the panel's width where there is room
    bool seiteVonHand_ = false; // the user has dragged the handle before the panel
    QScrollArea* zahlenRollen_ = nullptr;
    KennzahlenFeld* zahlen_ = nullptr;
    PlanDiagramm* diagramm_ = nullptr;
    QPushButton* exportieren_ = nullptr;
    QPushButton* jahreExportieren_ = nullptr;
    QPushButton* nebenExportieren_ = nullptr;
    QPushButton* drucken_ = nullptr;
    QPushButton* pdf_ = nullptr;
};

} // namespace pv
