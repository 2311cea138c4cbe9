// Pennaventa 2.0: the window. No files, no saved state; the command line
// knows only help and version. The process ends with exit code 0 when the
// window is closed.
#include <QApplication>
#include <QIcon>

#include "application_title.h"
#include "command_line.h"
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
    const pv::ProgramInfo info{.name = "pennaventa",
                               .usage = "pennaventa [Optionen]",
                               .description =
                                   "Pennaventa 2.0: Kredit, Sparplan und festverzinsliche Wertpapiere\n"
                                   "berechnen. Ohne Optionen öffnet sich das Fenster.",
                               .maxPositional = 0,
                               .positionalHelp = "",
                               .qtOptions = true};
    if (const pv::CommandLine line = pv::readCommandLine(argc, argv, info); line.exitCode)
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
    QApplication::exec();
    return 0;
}
