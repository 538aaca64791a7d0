// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/credentials.h"

#include <QCoreApplication>
#include <QMap>
#include <QTimer>

// The test double of the secret store: passwords in memory, answered from the event loop as the
// real store answers. Without a store, every call fails as a desktop without one does.

namespace cardsync {

class MemoryCredentials : public Credentials {
public:
    bool storeRunning = true;
    QMap<QString, QString> passwords;

    void readPassword(const QString& key,
                      std::function<void(const book::Made<QString>&)> done) override {
        book::Made<QString> made;
        if (!storeRunning) {
            made.result = book::Result::failure(
                QCoreApplication::translate("MemoryCredentials", "no secret store is running"));
        } else if (!passwords.contains(key)) {
            made.result = book::Result::failure(QCoreApplication::translate(
                "MemoryCredentials", "no password is stored for this link"));
        } else {
            made.value = passwords.value(key);
        }
        QTimer::singleShot(0, [done, made] { done(made); });
    }
    void writePassword(const QString& key, const QString& password,
                       std::function<void(const book::Result&)> done) override {
        book::Result result = book::Result::success();
        if (storeRunning) {
            passwords.insert(key, password);
        } else {
            result = book::Result::failure(
                QCoreApplication::translate("MemoryCredentials", "no secret store is running"));
        }
        QTimer::singleShot(0, [done, result] { done(result); });
    }
    void removePassword(const QString& key,
                        std::function<void(const book::Result&)> done) override {
        passwords.remove(key);
        QTimer::singleShot(0, [done] { done(book::Result::success()); });
    }
};

} // namespace cardsync
