// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a vCard file: the reader must return a result, never crash or hang; every card
// read maps to the eleven fields, and a card patched with no change writes back as it was read.
#include "interchange/card_mapping.h"
#include "interchange/vcard.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const book::Made<QList<interchange::VCard>> read = interchange::ReadVCards(bytes);
    if (read.result.ok == read.value.isEmpty())
        std::abort();
    for (const interchange::VCard& card : read.value) {
        interchange::CardReading reading;
        const book::ContactRecord record = interchange::RecordFromCard(card, &reading);
        if (interchange::WriteVCard(interchange::PatchCard(card, record, record)) !=
            interchange::WriteVCard(card))
            std::abort();
    }
    return 0;
}
