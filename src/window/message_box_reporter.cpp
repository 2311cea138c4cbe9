/*
 * Builds one box per fault and blocks in exec until closed; a deleted parent leaves the QPointer
 * null.
 */
#include "message_box_reporter.h"

#include <QMessageBox>

namespace pv {

void MessageBoxReporter::melde(const Fault& fault)
{
    QMessageBox box(QMessageBox::Critical, title_, QString::fromUtf8(fault.meldungstext()), QMessageBox::Ok,
                    parent_);
    box.setObjectName(QStringLiteral("Fehlermeldung"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace pv
