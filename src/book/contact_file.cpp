// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/contact_file.h"

#include "book/content_digest.h"
#include "book/data_folder.h"
#include "book/line_codec.h"
#include "book/password_line.h"
#include "book/safe_write.h"
#include "book/storable_text.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <vector>

namespace book {

// Every stored file has eleven lines a record in field order. A twelfth field would shift every
// record of every file already on disk: decide how it is kept (another file, a new layout with a
// marker) before changing this.
static_assert(FieldCount == StoredFieldCount,
              "the field table and the contact file's layout disagree on the number of fields");

namespace {

const char* const LineEnd = "\r\n";

int LineOf(int recordNumber, int fieldNumber) {
    return 1 + StoredFieldCount * (recordNumber - 1) + fieldNumber;
}

Result readFailure(int line, const QString& reason) {
    return Result::failure(reason, line);
}

int RecordOf(int line) {
    return (line - 2) / StoredFieldCount + 1;
}

int FieldOf(int line) {
    return (line - 2) % StoredFieldCount + 1;
}

// Values that share the buffer the whole file was decoded into: 5,500 strings without 5,500
// allocations. Qt's strings count their references, so a field changed later gets its own copy
// then, and the buffer goes with its last field. The buffer holds a NUL after each value, as
// every string of Qt's own has. The references of all shared values are added in one step when
// this object ends (before the buffer's own reference can go), not one atomic step a field.
class SharedValues {
public:
    explicit SharedValues(QString& buffer) : buffer(buffer) {}
    SharedValues(const SharedValues&) = delete;
    SharedValues& operator=(const SharedValues&) = delete;
    ~SharedValues() {
        if (sharedCount > 0)
            buffer.data_ptr().d_ptr()->ref_.fetchAndAddRelaxed(sharedCount);
    }

