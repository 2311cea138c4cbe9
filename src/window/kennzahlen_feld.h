#pragma once
// Beside the plan's tables, in the side panel: its totals in words, how the
// plan relates to the page, and the key figures, one line each (hidden where
// the plan has none).

#include <QWidget>

#include "plan_ansicht.h"

class QLabel;

namespace pv {

class KennzahlenFeld : public QWidget {
    Q_OBJECT

public:
    explicit KennzahlenFeld(QWidget* parent = nullptr);
    void zeige(const PlanAnsicht& a);

    QLabel* summen() const { return summen_; }
    QLabel* kennzahlen() const { return kennzahlen_; }

private:
    QLabel* summen_ = nullptr;
    QLabel* hinweis_ = nullptr;
    QLabel* kennzahlen_ = nullptr;
};

} // namespace pv
