#include "main_window.h"

#include <algorithm>
#include <cmath>

#include <QContextMenuEvent>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextDocument>
#include <QWindow>

#include "accessible_names.h"
#include "classic_palette.h"
#include "datei_befehle.h"
#include "field_edit.h"
#include "fonts.h"
#include "lazy_page.h"
#include "page_tabs.h"
#include "page_text.h"
#include "qt_text.h"
#include "window_accessibility.h"
#include "window_commands.h"
#include "window_icon.h"

namespace pv {

namespace {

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
    ratio_ = devicePixelRatioF();
    scale_ = layoutScale(ratio_);
    // The pages' colours are meant for a light face, whatever the desktop's theme.
    setPalette(classicPalette());

    setWindowTitle(qs(THauptFenster::Caption));
    setWindowIcon(coinIcon());
    setPageFont(this, 11, false);
    const QRect client = scaled(0, 0, 314, 271);
    setFixedSize(client.size());
    move(243, 157);

    formular_ = new PageTabs(scaled(0, 0, 78, 20).size(), this);
    formular_->setObjectName(QStringLiteral("Formular"));
    formular_->setGeometry(scaled(0, 0, 315, 272)); // one pixel beyond the client area, as designed
    setPageFont(formular_, 13, true);
    setPageFont(formular_->bar(), 13, true); // the tab captions, whatever the style prefers
    paintText(formular_, Qt::black);

    for (const Seite* seite : THauptFenster::seiten())
        addPage(*seite);

