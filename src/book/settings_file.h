// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"
#include "book/result.h"

#include <QIODevice>
#include <QString>
#include <array>
#include <optional>

// Contacts.INI: 11 plain lines with CR LF carrying the main window's position, the open slot,
// the lock box and the six slot names from one run to the next.

namespace book {

constexpr int SettingsItemCount = 11;

struct SettingsRecord {
    std::optional<double> Left; // twips; empty: nothing remembered
    std::optional<double> Top;
    QString FileBase;
    int LockValue = 0; // 0 unticked, 1 ticked; any other integer is kept as read
    std::array<QString, SlotCount> SlotNames; // SlotNames[0] is slot 1
    int CurrentSlot = 0;
};

// What a file held where the open slot and its file disagree: a FileBase that is not the one of
// the CurrentSlot read, or of slot 1 when the file ends before the slot.
struct SlotDisagreement {
    QString fileBase;
    std::optional<int> slot; // empty: the file ends before it
};

// Items past the early stop hold the defaults. The corrections are made: an edge below 0 is
// 100, a CurrentSlot outside 1 to 6 is 1, and a FileBase that is not the file base of that slot
// gives both their first-run values: the FileBase given is always the CurrentSlot's own.
struct SettingsReadResult {
    SettingsRecord record;
    int itemsRead = 0;   // 0 to 11, in file order; the caller applies only those
    bool opened = false; // the file was there and could be opened: what FileExists would say
    // Why the file was not read through (its line), or could not be opened; ok when it was
    // read whole or is not there at all.
    Result stopped;
    std::optional<SlotDisagreement> disagreement;
};

// The values used when there is no settings file. Left and Top stay empty: DefaultLeft and
// DefaultTop place the window only and are not remembered.
SettingsRecord DefaultSettings();
constexpr double DefaultLeft = 1000;
constexpr double DefaultTop = 500;

SettingsReadResult ReadSettings(QIODevice& device);
SettingsReadResult ReadSettings(const QString& path);

// Fails when a text cannot be stored in the code page or holds a line break (nothing is written
// then; the line is named), or when the file cannot be written (the old one is kept).
Result WriteSettings(QIODevice& device, const SettingsRecord& settings);
Result WriteSettings(const QString& path, const SettingsRecord& settings);

// True for a FileBase that names a file in the data folder: 1 to 64 letters, digits, "_" or "-".
bool IsSafeFileBase(const QString& fileBase);

} // namespace book
