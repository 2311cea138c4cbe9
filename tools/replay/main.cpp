// pennaventa-replay [FILE]: plays a scenario of user actions (FILE, or
// standard input) against Pennaventa's window on Qt's offscreen platform and
// prints what the user would see. A malformed scenario plays nothing: its
// first bad line is reported on standard error and the exit code is 2.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include <QApplication>
#include <QTest>

#include "main_window.h"
#include "player.h"
#include "scenario.h"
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
    if (argc > 2) {
        std::cerr << "usage: pennaventa-replay [FILE]\n";
        return 2;
    }
    std::string input;
    if (argc == 2) {
        std::ifstream file(argv[1], std::ios::binary);
        if (!file) {
            std::cerr << "pennaventa-replay: cannot read " << argv[1] << "\n";
            return 2;
        }
        input.assign(std::istreambuf_iterator<char>(file), {});
    } else {
        input.assign(std::istreambuf_iterator<char>(std::cin), {});
    }

    const auto parsed = pv::replay::parseScenario(input);
    if (const auto* bad = std::get_if<pv::replay::Malformed>(&parsed)) {
        std::cerr << "line " << bad->line << ": " << bad->reason << "\n";
        return 2;
    }
    const auto& scenario = std::get<pv::replay::Scenario>(parsed);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1; // the scenario's file name is no option for Qt
    QApplication app(qtArgc, argv);
    pv::installGermanTranslations(app);

    PrintingReporter reporter;
    pv::Uhr uhr = pv::systemDate;
    if (scenario.date)
        uhr = [d = *scenario.date] { return d; };
    pv::MainWindow window(uhr, reporter);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window, 2000))
        window.activate(); // a platform that activates no window: the start-up reset runs all the same
    QCoreApplication::processEvents();

    pv::replay::Player player(window, stdout);
    for (const auto& action : scenario.actions)
        player.play(action);
    std::fflush(stdout);
    return 0;
}
