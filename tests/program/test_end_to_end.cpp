// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on its own X server, driven with xdotool as a user would drive it: first
// start, a contact typed in, saved, found again at the next start, a password set, and a wrong
// password at the start after that; and a slot linked to a CardDAV server and synced. The files are
// checked with the program's own reader.

#include "book/contact_file.h"
#include "book/data_folder.h"
#include "book/password_verifier.h"
#include "book/settings_file.h"
#include "common/file_bytes.h"
#include "sync/radicale_server.h"
#include "sync/secret_store_session.h"
#include "sync/sidecar.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <optional>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace {

// Generous, for the sanitizer build; a passing run takes a few seconds.
constexpr int StartTimeoutMs = 30000;
constexpr int PollMs = 50;

// The main window's width and the name list's place, in twips (15 twips to a pixel).
constexpr double WindowWidthTwips = 8415;
constexpr double TwipsPerPixel = 15;
const QRectF NameListTwips(60, 840, 2535, 2985);
const QPointF NameBoxTwips(2760 + 3135 / 2, 720 + 285 / 2);
const QPointF FaxBoxTwips(4620 + 1815 / 2, 1320 + 285 / 2);
const QPointF FirstListEntryTwips(60 + 600, 840 + 120);
const QPointF NewButtonTwips(3960 + 735 / 2, 3540 + 315 / 2);
const QPointF FirstSlotButtonTwips(60 + 1275 / 2, 60 + 255 / 2);

// Every process this test starts dies with it, also when the test itself is killed (as a
// CTest timeout does): QProcess ends its child when the test fails, but not when it is killed.
// A file-size limit, when given, holds in the child from its start.
void endWithTheTest(QProcess& process, rlim_t fileSizeLimit = RLIM_INFINITY) {
    process.setChildProcessModifier([fileSizeLimit] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (fileSizeLimit != RLIM_INFINITY) {
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
    });
}

const QString MainWindowName = QStringLiteral("^Dexmoor \\(DEFAULT\\)$");
const QString PromptName = QStringLiteral("^Dexmoor$");

} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void aUsersFirstDays();
    void aSaveOverTheFileSizeLimitIsReported();
    void questionsComeBeforeAnythingIsLost();
    void aSlotLinkedAndSyncedThroughItsMenu();
    void printingIsLoadedAtTheFirstPrint();

private:
    QStringList xdotool(const QStringList& arguments);
    // Polls for a visible window whose name matches, of one program when a pid is given.
    std::optional<QString> waitForWindow(const QString& namePattern, qint64 pid = 0);
    bool waitUntilGone(const QString& window);
    bool windowExists(const QString& namePattern);
    // root: the folder that stands for the user's home and data; the test's own by default.
    void startProgram(QProcess& program, const QString& root = {},
                      rlim_t fileSizeLimit = RLIM_INFINITY);
    bool waitForEnd(QProcess& program, int exitCode);

    void focus(const QString& window) { xdotool({"windowfocus", "--sync", window}); }
    void clickAt(const QString& window, QPointF twips);
    void type(const QString& text) { xdotool({"type", "--delay", "10", text}); }
    void key(const QString& keys) { xdotool({"key", keys}); }
    // Answers the next prompt: types the text, if any, and presses Enter (or the given key).
    bool answerPrompt(const QString& text = {}, const QString& finalKey = "Return", qint64 pid = 0);
    // Pixels in a band of the name list (in twips from the list's top) darker than `grey`.
    int darkPixelsInNameList(const QString& window, double fromTwips = 0,
                             double toTwips = NameListTwips.height(), int grey = 128);

    QString dataFolder() const { return home.filePath("data/Dexmoor"); }
    QString contactFile() const {
        return book::ContactFilePath(dataFolder(), book::DefaultFileBase());
    }

    QTemporaryDir home;
    QProcess xvfb;
    QString display;
    double pixelsPerTwip = 1 / TwipsPerPixel;
};

