// Pennaventa 2.0: the window. The command line knows help, version and a
// calculation file to open at start. The process ends with exit code 0 when
// the window is closed.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QTimer>

#include "application_title.h"
#include "command_line.h"
#include "datei_befehle.h"
#include "font_configuration.h"
#include "font_notice.h"
#include "main_window.h"
#include "message_box_reporter.h"
#include "page_tabs.h"
#include "skalierung.h"
#include "standard_streams.h"
#include "system_clock.h"
#include "translations.h"
#include "window_icon.h"

int main(int argc, char** argv)
{
    pv::ignoriereSigpipe();
    const pv::ProgramInfo info = pv::fensterProgramm();
    const pv::CommandLine line = pv::readCommandLine(argc, argv, info);
    if (line.exitCode)
        return *line.exitCode;
    pv::beachteSkalierung(info.name); // before any thread reads the environment
    // Read while the application connects to the display; Qt would read it
    // later, the slower way, when the window registers its fonts.
    pv::FontConfigurationLoad fontConfiguration;
    const auto app = pv::openApplication(argc, argv, info.name);
    pv::installGermanTranslations(*app);
    QApplication::setWindowIcon(pv::coinIcon());

    fontConfiguration.finish();
    pv::MessageBoxReporter reporter(pv::applicationTitle(QCoreApplication::applicationFilePath()));
    pv::MainWindow window(pv::systemDate, reporter);
    reporter.setParentWidget(&window);
    // Asked of the tab captions' font, which the window draws anyway: asking
    // of a font nothing shows would load it for the question alone.
    pv::warnIfNoFont(window.formular()->bar()->font());
    window.show();
    // Opened once the window is up, as a double click in a file manager
    // expects: a file that cannot be opened is said over the fresh window.
    if (!line.positional.empty())
        QTimer::singleShot(0, &window, [&window, datei = QFile::decodeName(line.positional.front().c_str())] {
            window.dateiBefehle()->oeffneDatei(datei, false);
        });
    QApplication::exec();
    return 0;
}
