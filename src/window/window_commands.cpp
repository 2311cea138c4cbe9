/*
 * Builds the window's help, about, copy-page and close commands as four actions that belong to the
 * window. Each action's shortcut works anywhere in that window. The two menu builders insert these
 * same action objects into whatever menu they are given. The help window is created on first use
 * and reused while it stays open. The about box is built anew on each call and freed when closed.
 * Copying asks the callback for the page text only when the command fires.
 */
#include "window_commands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>

#include "help_window.h"
#include "hilfe_text.h"
#include "nach_vorne.h"
#include "qt_text.h"

namespace pv {

// The window is the QObject parent, so this object is destroyed together with the window it refers
// to through window_.
WindowCommands::WindowCommands(QWidget& window, std::function<QString()> shownPageText)
    : QObject(&window), window_(window), shownPageText_(std::move(shownPageText))
{
    setObjectName(QStringLiteral("Befehle"));
    // Each action is parented to the window and added to it, so its shortcut fires even when no
    // menu holding it is open; WindowShortcut limits the keys to this window and its children.
    auto make = [this](const QString& text, const QList<QKeySequence>& keys, auto slot) {
        auto* action = new QAction(text, &window_);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        window_.addAction(action);
        return action;
    };
    help_ = make(QStringLiteral("&Hilfe"), {QKeySequence(Qt::Key_F1)}, [this] { showHelp(); });
    about_ = make(QStringLiteral("Ü&ber Pennaventa"), {}, [this] { showAbout(); });
    copyPage_ = make(QStringLiteral("Alle &Ergebnisse kopieren"),
                     {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}, [this] { copyShownPage(); });
    // Two sequences: either Ctrl+Q or Ctrl+W closes the window.
    close_ = make(QStringLiteral("&Beenden"),
                  {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)},
                  [this] { window_.close(); });
}

// QMenu::addAction(QAction*) does not take ownership, so the same four actions can appear in
// several menus and stay owned by the window.
void WindowCommands::fillPageMenu(QMenu& menu) const
{
    menu.addAction(help_);
    menu.addAction(about_);
    menu.addSeparator();
    menu.addAction(copyPage_);
    menu.addSeparator();
    menu.addAction(close_);
}

void WindowCommands::extendEditMenu(QMenu& menu) const
{
    menu.addSeparator();
    menu.addAction(copyPage_);
}

void WindowCommands::showHelp(const QString& anker)
{
    // QPointer becomes null once WA_DeleteOnClose has deleted a closed help window, so the next
    // call builds a new one.
    if (!helpWindow_) {
        helpWindow_ = new HelpWindow(&window_);
        helpWindow_->setAttribute(Qt::WA_DeleteOnClose);
    }
    helpWindow_->show();
    helpWindow_->zeigeAbschnitt(anker);
    nachVorne(*helpWindow_);
}

void WindowCommands::showAbout()
{
    // A new box on every call; show() keeps it non-modal, and WA_DeleteOnClose frees it when it is
    // dismissed.
    auto* box = new QMessageBox(&window_);
    box->setObjectName(QStringLiteral("UeberPennaventa"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(qs(UeberTitel));
    box->setIconPixmap(QIcon(QStringLiteral(":/pennaventa-32.png")).pixmap(32, 32));
    box->setTextFormat(Qt::RichText);
    box->setText(qs(ueberKopf(PENNAVENTA_VERSION)));
    box->setInformativeText(qs(ueberText(PENNAVENTA_VERSION, qVersion())));
    box->setStandardButtons(QMessageBox::Ok);
    box->show();
}

void WindowCommands::copyShownPage()
{
    // The callback runs at trigger time, so the copied text is the page as shown at that moment.
    QGuiApplication::clipboard()->setText(shownPageText_());
}

} // namespace pv
