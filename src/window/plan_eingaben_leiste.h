#pragma once
// The plan window's own inputs, built from their one table
// (planEingabeFelder()): for each page rows of small edits with their labels
// and units, shown with that page's plan. Named for screen readers by their
// labels, as the form's edits are.

#include <string_view>
#include <vector>

#include <QWidget>

#include "blatt.h"
#include "plan_eingaben.h"

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace pv {

class PlanEingabenLeiste : public QWidget {
    Q_OBJECT

public:
    explicit PlanEingabenLeiste(QWidget* parent = nullptr);

    // What the user typed, as the plans read it.
    PlanEingaben eingaben() const;
    // Every input set to what `e` holds (a calculation opened).
    void setzeEingaben(const PlanEingaben& e);
    // The input of that name (planEingabeFelder()), or null.
    QLineEdit* eingabe(std::string_view name) const;
    // Shows the rows of that page's plan only; hidden when it has none.
    void zeigeFuer(Blatt blatt);
    // The text after the input of that name (its unit, or what the plan took
    // the input for); hidden when empty.
    void setzeNachsatz(std::string_view name, const QString& text);

signals:
    // Any input's text changed, typed or set.
    void geaendert();

private:
    struct Zeile {
        Blatt blatt;
        int zeile;
        QWidget* widget = nullptr;
    };
    QWidget* zeileFuer(const PlanEingabe& e, QVBoxLayout& spalte);

    std::vector<Zeile> zeilen_;
    std::vector<QLineEdit*> eingaben_; // as planEingabeFelder() lists them
    std::vector<QLabel*> nachsaetze_;  // the same: the text after each
};

} // namespace pv
