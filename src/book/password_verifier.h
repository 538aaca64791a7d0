// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// Line 1 of a contact file holds a verifier made from the password (Argon2id), never the password.
// Comparison ignores letter case, so the verifier is made over the upper-cased password.

namespace book {

// The password library is loaded and started at the first call that needs it; this starts it
// now. False when it cannot be loaded or started (then no verifier is made, and none matches).
bool InitPasswordVerifier();

// A verifier for the password; empty for an empty password (no password); nothing when it
// cannot be made (out of memory, no password library), so that a failure never reads as "no
// password".
std::optional<QString> MakePasswordVerifier(const QString& password);

// True when line 1 holds a verifier; otherwise it is a plain password from an older file.
bool IsPasswordVerifier(const QString& storedLine);

// True when the answer is the password that the stored line stands for (a verifier, or an
// older file's plain password, both compared without regard to letter case).
bool PasswordMatches(const QString& storedLine, const QString& answer);

} // namespace book
