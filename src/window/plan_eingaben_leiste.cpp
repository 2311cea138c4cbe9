/*
 * Builds the plan window's input rows from planEingabeFelder(). Each entry gets a sized edit, a
 * label and a trailing unit label, placed in a row widget that every entry with the same page and
 * row number shares. Edits and unit labels are kept in two vectors in the table's order, so each
 * accessor finds a field's index by walking that table again. Each edit's textChanged is passed on
 * as geaendert, so inputs set from code signal just as typed ones do.
 */
#include "plan_eingaben_leiste.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "accessible_names.h"
#include "context_menu_key.h"
#include "plan_eingaben_hilfe.h"
#include "qt_text.h"

namespace pv {

namespace {

QLineEdit* kleinesFeld(QWidget* parent, const PlanEingabe& e)
{
    auto* feld = new QLineEdit(parent);
    feld->setObjectName(qs(e.name));
    const AccessibleText vorgelesen = accessibleText(e);
    feld->setAccessibleName(qs(vorgelesen.name));
    feld->setAccessibleDescription(qs(vorgelesen.description));
    // The width fits e.zeichen nines in the edit's font, plus 14 pixels; for example, five nines 7
    // pixels wide give 49.
    feld->setFixedWidth(feld->fontMetrics().horizontalAdvance(QString(e.zeichen, QLatin1Char('9'))) + 14);
    if (!e.platzhalter.empty())
        feld->setPlaceholderText(qs(e.platzhalter));
    feld->setToolTip(qs(planEingabeTooltip(e.name)));
    openContextMenuWithShiftF10(*feld);
    return feld;
}

} // namespace

PlanEingabenLeiste::PlanEingabenLeiste(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PlanEingaben"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    for (const PlanEingabe& e : planEingabeFelder()) {
        QWidget* zeile = zeileFuer(e, *spalte);
        auto* reihe = static_cast<QHBoxLayout*>(zeile->layout());
        QLineEdit* feld = kleinesFeld(zeile, e);
        auto* l = new QLabel(qs(e.beschriftung), zeile);
        l->setBuddy(feld);
        // Each row ends in its stretch, so new widgets go just before it and stay left-aligned in
        // table order. A new row has count 1, so label, edit and unit land at 0, 1 and 2; the next
        // field in that row starts at 3.
        const int vorDemEnde = reihe->count() - 1; // before the stretch
        reihe->insertWidget(vorDemEnde, l);
        reihe->insertWidget(vorDemEnde + 1, feld);
        auto* nachsatz = new QLabel(qs(e.einheit), zeile);
        // Hidden without a unit; setzeNachsatz can fill it and show it later.
        nachsatz->setVisible(!e.einheit.empty());
        reihe->insertWidget(vorDemEnde + 2, nachsatz);
        nachsaetze_.push_back(nachsatz);
        connect(feld, &QLineEdit::textChanged, this, &PlanEingabenLeiste::geaendert);
        // Pushed at the same index as its label in nachsaetze_ and its entry in
        // planEingabeFelder().
        eingaben_.push_back(feld);
    }
}

QWidget* PlanEingabenLeiste::zeileFuer(const PlanEingabe& e, QVBoxLayout& spalte)
{
    // A row is found by its page and row number; the first field of a new pair creates it.
    auto gleich = [&e](const Zeile& z) { return z.blatt == e.blatt && z.zeile == e.zeile; };
    if (auto z = std::find_if(zeilen_.begin(), zeilen_.end(), gleich); z != zeilen_.end())
        return z->widget;
    auto* w = new QWidget(this);
    auto* reihe = new QHBoxLayout(w);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->addStretch(1);
    spalte.addWidget(w);
    zeilen_.push_back({e.blatt, e.zeile, w});
    return w;
}

PlanEingaben PlanEingabenLeiste::eingaben() const
{
    PlanEingaben e;
    const auto& felder = planEingabeFelder();
    for (std::size_t i = 0; i < felder.size(); ++i)
        *eingabeText(e, felder[i].name) = eingaben_[i]->text().toStdU16String();
    return e;
}

void PlanEingabenLeiste::setzeNachsatz(std::string_view name, const QString& text)
{
    const auto& felder = planEingabeFelder();
    for (std::size_t i = 0; i < felder.size(); ++i)
        if (felder[i].name == name && nachsaetze_[i]->text() != text) {
            nachsaetze_[i]->setText(text);
            nachsaetze_[i]->setVisible(!text.isEmpty());
        }
}

void PlanEingabenLeiste::setzeEingaben(const PlanEingaben& e)
{
    PlanEingaben kopie = e; // eingabeText() reaches in through a mutable reference
    const auto& felder = planEingabeFelder();
    for (std::size_t i = 0; i < felder.size(); ++i)
        if (const std::u16string* text = eingabeText(kopie, felder[i].name))
            eingaben_[i]->setText(QString::fromStdU16String(*text));
}

QLineEdit* PlanEingabenLeiste::eingabe(std::string_view name) const
{
    const auto& felder = planEingabeFelder();
    for (std::size_t i = 0; i < felder.size(); ++i)
        if (felder[i].name == name)
            return eingaben_[i];
    return nullptr;
}

void PlanEingabenLeiste::zeigeFuer(Blatt blatt)
{
    bool eine = false;
    for (const Zeile& z : zeilen_) {
        z.widget->setVisible(z.blatt == blatt);
        eine = eine || z.blatt == blatt;
    }
    // With no rows for that page, the whole bar hides.
    setVisible(eine);
}

} // namespace pv
