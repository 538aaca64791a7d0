// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_run.h"

#include "app/command_requests.h"
#include "app/program_language.h"
#include "app/single_instance.h"
#include "app/terminal_password.h"
#include "book/data_folder.h"
#include "book/password_verifier.h"
#include "commands/run_command.h"
#include "sync/server_connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <cstdio>

namespace app {

namespace {

using commands::CommandRequest;
using commands::CommandResult;
using commands::Need;

CommandResult runHere(const CommandRequest& request, commands::Slots& allSlots,
                      cardsync::Credentials& credentials) {
    CommandResult result;
    bool finished = false;
    QEventLoop loop;
    commands::RunCommand(request, allSlots, credentials, [&](const CommandResult& done) {
        result = done;
        finished = true;
        loop.quit();
    });
    if (!finished)
        loop.exec();
    return result;
}

void print(const CommandResult& result) {
    std::fwrite(result.output.constData(), 1, size_t(result.output.size()), stdout);
    std::fflush(stdout);
    // Each line as a terminal program says it: after its name.
    for (const QString& line : result.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QByteArray text = QStringLiteral("dexmoor: %1\n").arg(line).toLocal8Bit();
        std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    }
}

// The answer to what a run needs, from the user at the terminal; false when there is none.
bool answerNeed(CommandRequest& request, const CommandResult& result) {
    const std::optional<QString> answer = AskOnTerminal(result.prompt);
    if (!answer)
        return false;
    switch (result.need) {
    case Need::SlotPassword:
        request.slotPassword = answer;
        break;
    case Need::SourcePassword:
        request.sourcePassword = answer;
        break;
    case Need::ServerPassword:
        request.serverPassword = answer;
        break;
    case Need::Nothing:
        break;
    }
    return true;
}

} // namespace

int RunCommandLine(CommandRequest request, int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Dexmoor"));
    InstallProgramLanguage();
    if (!book::InitPasswordVerifier()) {
        print(CommandResult::failed(QCoreApplication::translate(
            "CommandRun", "dexmoor: its password library failed to start.")));
        return commands::NothingDone;
    }
    const QString dataFolder = book::ChooseDataFolder();
    commands::FolderSlots allSlots(dataFolder);
    cardsync::DesktopSecretStore credentials;

    std::optional<SingleInstance> instance;
    bool throughRunningCopy = false;
    if (request.changesSlots()) {
        // The lock is what makes this run the only writer; a window started meanwhile is told.
        QDir().mkpath(dataFolder);
        instance.emplace(dataFolder, ServerName(dataFolder));
        throughRunningCopy = instance->claim() == SingleInstance::Claim::AlreadyRunning;
        if (!throughRunningCopy)
            instance->refuseAll(QCoreApplication::translate(
                "CommandRun", "A Dexmoor command is changing the contact files right now."));
    }

    for (;;) {
        CommandResult result;
        if (throughRunningCopy) {
            const std::optional<InstanceAnswer> answer = instance->ask(RequestOf(request), -1);
            result = answer ? ResultOf(*answer)
                            : CommandResult::failed(QCoreApplication::translate(
                                  "CommandRun", "Another Dexmoor holds the contact files but does "
                                                "not answer; nothing was changed."));
        } else {
            result = runHere(request, allSlots, credentials);
        }
        if (result.need == Need::Nothing) {
            print(result);
            return result.exitCode;
        }
        if (!HasTerminal()) {
            print(CommandResult::failed(
                QCoreApplication::translate(
                    "CommandRun", "%1 is needed: it is asked at a terminal, and there is none "
                                  "here. Nothing was done.")
                    .arg(result.prompt.trimmed().chopped(1).trimmed())));
            return commands::NothingDone;
        }
        if (!answerNeed(request, result)) {
            print(CommandResult::failed(QCoreApplication::translate(
                "CommandRun", "No password was given; nothing was done.")));
            return commands::NothingDone;
        }
    }
}

} // namespace app
