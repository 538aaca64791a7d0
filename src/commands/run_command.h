// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/command.h"
#include "commands/slots.h"

#include <functional>
#include <optional>

namespace cardsync {
class Credentials;
}

// Runs one command on the slots given, answering once, from the event loop for a sync. A
// command never asks anything itself: what it needs (a password) comes back as its need, for
// the caller to ask and to run it again with the answer.

namespace commands {

using CommandDone = std::function<void(const CommandResult&)>;

void RunCommand(const CommandRequest& request, Slots& allSlots, cardsync::Credentials& credentials,
                CommandDone done);

// The parts, each for its command (export_command.cpp, import_command.cpp, sync_command.cpp).
CommandResult RunExport(const CommandRequest& request, Slots& allSlots, int slot);
CommandResult RunList(const CommandRequest& request, Slots& allSlots, int slot);
CommandResult RunQuery(const CommandRequest& request, Slots& allSlots);
CommandResult RunImport(const CommandRequest& request, Slots& allSlots, int slot);
void RunSync(const CommandRequest& request, Slots& allSlots, int slot,
             cardsync::Credentials& credentials, CommandDone done);
void RunSyncAll(Slots& allSlots, cardsync::Credentials& credentials, CommandDone done);

// Nothing when the slot may be used: it has no password, or the right one was given; else what
// the command ends with. `lineToStore` gets the line to write back: the verifier in place of an
// older file's plain password.
std::optional<CommandResult> CheckSlotPassword(const QString& passwordLine,
                                               const std::optional<QString>& given,
                                               const QString& slotLabel,
                                               QString* lineToStore = nullptr);

} // namespace commands
