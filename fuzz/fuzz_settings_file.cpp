// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a settings file: a result with the corrections applied, never a crash or hang.
#include "book/data_folder.h"
#include "book/settings_file.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QBuffer input(&bytes);
    input.open(QIODevice::ReadOnly);
    const book::SettingsReadResult result = book::ReadSettings(input);
    const book::SettingsRecord& settings = result.record;
    if (result.itemsRead < 0 || result.itemsRead > book::SettingsItemCount)
        std::abort();
    // The open file is always the open slot's own.
    if (settings.CurrentSlot < 1 || settings.CurrentSlot > 6 ||
        settings.FileBase != book::SlotFileBase(settings.CurrentSlot))
        std::abort();
    if (settings.Left && *settings.Left < 0)
        std::abort();
    return 0;
}
