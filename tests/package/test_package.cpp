// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian package as a user gets it: made with cpack from this build, then looked into. It
// must hold the program, the desktop entry, the icons, the metainfo, the manual page, the
// licence and the changelog under /usr, name what it needs to run, and carry the version the
// program shows. Besides, an install to another prefix than /usr (cmake --install) must start
// the program from its menu entry.

#include "tool_run.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

const QString AppId = QStringLiteral(DEXMOOR_APP_ID);
const QString Version = QStringLiteral(DEXMOOR_VERSION);
const QString ReleaseDate = QStringLiteral(DEXMOOR_RELEASE_DATE);

// The lines of a text file; none when it cannot be read.
QStringList fileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// What desktop-file-validate finds wrong with a desktop entry; empty when nothing.
QString desktopEntryFaults(const QString& path) {
    const ToolRun validate = runTool(QStringLiteral("desktop-file-validate"), {path});
    if (validate.exitCode != 0 && validate.output.isEmpty())
        return QStringLiteral("desktop-file-validate failed");
    return validate.output;
}

// How far two icons differ: the root mean square of their channels over white, 0 to 1.
double difference(const QImage& a, const QImage& b) {
    auto overWhite = [](const QImage& image) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, image);
        return flat;
    };
    const QImage flatA = overWhite(a);
    const QImage flatB = overWhite(b);
    double sum = 0;
    for (int y = 0; y < flatA.height(); ++y) {
        for (int x = 0; x < flatA.width(); ++x) {
            const QColor ca = flatA.pixelColor(x, y);
            const QColor cb = flatB.pixelColor(x, y);
            for (double d :
                 {ca.redF() - cb.redF(), ca.greenF() - cb.greenF(), ca.blueF() - cb.blueF()})
                sum += d * d;
        }
    }
    return std::sqrt(sum / (3.0 * flatA.width() * flatA.height()));
}

} // namespace

class TestPackage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void packageHoldsTheInstalledFiles_data();
    void packageHoldsTheInstalledFiles();
    void packageInstallsUnderUsrOnly();
    void packageNamesWhatTheProgramNeeds_data();
    void packageNamesWhatTheProgramNeeds();
    void packagedProgramShowsTheVersion();
    void desktopEntryIsValid();
    void desktopEntryNamesTheProgram_data();
    void desktopEntryNamesTheProgram();
    void installElsewhereStartsTheProgramByItsPath_data();
    void installElsewhereStartsTheProgramByItsPath();
    void metainfoIsValidAndNamesTheRelease();
    void changelogNamesThisRelease();
    void manualPageNamesTheVersionAndTheFiles_data();
    void manualPageNamesTheVersionAndTheFiles();
    void syncTimerUnitsAreValid();
    void scalableIconLooksLikeTheDrawnOne_data();
    void scalableIconLooksLikeTheDrawnOne();

private:
    QString unpacked(const QString& path) const { return root.filePath(path); }

    QTemporaryDir work;
    QDir root;
    QString package;
    QStringList contents;
};

void TestPackage::initTestCase() {
    for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps", "file", "desktop-file-validate",
                             "appstreamcli", "rsvg-convert"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed (./test installs it)")
                                 .arg(QLatin1String(tool))));
    }
    QVERIFY(work.isValid());
    const QString packageFolder = work.filePath(QStringLiteral("package"));
    const ToolRun cpack =
        runTool(QStringLiteral(DEXMOOR_CPACK),
                {"-G", "DEB", "-B", packageFolder, "--config", "CPackConfig.cmake"},
                QStringLiteral(DEXMOOR_BUILD_FOLDER));
    QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.output));

    const ToolRun architecture = runTool(QStringLiteral("dpkg"), {"--print-architecture"});
    package =
        QDir(packageFolder)
            .filePath(
                QStringLiteral("dexmoor_%1_%2.deb").arg(Version, architecture.output.trimmed()));
    QVERIFY2(QFile::exists(package), qPrintable(package + " was not made:\n" + cpack.output));

    const ToolRun listing = runTool(QStringLiteral("dpkg-deb"), {"--contents", package});
    QCOMPARE(listing.exitCode, 0);
    for (const QString& line : listing.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        contents.append(line.section(QLatin1Char(' '), -1)); // the path ends each line
    root.setPath(work.filePath(QStringLiteral("root")));
    QCOMPARE(runTool(QStringLiteral("dpkg-deb"), {"--extract", package, root.path()}).exitCode, 0);
}

