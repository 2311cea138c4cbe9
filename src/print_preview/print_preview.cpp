// The print preview module: a printer at print resolution on A4 and Qt's
// preview dialog, which paints through the caller's function.
#include "print_preview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QString>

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
    vorschau.exec();
}
