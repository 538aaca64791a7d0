// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "app/program_language.h"
#include "app/program_start.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QStringList filesToOpen;
    if (const std::optional<int> exitCode = app::HandleCommandLine(argc, argv, &filesToOpen))
        return *exitCode;
    QApplication app(argc, argv);
    app::InstallProgramLanguage();
    app::ProgramStart start;
    start.openFiles(filesToOpen);
    if (const std::optional<int> exitCode = start.prepare())
        return *exitCode;
    start.window().show();
    return app.exec();
}
