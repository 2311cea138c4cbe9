#pragma once
// Pennaventa's window, built from the pages' control tables: a fixed-size
// window holding the page control `Formular` with the four pages. It draws
// the form and delivers the user's events to it; the form does the rest.
//
// The form exists whole from the start; a page's widgets are built when the
// page is first shown (or first looked up), and then show the form's texts
// as they are by then, as if they had been there all along.

#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include <QWidget>

#include "blatt.h"
#include "ergebnis.h"
#include "hauptfenster.h"
#include "rechnung.h"

class QMenu;
class QPlainTextEdit;

namespace pv {

class DateiBefehle;
class FieldEdit;
class LazyPage;
class PageTabs;
class PlanFenster;
class WindowCommands;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    MainWindow(Uhr heute, FaultReporter& reporter, QWidget* parent = nullptr);
    ~MainWindow() override;

    THauptFenster& form() { return form_; }
    PageTabs* formular() const { return formular_; }
    // The edit of that name on any page, or null. Its page's widgets are
    // built first if they were not yet; the page stays as shown or hidden.
    FieldEdit* field(std::string_view name);
    // Whether the widgets of the page at that index exist yet.
    bool pageBuilt(int index) const;
    // The index of the page holding `control`, or -1.
    int pageIndexOf(const QWidget* control) const;
    // The index of the page with that caption ("Kredit" ...), or -1.
    // Page "Kredit" shown (and the form activated), before "Übernehmen" or a
    // loaded offer writes into it.
    void zeigeKredit();
    int pageIndex(std::string_view caption) const;

    // The first activation: runs the form's FormActivate (which resets only
    // once). Called by the window system's activation.
    void activate();

    // The plan window of the page shown (main_window_plan.cpp): made at its
    // first use, shown by F9 and the context menus' plan entries.
    PlanFenster& planFenster();
    // Opens it beside the form (fensterlage.h), or brings it back from
    // minimised and raises it where it is.
    void zeigePlan();
    // Adds the entry that opens the plan of the page shown (planTitel) to a context menu.
    void planEintraege(QMenu& menu);
    // Help, about, copying the page and closing, with their shortcuts.
    WindowCommands* commands() const { return commands_; }
    // The calculation file (main_window_datei.cpp). rechnung(): the
    // calculation as it stands: the page shown, the form, the plan window's
    // inputs and the stored offers (none and empty while the plan window
    // was never made). stelleHer(): brings one back whole: the page (no
    // page-change handler runs: the form comes back as it was), every
    // field's text and value, every plan input, the offers; the plan and an
    // open comparison follow. The start-up reset runs first if it has not.
    Rechnung rechnung();
    void stelleHer(const Rechnung& r);
    // Ctrl+S and Ctrl+O without their dialogs, for the menus, the player,
    // the command line and a dropped file: done, or the German message (the
    // calculation stays as it was; a failed save leaves the old file). Each
    // success makes `pfad` the calculation's file.
    Ergebnis<void> speichern(const std::string& pfad);
    Ergebnis<void> oeffnen(const std::string& pfad);
    // The file last saved or opened; empty while there is none.
    const std::string& datei() const { return datei_; }
    // Whether the calculation differs from what that file holds (the page
    // shown does not count); false while there is no file.
    bool geaendertSeitDatei();
    // Saving and opening the calculation with their keys, menus and
    // question (main_window_rechnung.cpp).
    DateiBefehle* dateiBefehle() const { return dateiBefehle_; }
    // Draws every text in the font that fits `devicePixelRatio`; the window
    // calls it when it moves to a screen of another ratio.
    void showAtRatio(qreal devicePixelRatio);

protected:
    bool event(QEvent* event) override;

    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Where the plan window opens: beside the form where the screen has room.
    void planPlatzieren(PlanFenster& p);
    void addPage(const Seite& seite);
    void buildPage(int index);
    // One control of a page's table, as the page shows it.
    QWidget* buildControl(const Seite& seite, const Steuerelement& c, QWidget* page);
    // The page's controls into the tab chain, in their tab order.
    void chainTabOrder(int index, std::vector<std::pair<int, QWidget*>> focusable);
    void nameForScreenReaders(const Seite& seite,
                              const std::vector<std::pair<const Steuerelement*, QWidget*>>& built);
    void pageChanged(int index);
    QRect scaled(int left, int top, int width, int height) const;
    void planAnschliessen();
    // An offer loaded back: page "Kredit" shown as it was then, and the loan plan's inputs.
    void angebotZurueck(const Angebot& a);
    void dateiAnschliessen();
    void planDateiAnschliessen(PlanFenster& p);
    // An edit whose page was just built offers the plan in its menu.
    void planFeldAnschliessen(FieldEdit& f);
    void setPageFont(QWidget* w, int characterHeightPx, bool bold);

    struct WindowText {
        QWidget* widget = nullptr;
        int characterHeightPx;
        bool bold;
    };

    THauptFenster form_;
    qreal ratio_; // device pixels per pixel of the layout, as the window is built
    double scale_;
    PageTabs* formular_ = nullptr;
    WindowCommands* commands_ = nullptr;
    DateiBefehle* dateiBefehle_ = nullptr;
    std::vector<FieldEdit*> fields_;
    std::vector<WindowText> fonts_; // every font set, to set again at another ratio
    std::vector<LazyPage*> pages_;
    std::vector<QWidget*> firstOfPage_;   // the first control in tab order, per page; null until built
    std::vector<QWidget*> lastOfPage_;    // the last control in tab order, per page; null until built
    std::set<const Edit*> writtenUnseen_; // edits the form wrote before their widget existed
    int shownPage_ = 0;
    bool focusedAtStart_ = false;
    bool screenFollowed_ = false;
    PlanFenster* plan_ = nullptr;
    Blatt letzteRechenseite_ = Blatt::Kredit; // the calculator page shown last: "Info" has no plan
    bool seiteWirdHergestellt_ = false;       // a page shown by stelleHer(): not the user's page change
    std::string datei_;                       // the calculation's file, once saved or opened
    std::string dateiInhalt_;                 // what it holds, with the page it was saved on
};

} // namespace pv
