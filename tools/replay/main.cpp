// pennaventa-replay [FILE]: plays a scenario of user actions (FILE, or
// standard input) against Pennaventa's window on Qt's offscreen platform and
// prints what the user would see. A malformed scenario plays nothing: its
// first bad line is reported on standard error and the exit code is 2. A
// file it cannot write, or standard output that takes nothing more, ends it
// with exit code 1.
#include <cstdio>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "command_line.h"
#include "main_window.h"
#include "player.h"
#include "scenario_reader.h"
#include "skalierung.h"
#include "standard_streams.h"
#include "system_clock.h"
#include "translations.h"

namespace {

// A fault prints the line its message box would show, when it would open.
class PrintingReporter : public pv::FaultReporter {
public:
    void melde(const pv::Fault& fault) override
    {
        const std::string line = "MESSAGE " + fault.meldungstext() + "\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
};

} // namespace

int main(int argc, char** argv)
{
    pv::ignoriereSigpipe();
    const pv::ProgramInfo info{
        .name = "pennaventa-replay",
        .usage = "pennaventa-replay [Optionen] [DATEI]",
        .description = "Spielt ein Szenario von Benutzeraktionen gegen das Fenster von\n"
                       "Pennaventa ab (ohne Anzeige) und gibt aus, was zu sehen wäre.",
        .maxPositional = 1,
        .positionalHelp = "DATEI          Das Szenario; ohne DATEI die Standardeingabe.",
        .qtOptions = false};
    const pv::CommandLine line = pv::readCommandLine(argc, argv, info);
    if (line.exitCode)
        return *line.exitCode;
    pv::replay::ScenarioReader scenario;
    const auto file =
        line.positional.empty() ? std::nullopt : std::optional<std::string>(line.positional.front());
    if (const pv::Ergebnis<void> read = scenario.open(info.name, file); !read) {
        std::fputs((read.grund() + "\n").c_str(), stderr);
        return pv::beendeAusgabe(info.name, 2);
    }

    pv::beachteSkalierung(info.name);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1; // the scenario's file name is no option for Qt
    const auto app = pv::openApplication(qtArgc, argv, info.name);
    pv::installGermanTranslations(*app);
    QGuiApplication::clipboard()->clear(); // every scenario starts with nothing to paste

    PrintingReporter reporter;
    pv::Uhr uhr = pv::systemDate;
    if (scenario.date())
        uhr = [d = *scenario.date()] { return d; };
    pv::MainWindow window(uhr, reporter);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window, 2000))
        window.activate(); // a platform that activates no window: the start-up reset runs all the same
    QCoreApplication::processEvents();

    pv::replay::Player player(window, stdout, uhr);
    if (const pv::Ergebnis<void> played =
            scenario.play([&](const pv::replay::Action& action) { player.play(action); });
        !played) {
        std::fputs((played.grund() + "\n").c_str(), stderr);
        return pv::beendeAusgabe(info.name, 2);
    }
    return pv::beendeAusgabe(info.name, player.allWritten() ? 0 : 1);
}
