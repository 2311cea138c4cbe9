// The print preview module as the program reaches it: found and loaded from
// a folder, its entry point showing the preview that paints through the
// caller's function, and a clear message instead of a preview when no
// folder has a loadable module.
#include <functional>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "plan_fenster.h"
#include "print_preview_loader.h"
#include "window_fixture.h"

using namespace pv;
using namespace pv::test;

namespace {

// Where the build put the module.
const QString moduleDir = QStringLiteral(PENNAVENTA_PRINT_PREVIEW_BUILD_DIR);

// Runs `handle` on the first modal window that shows up while `run` runs
// (it must close it); false if none showed up.
bool whileModal(const std::function<void()>& run, const std::function<void(QWidget*)>& handle)
{
    // The poll can only fire while an event loop turns; a modal dialog opened inside run() spins
    // its own, so the handler reaches it while run() is still blocked.
    bool seen = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Stopped before the handler runs, so the handler runs at most once even if closing the
        // dialog lets further ticks through.
        poll.stop();
        seen = true;
        handle(modal);
    });
    // Whatever happens, a dialog left open must not hang the test.
    QTimer::singleShot(20000, &poll, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    poll.start();
    run();
    // False when run() returned before any tick found a visible modal window.
    return seen;
}

// Filled by paintThreePages through its void* context: calls and pages add up over every call,
// while size and dpi keep only the last call's values.
struct Painted {
    int calls = 0;
    int pages = 0;
    QPageSize::PageSizeId size = QPageSize::Custom;
    int dpi = 0;
};

// Three pages, each with a line on it.
void paintThreePages(void* context, QPagedPaintDevice* device)
{
    // The cast holds only because every caller here passes a Painted as the context together with
    // this function.
    auto* painted = static_cast<Painted*>(context);
    ++painted->calls;
    painted->size = device->pageLayout().pageSize().id();
    painted->dpi = device->logicalDpiX();
    QPainter p(device);
    for (int page = 0; page < 3; ++page) {
        // Only pages two and three start with newPage, so three pages take two newPage calls.
        if (page > 0)
            device->newPage();
        p.drawLine(0, 0, 1000, 1000);
        ++painted->pages;
    }
}

} // namespace

class PrintPreviewTest : public QObject {
    Q_OBJECT

private slots:
    // "@module", "@empty" and "@broken" are placeholders that the test replaces with real folders;
    // rows that expect success leave the reason empty.
    void findsTheFirstLoadableModule_data()
    {
        QTest::addColumn<QStringList>("dirs");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("reason"); // part of the error text
        // Folders made by the test: "empty" holds nothing, "broken" a file of
        // the module's name that is no library.
        QTest::newRow("built") << QStringList{QStringLiteral("@module")} << true << QString();
        QTest::newRow("after an empty folder")
            << QStringList{QStringLiteral("@empty"), QStringLiteral("@module")} << true << QString();
        QTest::newRow("after a broken file")
            << QStringList{QStringLiteral("@broken"), QStringLiteral("@module")} << true << QString();
        // Neither folder has the module, so the error names the file and says where it looked.
        QTest::newRow("nowhere") << QStringList{QStringLiteral("@empty"), QStringLiteral("/nonexistent")}
                                 << false << QStringLiteral("pennaventa_print_preview.so fehlt (gesucht in ");
        // An empty list of folders still yields an error rather than an entry.
        QTest::newRow("no folder") << QStringList{} << false << QStringLiteral("fehlt");
        // The file exists but does not load, and the error still names it.
        QTest::newRow("broken only") << QStringList{QStringLiteral("@broken")} << false
                                     << QStringLiteral("pennaventa_print_preview.so");
    }

    void findsTheFirstLoadableModule()
    {
        QFETCH(QStringList, dirs);
        QFETCH(bool, found);
        QFETCH(QString, reason);
        // Both folders live until the test returns, so their paths stay valid while the loader
        // searches them.
        QTemporaryDir empty, broken;
        // The file has exactly the module's name, so the loader finds a candidate and must reject
        // it when loading fails, not because it is missing.
        QFile notALibrary(broken.filePath(printPreviewFileName()));
        QVERIFY(notALibrary.open(QIODevice::WriteOnly));
        notALibrary.write("not a library\n");
        notALibrary.close();
        // Each path is edited in place through the reference; "/nonexistent" matches no
        // placeholder and stays as it is.
        for (QString& d : dirs)
            d.replace(QStringLiteral("@module"), moduleDir)
                .replace(QStringLiteral("@empty"), empty.path())
                .replace(QStringLiteral("@broken"), broken.path());

        const PrintPreviewLoad load = loadPrintPreview(dirs);
        // Success means an entry together with an empty error text, and failure the reverse, so
        // both are checked against the same flag.
        QCOMPARE(load.entry != nullptr, found);
        QCOMPARE(load.fehler.isEmpty(), found);
        QVERIFY2(load.fehler.contains(reason), qPrintable(load.fehler));
    }

    void theProgramLooksBesideItselfFirst()
    {
        // Three folders are searched: first the executable's own folder, last an absolute path
        // ending in "/pennaventa".
        const QStringList dirs = printPreviewDirs();
        QCOMPARE(dirs.size(), 3);
        QCOMPARE(dirs.first(), QCoreApplication::applicationDirPath());
        QVERIFY(dirs.last().endsWith(QStringLiteral("/pennaventa")));
        QVERIFY(QDir::isAbsolutePath(dirs.last()));
    }

