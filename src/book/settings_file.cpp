#include "book/settings_file.h"

#include "book/contact_file.h"
#include "book/data_folder.h"
#include "book/line_codec.h"
#include "book/safe_write.h"

#include <QBuffer>
#include <QFile>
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

enum class Item { Read, Stop };

// Left and Top: an empty line means nothing remembered; a number below 0 becomes 100.
Item readEdge(QIODevice& device, std::optional<double>& edge) {
    const std::optional<QString> line = readTextLine(device);
    if (!line)
        return Item::Stop;
    const QString text = line->trimmed();
    if (text.isEmpty()) {
        edge.reset();
        return Item::Read;
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return Item::Stop;
    edge = value < 0 ? NegativeEdgeReplacement : value;
    return Item::Read;
}

Item readInteger(QIODevice& device, int& value) {
    const std::optional<QString> line = readTextLine(device);
    if (!line)
        return Item::Stop;
    bool ok = false;
    const int number = line->trimmed().toInt(&ok);
    if (!ok)
        return Item::Stop;
    value = number;
    return Item::Read;
}

Item readText(QIODevice& device, QString& text) {
    const std::optional<QString> line = readTextLine(device);
    if (!line)
        return Item::Stop;
    text = *line;
    return Item::Read;
}

// Reads the items in file order until the first one that is missing or not a number.
int readItems(QIODevice& device, SettingsRecord& settings) {
    int itemsRead = 0;
    auto next = [&itemsRead](Item item) {
        if (item == Item::Read)
            ++itemsRead;
        return item == Item::Read;
    };
    if (!next(readEdge(device, settings.Left)) || !next(readEdge(device, settings.Top)) ||
        !next(readText(device, settings.FileBase)) ||
        !next(readInteger(device, settings.LockValue)))
        return itemsRead;
    for (QString& slotName : settings.SlotNames) {
        if (!next(readText(device, slotName)))
            return itemsRead;
    }
    next(readInteger(device, settings.CurrentSlot));
    return itemsRead;
}

// After reading, since the slot (line 11) decides the replacement for a FileBase (line 3): a
// FileBase from the file must never lead outside the data folder.
void correctSlotAndFileBase(SettingsRecord& settings) {
    if (settings.CurrentSlot < 1 || settings.CurrentSlot > SlotCount)
        settings.CurrentSlot = 1;
    if (!IsSafeFileBase(settings.FileBase))
        settings.FileBase = SlotFileBase(settings.CurrentSlot);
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
    result.itemsRead = readItems(device, result.record);
    correctSlotAndFileBase(result.record);
    return result;
}

SettingsReadResult ReadSettings(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {DefaultSettings(), 0, false};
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
                QStringLiteral("line %1 holds characters that cannot be stored").arg(line), line);
        // A line break inside a text would shift every later line.
        if (encoded->contains('\n') || encoded->contains('\r'))
            return Result::failure(QStringLiteral("line %1 holds a line break").arg(line), line);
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
