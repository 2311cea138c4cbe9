#pragma once
// The page control: one row of equally sized tabs above the pages.

#include <QSize>
#include <QTabBar>
#include <QTabWidget>

namespace pv {

class FixedTabBar : public QTabBar {
    Q_OBJECT

public:
    FixedTabBar(QSize tabSize, QWidget* parent) : QTabBar(parent), tabSize_(tabSize) {}

protected:
    QSize tabSizeHint(int) const override { return tabSize_; }
    // With the keyboard focus on the tabs, a plain line around the current
    // tab's caption: the style's own mark is barely visible. Without the
    // focus the tabs look as they always do.
    void paintEvent(QPaintEvent* event) override;
    QSize minimumTabSizeHint(int) const override { return tabSize_; }

private:
    QSize tabSize_;
};

class PageTabs : public QTabWidget {
    Q_OBJECT

public:
    PageTabs(QSize tabSize, QWidget* parent);
    QTabBar* bar() const { return tabBar(); }
};

} // namespace pv
