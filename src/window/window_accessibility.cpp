#include "window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTabBar>
#include <QTabWidget>

namespace pv {

namespace {

constexpr char AsFrame[] = "pennaventaAccessibleAsFrame";

QAccessibleInterface* mainWindowAsFrame(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && object->property(AsFrame).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object),
                                     QAccessible::Window); // its name: the window title
    return nullptr;
}

} // namespace

void installWindowAccessibility(QWidget& window)
{
    window.setProperty(AsFrame, true);
    static const bool installed = [] {
        QAccessible::installFactory(mainWindowAsFrame);
        return true;
    }();
    (void)installed;
}

void announcePageChanges(QTabWidget& tabs)
{
    // The tab list is named after the shown tab; a reader caches the name
    // until it is told, whichever way the page changed (click, Ctrl+Tab,
    // the program).
    QObject::connect(&tabs, &QTabWidget::currentChanged, &tabs, [&tabs](int) {
        QTabBar* bar = tabs.tabBar();
        QAccessibleEvent named(bar, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleEvent selected(bar, QAccessible::Selection);
        selected.setChild(bar->currentIndex());
        QAccessible::updateAccessibility(&selected);
    });
}

} // namespace pv