void TestEndToEnd::initTestCase() {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty() ||
        QStandardPaths::findExecutable("xdotool").isEmpty() ||
        QStandardPaths::findExecutable("import").isEmpty())
        QSKIP("Xvfb, xdotool or ImageMagick's import is not installed");
    QVERIFY(home.isValid());
    QVERIFY(book::InitPasswordVerifier());

    // -displayfd picks a free display number and writes it when the server is ready.
    endWithTheTest(xvfb);
    // Its messages go to a file: a pipe that nobody reads fills up, and then the server stops
    // answering its clients.
    xvfb.setStandardErrorFile(home.filePath("xvfb.log"));
    xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-dpi", "96",
                        "-nolisten", "tcp"});
    QVERIFY(xvfb.waitForStarted());
    QDeadlineTimer deadline(StartTimeoutMs);
    while (!xvfb.canReadLine() && !deadline.hasExpired())
        xvfb.waitForReadyRead(PollMs);
    const QByteArray number = xvfb.readLine().trimmed();
    QVERIFY2(!number.isEmpty(), "Xvfb did not report its display");
    display = ":" + QString::fromLatin1(number);
}

void TestEndToEnd::cleanupTestCase() {
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        xvfb.waitForFinished();
    }
}

QStringList TestEndToEnd::xdotool(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    process.setProcessEnvironment(environment);
    endWithTheTest(process);
    process.start("xdotool", arguments);
    process.waitForFinished();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

std::optional<QString> TestEndToEnd::waitForWindow(const QString& namePattern, qint64 pid) {
    // Options first: xdotool takes the pattern last.
    QStringList arguments{"search", "--all", "--onlyvisible"};
    if (pid != 0)
        arguments << "--pid" << QString::number(pid);
    arguments << "--name" << namePattern;
    QDeadlineTimer deadline(StartTimeoutMs);
    while (!deadline.hasExpired()) {
        const QStringList found = xdotool(arguments);
        if (!found.isEmpty())
            return found.last();
        QThread::msleep(PollMs);
    }
    return std::nullopt;
}

bool TestEndToEnd::windowExists(const QString& namePattern) {
    return !xdotool({"search", "--onlyvisible", "--name", namePattern}).isEmpty();
}

bool TestEndToEnd::waitUntilGone(const QString& window) {
    QDeadlineTimer deadline(StartTimeoutMs);
    while (!deadline.hasExpired()) {
        if (xdotool({"search", "--onlyvisible", "--name", "."}).indexOf(window) < 0)
            return true;
        QThread::msleep(PollMs);
    }
    return false;
}

void TestEndToEnd::startProgram(QProcess& program, const QString& root, rlim_t fileSizeLimit) {
    QVERIFY2(xvfb.state() == QProcess::Running,
             qPrintable(QStringLiteral("the X server has ended (exit status %1, code %2)")
                            .arg(xvfb.exitStatus())
                            .arg(xvfb.exitCode())));
    const QDir folder(root.isEmpty() ? home.path() : root);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("QT_SCALE_FACTOR", "1");
    environment.insert("HOME", folder.filePath("home"));
    environment.insert("XDG_DATA_HOME", folder.filePath("data"));
    environment.insert("XDG_CONFIG_HOME", folder.filePath("config"));
    environment.insert("XDG_CACHE_HOME", folder.filePath("cache"));
    environment.insert("XDG_RUNTIME_DIR", folder.path());
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    endWithTheTest(program, fileSizeLimit);
    program.start(QStringLiteral(DEXMOOR_PROGRAM), {});
    QVERIFY(program.waitForStarted());
}

bool TestEndToEnd::waitForEnd(QProcess& program, int exitCode) {
    if (!program.waitForFinished(StartTimeoutMs))
        return false;
    return program.exitStatus() == QProcess::NormalExit && program.exitCode() == exitCode;
}

void TestEndToEnd::clickAt(const QString& window, QPointF twips) {
    const QPoint pixels = (twips * pixelsPerTwip).toPoint();
    xdotool({"mousemove", "--window", window, QString::number(pixels.x()),
             QString::number(pixels.y()), "click", "1"});
}

bool TestEndToEnd::answerPrompt(const QString& text, const QString& finalKey, qint64 pid) {
    const std::optional<QString> prompt = waitForWindow(PromptName, pid);
    if (!prompt)
        return false;
    focus(*prompt);
    if (!text.isEmpty())
        type(text);
    key(finalKey);
    return waitUntilGone(*prompt);
}

int TestEndToEnd::darkPixelsInNameList(const QString& window, double fromTwips, double toTwips,
                                       int grey) {
    const QString shot = home.filePath("shot.png");
    QProcess import;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    import.setProcessEnvironment(environment);
    endWithTheTest(import);
    import.start("import", {"-window", window, shot});
    import.waitForFinished();
    const QImage image(shot);
    if (image.isNull())
        return -1;
    // Inside the list's border: only names (and the note of an empty list) are dark there.
    const QRectF band(NameListTwips.left(), NameListTwips.top() + fromTwips, NameListTwips.width(),
                      toTwips - fromTwips);
    const QRect list = QRectF(band.topLeft() * pixelsPerTwip, band.size() * pixelsPerTwip)
                           .toRect()
                           .adjusted(4, 4, -4, -4);
    int dark = 0;
    for (int y = list.top(); y <= list.bottom(); ++y)
        for (int x = list.left(); x <= list.right(); ++x)
            dark += qGray(image.pixel(x, y)) < grey ? 1 : 0;
    return dark;
}

void TestEndToEnd::aUsersFirstDays() {
    // First start: no files. Type a contact, store it, save, answer the message, exit.
    QProcess first;
    startProgram(first);
    std::optional<QString> window = waitForWindow(MainWindowName, first.processId());
    QVERIFY2(window, "the main window did not appear");
    const QStringList geometry = xdotool({"getwindowgeometry", "--shell", *window});
    const QString width = geometry.filter(QRegularExpression("^WIDTH=")).value(0).mid(6);
    QVERIFY(width.toInt() > 0);
    pixelsPerTwip = width.toDouble() / WindowWidthTwips;

    focus(*window);
    clickAt(*window, NameBoxTwips);
    type("Ada Lovelace");
    key("Tab");
    type("Charles Babbage");
    key("Tab");
    type("555 1815");
    key("alt+u");
    key("alt+v");
    QVERIFY2(answerPrompt(), "no message after saving");
    focus(*window);
    key("alt+e");
    QVERIFY2(waitForEnd(first, 0), "the program did not end on Exit");

    book::ContactTable table;
    QString passwordLine;
    auto readBack = [&] {
        table.ClearAll();
        return book::ReadContactFile(contactFile(), table,
                                     [&](const QString& line) { passwordLine = line; });
    };
    QVERIFY(readBack().ok);
    QCOMPARE(table.ListedNames(), QStringList{"Ada Lovelace"});
    QCOMPARE(table.field(1, book::Voice), QStringLiteral("555 1815"));
    QVERIFY(passwordLine.isEmpty());
    QCOMPARE(book::ReadSettings(book::SettingsFilePath(dataFolder())).itemsRead,
             book::SettingsItemCount);

    // Second start: the contact is listed. A second copy is turned away meanwhile.
    QProcess second;
    startProgram(second);
    window = waitForWindow(MainWindowName, second.processId());
    QVERIFY(window);
    QVERIFY2(darkPixelsInNameList(*window) > 0, "the saved contact is not listed");

    QProcess secondCopy;
    startProgram(secondCopy);
    QVERIFY2(answerPrompt({}, "Return", secondCopy.processId()),
             "a second copy did not say that Dexmoor is running");
    QVERIFY(waitForEnd(secondCopy, 1));
    QCOMPARE(second.state(), QProcess::Running);

    // Picking the name shows the contact; a fax number added to it keeps the rest.
    focus(*window);
    clickAt(*window, FirstListEntryTwips);
    clickAt(*window, FaxBoxTwips);
    type("555 0000");
    key("alt+u");
    key("alt+p");
    QVERIFY2(answerPrompt("Sesame"), "no password prompt");
    QVERIFY2(answerPrompt("Sesame"), "the new password was not asked again");
    focus(*window);
    key("alt+v");
    QVERIFY(answerPrompt());
    focus(*window);
    key("alt+e");
    QVERIFY(waitForEnd(second, 0));

    QVERIFY(readBack().ok);
    QCOMPARE(table.field(1, book::ContactPerson), QStringLiteral("Charles Babbage"));
    QCOMPARE(table.field(1, book::Fax), QStringLiteral("555 0000"));
    QVERIFY(book::IsPasswordVerifier(passwordLine));
    QVERIFY(book::PasswordMatches(passwordLine, "sesame"));
    const QByteArray savedFile = FileBytes(contactFile());

    // Third start: the password is asked before the window is seen; a wrong one shows nothing.
    QProcess third;
    startProgram(third);
    const std::optional<QString> prompt = waitForWindow(PromptName, third.processId());
    QVERIFY2(prompt, "no password prompt at startup");
    QVERIFY(!windowExists(MainWindowName));
    focus(*prompt);
    type("wrong");
    key("Return");
    window = waitForWindow(MainWindowName, third.processId());
    QVERIFY(window);
    // No name in the rows where names stand; the list's middle says why it is empty.
    constexpr double RowsTwips = 900;
    QCOMPARE(darkPixelsInNameList(*window, 0, RowsTwips), 0);
    QVERIFY2(darkPixelsInNameList(*window, RowsTwips, NameListTwips.height(), 200) > 0,
             "the empty list does not say that the password was wrong");

    // A crash leaves the lock behind; the next start takes it over.
    third.kill();
    third.waitForFinished();
    QProcess fourth;
    startProgram(fourth);
    QVERIFY2(answerPrompt({}, "Escape", fourth.processId()), "no start after a crash");
    window = waitForWindow(MainWindowName, fourth.processId());
    QVERIFY(window);
    focus(*window);
    key("alt+e");
    QVERIFY(waitForEnd(fourth, 0));

    QFile file(contactFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), savedFile);
}

