#include "app/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <xcb/xcb.h>

namespace app {

namespace {

const char* const Version = DEXMOOR_VERSION;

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
    for (const char* name : {"reverse", "nograb", "dograb", "sync"}) {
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

// Qt 6.4 aborts with a core dump when its X connection fails; a person at a terminal is better
// served by one line that says what is missing.
std::optional<QString> displayProblem(const QByteArray& display) {
    if (display.isEmpty())
        return QStringLiteral("Dexmoor cannot start: no display was found (DISPLAY is not set).");
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
        return QStringLiteral("Dexmoor cannot start: the display \"%1\" cannot be reached.")
            .arg(QString::fromLocal8Bit(display));
    return std::nullopt;
}

} // namespace

std::optional<int> HandleCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    // The toolkit's own options start with one dash ("-platform offscreen").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("A small address book of six contact lists."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and end."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and end."));
    parser.addOption(help);
    parser.addOption(version);
    addToolkitOptions(parser);

    if (!parser.parse(arguments)) {
        printLine(stderr,
                  QStringLiteral("dexmoor: %1\nTry \"dexmoor --help\".").arg(parser.errorText()));
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        printLine(stderr,
                  QStringLiteral("dexmoor: unexpected argument \"%1\"\nTry \"dexmoor --help\".")
                      .arg(parser.positionalArguments().constFirst()));
        return 2;
    }
    if (parser.isSet(help)) {
        // The usage line names the program as a user types it, not by the path it was run from.
        QString text = parser.helpText();
        const int firstLineEnd = text.indexOf(QLatin1Char('\n'));
        text.replace(0, firstLineEnd, QStringLiteral("Usage: dexmoor [options]"));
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
    return std::nullopt;
}

} // namespace app
