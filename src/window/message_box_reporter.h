#pragma once
// Shows each fault as the window's message box: the application title as
// caption, the fault's message with its full stop, the stop icon and one OK
// button, modal. The handler that faulted waits until it is closed.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "fault.h"

namespace pv {

class MessageBoxReporter : public FaultReporter {
public:
    explicit MessageBoxReporter(QString title) : title_(std::move(title)) {}
    void setParentWidget(QWidget* parent) { parent_ = parent; }
    void melde(const Fault& fault) override;

private:
    QString title_;
    QPointer<QWidget> parent_;
};

} // namespace pv
