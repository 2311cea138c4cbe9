#pragma once
// The short German help of F1, in a window of its own beside the form.

#include <QDialog>

namespace pv {

class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent);
};

} // namespace pv
