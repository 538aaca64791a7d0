#include "book/contact_file.h"

#include "book/data_folder.h"
#include "book/line_codec.h"
#include "book/password_line.h"
#include "book/safe_write.h"

#include <QFile>

namespace book {

// Every stored file has eleven lines a record in field order. A twelfth field would shift every
// record of every file already on disk: decide how it is kept (another file, a new layout with a
// marker) before changing this.
static_assert(FieldCount == StoredFieldCount,
              "the field table and the contact file's layout disagree on the number of fields");

namespace {

const char* const LineEnd = "\r\n";

int LineOf(int recordNumber, int fieldNumber) {
    return 1 + FieldCount * (recordNumber - 1) + fieldNumber;
}

Result readFailure(int line, const QString& reason) {
    return Result::failure(reason, line);
}

enum class LineStatus { Read, Missing, Undecodable };

struct DecodedLine {
    LineStatus status;
    QString text;
};

DecodedLine readDecodedLine(QIODevice& device) {
    const std::optional<QByteArray> bytes = ReadLineBytes(device);
    if (!bytes)
        return {LineStatus::Missing, {}};
    std::optional<QString> text = DecodeLine(*bytes);
    if (!text)
        return {LineStatus::Undecodable, {}};
    return {LineStatus::Read, *text};
}

QString missingLineReason(QIODevice& device, int line) {
    if (!device.atEnd())
        return QStringLiteral("line %1 could not be read: %2").arg(line).arg(device.errorString());
    if (line == 1)
        return QStringLiteral("the file is empty");
    const int recordNumber = (line - 2) / FieldCount + 1;
    return QStringLiteral("the file ends after line %1, inside record %2")
        .arg(line - 1)
        .arg(recordNumber);
}

QString undecodableReason(int line) {
    return QStringLiteral("line %1 holds a byte that no stored text contains").arg(line);
}

Result lineFailure(QIODevice& device, const DecodedLine& decoded, int line) {
    if (decoded.status == LineStatus::Missing)
        return readFailure(line, missingLineReason(device, line));
    return readFailure(line, undecodableReason(line));
}

QString unstorableReason(const ContactTable& table, int recordNumber, int fieldNumber) {
    const QString name = table.field(recordNumber, Name);
    const QString who = name.isEmpty() ? QString() : QStringLiteral(" (\"%1\")").arg(name);
    return QStringLiteral("record %1%2, field %3, holds characters that cannot be stored: %4")
        .arg(recordNumber)
        .arg(who, FieldLabel(fieldNumber),
             UnstorableCharacters(table.field(recordNumber, fieldNumber)));
}

bool appendEncodedLine(QByteArray& bytes, const QString& text) {
    const std::optional<QByteArray> line = EncodeLine(text);
    if (!line)
        return false;
    bytes += *line;
    bytes += LineEnd;
    return true;
}

// An older file holds its password itself on line 1. Its backup gets the password line that is
// being saved (a verifier, or none) in its place, so the plain password does not stay on disk.
std::optional<QByteArray> backupWithoutPlainPassword(const QString& path, const QString& password) {
    QFile previous(path);
    if (!previous.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = previous.readAll();
    const std::optional<QByteArray> line = EncodeLine(password);
    if (!PlainPasswordLine(bytes) || !line)
        return std::nullopt;
    return WithPasswordLine(bytes, *line);
}

} // namespace

bool FileExists(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

std::optional<QByteArray> ReadLineBytes(QIODevice& device) {
    if (device.atEnd())
        return std::nullopt;
    QByteArray line = device.readLine();
    // Not at the end, yet nothing came, or a line that stops short of its end: a read error.
    if (line.isEmpty() || (!line.endsWith('\n') && !device.atEnd()))
        return std::nullopt;
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

Result ReadContactFile(QIODevice& device, ContactTable& table,
                       const PasswordCallback& onPasswordLine) {
    const DecodedLine passwordLine = readDecodedLine(device);
    if (passwordLine.status != LineStatus::Read)
        return lineFailure(device, passwordLine, 1);
    onPasswordLine(passwordLine.text);

    // The end of the file is tested only before a record: a file may hold fewer than 500,
    // but a record cut short is damage.
    for (int r = 1; r <= RecordCount && !device.atEnd(); ++r) {
        for (int f = 1; f <= FieldCount; ++f) {
            const DecodedLine field = readDecodedLine(device);
            if (field.status != LineStatus::Read)
                return lineFailure(device, field, LineOf(r, f));
            table.setField(r, f, field.text);
        }
    }
    return {};
}

Result ReadContactFile(const QString& path, ContactTable& table,
                       const PasswordCallback& onPasswordLine) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return readFailure(0,
                           QStringLiteral("the file cannot be opened: %1").arg(file.errorString()));
    return ReadContactFile(file, table, onPasswordLine);
}

Made<QByteArray> EncodeContactFile(const QString& password, const ContactTable& table) {
    Made<QByteArray> encoded;
    QByteArray& bytes = encoded.value;
    // The password line is not named in the reason: its characters are not for a message.
    if (!appendEncodedLine(bytes, password))
        return {{}, Result::failure(QStringLiteral("the password cannot be stored"), 1)};
    for (int r = 1; r <= RecordCount; ++r) {
        for (int f = 1; f <= FieldCount; ++f) {
            if (!appendEncodedLine(bytes, table.field(r, f)))
                return {{}, Result::failure(unstorableReason(table, r, f), LineOf(r, f))};
        }
    }
    return encoded;
}

Result WriteContactFile(QIODevice& device, const QString& password, const ContactTable& table) {
    const Made<QByteArray> encoded = EncodeContactFile(password, table);
    if (!encoded)
        return encoded.result;
    if (device.write(encoded.value) != encoded.value.size())
        return Result::failure(device.errorString());
    return Result::success();
}

Result WriteContactFile(const QString& path, const QString& password, const ContactTable& table,
                        PreviousVersion previous) {
    const Made<QByteArray> encoded = EncodeContactFile(password, table);
    if (!encoded)
        return encoded.result;
    SafeWriteOptions options;
    if (previous == PreviousVersion::KeptAsBackup) {
        options.backupPath = BackupPath(path);
        options.backupBytes = backupWithoutPlainPassword(path, password);
    }
    options.ownerOnly = !password.isEmpty();
    return WriteFileSafely(path, encoded.value, options);
}

} // namespace book
