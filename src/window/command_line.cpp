#include "command_line.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

#include "quote.h"
#include "standard_streams.h"

namespace pv {

namespace {

// Options that Qt's application object reads itself, with or without a value.
const char* const QtOptionsWithValue[] = {"platform",      "platformpluginpath",
                                          "platformtheme", "plugin",
                                          "style",         "stylesheet",
                                          "session",       "display",
                                          "geometry",      "title",
                                          "name",          "qwindowgeometry",
                                          "qwindowtitle",  "qwindowicon",
                                          "visual",        "ncols",
                                          "cmap",          "qmljsdebugger"};
const char* const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void writeTo(std::FILE* stream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

void usageError(const ProgramInfo& info, const std::string& problem)
{
    writeTo(stderr, aufrufFehler(info, problem));
}

} // namespace

CommandLine readCommandLine(int argc, char** argv, const ProgramInfo& info)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // "-platform offscreen" is one option, as Qt itself reads it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    if (info.qtOptions) {
        for (const char* name : QtOptionsWithValue)
            parser.addOption(
                QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
        for (const char* name : QtFlags)
            parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    }

    CommandLine result;
    if (!parser.parse(arguments)) {
        // Qt's parser says what is wrong in English: said again in German.
        const std::string problem = parser.unknownOptionNames().isEmpty()
                                        ? optionsFehler(parser.errorText().toStdString())
                                        : unbekannteOption(parser.unknownOptionNames().front().toStdString());
        usageError(info, problem);
        result.exitCode = 2;
        return result;
    }
    for (const QString& p : parser.positionalArguments())
        result.positional.push_back(p.toLocal8Bit().toStdString());
    // Also beside --help or --version: a surplus argument is a mistake to say.
    if (static_cast<int>(result.positional.size()) > info.maxPositional) {
        usageError(info, std::string(ZuVieleArgumente));
        result.exitCode = 2;
        return result;
    }
    if (parser.isSet(help) || parser.isSet(version)) {
        const std::string text =
            parser.isSet(help) ? befehlszeilenHilfe(info) : info.name + " " + PENNAVENTA_VERSION + "\n";
        std::fwrite(text.data(), 1, text.size(), stdout); // flushed, and checked, by beendeAusgabe
        result.exitCode = beendeAusgabe(info.name, 0);    // 1 when the text did not arrive
        return result;
    }
    return result;
}

namespace {

struct HeldMessage {
    QtMsgType type;
    const char* category; // Qt's categories are static strings
    QString text;
};

std::string programName;
// While the application object starts, Qt's complaints about the display are
// held back: either it starts (and they are passed on) or it cannot, and then
// one clear line says why instead of Qt's abort.
std::vector<HeldMessage>* heldBack = nullptr;

void startupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        writeTo(stderr, keineAnzeige(programName));
        std::_Exit(1);
    }
    if (heldBack)
        heldBack->push_back({type, context.category, message});
}

} // namespace

std::unique_ptr<QApplication> openApplication(int& argc, char** argv, const std::string& program)
{
    programName = program;
    std::vector<HeldMessage> messages;
    heldBack = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(startupMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    heldBack = nullptr;
    for (const HeldMessage& m : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category);
        qt_message_output(m.type, context, m.text);
    }
    return app;
}

} // namespace pv
