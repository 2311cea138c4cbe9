/*
 * Fixes the size of every tab and frames the current tab while the tab bar has the focus.
 */
#include "page_tabs.h"

#include <QPainter>

namespace pv {

void FixedTabBar::paintEvent(QPaintEvent* event)
{
    QTabBar::paintEvent(event);
    if (!hasFocus() || currentIndex() < 0)
        return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    p.setBrush(Qt::NoBrush);
    // The frame sits 3 pixels inside the tab's left and top edges and 4 inside its right and
    // bottom.
    p.drawRect(tabRect(currentIndex()).adjusted(3, 3, -4, -4));
}

PageTabs::PageTabs(QSize tabSize, QWidget* parent) : QTabWidget(parent)
{
    // Set before any page is added, since tabs already on the widget's old bar would not carry
    // over.
    setTabBar(new FixedTabBar(tabSize, this));
    tabBar()->setExpanding(false);
    tabBar()->setUsesScrollButtons(false);
    tabBar()->setElideMode(Qt::ElideNone);
    setDocumentMode(false);
}

} // namespace pv
