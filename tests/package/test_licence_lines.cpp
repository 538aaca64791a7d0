// SPDX-License-Identifier: GPL-3.0-or-later
// Every tracked source, script and CMake file names its licence in its first lines, and
// scripts/add-spdx-headers, which puts the line there, writes it in each file's comment syntax,
// after a #! line, once.

#include "tool_run.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString SourceFolder = QStringLiteral(DEXMOOR_SOURCE_FOLDER);
const QString Script = SourceFolder + QStringLiteral("/scripts/add-spdx-headers");

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestLicenceLines : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTrackedSourceNamesItsLicence();
    void scriptWritesTheLineOnceInTheFilesSyntax_data();
    void scriptWritesTheLineOnceInTheFilesSyntax();
};

void TestLicenceLines::initTestCase() {
    for (const char* tool : {"git", "python3"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed (./test installs it)")
                                 .arg(QLatin1String(tool))));
    }
}

void TestLicenceLines::everyTrackedSourceNamesItsLicence() {
    if (runTool(QStringLiteral("git"), {"rev-parse", "--git-dir"}, SourceFolder).exitCode != 0)
        QSKIP("the source is not a git checkout: which files are tracked is not known");
    const ToolRun check = runTool(Script, {"--check", SourceFolder});
    QVERIFY2(check.exitCode == 0,
             qPrintable("These lack the licence line; scripts/add-spdx-headers adds it:\n" +
                        check.output));
}

void TestLicenceLines::scriptWritesTheLineOnceInTheFilesSyntax_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    const QByteArray cpp = "// SPDX-License-Identifier: GPL-3.0-or-later\n";
    const QByteArray hash = "# SPDX-License-Identifier: GPL-3.0-or-later\n";
    QTest::newRow("a C++ source takes it first, as a // comment")
        << "src/a.cpp" << QByteArray("// What a.cpp does.\n#include \"a.h\"\n")
        << cpp + "// What a.cpp does.\n#include \"a.h\"\n";
    QTest::newRow("a header takes it before #pragma once")
        << "src/a.h" << QByteArray("#pragma once\n") << cpp + "#pragma once\n";
    QTest::newRow("a CMake file takes it as a # comment")
        << "src/CMakeLists.txt" << QByteArray("add_subdirectory(a)\n")
        << hash + "add_subdirectory(a)\n";
    QTest::newRow("a CMake module too")
        << "packaging/flags.cmake" << QByteArray("set(A 1)\n") << hash + "set(A 1)\n";
    QTest::newRow("a script without a suffix takes it after its #! line")
        << "run" << QByteArray("#!/usr/bin/env bash\nset -e\n")
        << "#!/usr/bin/env bash\n" + hash + "set -e\n";
    QTest::newRow("a Python script keeps its coding line second")
        << "tools/a.py" << QByteArray("#!/usr/bin/python3\n# -*- coding: utf-8 -*-\nimport os\n")
        << "#!/usr/bin/python3\n# -*- coding: utf-8 -*-\n" + hash + "import os\n";
    QTest::newRow("a script of one line without a line break")
        << "tools/b" << QByteArray("#!/bin/sh") << "#!/bin/sh\n" + hash;
    QTest::newRow("a file with Windows line breaks keeps them")
        << "src/b.cpp" << QByteArray("int b;\r\n") << cpp.chopped(1) + "\r\nint b;\r\n";
    QTest::newRow("a file that names its licence already is left alone")
        << "src/c.cpp"
        << "// What c.cpp does.\n" + cpp << "// What c.cpp does.\n" + cpp;
    QTest::newRow("a data file is left alone")
        << "tests/data/a.csv" << QByteArray("Name,Voice\n") << QByteArray("Name,Voice\n");
    QTest::newRow("a text file that is no CMake file is left alone")
        << "scripts/packages.txt" << QByteArray("cmake\n") << QByteArray("cmake\n");
}

void TestLicenceLines::scriptWritesTheLineOnceInTheFilesSyntax() {
    QFETCH(QString, name);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    QCOMPARE(runTool(QStringLiteral("git"), {"init", "-q", tree.path()}).exitCode, 0);
    const QString path = tree.filePath(name);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(writeFile(path, before));
    QCOMPARE(runTool(QStringLiteral("git"), {"add", name}, tree.path()).exitCode, 0);

    const bool lacking = before != after;
    const ToolRun check = runTool(Script, {"--check", tree.path()});
    QCOMPARE(check.exitCode, lacking ? 1 : 0);
    QCOMPARE(check.output.trimmed(), lacking ? name : QString());
    QCOMPARE(readFile(path), before); // a check writes nothing

    for (int time = 1; time <= 2; ++time) { // the second run changes nothing
        const ToolRun add = runTool(Script, {tree.path()});
        QVERIFY2(add.exitCode == 0, qPrintable(add.output));
        QCOMPARE(readFile(path), after);
    }
    QCOMPARE(runTool(Script, {"--check", tree.path()}).exitCode, 0);
}

QTEST_MAIN(TestLicenceLines)
#include "test_licence_lines.moc"