// Under a file-size limit the program is not ended by SIGXFSZ: the save fails and says so,
// and the typed contact is still there to save elsewhere.
void TestEndToEnd::aSaveOverTheFileSizeLimitIsReported() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QProcess limited;
    startProgram(limited, root.path(), 4096); // below the 11,002 bytes of an empty slot
    const std::optional<QString> window = waitForWindow(MainWindowName, limited.processId());
    QVERIFY2(window, "the main window did not appear");
    focus(*window);
    clickAt(*window, NameBoxTwips);
    type("Grace Hopper");
    key("alt+u");
    key("alt+v");
    QVERIFY2(answerPrompt({}, "Return", limited.processId()), "no message after a failed save");
    QCOMPARE(limited.state(), QProcess::Running);
    QVERIFY(!QFileInfo::exists(
        book::ContactFilePath(root.filePath("data/Dexmoor"), book::DefaultFileBase())));

    // Exit asks to save the changes that are still unsaved; No ends the program.
    focus(*window);
    key("alt+e");
    QVERIFY2(waitForWindow(PromptName, limited.processId()), "no question at Exit");
    QVERIFY(answerPrompt({}, "alt+n", limited.processId()));
    QVERIFY(waitForEnd(limited, 0));
}

void TestEndToEnd::questionsComeBeforeAnythingIsLost() {
    // A slot with one contact and a password, as a user would have it by now.
    book::ContactTable table;
    table.setField(1, book::Name, QStringLiteral("Ada Lovelace"));
    table.setField(1, book::ContactPerson, QStringLiteral("Charles Babbage"));
    table.setField(1, book::Voice, QStringLiteral("555 1815"));
    QVERIFY(QDir().mkpath(dataFolder()));
    QVERIFY(book::WriteContactFile(contactFile(),
                                   *book::MakePasswordVerifier(QStringLiteral("Sesame")), table)
                .ok);

    QProcess program;
    startProgram(program);
    QVERIFY2(answerPrompt("Sesame", "Return", program.processId()), "no password prompt");
    const std::optional<QString> window = waitForWindow(MainWindowName, program.processId());
    QVERIFY(window);
    focus(*window);

    // A click on New puts the cursor in the name box. A Name that another contact has asks
    // before that contact's details are replaced; No stores nothing.
    clickAt(*window, NewButtonTwips);
    type("Ada Lovelace");
    key("Tab");
    type("Someone else");
    key("alt+u");
    QVERIFY2(answerPrompt({}, "n"), "no question before replacing a contact");

    // What was typed is still there: a click on a name asks first, and Cancel stays.
    focus(*window);
    clickAt(*window, FirstListEntryTwips);
    QVERIFY2(answerPrompt({}, "Escape"), "no question before the typed contact was dropped");
    // New asks too; Yes stores the typed contact, which asks again before replacing.
    focus(*window);
    key("alt+n");
    QVERIFY2(answerPrompt({}, "y"), "New did not offer to store the typed contact");
    QVERIFY2(answerPrompt({}, "y"), "storing did not ask before replacing a contact");

    // A new password is asked twice; two different answers change nothing, nor does Cancel.
    focus(*window);
    key("alt+p");
    QVERIFY(answerPrompt("Open"));
    QVERIFY2(answerPrompt("Opne"), "the new password was not asked again");
    QVERIFY2(answerPrompt(), "no message that the two passwords differ");
    focus(*window);
    key("alt+p");
    QVERIFY(answerPrompt({}, "Escape"));
    focus(*window);
    key("alt+v");
    QVERIFY(answerPrompt());
    focus(*window);
    key("alt+e");
    QVERIFY(waitForEnd(program, 0));

    QString passwordLine;
    table.ClearAll();
    QVERIFY(book::ReadContactFile(contactFile(), table, [&](const QString& line) {
                passwordLine = line;
            }).ok);
    QCOMPARE(table.ListedNames(), QStringList{"Ada Lovelace"});
    QCOMPARE(table.field(1, book::ContactPerson), QStringLiteral("Someone else"));
    QVERIFY(table.field(1, book::Voice).isEmpty());
    QVERIFY(book::PasswordMatches(passwordLine, "sesame"));
}

