// Pennaventa 2.0: the window. No command line, no files, no saved state; the
// process ends with exit code 0 when the window is closed.
#include <QApplication>
#include <QIcon>

#include "application_title.h"
#include "main_window.h"
#include "message_box_reporter.h"
#include "system_clock.h"
#include "translations.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    pv::installGermanTranslations(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pennaventa-32.png")));

    pv::MessageBoxReporter reporter(pv::applicationTitle(QCoreApplication::applicationFilePath()));
    pv::MainWindow window(pv::systemDate, reporter);
    reporter.setParentWidget(&window);
    window.show();
    QApplication::exec();
    return 0;
}
