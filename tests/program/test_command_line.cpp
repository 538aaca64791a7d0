// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line, run as a user runs it from a terminal: --version and --help answer
// without a window and without a display, an unknown option is refused, and a display that
// cannot be reached is told in one line instead of the toolkit's abort.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A display number no X server here answers on: its socket does not exist.
QString unusedDisplay() {
    for (int number = 917;; ++number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutWindow_data();
    void answersWithoutWindow();

private:
    QTemporaryDir dataHome;
};

void TestCommandLine::answersWithoutWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display"); // empty: DISPLAY is not set
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");      // how the standard output starts
    QTest::addColumn<QString>("errorOutput"); // the whole standard error

    const QString version = QStringLiteral("Dexmoor " DEXMOOR_VERSION "\n");
    QTest::newRow("--version shows the version with no display")
        << QStringList{"--version"} << QString() << 0 << version << QString();
    QTest::newRow("-v is the short form of --version")
        << QStringList{"-v"} << QString() << 0 << version << QString();
    QTest::newRow("--help shows how to start the program")
        << QStringList{"--help"} << QString() << 0 << "Usage: dexmoor [options] [file...]\n"
        << QString();
    QTest::newRow("an unknown option is refused and help offered")
        << QStringList{"--frobnicate"} << QString() << 2 << QString()
        << "dexmoor: Unknown option 'frobnicate'.\nTry \"dexmoor --help\".\n";
    QTest::newRow("a file to open needs the window, and so a display")
        << QStringList{"contacts.con"} << QString() << 1 << QString()
        << "Dexmoor cannot start: no display was found (DISPLAY is not set).\n";
    QTest::newRow("without DISPLAY the program says so and ends")
        << QStringList() << QString() << 1 << QString()
        << "Dexmoor cannot start: no display was found (DISPLAY is not set).\n";
    const QString display = unusedDisplay();
    QTest::newRow("a display nobody answers on is named")
        << QStringList() << display << 1 << QString()
        << "Dexmoor cannot start: the display \"" + display + "\" cannot be reached.\n";
    QTest::newRow("the toolkit's -display option is the display tried")
        << QStringList{"-display", display} << ":0.0" << 1 << QString()
        << "Dexmoor cannot start: the display \"" + display + "\" cannot be reached.\n";
}

void TestCommandLine::answersWithoutWindow() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errorOutput);

    QVERIFY(dataHome.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // as on a desktop: the X platform
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(DEXMOOR_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QString standardOutput = QString::fromLocal8Bit(program.readAllStandardOutput());
    QVERIFY2(standardOutput.startsWith(output), qPrintable(standardOutput));
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), errorOutput);
    // Nothing was written: the program ended before it chose a data folder.
    QVERIFY(QDir(dataHome.path()).isEmpty());
}

QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