// A slot linked to a real Radicale through its button's context menu and synced, the password
// kept in a real secret store of the test's own D-Bus session.
void TestEndToEnd::aSlotLinkedAndSyncedThroughItsMenu() {
    QTemporaryDir data;
    const QString syncedFile =
        book::ContactFilePath(data.filePath("data/Dexmoor"), book::DefaultFileBase());
    RadicaleServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    QVERIFY(server.makeAddressBook("work", "Work contacts"));
    QVERIFY(!server
                 .putCard("work", "ada.vcf",
                          "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:ada\r\nFN:Ada Lovelace\r\n"
                          "N:Lovelace;Ada;;;\r\nTEL;TYPE=VOICE:555 1815\r\nBDAY:1815-12-10\r\n"
                          "END:VCARD\r\n")
                 .isEmpty());
    QVERIFY(!server
                 .putCard("work", "grace.vcf",
                          "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:grace\r\nFN:Grace Hopper\r\n"
                          "N:Hopper;Grace;;;\r\nEND:VCARD\r\n")
                 .isEmpty());
    SecretStoreSession store; // the program finds it on the session bus this sets
    QVERIFY(store.start());
    QTRY_VERIFY_WITH_TIMEOUT(SecretStoreSession::storeAnswers(), StartTimeoutMs);

    QProcess program;
    startProgram(program, data.path());
    std::optional<QString> window = waitForWindow(MainWindowName, program.processId());
    QVERIFY2(window, "the main window did not appear");
    focus(*window);
    // A click gives the slot button the focus (and opens its slot again); Shift+F10 opens its
    // menu. The menu is a window of the program's class beside the main window; it takes keys
    // once it is shown.
    auto openSlotMenu = [&] {
        clickAt(*window, FirstSlotButtonTwips);
        key("shift+F10");
        QDeadlineTimer deadline(StartTimeoutMs);
        while (xdotool({"search", "--onlyvisible", "--class", "dexmoor"}).size() < 2) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(PollMs);
        }
        return true;
    };

    QVERIFY2(openSlotMenu(), "the slot menu did not open");
    key("l");
    const std::optional<QString> linkDialog =
        waitForWindow("^Link DEFAULT to a CardDAV", program.processId());
    QVERIFY2(linkDialog, "the link dialog did not appear");
    focus(*linkDialog);
    type(server.url().toString());
    key("Tab");
    type(server.user());
    key("Tab");
    type(server.password());
    key("Return");
    const std::optional<QString> chooser =
        waitForWindow("^Choose an address book$", program.processId());
    QVERIFY2(chooser, "the address books were not offered");
    focus(*chooser);
    key("Return");
    QVERIFY2(answerPrompt({}, "Return", program.processId()), "no message after linking");

    focus(*window);
    QVERIFY2(openSlotMenu(), "the slot menu did not open");
    key("s");
    QVERIFY2(answerPrompt({}, "Return", program.processId()), "no summary after the sync");
    focus(*window);
    key("alt+e");
    QVERIFY(waitForEnd(program, 0));

    book::ContactTable table;
    QVERIFY(book::ReadContactFile(syncedFile, table, [](const QString&) {}).ok);
    QStringList names = table.ListedNames();
    names.sort();
    QCOMPARE(names, QStringList({"Ada Lovelace", "Grace Hopper"}));
    const auto sidecar = cardsync::LoadSidecar(book::SyncFilePath(syncedFile));
    QVERIFY(sidecar.result.ok && sidecar.value);
    QCOMPARE(sidecar.value->cards.size(), 2);
    QVERIFY(!FileBytes(book::SyncFilePath(syncedFile)).contains(server.password().toUtf8()));
    QVERIFY(FileBytes(book::SyncFilePath(syncedFile)).contains("BDAY:1815-12-10"));
}

