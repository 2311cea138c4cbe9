#pragma once
// The page control: one row of equally sized tabs above the pages.

#include <QSize>
#include <QTabBar>
#include <QTabWidget>

namespace pv {

class FixedTabBar : public QTabBar {
public:
    FixedTabBar(QSize tabSize, QWidget* parent) : QTabBar(parent), tabSize_(tabSize) {}

protected:
    QSize tabSizeHint(int) const override { return tabSize_; }
    QSize minimumTabSizeHint(int) const override { return tabSize_; }

private:
    QSize tabSize_;
};

class PageTabs : public QTabWidget {
public:
    PageTabs(QSize tabSize, QWidget* parent);
    QTabBar* bar() const { return tabBar(); }
};

} // namespace pv
