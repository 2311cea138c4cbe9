/*
 * Builds a shown, active main window on a fixed day, and gives tests lookups by name that stop the
 * whole run with qFatal instead of returning null.
 */
#include "window_fixture.h"

#include <QTest>

namespace pv::test {

WindowFixture::WindowFixture(Datum today, FaultReporter* reporter)
    : window(std::make_unique<MainWindow>([today] { return today; }, reporter ? *reporter : recorder))
{
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qFatal("the window did not become active");
}

FieldEdit& WindowFixture::edit(const char* name)
{
    FieldEdit* e = window->field(name);
    if (!e)
        qFatal("no edit %s", name);
    return *e;
}

std::string WindowFixture::model(const std::string& name)
{
    for (const auto& [n, v] : window->form().modell())
        if (n == name)
            return v;
    qFatal("no model value %s", name.c_str());
}

void WindowFixture::clickTab(int index)
{
    QTabBar* bar = window->formular()->bar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

void tippe(FieldEdit& e, const QString& text)
{
    e.setFocus(Qt::TabFocusReason);
    // Selecting all and pressing Backspace empties the field, so the typed text replaces the old
    // value instead of adding to it.
    e.selectAll();
    QTest::keyClick(&e, Qt::Key_Backspace);
    QTest::keyClicks(&e, text);
}

} // namespace pv::test
