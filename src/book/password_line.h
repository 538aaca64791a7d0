// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/result.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Line 1 of a contact file as bytes on disk: an older file holds its password there in plain
// text. These steps make sure no copy of such a file keeps it so.

namespace book {

// The decoded line 1 when it is a plain password (not empty, not a verifier).
std::optional<QString> PlainPasswordLine(const QByteArray& fileBytes);

// True when line 1 is not empty: the file has a password (a verifier, a plain one, or a line
// that does not even decode, which may still be somebody's password).
bool HoldsPasswordLine(const QByteArray& fileBytes);

// The file's bytes with line 1 replaced by the encoded line; its line end and every later byte
// stay as they are.
QByteArray WithPasswordLine(const QByteArray& fileBytes, const QByteArray& encodedLine);

// Rewrites the file at `path` as it is, with the verifier on line 1 (a safe save, owner-only,
// the .BAK untouched: it is the same version).
Result StorePasswordVerifier(const QString& path, const QString& verifier);

// Keeps a damaged contact file aside (DamagedCopyPath). A plain password on its line 1 becomes
// its verifier in the copy; a copy with any password line is readable by its owner only.
Result KeepDamagedContactFile(const QString& path);

} // namespace book