    void theEntryShowsAnA4PreviewThatPaintsThroughTheCaller()
    {
        // Loads from the build folder only; if that fails, the loader's error text becomes the
        // failure message.
        const PrintPreviewLoad load = loadPrintPreview({moduleDir});
        QVERIFY2(load.entry, qPrintable(load.fehler));
        QWidget parent;
        parent.show();
        Painted painted;
        QString title;
        int previewPages = 0;
        const QString name = QStringLiteral("Tilgungsplan");
        // The entry blocks while the preview is modal; the handler reads the title and the page
        // count, then closes the preview, which lets the entry return.
        QVERIFY(whileModal([&] { load.entry(&parent, &name, paintThreePages, &painted); },
                           [&](QWidget* modal) {
                               title = modal->windowTitle();
                               if (auto* widget = modal->findChild<QPrintPreviewWidget*>())
                                   previewPages = widget->pageCount();
                               modal->close();
                           }));
        QCOMPARE(title, QStringLiteral("Tilgungsplan \u2013 Druckvorschau"));
        // The preview may paint more than once, so pages are checked per call: every call must
        // draw three.
        QVERIFY(painted.calls >= 1);
        QCOMPARE(painted.pages, 3 * painted.calls);
        QCOMPARE(previewPages, 3);
        QCOMPARE(painted.size, QPageSize::A4);
        // The device handed to the caller's painter reports 1200 logical dpi across.
        QCOMPARE(painted.dpi, 1200);
    }

    void thePageSetupButtonShowsOnlyWithAPrintQueue()
    {
        const PrintPreviewLoad load = loadPrintPreview({moduleDir});
        QVERIFY2(load.entry, qPrintable(load.fehler));
        QWidget parent;
        parent.show();
        Painted painted;
        const QString name = QStringLiteral("Tilgungsplan");
        // The button is matched by its text as Qt's own preview dialog translates it, so the match
        // follows the running locale.
        const QString pageSetup = QCoreApplication::translate("QPrintPreviewDialog", "Page setup");
        int found = 0;
        bool shown = false;
        QVERIFY(whileModal([&] { load.entry(&parent, &name, paintThreePages, &painted); },
                           [&](QWidget* modal) {
                               // Every action carrying that text is counted; exactly one is
                               // expected, and its visibility is recorded.
                               for (QAction* action : modal->findChildren<QAction*>())
                                   if (action->text() == pageSetup) {
                                       ++found;
                                       shown = action->isVisible();
                                   }
                               modal->close();
                           }));
        QCOMPARE(found, 1);
        // A print queue means native output and at least one installed printer; on a machine with
        // no printers the button must stay hidden.
        const QPrinter printer(QPrinter::HighResolution);
        const bool queue =
            printer.outputFormat() == QPrinter::NativeFormat && !QPrinterInfo::availablePrinters().isEmpty();
        QCOMPARE(shown, queue);
    }

    void thePlanWindowPreviewsItsPrintout()
    {
        WindowFixture f;
        PlanFenster& plan = f.window->planFenster();
        int previewPages = 0;
        QString title;
        // The folders passed here are the only ones searched, so the build folder makes the plan
        // window load the module.
        QVERIFY(whileModal([&] { plan.druckenMitVorschau({moduleDir}); },
                           [&](QWidget* modal) {
                               title = modal->windowTitle();
                               if (auto* widget = modal->findChild<QPrintPreviewWidget*>())
                                   previewPages = widget->pageCount();
                               modal->close();
                           }));
        // The preview's title is the plan window's own title followed by " – Druckvorschau".
        QCOMPARE(title, plan.windowTitle() + QStringLiteral(" \u2013 Druckvorschau"));
        QVERIFY2(previewPages > 1, qPrintable(QString::number(previewPages))); // a loan over years
    }

    void withoutTheModuleThePlanWindowSaysWhy()
    {
        WindowFixture f;
        PlanFenster& plan = f.window->planFenster();
        // An empty folder gives the search nothing to load, so a message box comes up instead of a
        // preview.
        QTemporaryDir empty;
        QString text;
        QVERIFY(whileModal([&] { plan.druckenMitVorschau({empty.path()}); },
                           [&](QWidget* modal) {
                               // Only a message box supplies text; any other modal window leaves
                               // it empty, and the check on its opening words then fails.
                               if (auto* box = qobject_cast<QMessageBox*>(modal))
                                   text = box->text();
                               modal->close();
                           }));
        QVERIFY2(text.startsWith(QStringLiteral("Die Druckvorschau ist nicht verf\u00FCgbar: ")),
                 qPrintable(text));
        // The message names the folder that was searched.
        QVERIFY2(text.contains(empty.path()), qPrintable(text));
        // The PDF still works without the module.
        const QString pdf = empty.filePath(QStringLiteral("plan.pdf"));
        // The PDF is written on the fixture's day, with no module loaded.
        QVERIFY(plan.druckeNachPdf(pdf, Datum{2002, 5, 5}));
        QVERIFY(QFile::exists(pdf));
    }
};

// Builds the application object and runs each private slot as a test, with each _data slot feeding
// its rows to the slot of the same name.
QTEST_MAIN(PrintPreviewTest)
#include "print_preview_test.moc"
