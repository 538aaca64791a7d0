// Any bytes as a contact file: the reader must return a result, never crash or hang, and a
// successful read must write back out (every decoded value is storable again).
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
    if (result.ok != (result.line == 0))
        std::abort();
    if (result.ok && !book::EncodeContactFile(password, table))
        std::abort();
    return 0;
}
