#include "main_window.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextDocument>

#include "accessible_names.h"
#include "field_edit.h"
#include "fonts.h"
#include "page_tabs.h"

namespace pv {

namespace {

QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

void paintText(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

bool inside(const QWidget* container, const QWidget* w)
{
    return container && w && (container == w || container->isAncestorOf(w));
}

} // namespace

MainWindow::MainWindow(Uhr heute, FaultReporter& reporter, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      form_(std::move(heute), reporter)
{
    registerWindowFonts();
    scale_ = layoutScale();

    setWindowTitle(qs(THauptFenster::Caption));
    setWindowIcon(QIcon(QStringLiteral(":/pennaventa-32.png")));
    setFont(windowFont(11, false));
    const QRect client = scaled(0, 0, 314, 271);
    setFixedSize(client.size());
    move(243, 157);

    formular_ = new PageTabs(scaled(0, 0, 78, 20).size(), this);
    formular_->setObjectName(QStringLiteral("Formular"));
    formular_->setGeometry(scaled(0, 0, 315, 272)); // one pixel beyond the client area, as designed
    formular_->setFont(windowFont(13, true));
    formular_->bar()->setFont(windowFont(13, true)); // the tab captions, whatever the style prefers
    paintText(formular_, Qt::black);
    lastInChain_ = formular_->bar();

    for (const Seite* seite : THauptFenster::seiten())
        buildPage(*seite);

    formular_->setCurrentIndex(0);
    // Connected only now: showing the first page at start is no page change.
    connect(formular_, &QTabWidget::currentChanged, this, [this](int index) { pageChanged(index); });
}

QRect MainWindow::scaled(int left, int top, int width, int height) const
{
    auto s = [this](int v) { return static_cast<int>(std::lround(v * scale_)); };
    return {s(left), s(top), s(width), s(height)};
}

void MainWindow::buildPage(const Seite& seite)
{
    auto* page = new QWidget;
    formular_->addTab(page, qs(seite.caption)); // in the window first: tab order needs that
    page->setObjectName(qs(seite.name));
    page->setFont(windowFont(seite.schriftPx, true));
    paintText(page, Qt::black);

    std::vector<std::pair<int, QWidget*>> focusable;
    std::vector<std::pair<const Steuerelement*, QWidget*>> built;
    for (const Steuerelement& c : seite.controls) {
        QWidget* w = nullptr;
        switch (c.art) {
        case Art::Label: {
            auto* label = new QLabel(qs(c.text), page);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = label;
            break;
        }
        case Art::Edit: {
            auto* edit = new FieldEdit(form_, *form_.feld(c.name), page);
            fields_.push_back(edit);
            w = edit;
            break;
        }
        case Art::Memo: {
            auto* memo = new QPlainTextEdit(page);
            memo->setPlainText(qs(c.text));
            memo->setReadOnly(c.readOnly);
            if (c.readOnly)
                memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            memo->setTabChangesFocus(true);
            memo->document()->setDocumentMargin(2); // a memo's narrow inner margin: its lines fit as written
            memo->setAccessibleName(qs(seite.caption));
            w = memo;
            break;
        }
        }
        w->setObjectName(qs(c.name));
        w->setGeometry(scaled(c.left, c.top, c.width, c.height));
        if (c.schriftPx != 0)
            w->setFont(windowFont(c.schriftPx, true));
        paintText(w, c.rot ? QColor(Qt::red) : QColor(Qt::black));
        if (c.tabOrder >= 0)
            focusable.emplace_back(c.tabOrder, w);
        else
            w->setFocusPolicy(Qt::NoFocus);
        built.emplace_back(&c, w);
    }
    nameForScreenReaders(seite, built);

    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, w] : focusable) {
        QWidget::setTabOrder(lastInChain_, w);
        lastInChain_ = w;
    }
    firstOfPage_.push_back(focusable.empty() ? nullptr : focusable.front().second);
}

void MainWindow::nameForScreenReaders(const Seite& seite,
                                      const std::vector<std::pair<const Steuerelement*, QWidget*>>& built)
{
    auto widgetOf = [&built](const Steuerelement* c) -> QWidget* {
        for (const auto& [control, w] : built)
            if (control == c)
                return w;
        return nullptr;
    };
    for (const auto& [c, w] : built) {
        if (c->art != Art::Edit)
            continue;
        const AccessibleText text = accessibleText(seite, *c);
        w->setAccessibleName(text.name);
        w->setAccessibleDescription(text.description);
        // The caption is the edit's label for assistive tools too (the first
        // edit of its row; a caption has no mnemonic, so no shortcut comes of it).
        if (auto* caption = qobject_cast<QLabel*>(widgetOf(captionOf(seite, *c)));
            caption && !caption->buddy())
            caption->setBuddy(w);
    }
}

FieldEdit* MainWindow::field(std::string_view name) const
{
    const QString n = qs(name);
    for (FieldEdit* f : fields_)
        if (f->objectName() == n)
            return f;
    return nullptr;
}

int MainWindow::pageIndexOf(const QWidget* control) const
{
    for (int i = 0; i < formular_->count(); ++i)
        if (inside(formular_->widget(i), control))
            return i;
    return -1;
}

int MainWindow::pageIndex(std::string_view caption) const
{
    for (int i = 0; i < formular_->count(); ++i)
        if (formular_->tabText(i) == qs(caption))
            return i;
    return -1;
}

void MainWindow::activate()
{
    form_.FormActivate();
}

bool MainWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        activate(); // the form runs its reset at the first activation only
    return handled;
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!focusedAtStart_ && !firstOfPage_.empty() && firstOfPage_.front()) {
        focusedAtStart_ = true;
        firstOfPage_.front()->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::pageChanged(int index)
{
    // When the focus was inside the page left, it goes to the first control
    // of the new page in tab order (not to where it was last on that page).
    QWidget* focus = focusWidget();
    QWidget* left = formular_->widget(shownPage_);
    QWidget* shown = formular_->widget(index);
    shownPage_ = index;
    if ((inside(left, focus) || inside(shown, focus)) && index >= 0 &&
        index < static_cast<int>(firstOfPage_.size()) && firstOfPage_[index])
        firstOfPage_[index]->setFocus(Qt::TabFocusReason);

    activate();
    form_.FormularChange();
}

} // namespace pv