    QString shared(qsizetype offset, qsizetype length) {
        if (length == 0)
            return QString();
        ++sharedCount;
        QString::DataPointer& whole = buffer.data_ptr();
        return QString(QString::DataPointer(whole.d_ptr(), whole.data() + offset, length));
    }
    // A value with a reference of its own, for code that may keep or drop it at once.
    QString copied(qsizetype offset, qsizetype length) const {
        return QString(reinterpret_cast<const QChar*>(buffer.constData()) + offset, length);
    }

private:
    QString& buffer;
    int sharedCount = 0;
};

QString readErrorReason(const QString& deviceReason, int line) {
    return QCoreApplication::translate("ContactFile", "line %1 could not be read: %2")
        .arg(line)
        .arg(deviceReason);
}

// Everything the device holds, in as few reads as its size allows. A read that fails keeps the
// device's reason in `failure` (Qt 6.4's readAll() loses it).
QByteArray readWhole(QIODevice& device, QString& failure) {
    constexpr qint64 Chunk = 64 * 1024;
    const qint64 expected =
        device.isSequential() ? 0 : std::max<qint64>(device.size() - device.pos(), 0);
    QByteArray bytes(expected + 1, Qt::Uninitialized); // one more, so the end shows at once
    qint64 filled = 0;
    for (;;) {
        if (bytes.size() - filled < 1)
            bytes.resize(bytes.size() + Chunk);
        const qint64 got = device.read(bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            failure = device.errorString();
            break;
        }
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return bytes;
}

QString endedReason(int line) {
    if (line == 1)
        return QCoreApplication::translate("ContactFile", "the file is empty");
    const int lastLine = line - 1;
    if (lastLine == 1)
        return QCoreApplication::translate("ContactFile",
                                           "the file ends after line 1, before the first record");
    if (FieldOf(lastLine) == StoredFieldCount)
        return QCoreApplication::translate("ContactFile",
                                           "the file ends after line %1, after record %2 of %3")
            .arg(lastLine)
            .arg(RecordOf(lastLine))
            .arg(RecordCount);
    return QCoreApplication::translate("ContactFile",
                                       "the file ends after line %1, inside record %2")
        .arg(lastLine)
        .arg(RecordOf(lastLine));
}

QString cutLineReason(int line) {
    return QCoreApplication::translate("ContactFile",
                                       "line %1 has no line end: the file was cut short")
        .arg(line);
}

QString undecodableReason(int line) {
    return QCoreApplication::translate("ContactFile",
                                       "line %1 holds a byte that no stored text contains")
        .arg(line);
}

// Encodes a line with its line end at `out`, which has room for both: the whole file's bytes
// are made at their size once, without a QByteArray or a resize a line.
bool encodeLineAt(char*& out, const QString& text) {
    if (!EncodeLineInto(text, out))
        return false;
    out += text.size();
    *out++ = LineEnd[0];
    *out++ = LineEnd[1];
    return true;
}

// The backup of the file a save replaces. An older file holds its password itself on line 1:
// its backup gets the password line that is being saved (a verifier, or none) in its place, so
// the plain password does not stay on disk. The backup of a file with a password is readable by
// its owner only, whatever the file's own permissions were.
void keepPreviousVersion(SafeWriteOptions& options, const QString& path, const QString& password) {
    options.backupPath = BackupPath(path);
    QFile previous(path);
    if (!previous.open(QIODevice::ReadOnly))
        return;
    // Line 1 tells; the rest of the file is read only for the rare backup that needs it.
    const QByteArray firstLine = previous.readLine();
    options.backupOwnerOnly = HoldsPasswordLine(firstLine);
    const std::optional<QByteArray> line = EncodeLine(password);
    if (!PlainPasswordLine(firstLine) || !line)
        return;
    options.backupBytes = WithPasswordLine(firstLine + previous.readAll(), *line);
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
                       const PasswordCallback& onPasswordLine, QByteArray* fileBytes) {
    // The whole file at once, decoded in one pass: reading line by line costs an allocation a
    // line, and a file always has 5,501 of them.
    QString failure;
    const QByteArray bytes = readWhole(device, failure);
    if (fileBytes)
        *fileBytes = bytes;
    const auto* fileDevice = qobject_cast<const QFileDevice*>(&device);
    if (failure.isEmpty() && fileDevice && fileDevice->error() != QFileDevice::NoError)
        failure = fileDevice->errorString();
    const bool readFailed = !failure.isEmpty();
    if (readFailed && bytes.isEmpty())
        return readFailure(1, readErrorReason(failure, 1));

    // A character for each byte, the line ends becoming the NULs that end each value; the
    // fields share this buffer (SharedValues).
    QString decoded(bytes.size(), Qt::Uninitialized);
    std::vector<qsizetype> lineFeeds;
    lineFeeds.reserve(ContactFileLineCount + 1);
    const qsizetype firstStray = DecodeFileLines(bytes, reinterpret_cast<char16_t*>(decoded.data()),
                                                 lineFeeds, ContactFileLineCount);
    const qsizetype stray = firstStray < 0 ? bytes.size() : firstStray;
    SharedValues values(decoded);

    qsizetype next = 0;
    int recordNumber = 1;
    int fieldNumber = 0; // of the line just read; 0 while on line 1
    for (int line = 1; line <= ContactFileLineCount; ++line) {
        const bool ended = static_cast<size_t>(line) <= lineFeeds.size();
        const qsizetype lineEnd = ended ? lineFeeds[line - 1] : bytes.size();
        if (stray < lineEnd)
            return readFailure(line, undecodableReason(line));
        if (!ended) {
            // A line without its line end is the last one of a file cut short: its value may
            // be cut too, so it is not stored.
            if (readFailed)
                return readFailure(line, readErrorReason(failure, line));
            return readFailure(line,
                               next == bytes.size() ? endedReason(line) : cutLineReason(line));
        }
        const qsizetype valueEnd =
            lineEnd > next && bytes.constData()[lineEnd - 1] == '\r' ? lineEnd - 1 : lineEnd;
        if (line == 1) {
            onPasswordLine(values.copied(next, valueEnd - next));
        } else {
            if (++fieldNumber > StoredFieldCount) {
                fieldNumber = 1;
                ++recordNumber;
            }
            table.setField(recordNumber, fieldNumber, values.shared(next, valueEnd - next));
        }
        next = lineEnd + 1;
    }
    if (readFailed)
        return readFailure(ContactFileLineCount + 1,
                           readErrorReason(failure, ContactFileLineCount + 1));
    if (next != bytes.size())
        return readFailure(ContactFileLineCount + 1,
                           QCoreApplication::translate(
                               "ContactFile", "the file goes on after line %1, the last line of a "
                                              "contact file")
                               .arg(ContactFileLineCount));
    return {};
}

Result ReadContactFile(const QString& path, ContactTable& table,
                       const PasswordCallback& onPasswordLine, QByteArray* fileBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return readFailure(
            0, QCoreApplication::translate("ContactFile", "the file cannot be opened: %1")
                   .arg(file.errorString()));
    return ReadContactFile(file, table, onPasswordLine, fileBytes);
}

Made<QByteArray> EncodeContactFile(const QString& password, const ContactTable& table) {
    Made<QByteArray> encoded;
    QByteArray& bytes = encoded.value;
    qsizetype size = password.size() + 2;
    for (int r = 1; r <= RecordCount; ++r) {
        for (int f = 1; f <= StoredFieldCount; ++f)
            size += table.field(r, f).size() + 2;
    }
    // Reserved first: after resize() alone, every save faulted in all of its pages anew (Qt 6.4
    // and glibc handed the block back to the system at each free).
    bytes.reserve(size);
    bytes.resize(size);
    char* out = bytes.data();
    // The password line is not named in the reason: its characters are not for a message.
    if (!encodeLineAt(out, password))
        return {
            {},
            Result::failure(
                QCoreApplication::translate("ContactFile", "the password cannot be stored"), 1)};
    for (int r = 1; r <= RecordCount; ++r) {
        for (int f = 1; f <= StoredFieldCount; ++f) {
            const QString& text = table.field(r, f);
            if (encodeLineAt(out, text))
                continue;
            // The file keeps what it can of the value (every character of that can be
            // stored); the companion file keeps the value.
            const QString stored = StorableText(text);
            if (stored.size() > text.size()) {
                const qsizetype at = out - bytes.data();
                bytes.resize(bytes.size() + stored.size() - text.size());
                out = bytes.data() + at;
            }
            if (!encodeLineAt(out, stored))
                return {{},
                        Result::failure(
                            QCoreApplication::translate("ContactFile", "a value cannot be stored"),
                            LineOf(r, f))};
        }
    }
    bytes.truncate(out - bytes.data());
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
    return WriteEncodedContactFile(path, encoded.value, password, previous);
}

Result WriteEncodedContactFile(const QString& path, const QByteArray& bytes,
                               const QString& password, PreviousVersion previous) {
    SafeWriteOptions options;
    if (previous == PreviousVersion::KeptAsBackup)
        keepPreviousVersion(options, path, password);
    options.ownerOnly = !password.isEmpty();
    return WriteFileSafely(path, bytes, options);
}

std::array<quint64, RecordCount> RecordLineDigests(QByteArrayView fileBytes) {
    std::array<quint64, RecordCount> digests;
    digests.fill(ContentDigest({}));
    const char* const begin = fileBytes.data();
    const char* const end = begin + fileBytes.size();
    auto nextLine = [end](const char* from) -> const char* {
        const void* lineFeed = std::memchr(from, '\n', static_cast<size_t>(end - from));
        return lineFeed ? static_cast<const char*>(lineFeed) + 1 : nullptr;
    };
    const char* start = begin == end ? nullptr : nextLine(begin); // after the password line
    for (int r = 0; start && r < RecordCount; ++r) {
        const char* stop = start;
        for (int f = 0; stop && f < StoredFieldCount; ++f)
            stop = stop == end ? nullptr : nextLine(stop);
        if (!stop)
            break;
        digests[r] = ContentDigest(QByteArrayView(start, stop - start));
        start = stop;
    }
    return digests;
}

} // namespace book
