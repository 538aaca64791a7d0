// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/safe_write.h"
#include "book/search_matching.h"
#include "commands/run_command.h"
#include "interchange/card_mapping.h"
#include "interchange/csv_contacts.h"
#include "interchange/import_plan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// The commands that only read the saved files: --export, --list and --query. They take no
// lock: a save replaces a file whole, so they read the version before it or the one after.

namespace commands {

namespace {

// The slot as saved, once its password is given; or what the command ends with.
std::optional<CommandResult> loadReadable(const CommandRequest& request, Slots& allSlots, int slot,
                                          FileSlotStore& store) {
    if (const book::Result loaded = store.load(); !loaded)
        return CommandResult::failed(loaded.reason);
    return CheckSlotPassword(store.passwordLine(), request.slotPassword, SlotLabel(allSlots, slot));
}

// A field as one cell of a line for programs: a tab would start the next one.
QString cell(const QString& field) {
    QString text = field;
    return text.replace(QLatin1Char('\t'), QLatin1Char(' '));
}

// The slot's name, or its number: output for programs, in no language.
QString slotColumn(const Slots& allSlots, int slot) {
    const QString name = allSlots.slotName(slot);
    return name.isEmpty() ? QString::number(slot) : name;
}

} // namespace

CommandResult RunExport(const CommandRequest& request, Slots& allSlots, int slot) {
    FileSlotStore store(allSlots.contactFile(slot));
    if (std::optional<CommandResult> refused = loadReadable(request, allSlots, slot, store))
        return *refused;
    const QList<book::ContactRecord> records = interchange::RecordsInUse(store.table());
    if (records.isEmpty())
        return CommandResult::failed(
            QCoreApplication::translate("ExportCommand", "%1 holds no contacts to export.")
                .arg(SlotLabel(allSlots, slot)));
    const bool csv =
        QFileInfo(request.file).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    const QByteArray bytes =
        csv ? interchange::WriteContactsCsv(records) : interchange::WriteContactsVCards(records);
    CommandResult result;
    if (request.file == QLatin1String("-")) {
        result.output = bytes;
        return result;
    }
    // The contacts of a slot with a password stay readable by their owner alone.
    book::SafeWriteOptions options;
    options.ownerOnly = !store.passwordLine().isEmpty();
    const book::Result written = book::WriteFileSafely(request.file, bytes, options);
    if (!written)
        return CommandResult::failed(
            QCoreApplication::translate("ExportCommand", "Could not export to %1: %2. Nothing was "
                                                         "written.")
                .arg(QDir::toNativeSeparators(request.file), written.reason));
    const QString file = QDir::toNativeSeparators(request.file);
    const QString label = SlotLabel(allSlots, slot);
    const int count = static_cast<int>(records.size());
    //: %1 is the slot, %2 the file
    result.output =
        (count == 1
             ? QCoreApplication::translate("ExportCommand", "Exported 1 contact of %1 to %2.")
             : QCoreApplication::translate("ExportCommand", "Exported %n contacts of %1 to %2.",
                                           nullptr, count))
            .arg(label, file)
            .toUtf8() +
        '\n';
    return result;
}

CommandResult RunList(const CommandRequest& request, Slots& allSlots, int slot) {
    FileSlotStore store(allSlots.contactFile(slot));
    if (std::optional<CommandResult> refused = loadReadable(request, allSlots, slot, store))
        return *refused;
    QStringList names = store.table().ListedNames();
    book::SortForNameList(names);
    CommandResult result;
    result.exitCode = names.isEmpty() ? NothingDone : Success;
    for (const QString& name : names)
        result.output += name.toUtf8() + '\n';
    return result;
}

CommandResult RunQuery(const CommandRequest& request, Slots& allSlots) {
    book::SearchGroups groups{};
    groups[book::NamesGroup] = true;
    groups[book::InternetGroup] = true;
    const QString searchText = book::SearchTextFrom(request.text);
    CommandResult result;
    QByteArray lines;
    int found = 0;
    for (int slot = 1; slot <= book::SlotCount; ++slot) {
        FileSlotStore store(allSlots.contactFile(slot));
        if (const book::Result loaded = store.load(); !loaded) {
            result.errors += loaded.reason + QLatin1Char('\n');
            continue;
        }
        // A query never asks: a slot with a password keeps its contacts to itself.
        if (!store.passwordLine().isEmpty()) {
            result.errors +=
                QCoreApplication::translate("ExportCommand", "%1 has a password and was not "
                                                             "searched.")
                    .arg(SlotLabel(allSlots, slot)) +
                QLatin1Char('\n');
            continue;
        }
        if (searchText.isEmpty())
            continue;
        for (int record : book::SearchRecords(store.table(), searchText, groups)) {
            const book::ContactRecord& contact = store.table().record(record);
            const QString address = contact.field(book::Internet).trimmed();
            if (!contact.inUse() || !address.contains(QLatin1Char('@')))
                continue;
            lines += cell(address).toUtf8() + '\t' + cell(contact.field(book::Name)).toUtf8() +
                     '\t' + cell(slotColumn(allSlots, slot)).toUtf8() + '\n';
            ++found;
        }
    }
    if (!request.plain)
        result.output =
            QStringLiteral("Dexmoor: %1 found for \"%2\"\n").arg(found).arg(request.text).toUtf8();
    result.output += lines;
    result.exitCode = found > 0 ? Success : NothingDone;
    return result;
}

} // namespace commands
