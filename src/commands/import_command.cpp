// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/password_verifier.h"
#include "commands/run_command.h"
#include "interchange/import_source.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <array>

// --import: what the import preview's defaults do (new contacts into free records, empty fields
// of an existing contact filled, its other values kept), without the preview.

namespace commands {

namespace {

using interchange::ImportOutcome;

// The words of the plan for programs: never translated.
const char* outcomeWord(ImportOutcome outcome) {
    switch (outcome) {
    case ImportOutcome::New:
        return "new";
    case ImportOutcome::Completes:
        return "completes";
    case ImportOutcome::Differs:
        return "differs";
    case ImportOutcome::AlreadyThere:
        return "already-there";
    case ImportOutcome::NoName:
        return "no-name";
    }
    return "";
}

QByteArray planLines(const interchange::ImportPlan& plan) {
    QByteArray lines;
    for (const interchange::PlannedContact& contact : plan.contacts) {
        QString name = contact.record.field(book::Name);
        lines += QByteArray(outcomeWord(contact.outcome)) + '\t' +
                 QByteArray::number(contact.recordNumber) + '\t' +
                 name.replace(QLatin1Char('\t'), QLatin1Char(' ')).toUtf8() + '\n';
    }
    return lines;
}

QString summary(const interchange::ImportPlan& plan, const QString& slotLabel) {
    const auto count = [&plan](ImportOutcome outcome) { return plan.count(outcome); };
    QString text =
        QCoreApplication::translate("ImportCommand", "Imported into %1: %2 new, %3 completed.")
            .arg(slotLabel)
            .arg(count(ImportOutcome::New))
            .arg(count(ImportOutcome::Completes));
    const auto add = [&text](int number, const QString& sentence) {
        if (number > 0)
            text += QLatin1Char(' ') + sentence.arg(number);
    };
    add(count(ImportOutcome::Differs),
        QCoreApplication::translate("ImportCommand", "Kept with their values here: %1."));
    add(count(ImportOutcome::AlreadyThere),
        QCoreApplication::translate("ImportCommand", "Already there: %1."));
    add(plan.notFittingNotKept,
        QCoreApplication::translate("ImportCommand", "Did not fit, the slot being full: %1."));
    add(count(ImportOutcome::NoName),
        QCoreApplication::translate("ImportCommand", "Left out for want of a name: %1."));
    return text + QLatin1Char('\n');
}

} // namespace

CommandResult RunImport(const CommandRequest& request, Slots& allSlots, int slot) {
    const QString label = SlotLabel(allSlots, slot);
    std::unique_ptr<SlotStore> store = allSlots.store(slot);
    if (const book::Result loaded = store->load(); !loaded)
        return CommandResult::failed(loaded.reason);
    QString passwordLine;
    if (std::optional<CommandResult> refused =
            CheckSlotPassword(store->passwordLine(), request.slotPassword, label, &passwordLine))
        return *refused;

    const QString shownPath = QDir::toNativeSeparators(request.file);
    const book::Made<interchange::ImportRead> read =
        interchange::ReadImportFile(request.file, store->table());
    if (!read) {
        return CommandResult::failed(
            read.result.line > 0
                ? QCoreApplication::translate(
                      "ImportCommand",
                      "%1 could not be imported: %2 (line %3). Nothing was changed.")
                      .arg(shownPath, read.result.reason, QString::number(read.result.line))
                : QCoreApplication::translate("ImportCommand",
                                              "%1 could not be imported: %2. Nothing was changed.")
                      .arg(shownPath, read.result.reason));
    }
    if (!read.value.passwordLine.isEmpty()) {
        if (!request.sourcePassword)
            return CommandResult::needs(
                Need::SourcePassword,
                QCoreApplication::translate("ImportCommand", "Password of %1: ")
                    .arg(QFileInfo(request.file).fileName()));
        if (!book::PasswordMatches(read.value.passwordLine, *request.sourcePassword))
            return CommandResult::failed(
                QCoreApplication::translate("ImportCommand",
                                            "That is not the password of %1. Nothing was "
                                            "imported.")
                    .arg(shownPath));
    }
    if (read.value.plan.total() == 0)
        return CommandResult::failed(
            QCoreApplication::translate("ImportCommand", "%1 holds no contacts to import.")
                .arg(shownPath));

    const interchange::ImportPlan& plan = read.value.plan;
    CommandResult result;
    if (request.dryRun) {
        result.output = planLines(plan);
        // What the plan counts but does not list, for the person reading along.
        const auto tell = [&result](int number, const char* sentence) {
            if (number > 0)
                result.errors +=
                    QCoreApplication::translate("ImportCommand", sentence).arg(number) +
                    QLatin1Char('\n');
        };
        tell(plan.notFittingNotKept,
             QT_TRANSLATE_NOOP("ImportCommand",
                               "Not listed: %1 that would not fit, the slot being full."));
        tell(plan.namelessNotKept,
             QT_TRANSLATE_NOOP("ImportCommand", "Not listed: %1 more without a name."));
        result.exitCode = plan.changesAnything() ? Success : NothingDone;
        return result;
    }
    book::ContactTable imported = store->table();
    if (interchange::ApplyImport(plan, imported) > 0) {
        if (const book::Result stored = store->store(imported, passwordLine); !stored)
            return CommandResult::failed(stored.reason);
    } else {
        result.exitCode = NothingDone;
    }
    result.output = summary(plan, label).toUtf8();
    return result;
}

} // namespace commands
