#pragma once
// The plan window's tables: the plan (months, years or payments), the
// loan's yearly overview and the further plan (the withdrawal plan) with its
// heading, result and message. Side by side where all fit whole, else one
// above the other, each then showing as many rows as the other; columns as
// wide as their longest text.

#include <vector>

#include <QSplitter>

#include "fensterlage.h"
#include "plan_ansicht.h"

class QLabel;

namespace pv {

class PlanTabellenAnsicht;
class PlanTabellenModell;

class PlanTabellen : public QSplitter {
    Q_OBJECT

public:
    explicit PlanTabellen(QWidget* parent = nullptr);

    // Shows the view's tables; the plan's marked row scrolled into the middle.
    void zeige(const PlanAnsicht& a);

    PlanTabellenAnsicht* haupt() const { return haupt_; }
    PlanTabellenAnsicht* jahre() const { return jahre_; }
    PlanTabellenAnsicht* neben() const { return nebenTabelle_; }
    // The width that shows every table whole side by side, and the least
    // one, one above the other.
    int volleBreite() const;
    int schmalsteBreite() const;
    // The height of a table row: the rows added to the window's least size.
    int zeilenhoehe() const;
    // The tables shown, each measured whole (the further plan with its heading).
    std::vector<TabellenMass> masse() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* baueNeben();
    // Side by side where both fit whole, else one above the other.
    void ordne();
    // The marked row's and the message's colours for the palette in use.
    void farbenAnpassen();
    void spaltenbreiten(PlanTabellenAnsicht* view);
    // The tables shown, in the splitter's order.
    std::vector<QWidget*> gezeigte() const;

    PlanTabellenModell* hauptModell_ = nullptr;
    PlanTabellenModell* jahresModell_ = nullptr;
    PlanTabellenModell* nebenModell_ = nullptr;
    PlanTabellenAnsicht* haupt_ = nullptr;
    PlanTabellenAnsicht* jahre_ = nullptr;
    QWidget* neben_ = nullptr; // the further plan: its heading, result, message and table
    QLabel* nebenTitel_ = nullptr;
    QLabel* nebenErgebnis_ = nullptr;
    QLabel* nebenMeldung_ = nullptr;
    PlanTabellenAnsicht* nebenTabelle_ = nullptr;
    bool vonHand_ = false; // the user has moved the handle between the tables
};

} // namespace pv
