#pragma once
// A page of the page control whose controls are built the first time it is
// about to be shown: a page the user never opens costs nothing at start-up.

#include <functional>
#include <utility>

#include <QWidget>

namespace pv {

class LazyPage : public QWidget {
    Q_OBJECT

public:
    LazyPage() = default;

    // What builds the controls; runs once, before the page first becomes
    // visible (or earlier through build()), so every control is shown with
    // the page.
    void setBuilder(std::function<void()> builder) { builder_ = std::move(builder); }
    bool isBuilt() const { return built_; }
    void build()
    {
        if (built_ || !builder_)
            return;
        built_ = true;
        builder_();
    }

    void setVisible(bool visible) override
    {
        if (visible)
            build();
        QWidget::setVisible(visible);
    }

private:
    std::function<void()> builder_;
    bool built_ = false;
};

} // namespace pv
