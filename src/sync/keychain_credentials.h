// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/credentials.h"

// The desktop's secret store through QtKeychain (the Secret Service on Linux). No fallback to a
// plain file: where no store answers, the caller asks for the password each time.

namespace cardsync {

class KeychainCredentials : public Credentials {
public:
    void readPassword(const QString& key,
                      std::function<void(const book::Made<QString>&)> done) override;
    void writePassword(const QString& key, const QString& password,
                       std::function<void(const book::Result&)> done) override;
    void removePassword(const QString& key, std::function<void(const book::Result&)> done) override;
};

} // namespace cardsync
