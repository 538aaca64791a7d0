// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/settings_file.h"

#include "book/contact_file.h"
#include "book/data_folder.h"
#include "book/line_codec.h"
#include "book/safe_write.h"
#include "book/system_error.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace book {

namespace {

constexpr double NegativeEdgeReplacement = 100;
constexpr int MaxFileBaseLength = 64;

std::optional<QString> readTextLine(QIODevice& device) {
    std::optional<QByteArray> bytes = ReadLineBytes(device);
    if (!bytes)
        return std::nullopt;
    // A carriage return inside a line (a file edited by hand, or damaged) ends its text there:
    // kept in a slot name, it would make every later write of the settings refuse.
    const qsizetype carriageReturn = bytes->indexOf('\r');
    if (carriageReturn >= 0)
        bytes->truncate(carriageReturn);
    return DecodeCodePage(*bytes);
}

enum class Item { Read, Missing, Unreadable, NotANumber, NotAWholeNumber };

Item missingOrUnreadable(const QIODevice& device) {
    return device.atEnd() ? Item::Missing : Item::Unreadable;
}

// Left and Top: an empty line means nothing remembered; a number below 0 becomes 100.
Item readEdge(QIODevice& device, std::optional<double>& edge) {
    const std::optional<QString> line = readTextLine(device);
    if (!line)
        return missingOrUnreadable(device);
    const QString text = line->trimmed();
    if (text.isEmpty()) {
        edge.reset();
        return Item::Read;
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return Item::NotANumber;
    edge = value < 0 ? NegativeEdgeReplacement : value;
    return Item::Read;
}

Item readInteger(QIODevice& device, int& value) {
    const std::optional<QString> line = readTextLine(device);
    if (!line)
        return missingOrUnreadable(device);
    bool ok = false;
    const int number = line->trimmed().toInt(&ok);
    if (!ok)
        return Item::NotAWholeNumber;
    value = number;
    return Item::Read;
}

Item readText(QIODevice& device, QString& text) {
    const std::optional<QString> line = readTextLine(device);
    if (!line)
        return missingOrUnreadable(device);
    text = *line;
    return Item::Read;
}

QString whyItemStopped(Item item, int line) {
    switch (item) {
    case Item::Read:
        break;
    case Item::Missing:
        if (line == 1)
            return QCoreApplication::translate("SettingsFile", "the file is empty");
        return QCoreApplication::translate("SettingsFile", "the file ends before line %1")
            .arg(line);
    case Item::Unreadable:
        return QCoreApplication::translate("SettingsFile", "line %1 could not be read").arg(line);
    case Item::NotANumber:
        return QCoreApplication::translate("SettingsFile", "line %1 is not a number").arg(line);
    case Item::NotAWholeNumber:
        return QCoreApplication::translate("SettingsFile", "line %1 is not a whole number")
            .arg(line);
    }
    return {};
}

// Reads the items in file order until the first one that is missing or not a number, and says
// why it stopped there.
Result readItems(QIODevice& device, SettingsRecord& settings, int& itemsRead) {
    itemsRead = 0;
    Item stop = Item::Read;
    auto next = [&itemsRead, &stop](Item item) {
        if (item == Item::Read)
            ++itemsRead;
        else
            stop = item;
        return item == Item::Read;
    };
    bool whole = next(readEdge(device, settings.Left)) && next(readEdge(device, settings.Top)) &&
                 next(readText(device, settings.FileBase)) &&
                 next(readInteger(device, settings.LockValue));
    for (QString& slotName : settings.SlotNames)
        whole = whole && next(readText(device, slotName));
    whole = whole && next(readInteger(device, settings.CurrentSlot));
    if (whole)
        return Result::success();
    return Result::failure(whyItemStopped(stop, itemsRead + 1), itemsRead + 1);
}

// After reading, since line 3 and line 11 must name the same slot: a FileBase that is not the
// open slot's would open one slot's contacts under another slot's name and button, and one
// that is not a slot's at all might lead outside the data folder.
void correctSlotAndFileBase(SettingsReadResult& read) {
    SettingsRecord& settings = read.record;
    const int slotAsRead = settings.CurrentSlot;
    if (settings.CurrentSlot < 1 || settings.CurrentSlot > SlotCount)
        settings.CurrentSlot = 1;
    if (settings.FileBase == SlotFileBase(settings.CurrentSlot))
        return;
    SlotDisagreement disagreement;
    disagreement.fileBase = settings.FileBase;
    if (read.itemsRead == SettingsItemCount)
        disagreement.slot = slotAsRead;
    read.disagreement = disagreement;
    const SettingsRecord firstRun = DefaultSettings();
    settings.FileBase = firstRun.FileBase;
    settings.CurrentSlot = firstRun.CurrentSlot;
}

QString edgeText(const std::optional<double>& edge) {
    return edge ? QString::number(std::round(*edge), 'f', 0) : QString();
}

} // namespace

SettingsRecord DefaultSettings() {
    SettingsRecord settings;
    settings.FileBase = DefaultFileBase();
    settings.SlotNames[0] = QStringLiteral("DEFAULT");
    settings.LockValue = 0;
    settings.CurrentSlot = 1;
    return settings;
}

SettingsReadResult ReadSettings(QIODevice& device) {
    SettingsReadResult result;
    result.record = DefaultSettings();
    result.stopped = readItems(device, result.record, result.itemsRead);
    correctSlotAndFileBase(result);
    return result;
}

SettingsReadResult ReadSettings(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SettingsReadResult none;
        none.record = DefaultSettings();
        // Not there is a first run; there but not readable is a file that could not be read.
        if (QFileInfo::exists(path)) {
            const QString why = WhyFileCannotBeOpened(path);
            none.stopped = Result::failure(why.isEmpty() ? file.errorString() : why, 0, path);
        }
        return none;
    }
    SettingsReadResult read = ReadSettings(file);
    read.opened = true;
    return read;
}

Result WriteSettings(QIODevice& device, const SettingsRecord& settings) {
    QStringList lines = {edgeText(settings.Left), edgeText(settings.Top), settings.FileBase,
                         QString::number(settings.LockValue)};
    for (const QString& slotName : settings.SlotNames)
        lines.append(slotName);
    lines.append(QString::number(settings.CurrentSlot));

    QByteArray bytes;
    for (int line = 1; line <= lines.size(); ++line) {
        const std::optional<QByteArray> encoded = EncodeCodePage(lines[line - 1]);
        if (!encoded)
            return Result::failure(
                QCoreApplication::translate("SettingsFile",
                                            "line %1 holds characters that cannot be stored")
                    .arg(line),
                line);
        // A line break inside a text would shift every later line.
        if (encoded->contains('\n') || encoded->contains('\r'))
            return Result::failure(
                QCoreApplication::translate("SettingsFile", "line %1 holds a line break").arg(line),
                line);
        bytes += *encoded;
        bytes += "\r\n";
    }
    if (device.write(bytes) != bytes.size())
        return Result::failure(device.errorString());
    return Result::success();
}

Result WriteSettings(const QString& path, const SettingsRecord& settings) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const Result encoded = WriteSettings(buffer, settings);
    if (!encoded)
        return encoded;
    return WriteFileSafely(path, buffer.data());
}

bool IsSafeFileBase(const QString& fileBase) {
    if (fileBase.isEmpty() || fileBase.size() > MaxFileBaseLength)
        return false;
    for (const QChar c : fileBase) {
        const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                             (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
        if (!allowed)
            return false;
    }
    return true;
}

} // namespace book