namespace {

// The file names of the libraries mapped into a running process.
QStringList librariesOf(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    QStringList names;
    if (!maps.open(QIODevice::ReadOnly))
        return names;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString name =
            QFileInfo(QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1))).fileName();
        if (name.contains(QLatin1String(".so")) && !names.contains(name))
            names.append(name);
    }
    return names;
}

bool anyStartsWith(const QStringList& names, const QString& start) {
    return std::any_of(names.begin(), names.end(),
                       [&start](const QString& name) { return name.startsWith(start); });
}

} // namespace

// A plain start loads neither the print part nor Qt Print Support, nor the network part; Ctrl+P
// loads the print part and shows its dialog over the window.
void TestEndToEnd::printingIsLoadedAtTheFirstPrint() {
    QTemporaryDir root;
    book::ContactTable table;
    table.setField(1, book::Name, QStringLiteral("Ada Lovelace"));
    table.setField(1, book::Voice, QStringLiteral("555 1815"));
    const QString folder = root.filePath("data/Dexmoor");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(
        book::WriteContactFile(book::ContactFilePath(folder, book::DefaultFileBase()), {}, table)
            .ok);
    QProcess program;
    startProgram(program, root.path());
    const std::optional<QString> window = waitForWindow(MainWindowName, program.processId());
    QVERIFY2(window, "the main window did not appear");
    const QStringList atStart = librariesOf(program.processId());
    QVERIFY2(anyStartsWith(atStart, QStringLiteral("libQt6Widgets")),
             qPrintable(atStart.join(' ')));
    for (const char* library :
         {"libdexmoor-print", "libQt6PrintSupport", "libdexmoor-network", "libQt6Network"})
        QVERIFY2(!anyStartsWith(atStart, QLatin1String(library)),
                 qPrintable(QStringLiteral("%1 is loaded at start").arg(QLatin1String(library))));

    focus(*window);
    key("ctrl+p");
    const std::optional<QString> dialog =
        waitForWindow(QStringLiteral("^Print DEFAULT$"), program.processId());
    QVERIFY2(dialog, "the print dialog did not appear");
    const QStringList printing = librariesOf(program.processId());
    QVERIFY(anyStartsWith(printing, QStringLiteral("libdexmoor-print")));
    QVERIFY(anyStartsWith(printing, QStringLiteral("libQt6PrintSupport")));
    focus(*dialog);
    key("Escape");
    QVERIFY(waitUntilGone(*dialog));
    focus(*window);
    key("alt+e");
    QVERIFY(waitForEnd(program, 0));
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "test_end_to_end.moc"
