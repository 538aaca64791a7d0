// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_requests.h"

#include "commands/run_command.h"

#include <QCoreApplication>

namespace app {

InstanceRequest RequestOf(const commands::CommandRequest& command) {
    InstanceRequest request;
    request.kind = RequestKind::Command;
    if (!command.file.isEmpty())
        request.paths.append(command.file);
    request.arguments = commands::ToArguments(command);
    return request;
}

InstanceAnswer AnswerOf(const commands::CommandResult& result) {
    InstanceAnswer answer;
    answer.done = true;
    answer.exitCode = result.exitCode;
    answer.output = QString::fromUtf8(result.output);
    answer.errors = result.errors;
    answer.needs = commands::NeedName(result.need);
    answer.prompt = result.prompt;
    return answer;
}

commands::CommandResult ResultOf(const InstanceAnswer& answer) {
    if (!answer.done)
        return commands::CommandResult::failed(answer.reason);
    commands::CommandResult result;
    result.exitCode = answer.exitCode;
    result.output = answer.output.toUtf8();
    result.errors = answer.errors;
    result.need = commands::NeedNamed(answer.needs);
    result.prompt = answer.prompt;
    return result;
}

void ServeRequest(const InstanceRequest& request, const RequestListener::Reply& reply,
                  commands::Slots& allSlots, cardsync::Credentials& credentials,
                  const std::function<void(const QStringList&)>& openFiles) {
    InstanceAnswer refused;
    if (request.kind == RequestKind::Command) {
        const std::optional<commands::CommandRequest> command =
            commands::FromArguments(request.arguments, request.paths);
        if (command) {
            commands::RunCommand(
                *command, allSlots, credentials,
                [reply](const commands::CommandResult& result) { reply(AnswerOf(result)); });
            return;
        }
        refused.reason =
            QCoreApplication::translate("CommandRequests", "The running Dexmoor does not know this "
                                                           "command.");
    } else if (request.kind == RequestKind::OpenFiles && openFiles) {
        openFiles(request.paths);
        InstanceAnswer taken;
        taken.done = true;
        reply(taken);
        return;
    } else {
        refused.reason = QCoreApplication::translate(
            "CommandRequests", "The running Dexmoor does not open files sent to it yet.");
    }
    reply(refused);
}

} // namespace app
