#pragma once
// The short German help of F1, in a window of its own beside the form.

#include <QDialog>

class QTextBrowser;

namespace pv {

class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent);
    // Scrolls to the section that begins at `anker` (hilfe_text.h); the top
    // for an empty one.
    void zeigeAbschnitt(const QString& anker);

private:
    QTextBrowser* text_ = nullptr;
};

} // namespace pv
