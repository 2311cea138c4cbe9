#pragma once
// Finds and loads the print preview module (print_preview.h) when the user
// first wants the preview, so that the program starts without Qt's print
// support library.

#include <QString>
#include <QStringList>

#include "print_preview.h"

namespace pv {

// The module's file name.
QString printPreviewFileName();

// Where the program looks for the module, in order: beside the program (the
// build tree), the library folder relative to the program (an install moved
// as a whole), the library folder it was installed to.
QStringList printPreviewDirs();

struct PrintPreviewLoad {
    PrintPreviewEntry entry = nullptr; // null when no folder had a loadable module
    QString fehler;                    // why not, for the user
};

// Tries each folder in turn; the first module that loads and has the entry
// point wins. A loaded module stays loaded (loading it again only counts up).
PrintPreviewLoad loadPrintPreview(const QStringList& dirs);

} // namespace pv
