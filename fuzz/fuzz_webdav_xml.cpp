// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a server's WebDAV answer: the reader must return a result, never crash or hang;
// a failure says why, every href it hands on resolves to a path, and the precondition check
// reads the same bytes without trouble.
#include "sync/carddav_client.h"
#include "sync/webdav_xml.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const book::Made<cardsync::Multistatus> parsed = cardsync::ParseMultistatus(bytes);
    if (!parsed.result.ok && parsed.result.reason.isEmpty())
        std::abort();
    const QUrl base(QStringLiteral("https://dav.example.org/alice/work/"));
    for (const cardsync::DavResponse& response : parsed.value.responses) {
        // Every line of a card handed on ends in CR LF.
        if (response.addressData.contains('\n') &&
            response.addressData.count("\r\n") != response.addressData.count('\n'))
            std::abort();
        (void)cardsync::CardPath(base, response.href);
    }
    (void)cardsync::NamesPrecondition(bytes, QStringLiteral("valid-sync-token"));
    return 0;
}
