#pragma once
// A shown and activated window on a fixed day, its faults recorded.

#include <memory>
#include <string>
#include <vector>

#include <QTabBar>

#include "field_edit.h"
#include "main_window.h"
#include "page_tabs.h"
#include "test_helpers.h"

namespace pv::test {

struct WindowFixture {
    explicit WindowFixture(Datum today = {2002, 5, 5}, FaultReporter* reporter = nullptr);

    FieldEdit& edit(const char* name);
    QString text(const char* name) { return edit(name).text(); }
    // The form's value of a model variable, as `model` prints it.
    std::string model(const std::string& name);
    void clickTab(int index);

    Aufzeichnung recorder;
    std::unique_ptr<MainWindow> window;
};

// What the user types into a field of the form: its whole text selected,
// Backspace, then the text key by key.
void tippe(FieldEdit& e, const QString& text);

} // namespace pv::test
