#pragma once

#include "book/contact_book.h"

#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>

// A contact file: line 1 the password line, then 500 records of 11 lines each (5,501 lines),
// every line encoded (line_codec.h) and ended with CR LF. No header, count or checksum.

namespace book {

constexpr int ContactFileLineCount = 1 + RecordCount * FieldCount;

// <folder>/<FileBase>.CON
QString ContactFilePath(const QString& folder, const QString& fileBase);

// True when the file can be opened for reading (it is opened and closed again at once).
bool FileExists(const QString& path);

// One line of a text file without its ending (LF, or CR LF), or nothing at the end of the device
// or when it cannot be read. Shared by both file readers.
std::optional<QByteArray> ReadLineBytes(QIODevice& device);

// One value through the line encoding. Writing fails when the text cannot be stored or the
// device refuses bytes; reading gives nothing at the end of the device or for an undecodable
// line.
bool WriteEncodedLine(QIODevice& device, const QString& text);
std::optional<QString> ReadEncodedLine(QIODevice& device);

// Reasons are short phrases without a final stop, for the caller to place in its message.
struct ContactReadResult {
    bool ok = true;
    int stoppedAtLine = 0; // the 1-based line where reading failed; 0 when ok or not opened
    QString reason;        // empty when ok
};

// Called with the decoded line 1 before any record is read.
using PasswordCallback = std::function<void(const QString& passwordLine)>;

// Reads line 1 (to the callback) and up to 500 records into the table. The end of the file is
// tested only before a record. On failure everything read so far stays stored; nothing else in
// the table is cleared (the caller clears it first).
ContactReadResult ReadContactFile(QIODevice& device, ContactTable& table,
                                  const PasswordCallback& onPasswordLine);
ContactReadResult ReadContactFile(const QString& path, ContactTable& table,
                                  const PasswordCallback& onPasswordLine);

struct ContactWriteResult {
    bool ok = true;
    QString reason; // empty when ok
};

// All 5,501 lines in memory, or the reason (naming record and field) when a value cannot be
// stored.
struct EncodedContactFile {
    std::optional<QByteArray> bytes;
    QString reason;
};
EncodedContactFile EncodeContactFile(const QString& password, const ContactTable& table);

ContactWriteResult WriteContactFile(QIODevice& device, const QString& password,
                                    const ContactTable& table);

// Saves safely: the whole file is built in memory and replaces the old one only once every byte
// is on disk; the previous version is kept as <FileBase>.BAK; a file with a password is
// readable by its owner only. A failed save leaves the old file byte for byte as it was.
ContactWriteResult WriteContactFile(const QString& path, const QString& password,
                                    const ContactTable& table);

} // namespace book
