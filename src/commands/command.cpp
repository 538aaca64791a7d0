// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/command.h"

#include <array>

namespace commands {

namespace {

struct CommandName {
    Command command;
    const char* name;
};
constexpr std::array<CommandName, 6> CommandNames{{
    {Command::Export, "export"},
    {Command::Import, "import"},
    {Command::Sync, "sync"},
    {Command::SyncAll, "sync-all"},
    {Command::List, "list"},
    {Command::Query, "query"},
}};

struct NeedEntry {
    Need need;
    const char* name;
};
constexpr std::array<NeedEntry, 4> NeedNames{{
    {Need::Nothing, ""},
    {Need::SlotPassword, "slot-password"},
    {Need::SourcePassword, "source-password"},
    {Need::ServerPassword, "server-password"},
}};

void addOptional(QStringList& arguments, const char* name, const std::optional<QString>& value) {
    if (value)
        arguments << QLatin1String(name) << *value;
}

} // namespace

bool CommandRequest::changesSlots() const {
    return (command == Command::Import && !dryRun) || command == Command::Sync ||
           command == Command::SyncAll;
}

CommandResult CommandResult::failed(const QString& message, int exitCode) {
    CommandResult result;
    result.exitCode = exitCode;
    result.errors = message + QLatin1Char('\n');
    return result;
}

CommandResult CommandResult::needs(Need need, const QString& prompt) {
    CommandResult result;
    result.exitCode = NothingDone;
    result.need = need;
    result.prompt = prompt;
    return result;
}

QStringList ToArguments(const CommandRequest& request) {
    QStringList arguments;
    for (const CommandName& entry : CommandNames) {
        if (entry.command == request.command)
            arguments << QLatin1String(entry.name);
    }
    arguments << QStringLiteral("slot") << request.slot;
    arguments << QStringLiteral("text") << request.text;
    if (request.dryRun)
        arguments << QStringLiteral("dry-run");
    if (request.plain)
        arguments << QStringLiteral("plain");
    addOptional(arguments, "slot-password", request.slotPassword);
    addOptional(arguments, "source-password", request.sourcePassword);
    addOptional(arguments, "server-password", request.serverPassword);
    return arguments;
}

std::optional<CommandRequest> FromArguments(const QStringList& arguments,
                                            const QStringList& paths) {
    if (arguments.isEmpty() || paths.size() > 1)
        return std::nullopt;
    CommandRequest request;
    const auto named = std::find_if(CommandNames.begin(), CommandNames.end(), [&](const auto& e) {
        return arguments.constFirst() == QLatin1String(e.name);
    });
    if (named == CommandNames.end())
        return std::nullopt;
    request.command = named->command;
    request.file = paths.value(0);
    for (int at = 1; at < arguments.size(); ++at) {
        const QString& word = arguments.at(at);
        const bool hasValue = at + 1 < arguments.size();
        if (word == QLatin1String("dry-run")) {
            request.dryRun = true;
        } else if (word == QLatin1String("plain")) {
            request.plain = true;
        } else if (!hasValue) {
            return std::nullopt;
        } else if (word == QLatin1String("slot")) {
            request.slot = arguments.at(++at);
        } else if (word == QLatin1String("text")) {
            request.text = arguments.at(++at);
        } else if (word == QLatin1String("slot-password")) {
            request.slotPassword = arguments.at(++at);
        } else if (word == QLatin1String("source-password")) {
            request.sourcePassword = arguments.at(++at);
        } else if (word == QLatin1String("server-password")) {
            request.serverPassword = arguments.at(++at);
        } else {
            return std::nullopt;
        }
    }
    return request;
}

QString NeedName(Need need) {
    for (const NeedEntry& entry : NeedNames) {
        if (entry.need == need)
            return QLatin1String(entry.name);
    }
    return {};
}

Need NeedNamed(const QString& name) {
    for (const NeedEntry& entry : NeedNames) {
        if (name == QLatin1String(entry.name))
            return entry.need;
    }
    return Need::Nothing;
}

} // namespace commands
