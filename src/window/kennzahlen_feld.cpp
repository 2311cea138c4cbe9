/*
 * Stacks three labels, the totals, a note and the key figures, with no margins, and fills all
 * three from one PlanAnsicht in zeige; the key-figure label starts hidden and shows only while
 * zeige gives it text.
 */
#include "kennzahlen_feld.h"

#include <QLabel>
#include <QVBoxLayout>

#include "qt_text.h"

namespace pv {

KennzahlenFeld::KennzahlenFeld(QWidget* parent) : QWidget(parent)
{
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    summen_ = new QLabel(this);
    summen_->setObjectName(QStringLiteral("Totals"));
    summen_->setWordWrap(true);
    summen_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    spalte->addWidget(summen_);
    hinweis_ = new QLabel(this);
    hinweis_->setWordWrap(true);
    spalte->addWidget(hinweis_);
    kennzahlen_ = new QLabel(this);
    kennzahlen_->setObjectName(QStringLiteral("Kennzahlen"));
    kennzahlen_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    kennzahlen_->setWordWrap(true); // as narrow as the panel beside the tables
    kennzahlen_->hide();
    spalte->addWidget(kennzahlen_);
    spalte->addStretch(1); // the lines at the top, however tall the panel
}

void KennzahlenFeld::zeige(const PlanAnsicht& a)
{
    summen_->setText(qs(a.summen));
    hinweis_->setText(qs(a.hinweis));
    const QString zahlen = qs(a.kennzahlenInWorten);
    kennzahlen_->setText(zahlen);
    kennzahlen_->setToolTip(qs(a.kennzahlenTipp));
    // The key-figure line hides again whenever its text becomes empty, so no blank row stays
    // between the note and the stretch.
    kennzahlen_->setVisible(!zahlen.isEmpty());
}

} // namespace pv