void TestPackage::packageHoldsTheInstalledFiles_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("the program") << "./usr/bin/dexmoor";
    // Where the program looks for it, beside its own folder.
    QTest::newRow("the network part") << QStringLiteral("./usr/" DEXMOOR_NETWORK_LIBRARY);
    QTest::newRow("the print part") << QStringLiteral("./usr/" DEXMOOR_PRINT_LIBRARY);
    QTest::newRow("the desktop entry") << "./usr/share/applications/" + AppId + ".desktop";
    QTest::newRow("the metainfo") << "./usr/share/metainfo/" + AppId + ".metainfo.xml";
    QTest::newRow("the manual page") << "./usr/share/man/man1/dexmoor.1.gz";
    QTest::newRow("the licence") << "./usr/share/doc/dexmoor/copyright";
    QTest::newRow("the changelog") << "./usr/share/doc/dexmoor/changelog.gz";
    QTest::newRow("the sync service") << "./usr/lib/systemd/user/dexmoor-sync.service";
    QTest::newRow("the sync timer") << "./usr/lib/systemd/user/dexmoor-sync.timer";
    QTest::newRow("the scalable icon")
        << "./usr/share/icons/hicolor/scalable/apps/" + AppId + ".svg";
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString name = QStringLiteral("the icon at %1 px").arg(size);
        QTest::newRow(qPrintable(name))
            << QStringLiteral("./usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId);
    }
}

void TestPackage::packageHoldsTheInstalledFiles() {
    QFETCH(QString, path);
    QVERIFY2(contents.contains(path), qPrintable(contents.join(QLatin1Char('\n'))));
    QVERIFY(QFileInfo(unpacked(path)).size() > 0);
}

void TestPackage::packageInstallsUnderUsrOnly() {
    for (const QString& path : contents) {
        if (path != QLatin1String("./"))
            QVERIFY2(path.startsWith(QLatin1String("./usr/")), qPrintable(path));
    }
}

void TestPackage::packageNamesWhatTheProgramNeeds_data() {
    QTest::addColumn<QString>("dependency");
    QTest::newRow("the widgets library, found in the program") << "libqt6widgets6";
    QTest::newRow("the password library, loaded at the first password") << "libsodium23";
    QTest::newRow("the X library, loaded for the display's check") << "libxcb1";
    QTest::newRow("the network library, found in the network part") << "libqt6network6";
    QTest::newRow("the secret store's library, found in the network part") << "libqt6keychain1";
    QTest::newRow("the print library, found in the print part") << "libqt6printsupport6";
    QTest::newRow("the toolkit's platform plugins") << "qt6-qpa-plugins";
    QTest::newRow("the window's font") << "fonts-liberation2";
}

void TestPackage::packageNamesWhatTheProgramNeeds() {
    QFETCH(QString, dependency);
    const ToolRun depends = runTool(QStringLiteral("dpkg-deb"), {"--field", package, "Depends"});
    QCOMPARE(depends.exitCode, 0);
    const QStringList names =
        depends.output.trimmed()
            .split(QLatin1Char(','), Qt::SkipEmptyParts)
            .replaceInStrings(QRegularExpression(QStringLiteral("^\\s*(\\S+).*$")),
                              QStringLiteral("\\1"));
    QVERIFY2(names.contains(dependency), qPrintable(depends.output));
}

void TestPackage::packagedProgramShowsTheVersion() {
    const ToolRun field = runTool(QStringLiteral("dpkg-deb"), {"--field", package, "Version"});
    QCOMPARE(field.output.trimmed(), Version);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    program.setProcessEnvironment(environment);
    program.start(unpacked(QStringLiteral("usr/bin/dexmoor")), {"--version"});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), "Dexmoor " + Version + "\n");
}

