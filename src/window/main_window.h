#pragma once
// Pennaventa's window, built from the pages' control tables: a fixed-size
// window holding the page control `Formular` with the four pages. It draws
// the form and delivers the user's events to it; the form does the rest.

#include <string_view>
#include <utility>
#include <vector>

#include <QWidget>

#include "hauptfenster.h"

class QPlainTextEdit;

namespace pv {

class FieldEdit;
class PageTabs;

class MainWindow : public QWidget {
public:
    MainWindow(Uhr heute, FaultReporter& reporter, QWidget* parent = nullptr);

    THauptFenster& form() { return form_; }
    PageTabs* formular() const { return formular_; }
    // The edit of that name on any page, or null.
    FieldEdit* field(std::string_view name) const;
    // The index of the page holding `control`, or -1.
    int pageIndexOf(const QWidget* control) const;
    // The index of the page with that caption ("Kredit" ...), or -1.
    int pageIndex(std::string_view caption) const;

    // The first activation: runs the form's FormActivate (which resets only
    // once). Called by the window system's activation.
    void activate();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildPage(const Seite& seite);
    void nameForScreenReaders(const Seite& seite,
                              const std::vector<std::pair<const Steuerelement*, QWidget*>>& built);
    void pageChanged(int index);
    QRect scaled(int left, int top, int width, int height) const;

    THauptFenster form_;
    double scale_;
    PageTabs* formular_;
    std::vector<FieldEdit*> fields_;
    std::vector<QWidget*> firstOfPage_; // the first control in tab order, per page
    QWidget* lastInChain_ = nullptr;
    int shownPage_ = 0;
    bool focusedAtStart_ = false;
};

} // namespace pv
