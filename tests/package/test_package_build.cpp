// SPDX-License-Identifier: GPL-3.0-or-later
// The package as ./package builds it, from scratch: from two clean clones of the source in two
// folders of different names and depths, each built with ./package. The two packages must be the
// same bytes, lintian (as a Debian maintainer runs it) must find no error, warning or pedantic
// note in it, and its program must carry Debian's hardening.
//
// The clones hold the tracked files as they are in the work tree, edits not yet committed
// included (a commit of them is made aside with `git stash create`, touching no branch); files
// git does not track are not in a clean clone and so not in the package either.

#include "tool_run.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString SourceFolder = QStringLiteral(DEXMOOR_SOURCE_FOLDER);

// Each of the two builds runs beside the other with half of the compilers the tests may use.
const QString JobsEach = QStringLiteral("3");

QString git(const QStringList& arguments, const QString& folder, bool* ok) {
    const ToolRun result = runTool(QStringLiteral("git"), arguments, folder);
    *ok = result.exitCode == 0;
    return result.output.trimmed();
}

} // namespace

class TestPackageBuild : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void twoBuildsInTwoFoldersAreTheSame();
    void lintianFindsNoErrorWarningOrPedanticNote();
    void programIsHardened();

private:
    QTemporaryDir work;
    QStringList packages; // one from each build
    QString problem;      // why the builds did not make their packages
};

void TestPackageBuild::initTestCase() {
    for (const char* tool : {"git", "dpkg-buildflags", "lintian", "hardening-check"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed (./test installs it)")
                                 .arg(QLatin1String(tool))));
    }
    bool ok = false;
    git({"rev-parse", "--git-dir"}, SourceFolder, &ok);
    if (!ok)
        QSKIP("the source is not a git checkout: there is nothing to clone");
    QString commit = git({"stash", "create"}, SourceFolder, &ok);
    QVERIFY2(ok, qPrintable(commit));
    if (commit.isEmpty()) // nothing edited
        commit = git({"rev-parse", "HEAD"}, SourceFolder, &ok);
    QVERIFY2(ok, qPrintable(commit));

    QVERIFY(work.isValid());
    QList<QProcess*> builds;
    for (const QString& clone :
         {QStringLiteral("first/dexmoor"), QStringLiteral("second one/deeper/source")}) {
        const QString folder = work.filePath(clone);
        QVERIFY(QDir().mkpath(folder));
        const QString cloned = git({"clone", "-q", "--no-checkout", SourceFolder, folder}, {}, &ok);
        QVERIFY2(ok, qPrintable(cloned));
        const QString checkedOut = git({"checkout", "-q", "--detach", commit}, folder, &ok);
        QVERIFY2(ok, qPrintable(checkedOut));

        auto* build = new QProcess(this);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("JOBS"), JobsEach);
        environment.remove(QStringLiteral("SOURCE_DATE_EPOCH"));
        build->setProcessEnvironment(environment);
        build->setProcessChannelMode(QProcess::MergedChannels);
        build->setWorkingDirectory(folder);
        build->start(QDir(folder).filePath(QStringLiteral("package")), {});
        builds.append(build);
    }
    for (QProcess* build : builds) {
        const bool finished = build->waitForFinished(15 * 60 * 1000);
        const QString output = QString::fromLocal8Bit(build->readAll()).trimmed();
        if (!finished || build->exitStatus() != QProcess::NormalExit || build->exitCode() != 0) {
            build->kill();
            build->waitForFinished();
            problem += output + QLatin1Char('\n');
            continue;
        }
        // ./package prints the package's path last.
        packages.append(output.section(QLatin1Char('\n'), -1));
    }
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (const QString& package : packages)
        QVERIFY2(QFile::exists(package), qPrintable(package));
}

void TestPackageBuild::twoBuildsInTwoFoldersAreTheSame() {
    QCOMPARE(QFileInfo(packages.at(0)).fileName(), QFileInfo(packages.at(1)).fileName());
    QFile first(packages.at(0));
    QFile second(packages.at(1));
    QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    if (first.readAll() != second.readAll()) {
        // What differs, file by file, for the message.
        const ToolRun contents = runTool(
            QStringLiteral("bash"),
            {"-c",
             "list() { ar tv \"$1\"; dpkg-deb --fsys-tarfile \"$1\" | tar -tv --full-time; }; "
             "diff <(list \"$1\") <(list \"$2\"); "
             "mkdir a b && dpkg-deb -R \"$1\" a && dpkg-deb -R \"$2\" b && diff -r a b",
             "bash", packages.at(0), packages.at(1)},
            work.path());
        QFAIL(qPrintable("the two packages differ:\n" + contents.output));
    }
}

void TestPackageBuild::lintianFindsNoErrorWarningOrPedanticNote() {
    const ToolRun lintian =
        runTool(QStringLiteral("lintian"), {"-I", "-E", "--pedantic", packages.at(0)});
    QStringList faults;
    for (const QString& line : lintian.output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("E: ")) || line.startsWith(QLatin1String("W: ")) ||
            line.startsWith(QLatin1String("P: ")))
            faults.append(line);
    }
    QVERIFY2(lintian.exitCode == 0 && faults.isEmpty(), qPrintable(lintian.output));
}

void TestPackageBuild::programIsHardened() {
    const QString root = work.filePath(QStringLiteral("installed"));
    QCOMPARE(runTool(QStringLiteral("dpkg-deb"), {"--extract", packages.at(0), root}).exitCode, 0);
    // Debian 12's flags add no control-flow protection.
    const ToolRun check =
        runTool(QStringLiteral("hardening-check"), {"--nocfprotection", root + "/usr/bin/dexmoor"});
    QVERIFY2(check.exitCode == 0, qPrintable(check.output));
}

QTEST_MAIN(TestPackageBuild)
#include "test_package_build.moc"
