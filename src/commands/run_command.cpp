// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/run_command.h"

#include "book/password_verifier.h"

#include <QCoreApplication>

namespace commands {

void RunCommand(const CommandRequest& request, Slots& allSlots, cardsync::Credentials& credentials,
                CommandDone done) {
    if (request.command == Command::Query) {
        done(RunQuery(request, allSlots));
        return;
    }
    if (request.command == Command::SyncAll) {
        RunSyncAll(allSlots, credentials, std::move(done));
        return;
    }
    const book::Made<int> slot = ResolveSlot(request.slot, allSlots);
    if (!slot) {
        done(CommandResult::failed(slot.result.reason, WrongUse));
        return;
    }
    switch (request.command) {
    case Command::Export:
        done(RunExport(request, allSlots, slot.value));
        return;
    case Command::List:
        done(RunList(request, allSlots, slot.value));
        return;
    case Command::Import:
        done(RunImport(request, allSlots, slot.value));
        return;
    case Command::Sync:
        RunSync(request, allSlots, slot.value, credentials, std::move(done));
        return;
    case Command::Query:
    case Command::SyncAll:
        break;
    }
}

std::optional<CommandResult> CheckSlotPassword(const QString& passwordLine,
                                               const std::optional<QString>& given,
                                               const QString& slotLabel, QString* lineToStore) {
    if (lineToStore)
        *lineToStore = passwordLine;
    if (passwordLine.isEmpty())
        return std::nullopt;
    if (!given)
        return CommandResult::needs(
            Need::SlotPassword,
            QCoreApplication::translate("RunCommand", "Password of %1: ").arg(slotLabel));
    if (!book::PasswordMatches(passwordLine, *given))
        return CommandResult::failed(
            QCoreApplication::translate("RunCommand", "That is not the password of %1.")
                .arg(slotLabel));
    // An older file holds the password itself: what is written back holds its verifier.
    if (lineToStore && !book::IsPasswordVerifier(passwordLine)) {
        if (const std::optional<QString> verifier = book::MakePasswordVerifier(*given))
            *lineToStore = *verifier;
    }
    return std::nullopt;
}

} // namespace commands
