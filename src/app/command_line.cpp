// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "app/command_run.h"
#include "app/program_language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <dlfcn.h>
#include <xcb/xcb.h>

namespace app {

namespace {

const char* const Version = DEXMOOR_VERSION;

// The command line is read before the application object exists, which QCoreApplication::translate
// needs: its texts are marked for the translations and worded here.
QString translated(const char* text) {
    return CommandLineText("CommandLine", text);
}

void printLine(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

// The options QApplication itself takes (it removes them from the arguments it is given).
// Known here so that they are not refused, and hidden so that --help lists only the program's own.
void addToolkitOptions(QCommandLineParser& parser) {
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry",
          "qwindowgeometry", "style", "stylesheet", "qwindowtitle", "qwindowicon"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // X's -sync is left out: --sync is the program's own.
    for (const char* name : {"reverse", "nograb", "dograb"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The X display the toolkit would open, or nothing when it will use another platform (offscreen,
// Wayland), which reports its own troubles.
std::optional<QByteArray> xDisplayToOpen(const QCommandLineParser& parser) {
    QByteArray platform = parser.isSet(QStringLiteral("platform"))
                              ? parser.value(QStringLiteral("platform")).toLocal8Bit()
                              : qgetenv("QT_QPA_PLATFORM");
    platform = platform.split(';').constFirst().split(':').constFirst();
    if (!platform.isEmpty() && platform != "xcb")
        return std::nullopt;
    if (platform.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return std::nullopt;
    return parser.isSet(QStringLiteral("display"))
               ? parser.value(QStringLiteral("display")).toLocal8Bit()
               : qgetenv("DISPLAY");
}

// Whether the X display answers; nothing when the X library cannot be loaded (Qt's X platform,
// which needs it too, then says so itself). The library is loaded here, not linked: a start
// offscreen or on Wayland does without it and the two it brings, and on X Qt's platform loads
// the same library right after.
std::optional<bool> displayAnswers(const QByteArray& display) {
    void* library = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    const auto connect = reinterpret_cast<decltype(&xcb_connect)>(::dlsym(library, "xcb_connect"));
    const auto hasError = reinterpret_cast<decltype(&xcb_connection_has_error)>(
        ::dlsym(library, "xcb_connection_has_error"));
    const auto disconnect =
        reinterpret_cast<decltype(&xcb_disconnect)>(::dlsym(library, "xcb_disconnect"));
    if (!connect || !hasError || !disconnect)
        return std::nullopt;
    xcb_connection_t* connection = connect(display.constData(), nullptr);
    const bool answers = hasError(connection) == 0;
    disconnect(connection);
    return answers;
}

// Qt 6.4 aborts with a core dump when its X connection fails; a person at a terminal is better
// served by one line that says what is missing.
std::optional<QString> displayProblem(const QByteArray& display) {
    if (display.isEmpty())
        return translated(QT_TRANSLATE_NOOP(
            "CommandLine", "Dexmoor cannot start: no display was found (DISPLAY is not set)."));
    if (displayAnswers(display) == false)
        return translated(
                   QT_TRANSLATE_NOOP("CommandLine",
                                     "Dexmoor cannot start: the display \"%1\" cannot be reached."))
            .arg(QString::fromLocal8Bit(display));
    return std::nullopt;
}

struct CommandOption {
    commands::Command command;
    const char* name;
    const char* valueName; // what --help calls its value; empty: the option takes no value
    const char* description;
    bool takesFile;
};

const CommandOption CommandOptions[] = {
    //: what --help calls an option's value, as in "--export <slot>"
    {commands::Command::Export, "export", QT_TRANSLATE_NOOP("CommandLine", "slot"),
     QT_TRANSLATE_NOOP("CommandLine", "Export the slot's contacts to the file that follows: CSV "
                                      "for a name ending in .csv, else vCard; - for the standard "
                                      "output."),
     true},
    {commands::Command::Import, "import", QT_TRANSLATE_NOOP("CommandLine", "slot"),
     QT_TRANSLATE_NOOP("CommandLine", "Import the contacts of the file that follows into the "
                                      "slot: new contacts and completions, as the import preview "
                                      "would."),
     true},
    {commands::Command::Sync, "sync", QT_TRANSLATE_NOOP("CommandLine", "slot"),
     QT_TRANSLATE_NOOP("CommandLine", "Sync a linked slot with its address book."), false},
    {commands::Command::SyncAll, "sync-all", "",
     QT_TRANSLATE_NOOP("CommandLine", "Sync every linked slot that has no password, asking "
                                      "nothing."),
     false},
    {commands::Command::List, "list", QT_TRANSLATE_NOOP("CommandLine", "slot"),
     QT_TRANSLATE_NOOP("CommandLine", "List the names of the slot's contacts."), false},
    {commands::Command::Query, "query", QT_TRANSLATE_NOOP("CommandLine", "text"),
     QT_TRANSLATE_NOOP("CommandLine", "Find e-mail addresses by name or address in every slot "
                                      "without a password, as mail programs ask."),
     false},
};

int wrongUse(const QString& message) {
    printLine(stderr, QStringLiteral("dexmoor: %1\n%2")
                          .arg(message, translated(QT_TRANSLATE_NOOP("CommandLine",
                                                                     "Try \"dexmoor --help\"."))));
    return commands::WrongUse;
}

// The command the options name, checked and run; nothing when they name none.
std::optional<int> runCommand(const QCommandLineParser& parser, const QCommandLineOption& dryRun,
                              const QCommandLineOption& format, int argc, char* argv[]) {
    std::optional<commands::CommandRequest> request;
    bool takesFile = false;
    for (const CommandOption& command : CommandOptions) {
        if (!parser.isSet(QString::fromLatin1(command.name)))
            continue;
        if (request)
            return wrongUse(
                translated(QT_TRANSLATE_NOOP("CommandLine", "give one command at a time")));
        request.emplace();
        request->command = command.command;
        takesFile = command.takesFile;
        if (command.command == commands::Command::Query)
            request->text = parser.value(QString::fromLatin1(command.name));
        else if (*command.valueName)
            request->slot = parser.value(QString::fromLatin1(command.name));
    }
    if (!request)
        return std::nullopt;
    const QStringList positional = parser.positionalArguments();
    if (takesFile && positional.size() != 1)
        return wrongUse(
            translated(QT_TRANSLATE_NOOP("CommandLine", "name one file after the slot")));
    if (!takesFile && !positional.isEmpty())
        return wrongUse(translated(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument \"%1\""))
                            .arg(positional.constFirst()));
    if (parser.isSet(dryRun) && request->command != commands::Command::Import)
        return wrongUse(
            translated(QT_TRANSLATE_NOOP("CommandLine", "--dry-run goes with --import")));
    if (parser.isSet(format) && request->command != commands::Command::Query)
        return wrongUse(translated(QT_TRANSLATE_NOOP("CommandLine", "--format goes with --query")));
    const QString formatName = parser.value(format);
    if (parser.isSet(format) && formatName != QLatin1String("plain") &&
        formatName != QLatin1String("mutt"))
        return wrongUse(
            translated(QT_TRANSLATE_NOOP("CommandLine", "--format is mutt or plain, not \"%1\""))
                .arg(formatName));
    request->dryRun = parser.isSet(dryRun);
    request->plain = formatName == QLatin1String("plain");
    if (takesFile) {
        const QString file = positional.constFirst();
        // The running copy has another working folder.
        request->file = file == QLatin1String("-") && request->command == commands::Command::Export
                            ? file
                            : QFileInfo(file).absoluteFilePath();
    }
    return RunCommandLine(*request, argc, argv);
}

} // namespace

std::optional<int> HandleCommandLine(int argc, char* argv[], QStringList* filesToOpen) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    // The toolkit's own options start with one dash ("-platform offscreen").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        translated(QT_TRANSLATE_NOOP("CommandLine", "A small address book of six contact lists.")));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        translated(QT_TRANSLATE_NOOP("CommandLine", "Show this help and end.")));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        translated(QT_TRANSLATE_NOOP("CommandLine", "Show the version and end.")));
    parser.addOption(help);
    parser.addOption(version);
    for (const CommandOption& command : CommandOptions) {
        QCommandLineOption option(QString::fromLatin1(command.name),
                                  translated(command.description));
        if (*command.valueName)
            option.setValueName(translated(command.valueName));
        parser.addOption(option);
    }
    const QCommandLineOption dryRun(
        QStringLiteral("dry-run"),
        translated(QT_TRANSLATE_NOOP("CommandLine", "With --import: print the plan only.")));
    const QCommandLineOption format(
        QStringLiteral("format"),
        translated(QT_TRANSLATE_NOOP(
            "CommandLine", "With --query: mutt (a first line, then the addresses) or plain (the "
                           "addresses alone).")),
        translated(QT_TRANSLATE_NOOP("CommandLine", "format")));
    parser.addOption(dryRun);
    parser.addOption(format);
    parser.addPositionalArgument(
        translated(QT_TRANSLATE_NOOP("CommandLine", "file")),
        translated(QT_TRANSLATE_NOOP(
            "CommandLine",
            "Files of contacts (vCard, CSV or another slot's .CON) to import into the "
            "open slot, each through the import preview; a running Dexmoor takes them. "
            "With --export or --import: the one file of the command.")),
        //: as in the usage line
        translated(QT_TRANSLATE_NOOP("CommandLine", "[file...]")));
    addToolkitOptions(parser);

    if (!parser.parse(arguments)) {
        return wrongUse(parser.errorText());
    }
    if (const std::optional<int> exitCode = runCommand(parser, dryRun, format, argc, argv))
        return exitCode;
    if (parser.isSet(dryRun) || parser.isSet(format))
        return wrongUse(translated(
            QT_TRANSLATE_NOOP("CommandLine", "--dry-run and --format go with a command")));
    if (parser.isSet(help)) {
        // The usage line names the program as a user types it, not by the path it was run from.
        QString text = parser.helpText();
        const int firstLineEnd = text.indexOf(QLatin1Char('\n'));
        //: the program's name and its options stay as they are typed
        text.replace(
            0, firstLineEnd,
            translated(QT_TRANSLATE_NOOP("CommandLine", "Usage: dexmoor [options] [file...]")));
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        printLine(stdout, QStringLiteral("Dexmoor %1").arg(QLatin1String(Version)));
        return 0;
    }
    if (const std::optional<QByteArray> display = xDisplayToOpen(parser)) {
        if (const std::optional<QString> problem = displayProblem(*display)) {
            printLine(stderr, *problem);
            return 1;
        }
    }
    // The running copy, or this one once started, has another working folder.
    if (filesToOpen) {
        for (const QString& file : parser.positionalArguments())
            filesToOpen->append(QFileInfo(file).absoluteFilePath());
    }
    return std::nullopt;
}

} // namespace app
