// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <optional>

// A 64-bit digest of bytes, to tell whether two files (or two records' lines) are still the
// ones that were written together. Not for secrets: it tells changes apart, it does not hide.

namespace book {

quint64 ContentDigest(QByteArrayView bytes);

// As sixteen lower-case hex digits, and back (nothing for anything else).
QString DigestText(quint64 digest);
std::optional<quint64> DigestFromText(const QString& text);

} // namespace book
