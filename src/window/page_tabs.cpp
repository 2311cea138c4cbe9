#include "page_tabs.h"

namespace pv {

PageTabs::PageTabs(QSize tabSize, QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new FixedTabBar(tabSize, this));
    tabBar()->setExpanding(false);
    tabBar()->setUsesScrollButtons(false);
    tabBar()->setElideMode(Qt::ElideNone);
    setDocumentMode(false);
}

} // namespace pv
