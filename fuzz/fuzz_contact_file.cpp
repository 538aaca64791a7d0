// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a contact file: the reader must return a result, never crash or hang. A file
// read to its end writes back out as the same bytes (every value storable again, each line
// ended with CR LF), which holds the one-pass decoder to the encoder, a separate walk.
#include "book/contact_file.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QBuffer input(&bytes);
    input.open(QIODevice::ReadOnly);
    book::ContactTable table;
    QString password;
    const book::Result result =
        book::ReadContactFile(input, table, [&password](const QString& line) { password = line; });
    if (result.ok != (result.line == 0) || result.line > book::ContactFileLineCount + 1)
        std::abort();
    if (!result.ok)
        return 0;
    const book::Made<QByteArray> written = book::EncodeContactFile(password, table);
    if (!written)
        std::abort();
    const QByteArray withCrLf = QByteArray(bytes).replace("\r\n", "\n").replace("\n", "\r\n");
    if (written.value != withCrLf)
        std::abort();
    return 0;
}
