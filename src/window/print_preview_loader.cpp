/*
 * Locates the print preview module by trying each given folder in order, loading the first file
 * that exists and resolving its entry point there. Each folder's failure reason is collected into
 * one message for the user.
 */
#include "print_preview_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace pv {

QString printPreviewFileName()
{
    return QStringLiteral("pennaventa_print_preview.so");
}

QStringList printPreviewDirs()
{
    const QString hier = QCoreApplication::applicationDirPath();
    return {hier, QDir::cleanPath(hier + QStringLiteral("/../" PENNAVENTA_INSTALL_MODULEDIR)),
            QStringLiteral(PENNAVENTA_PRINT_PREVIEW_DIR)};
}

PrintPreviewLoad loadPrintPreview(const QStringList& dirs)
{
    PrintPreviewLoad load;
    QStringList gruende;
    for (const QString& dir : dirs) {
        const QString datei = QDir(dir).filePath(printPreviewFileName());
        if (!QFileInfo::exists(datei))
            continue;
        QLibrary bibliothek(datei);
        // Never unloaded: the destructor leaves it loaded.
        if (!bibliothek.load()) {
            gruende << bibliothek.errorString();
            continue;
        }
        // A module that loads but lacks the entry point is unloaded, and the search goes on to the
        // next folder.
        if (auto entry = reinterpret_cast<PrintPreviewEntry>(bibliothek.resolve(printPreviewEntryName))) {
            load.entry = entry;
            return load;
        }
        gruende << bibliothek.errorString();
        bibliothek.unload();
    }
    // No reason is recorded only when no folder held the file, so the message names the file and
    // every folder searched.
    if (gruende.isEmpty())
        gruende << QStringLiteral("%1 fehlt (gesucht in %2)")
                       .arg(printPreviewFileName(), dirs.join(QStringLiteral(", ")));
    load.fehler = gruende.join(QStringLiteral("; "));
    return load;
}

} // namespace pv
