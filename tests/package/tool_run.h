// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs a command-line tool for the package tests and keeps what it printed.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ToolRun {
    int exitCode = -1;
    QString output; // standard output and error together
};

// -1 with a note in output when the tool cannot start, crashes or runs past the time given.
inline ToolRun
runTool(const QString& program, const QStringList& arguments, const QString& folder = {},
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
        int milliseconds = 180000) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(milliseconds)) {
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("%1 did not finish:\n%2")
                        .arg(program, QString::fromLocal8Bit(process.readAll()))};
    }
    const int exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {exitCode, QString::fromLocal8Bit(process.readAll())};
}
