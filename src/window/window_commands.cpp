#include "window_commands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>

#include "field_edit.h"
#include "help_window.h"
#include "main_window.h"
#include "page_tabs.h"
#include "page_text.h"

namespace pv {

WindowCommands::WindowCommands(MainWindow& window) : QObject(&window), window_(window)
{
    setObjectName(QStringLiteral("Befehle"));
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
    close_ = make(QStringLiteral("&Beenden"),
                  {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)},
                  [this] { window_.close(); });
}

WindowCommands* WindowCommands::of(const QWidget* w)
{
    const QWidget* top = w ? w->window() : nullptr;
    return top ? top->findChild<WindowCommands*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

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

void WindowCommands::showHelp()
{
    if (!helpWindow_) {
        helpWindow_ = new HelpWindow(&window_);
        helpWindow_->setAttribute(Qt::WA_DeleteOnClose);
    }
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void WindowCommands::showAbout()
{
    auto* box = new QMessageBox(&window_);
    box->setObjectName(QStringLiteral("UeberPennaventa"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QStringLiteral("Über Pennaventa"));
    box->setIconPixmap(QIcon(QStringLiteral(":/pennaventa-32.png")).pixmap(32, 32));
    box->setTextFormat(Qt::RichText);
    box->setText(QStringLiteral("<b>Pennaventa %1</b>").arg(QStringLiteral(PENNAVENTA_VERSION)));
    box->setInformativeText(
        QStringLiteral("Finanzrechner für Kredit, Sparplan und festverzinsliche Wertpapiere.<br><br>"
                       "Version %1<br>Lizenz: proprietär, alle Rechte vorbehalten.<br>"
                       "Gebaut mit Qt %2 (LGPL-3.0).")
            .arg(QStringLiteral(PENNAVENTA_VERSION), QString::fromLatin1(qVersion())));
    box->setStandardButtons(QMessageBox::Ok);
    box->show();
}

void WindowCommands::copyShownPage()
{
    const int index = window_.formular()->currentIndex();
    const auto& seiten = THauptFenster::seiten();
    QString text;
    if (index >= 0 && index < static_cast<int>(seiten.size()))
        text = pageAsText(*seiten[index], [this](const Steuerelement& c) {
            const FieldEdit* edit = window_.field(c.name);
            return edit ? edit->text() : QString();
        });
    if (text.isEmpty())
        if (const auto* memo = window_.formular()->currentWidget()->findChild<QPlainTextEdit*>())
            text = memo->toPlainText() + QLatin1Char('\n'); // the Info page has no fields: its text
    QGuiApplication::clipboard()->setText(text);
}

} // namespace pv
