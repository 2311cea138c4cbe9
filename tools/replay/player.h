#pragma once
// Plays a scenario against the window through Qt's own event system: key
// presses and releases, mouse clicks on edits and tabs, the edit's context
// menu for pastes. Prints what `show` and `model` ask for.

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include <QChar>

#include "main_window.h"
#include "scenario.h"

namespace pv {
class FieldEdit;
}

namespace pv::replay {

class Player {
public:
    // `heute`: the day a printed plan names, the scenario's `date` when it has one.
    Player(MainWindow& window, std::FILE* out, Uhr heute)
        : window_(window), out_(out), heute_(std::move(heute))
    {
    }
    void play(const Action& action);
    // False once a picture, an exported plan or a calculation could not be written.
    bool allWritten() const { return allWritten_; }

private:
    void playOnField(FieldEdit& edit, const Action& action);
    void playInPlanWindow(const Action& action);
    FieldEdit& fieldShown(const std::string& name); // its page shown first, as a user would
    void clickTab(int index);
    void caretToEnd(FieldEdit& edit);
    void press(FieldEdit& edit, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text);
    void typeCharacter(FieldEdit& edit, char32_t c);
    void type(FieldEdit& edit, const std::string& utf8);
    void clear(FieldEdit& edit);
    void paste(FieldEdit& edit, const std::string& utf8);
    void show(const std::vector<std::string>& names);
    void model();
    std::string shot(); // the PNG's bytes
    void written(const Action& action, const std::optional<std::string>& reason);
    // A write the window reports in a message box: said as that box, and the
    // exit code is 1.
    void notWritten(const Action& action, const QString& reason);
    void print(const std::string& line);

    MainWindow& window_;
    std::FILE* out_;
    Uhr heute_;
    bool allWritten_ = true;
};

} // namespace pv::replay
