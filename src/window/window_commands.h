#pragma once
// The window's commands beside the form: help (F1), about, copying the shown
// page (Ctrl+Shift+C) and closing (Ctrl+Q, Ctrl+W). Their shortcuts belong
// to the main window; the context menus of the page area and of the edits
// get their entries here, in one place, so further commands are added here.

#include <functional>

#include <QObject>
#include <QPointer>

#include "help_window.h"

class QAction;
class QMenu;

namespace pv {

class WindowCommands : public QObject {
    Q_OBJECT

public:
    // `window`: where the shortcuts live and what "Beenden" closes;
    // `shownPageText`: what "Alle Ergebnisse kopieren" copies.
    WindowCommands(QWidget& window, std::function<QString()> shownPageText);

    QAction* help() const { return help_; }
    QAction* about() const { return about_; }
    QAction* close() const { return close_; }

    // The menu of a right click beside the edits.
    void fillPageMenu(QMenu& menu) const;
    // What the edits' context menus show below their own entries.
    void extendEditMenu(QMenu& menu) const;

    // F1: the help window, brought forward at the section that begins at
    // `anker` (hilfe_text.h), at its top for none.
    void showHelp(const QString& anker = {});

    // The open help window, or null.
    HelpWindow* helpWindow() const { return helpWindow_; }

private:
    void showAbout();
    void copyShownPage();

    QWidget& window_;
    std::function<QString()> shownPageText_;
    QAction* help_ = nullptr;
    QAction* about_ = nullptr;
    QAction* copyPage_ = nullptr;
    QAction* close_ = nullptr;
    QPointer<HelpWindow> helpWindow_;
};

} // namespace pv
