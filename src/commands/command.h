// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// A command of the command line, as the program runs it without a window and as the running
// copy runs it for a later start, and what it ends with.

namespace commands {

enum class Command { Export, Import, Sync, SyncAll, List, Query };

// The exit codes.
constexpr int Success = 0;
constexpr int NothingDone = 1; // nothing found, nothing done, or a failure
constexpr int WrongUse = 2;

struct CommandRequest {
    Command command = Command::List;
    QString slot;        // as typed: a number or a name
    QString file;        // the file to export to ("-": standard output) or to import; absolute
    QString text;        // what --query looks for
    bool dryRun = false; // --import: the plan only
    bool plain = false;  // --query: without the first line
    // Given on a second run, after the first asked for them.
    std::optional<QString> slotPassword;
    std::optional<QString> sourcePassword; // of a contact file to import
    std::optional<QString> serverPassword;

    // Changes a slot: goes through the running copy while a window runs, holds the lock without.
    bool changesSlots() const;
};

// What a command needs before it can run: a password only the user can give.
enum class Need { Nothing, SlotPassword, SourcePassword, ServerPassword };

struct CommandResult {
    int exitCode = Success;
    QByteArray output; // for standard output
    QString errors;    // lines for standard error, each ended by a line break
    Need need = Need::Nothing;
    QString prompt; // what to ask for the need

    static CommandResult failed(const QString& message, int exitCode = NothingDone);
    static CommandResult needs(Need need, const QString& prompt);
};

// As the running copy receives a command: the request in words, its file apart (absolute).
QStringList ToArguments(const CommandRequest& request);
std::optional<CommandRequest> FromArguments(const QStringList& arguments, const QStringList& paths);
QString NeedName(Need need);
Need NeedNamed(const QString& name);

} // namespace commands
