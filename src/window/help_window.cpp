/*
 * Builds the help dialog, a text browser filled with the help HTML above a single Close button,
 * and lets the caller scroll that text to one section by its anchor.
 */
#include "help_window.h"

#include <QDialogButtonBox>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "hilfe_text.h"
#include "qt_text.h"

namespace pv {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Hilfe"));
    setWindowTitle(qs(HilfeTitel));
    auto* text = text_ = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("HilfeText"));
    text->setHtml(qs(hilfeHtml()));
    text->setAccessibleName(QStringLiteral("Hilfe"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    resize(460, 420);
}

void HelpWindow::zeigeAbschnitt(const QString& anker)
{
    // An empty anchor names no section, so the scroll bar is set to its top value instead of
    // searching for an anchor.
    if (anker.isEmpty())
        text_->verticalScrollBar()->setValue(0);
    else
        text_->scrollToAnchor(anker);
}

} // namespace pv
