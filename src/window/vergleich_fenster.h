#pragma once
// The stored loan offers side by side, in a window of its own: the table
// with each row's best value marked, a chart of every offer's balance, and
// removing an offer. It shows a VergleichAnsicht and forwards the buttons.

#include <functional>

#include <QWidget>

#include "kredit_angebote.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;

namespace pv {

class VergleichDiagramm : public QWidget {
    Q_OBJECT

public:
    explicit VergleichDiagramm(QWidget* parent = nullptr);
    void setze(const VergleichAnsicht& v);
    QSize sizeHint() const override { return {560, 200}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::string> jahre_;
    std::vector<VergleichsLinie> linien_;
    double hoechstwert_ = 1;
};

class VergleichFenster : public QWidget {
    Q_OBJECT

public:
    // `entfernen`: removes the offer of that letter and shows the comparison again.
    VergleichFenster(std::function<void(char)> entfernen, QWidget* parent = nullptr);
    void zeige(const VergleichAnsicht& v);
    QTableWidget* tabelle() const { return tabelle_; }
    // "Benennen…" and "Laden" for the offer chosen in the list.
    std::function<void(char)> benennen, laden;

protected:
    void changeEvent(QEvent* event) override;

private:
    VergleichAnsicht ansicht_; // as last shown, for a new palette
    std::function<void(char)> entfernen_;
    QLabel* kopf_ = nullptr;
    QLabel* meldung_ = nullptr;
    QTableWidget* tabelle_ = nullptr;
    QLabel* urteil_ = nullptr;
    QLabel* hinweise_ = nullptr;
    VergleichDiagramm* diagramm_ = nullptr;
    QComboBox* auswahl_ = nullptr;
    QPushButton* entfernenKnopf_ = nullptr;
    QPushButton* benennenKnopf_ = nullptr;
    QPushButton* ladenKnopf_ = nullptr;
    // The list of offers and the buttons that act on the one chosen.
    QHBoxLayout* knopfreihe();
    // The letter of the offer chosen in the list, or 0.
    char gewaehlt() const;
};

} // namespace pv
