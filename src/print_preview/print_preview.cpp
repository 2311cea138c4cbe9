// The print preview module: a printer at print resolution on A4 and Qt's
// preview dialog, which paints through the caller's function.
#include "print_preview.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

namespace {

// Qt's page setup dialog works only with a print queue of the system: on a
// machine without one it opens nothing and complains on standard error. Its
// button then goes; the preview and "Drucken" (into a PDF) stay.
void pageSetupOnlyWithAPrintQueue(QPrintPreviewDialog& preview, const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::NativeFormat && !QPrinterInfo::availablePrinters().isEmpty())
        return;
    const QString pageSetup = QCoreApplication::translate("QPrintPreviewDialog", "Page setup");
    for (QAction* action : preview.findChildren<QAction*>())
        if (action->text() == pageSetup)
            action->setVisible(false);
}

} // namespace

extern "C" Q_DECL_EXPORT void pennaventa_print_preview(QWidget* parent, const QString* title,
                                                       PrintPreviewPaint paint, void* context)
{
    // Checked against the declaration in the header: the program calls it
    // through that type.
    [[maybe_unused]] const PrintPreviewEntry same = &pennaventa_print_preview;

    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(*title);
    QPrintPreviewDialog vorschau(&printer, parent);
    vorschau.setWindowTitle(*title + QStringLiteral(" \u2013 Druckvorschau"));
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
                     [paint, context](QPrinter* p) { paint(context, p); });
    pageSetupOnlyWithAPrintQueue(vorschau, printer);
    vorschau.exec();
}
