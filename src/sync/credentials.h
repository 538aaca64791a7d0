// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/result.h"

#include <QString>
#include <functional>

// Where the server password of a linked slot is kept: the desktop's secret store in the
// program (keychain_credentials), a double in tests. Never a file of ours.

namespace cardsync {

class Credentials {
public:
    virtual ~Credentials() = default;

    // The stored password; a failure when there is none or no secret store answers.
    virtual void readPassword(const QString& key,
                              std::function<void(const book::Made<QString>&)> done) = 0;
    virtual void writePassword(const QString& key, const QString& password,
                               std::function<void(const book::Result&)> done) = 0;
    virtual void removePassword(const QString& key,
                                std::function<void(const book::Result&)> done) = 0;
};

// The secret store's key for a link: one password per user and server.
inline QString CredentialKey(const QString& user, const QString& server) {
    return user + QLatin1Char('@') + server;
}

} // namespace cardsync