    formular_->setCurrentIndex(0);
    pages_[0]->build(); // shown at start: its show came with adding it, before it could build
    installWindowAccessibility(*this);
    announcePageChanges(*formular_);
    commands_ = new WindowCommands(*this, [this] {
        return qs(shownPageText(form_, blattNummer(formular_->currentIndex()).value_or(Blatt::Kredit)));
    });
    // Connected only now: showing the first page at start is no page change.
    connect(formular_, &QTabWidget::currentChanged, this, [this](int index) { pageChanged(index); });
    planAnschliessen();
    dateiAnschliessen();
}

void MainWindow::setPageFont(QWidget* w, int characterHeightPx, bool bold)
{
    w->setFont(windowFont(characterHeightPx, bold, ratio_));
    fonts_.push_back({w, characterHeightPx, bold});
}

void MainWindow::showAtRatio(qreal devicePixelRatio)
{
    if (devicePixelRatio == ratio_)
        return;
    // The bitmap font serves one ratio only: every text takes the font that
    // fits the new screen. The layout stays; Qt scales it.
    ratio_ = devicePixelRatio;
    for (const WindowText& t : fonts_)
        t.widget->setFont(windowFont(t.characterHeightPx, t.bold, ratio_));
}

MainWindow::~MainWindow()
{
    // The pages outlive the form while the window is taken down: none may
    // build from it then.
    for (LazyPage* page : pages_)
        page->setBuilder({});
}

QRect MainWindow::scaled(int left, int top, int width, int height) const
{
    auto s = [this](int v) { return static_cast<int>(std::lround(v * scale_)); };
    return {s(left), s(top), s(width), s(height)};
}

void MainWindow::addPage(const Seite& seite)
{
    auto* page = new LazyPage;
    formular_->addTab(page, qs(seite.caption)); // in the window first: tab order needs that
    page->setObjectName(qs(seite.name));
    setPageFont(page, seite.schriftPx, true);
    paintText(page, Qt::black);
    const int index = static_cast<int>(pages_.size());
    pages_.push_back(page);
    firstOfPage_.push_back(nullptr);
    lastOfPage_.push_back(nullptr);
    // Until an edit has its widget, the form's writes into it are only noted:
    // the widget shows the text as it is once built.
    for (const Steuerelement& c : seite.controls)
        if (c.art == Art::Edit)
            if (Edit* e = form_.feld(c.name))
                e->spiegel = [this, e](const std::u16string&) { writtenUnseen_.insert(e); };
    page->setBuilder([this, index] { buildPage(index); });
}

QWidget* MainWindow::buildControl(const Seite& seite, const Steuerelement& c, QWidget* page)
{
    switch (c.art) {
    case Art::Label: {
        auto* label = new QLabel(qs(c.text), page);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case Art::Edit: {
        Edit& formEdit = *form_.feld(c.name);
        auto* edit = new FieldEdit(form_, formEdit, page);
        if (writtenUnseen_.erase(&formEdit) != 0)
            formEdit.spiegel(formEdit.text()); // as the write would have left it
        fields_.push_back(edit);
        planFeldAnschliessen(*edit);
        return edit;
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
        return memo;
    }
    }
    return nullptr;
}

void MainWindow::buildPage(int index)
{
    const Seite& seite = *THauptFenster::seiten()[static_cast<std::size_t>(index)];
    QWidget* page = pages_[static_cast<std::size_t>(index)];

    std::vector<std::pair<int, QWidget*>> focusable;
    std::vector<std::pair<const Steuerelement*, QWidget*>> built;
    for (const Steuerelement& c : seite.controls) {
        QWidget* w = buildControl(seite, c, page);
        w->setObjectName(qs(c.name));
        w->setGeometry(scaled(c.left, c.top, c.width, c.height));
        if (c.schriftPx != 0)
            setPageFont(w, c.schriftPx, true);
        paintText(w, c.rot ? QColor(Qt::red) : QColor(Qt::black));
        if (c.tabOrder >= 0)
            focusable.emplace_back(c.tabOrder, w);
        else
            w->setFocusPolicy(Qt::NoFocus);
        built.emplace_back(&c, w);
    }
    nameForScreenReaders(seite, built);
    chainTabOrder(index, std::move(focusable));
}

void MainWindow::chainTabOrder(int index, std::vector<std::pair<int, QWidget*>> focusable)
{
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The chain runs from the tab row through the pages in their order, as if
    // all had been built at once: this page goes after the last control of
    // the nearest page before it that is built.
    QWidget* previous = formular_->bar();
    for (int before = index - 1; before >= 0; --before)
        if (QWidget* last = lastOfPage_[static_cast<std::size_t>(before)]) {
            previous = last;
            break;
        }
    for (const auto& [order, w] : focusable) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
    if (!focusable.empty()) {
        firstOfPage_[static_cast<std::size_t>(index)] = focusable.front().second;
        lastOfPage_[static_cast<std::size_t>(index)] = focusable.back().second;
    }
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
        w->setAccessibleName(qs(text.name));
        w->setAccessibleDescription(qs(text.description));
        // The caption is the edit's label for assistive tools too (the first
        // edit of its row; a caption has no mnemonic, so no shortcut comes of it).
        if (auto* caption = qobject_cast<QLabel*>(widgetOf(captionOf(seite, *c)));
            caption && !caption->buddy())
            caption->setBuddy(w);
    }
}

FieldEdit* MainWindow::field(std::string_view name)
{
    const QString n = qs(name);
    auto built = [this, &n]() -> FieldEdit* {
        for (FieldEdit* f : fields_)
            if (f->objectName() == n)
                return f;
        return nullptr;
    };
    if (FieldEdit* f = built())
        return f;
    const auto& seiten = THauptFenster::seiten();
    for (std::size_t i = 0; i < seiten.size() && i < pages_.size(); ++i)
        for (const Steuerelement& c : seiten[i]->controls)
            if (c.art == Art::Edit && c.name == name) {
                pages_[i]->build();
                return built();
            }
    return nullptr;
}

bool MainWindow::pageBuilt(int index) const
{
    return index >= 0 && index < static_cast<int>(pages_.size()) &&
           pages_[static_cast<std::size_t>(index)]->isBuilt();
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
    if (!screenFollowed_ && windowHandle()) {
        // Moved to a screen of another ratio: every text in the font that fits it.
        screenFollowed_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { showAtRatio(devicePixelRatioF()); });
    }
    if (!focusedAtStart_ && !firstOfPage_.empty() && firstOfPage_.front()) {
        focusedAtStart_ = true;
        firstOfPage_.front()->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // A right click beside the edits (they and the Info text have menus of
    // their own): the window's commands.
    QMenu menu(this);
    planEintraege(menu);
    menu.addSeparator();
    dateiBefehle_->fuelleMenue(menu);
    menu.addSeparator();
    commands_->fillPageMenu(menu);
    menu.exec(event->globalPos());
}

void MainWindow::pageChanged(int index)
{
    // When the focus was inside the page left, it goes to the first control
    // of the new page in tab order (not to where it was last on that page).
    QWidget* focus = focusWidget();
    QWidget* left = formular_->widget(shownPage_);
    QWidget* shown = formular_->widget(index);
    shownPage_ = index;
    if (index >= 0 && index < static_cast<int>(pages_.size()))
        pages_[static_cast<std::size_t>(index)]->build(); // done when it was shown; never too late
    if ((inside(left, focus) || inside(shown, focus)) && index >= 0 &&
        index < static_cast<int>(firstOfPage_.size()) && firstOfPage_[index])
        firstOfPage_[index]->setFocus(Qt::TabFocusReason);

    if (seiteWirdHergestellt_)
        return; // the form comes back with what this page change would have done
    activate();
    form_.FormularChange();
}

} // namespace pv