void TestPackage::desktopEntryIsValid() {
    const QString faults =
        desktopEntryFaults(unpacked("usr/share/applications/" + AppId + ".desktop"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void TestPackage::desktopEntryNamesTheProgram_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("its name") << "Name=Dexmoor";
    QTest::newRow("what kind of program it is") << "GenericName=Address Book";
    QTest::newRow("the menu it belongs in") << "Categories=Office;ContactManagement;";
    QTest::newRow("the command that starts it, found on PATH") << "Exec=dexmoor %F";
    QTest::newRow("the icon the theme holds") << "Icon=" + AppId;
    QTest::newRow("the files it opens, offered by a file manager")
        << "MimeType=text/vcard;text/x-vcard;text/directory;";
    QTest::newRow("the class of its window") << "StartupWMClass=Dexmoor";
}

void TestPackage::desktopEntryNamesTheProgram() {
    QFETCH(QString, line);
    const QStringList lines = fileLines(unpacked("usr/share/applications/" + AppId + ".desktop"));
    QVERIFY2(lines.contains(line), qPrintable(lines.join(QLatin1Char('\n'))));
}

void TestPackage::metainfoIsValidAndNamesTheRelease() {
    const QString metainfo = unpacked("usr/share/metainfo/" + AppId + ".metainfo.xml");
    const ToolRun validate =
        runTool(QStringLiteral("appstreamcli"), {"validate", "--no-net", "--explain", metainfo});
    QVERIFY2(validate.exitCode == 0, qPrintable(validate.output));
    QFile file(metainfo);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.contains("<release version=\"" + Version + "\""), qPrintable(text));
    QVERIFY(text.contains("<launchable type=\"desktop-id\">" + AppId + ".desktop</launchable>"));
    QVERIFY(text.contains("<project_license>GPL-3.0-or-later</project_license>"));
}

void TestPackage::changelogNamesThisRelease() {
    const QString changelog = work.filePath(QStringLiteral("changelog"));
    const ToolRun unpack =
        runTool(QStringLiteral("sh"), {"-c", "gzip -dc \"$1\" > \"$2\"", "sh",
                                       unpacked("usr/share/doc/dexmoor/changelog.gz"), changelog});
    QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.output));
    auto field = [&](const char* name) {
        const ToolRun parse = runTool(QStringLiteral("dpkg-parsechangelog"),
                                      {"-l", changelog, "-S", QString::fromLatin1(name)});
        return parse.exitCode == 0 ? parse.output.trimmed() : QString();
    };
    QCOMPARE(field("Source"), QStringLiteral("dexmoor"));
    QCOMPARE(field("Version"), Version);
    const QDateTime date = QDateTime::fromString(field("Date"), Qt::RFC2822Date);
    QCOMPARE(date.date().toString(Qt::ISODate), ReleaseDate);
}

void TestPackage::manualPageNamesTheVersionAndTheFiles_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("the version") << "\"Dexmoor " + Version + "\"";
    QTest::newRow("the data folder") << "~/.local/share/Dexmoor";
    QTest::newRow("a slot's link to its server") << ".SYNC";
    QTest::newRow("the lock of a running copy") << "Dexmoor.lock";
    QTest::newRow("what a second start does") << "brings the running window to the front";
}

void TestPackage::manualPageNamesTheVersionAndTheFiles() {
    QFETCH(QString, text);
    const ToolRun page =
        runTool(QStringLiteral("gzip"), {"-dc", unpacked("usr/share/man/man1/dexmoor.1.gz")});
    QCOMPARE(page.exitCode, 0);
    QVERIFY2(page.output.startsWith(".TH DEXMOOR 1 "), qPrintable(page.output.left(200)));
    QVERIFY2(page.output.simplified().contains(text), qPrintable(page.output));
}

void TestPackage::installElsewhereStartsTheProgramByItsPath_data() {
    QTest::addColumn<QString>("prefix"); // below the test's folder
    QTest::addColumn<QString>("exec");   // with @ for the test's folder
    QTest::newRow("a prefix in the home folder") << "home/.local"
                                                 << "Exec=@/home/.local/bin/dexmoor %F";
    QTest::newRow("a prefix with a space, quoted") << "my programs"
                                                   << "Exec=\"@/my programs/bin/dexmoor\" %F";
}

void TestPackage::installElsewhereStartsTheProgramByItsPath() {
    QFETCH(QString, prefix);
    QFETCH(QString, exec);
    const QString folder = work.filePath(QStringLiteral("install"));
    const QString prefixPath = folder + QLatin1Char('/') + prefix;
    const ToolRun install =
        runTool(QStringLiteral(DEXMOOR_CMAKE),
                {"--install", QStringLiteral(DEXMOOR_BUILD_FOLDER), "--prefix", prefixPath});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    const QString entry = prefixPath + "/share/applications/" + AppId + ".desktop";
    const QStringList lines = fileLines(entry);
    QVERIFY2(lines.contains(QString(exec).replace(QLatin1Char('@'), folder)),
             qPrintable(lines.join(QLatin1Char('\n'))));
    const QString faults = desktopEntryFaults(entry);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QVERIFY(QFileInfo(prefixPath + "/bin/dexmoor").isExecutable());
}

