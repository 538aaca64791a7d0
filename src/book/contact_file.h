// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"
#include "book/result.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <array>
#include <functional>
#include <optional>

// A contact file: line 1 the password line, then 500 records of 11 lines each (5,501 lines),
// every line encoded (line_codec.h) and ended with CR LF. No header, count or checksum.

namespace book {

// The file stores eleven fields a record. This number is the file's, not the field table's: a
// field added to the table needs its own decision on how the file keeps it (see contact_file.cpp).
constexpr int StoredFieldCount = 11;
constexpr int ContactFileLineCount = 1 + RecordCount * StoredFieldCount;

// True when the file can be opened for reading (it is opened and closed again at once).
bool FileExists(const QString& path);

// One line of a text file without its ending (LF, or CR LF), or nothing at the end of the device
// or when it cannot be read. Shared by both file readers.
std::optional<QByteArray> ReadLineBytes(QIODevice& device);

// Called with the decoded line 1 before any record is read.
using PasswordCallback = std::function<void(const QString& passwordLine)>;

// Reads line 1 (to the callback) and up to 500 records into the table. The end of the file is
// tested only before a record. On failure everything read so far stays stored; nothing else in
// the table is cleared (the caller clears it first). A failure gives the 1-based line where
// reading stopped (0 when the file could not be opened).
// `fileBytes`, when given, receives the bytes read (the companion file is bound to them).
Result ReadContactFile(QIODevice& device, ContactTable& table,
                       const PasswordCallback& onPasswordLine, QByteArray* fileBytes = nullptr);
Result ReadContactFile(const QString& path, ContactTable& table,
                       const PasswordCallback& onPasswordLine, QByteArray* fileBytes = nullptr);

// All 5,501 lines in memory. A value with characters the file cannot hold is stored as its
// storable form (storable_text.h); only a password line that cannot be stored is a failure.
Made<QByteArray> EncodeContactFile(const QString& password, const ContactTable& table);

Result WriteContactFile(QIODevice& device, const QString& password, const ContactTable& table);

// The digest (content_digest.h) of each record's eleven lines as they stand in a contact file's
// bytes, line ends included; records[0] is record 1's. A record the bytes do not hold whole has
// the digest of none.
std::array<quint64, RecordCount> RecordLineDigests(QByteArrayView fileBytes);

// Whether a save keeps the file it replaces as <FileBase>.BAK. A damaged file is kept aside as
// its damaged copy instead, and the .BAK keeps the last good version.
enum class PreviousVersion { KeptAsBackup, NotKept };

// Saves safely: the whole file is built in memory and replaces the old one only once every byte
// is on disk; the previous version is kept as <FileBase>.BAK (a real file, also when the contact
// file is a symbolic link); a file with a password is readable by its owner only. A failed save
// leaves the old file byte for byte as it was.
Result WriteContactFile(const QString& path, const QString& password, const ContactTable& table,
                        PreviousVersion previous = PreviousVersion::KeptAsBackup);
// The same with the file's bytes made already (EncodeContactFile).
Result WriteEncodedContactFile(const QString& path, const QByteArray& bytes,
                               const QString& password,
                               PreviousVersion previous = PreviousVersion::KeptAsBackup);

} // namespace book
