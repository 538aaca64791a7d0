// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/keychain_credentials.h"

#include <QCoreApplication>
#include <qt6keychain/keychain.h>

namespace cardsync {

namespace {

const QString Service = QStringLiteral("Dexmoor CardDAV");

book::Result outcome(const QKeychain::Job& job) {
    if (job.error() == QKeychain::NoError) {
        return book::Result::success();
    }
    if (job.error() == QKeychain::EntryNotFound) {
        return book::Result::failure(QCoreApplication::translate(
            "KeychainCredentials", "no password is stored for this link"));
    }
    return book::Result::failure(
        QCoreApplication::translate("KeychainCredentials", "the secret store did not answer (%1)")
            .arg(job.errorString()));
}

template <typename Job> Job* startJob(const QString& key) {
    auto* job = new Job(Service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

} // namespace

void KeychainCredentials::readPassword(const QString& key,
                                       std::function<void(const book::Made<QString>&)> done) {
    auto* job = startJob<QKeychain::ReadPasswordJob>(key);
    QObject::connect(job, &QKeychain::Job::finished, [done](QKeychain::Job* finished) {
        book::Made<QString> made;
        made.result = outcome(*finished);
        if (made.result) {
            made.value = static_cast<QKeychain::ReadPasswordJob*>(finished)->textData();
        }
        done(made);
    });
    job->start();
}

void KeychainCredentials::writePassword(const QString& key, const QString& password,
                                        std::function<void(const book::Result&)> done) {
    auto* job = startJob<QKeychain::WritePasswordJob>(key);
    job->setTextData(password);
    QObject::connect(job, &QKeychain::Job::finished,
                     [done](QKeychain::Job* finished) { done(outcome(*finished)); });
    job->start();
}

void KeychainCredentials::removePassword(const QString& key,
                                         std::function<void(const book::Result&)> done) {
    auto* job = startJob<QKeychain::DeletePasswordJob>(key);
    QObject::connect(job, &QKeychain::Job::finished, [done](QKeychain::Job* finished) {
        const book::Result result = outcome(*finished);
        done(finished->error() == QKeychain::EntryNotFound ? book::Result::success() : result);
    });
    job->start();
}

} // namespace cardsync