void TestPackage::syncTimerUnitsAreValid() {
    if (QStandardPaths::findExecutable(QStringLiteral("systemd-analyze")).isEmpty())
        QSKIP("systemd-analyze is not installed (./test installs it with systemd)");
    // The units as packaged, with the program where the package was unpacked: systemd finds a
    // bare "dexmoor" on its own path, where this machine has none installed.
    QTemporaryDir units;
    QVERIFY(units.isValid());
    QVERIFY(QFile::setPermissions(units.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString unitFolder = unpacked(QStringLiteral("usr/lib/systemd/user"));
    QStringList checked;
    for (const QString& name :
         {QStringLiteral("dexmoor-sync.timer"), QStringLiteral("dexmoor-sync.service")}) {
        QFile packaged(QDir(unitFolder).filePath(name));
        QVERIFY(packaged.open(QIODevice::ReadOnly));
        QByteArray text = packaged.readAll();
        QVERIFY(name.endsWith(QLatin1String(".timer")) ||
                text.contains("\nExecStart=dexmoor --sync-all\n"));
        text.replace("\nExecStart=dexmoor ",
                     "\nExecStart=" + QFile::encodeName(unpacked("usr/bin/dexmoor")) + ' ');
        QFile copy(units.filePath(name));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(text);
        checked.append(copy.fileName());
    }
    // A user manager's check needs the user's runtime folder; the manual page is in the
    // package, not on this machine.
    QProcess verify;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), units.path());
    verify.setProcessEnvironment(environment);
    verify.setProcessChannelMode(QProcess::MergedChannels);
    verify.start(QStringLiteral("systemd-analyze"),
                 QStringList{"verify", "--user", "--man=no"} + checked);
    QVERIFY(verify.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(verify.readAll());
    QVERIFY2(verify.exitCode() == 0 && output.isEmpty(), qPrintable(output));

    // Off until the user enables it: wanted by the timers, never started by the package.
    QFile timer(QDir(unitFolder).filePath(QStringLiteral("dexmoor-sync.timer")));
    QVERIFY(timer.open(QIODevice::ReadOnly));
    const QByteArray timerText = timer.readAll();
    QVERIFY(timerText.contains("\nOnUnitActiveSec=15min\n"));
    QVERIFY(timerText.contains("\nWantedBy=timers.target\n"));
}

void TestPackage::scalableIconLooksLikeTheDrawnOne_data() {
    QTest::addColumn<int>("size");
    // 16 and 24 px are drawn on whole pixels, not scaled from the card.
    QTest::newRow("at 32 px") << 32;
    QTest::newRow("at 48 px") << 48;
    QTest::newRow("at 64 px") << 64;
    QTest::newRow("at 128 px") << 128;
    QTest::newRow("at 256 px") << 256;
}

void TestPackage::scalableIconLooksLikeTheDrawnOne() {
    QFETCH(int, size);
    const QString rendered = work.filePath(QStringLiteral("svg-%1.png").arg(size));
    const ToolRun convert =
        runTool(QStringLiteral("rsvg-convert"),
                {"-w", QString::number(size), "-h", QString::number(size), "-o", rendered,
                 unpacked("usr/share/icons/hicolor/scalable/apps/" + AppId + ".svg")});
    QVERIFY2(convert.exitCode == 0, qPrintable(convert.output));
    const QImage fromSvg(rendered);
    const QImage drawn(
        unpacked(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId)));
    QCOMPARE(fromSvg.size(), QSize(size, size));
    QCOMPARE(drawn.size(), QSize(size, size));
    // Only the edges' smoothing differs between the two renderers (below 0.01); a shape left
    // out or a wrong colour makes ten times that.
    QVERIFY2(difference(fromSvg, drawn) < 0.02,
             qPrintable(QString::number(difference(fromSvg, drawn))));
}

QTEST_MAIN(TestPackage)
#include "test_package.moc"
