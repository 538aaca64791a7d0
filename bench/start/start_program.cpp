// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own main() up to its first paint, built from the same parts and linked as the
// program is: the start-up benchmark starts it and times it.
#include "app/command_line.h"
#include "app/program_language.h"
#include "app/program_start.h"
#include "first_paint.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (const std::optional<int> exitCode = app::HandleCommandLine(argc, argv))
        return *exitCode;
    QApplication app(argc, argv);
    app::InstallProgramLanguage();
    app::ProgramStart start;
    if (const std::optional<int> exitCode = start.prepare())
        return *exitCode;
    // As a run that ends normally leaves neither a lock nor a server for the next start.
    bench::FirstPaint firstPaint(start.window(), [&start] { start.endRun(); });
    start.window().show();
    return app.exec();
}
