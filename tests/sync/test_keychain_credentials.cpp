// SPDX-License-Identifier: GPL-3.0-or-later
#include "secret_store_session.h"
#include "sync/keychain_credentials.h"
#include "sync_test_support.h"

#include <QtTest>

using namespace cardsync;

// The program's own credentials against a real secret store in a D-Bus session of the test.
class TestKeychainCredentials : public QObject {
    Q_OBJECT

private:
    SecretStoreSession store;
    KeychainCredentials credentials;

    book::Made<QString> read(const QString& key) {
        Awaited<QString> answer;
        credentials.readPassword(key, answer.callback());
        [&] { QTRY_VERIFY_WITH_TIMEOUT(answer.done, 20000); }();
        return answer.made;
    }
    book::Result write(const QString& key, const QString& password) {
        bool done = false;
        book::Result result;
        credentials.writePassword(key, password, [&](const book::Result& written) {
            result = written;
            done = true;
        });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 20000); }();
        return result;
    }

private slots:
    void initTestCase() {
        QVERIFY2(store.start(), "no D-Bus session with gnome-keyring-daemon could be started");
        QTRY_VERIFY_WITH_TIMEOUT(SecretStoreSession::storeAnswers(), 20000);
    }
    void cleanupTestCase() { store.stop(); }

    void aPasswordIsKeptReadBackAndRemoved() {
        const QString key =
            CredentialKey(QStringLiteral("alice"), QStringLiteral("https://dav.example.org/"));
        const book::Result written = write(key, QStringLiteral("looking-glass ü 7"));
        QVERIFY2(written.ok, qPrintable(written.reason));
        const book::Made<QString> found = read(key);
        QVERIFY2(found.result.ok, qPrintable(found.result.reason));
        QCOMPARE(found.value, QStringLiteral("looking-glass ü 7"));
        // Another user on the same server has a password of their own.
        QVERIFY(
            !read(CredentialKey(QStringLiteral("bob"), QStringLiteral("https://dav.example.org/")))
                 .result.ok);

        bool removed = false;
        credentials.removePassword(key, [&](const book::Result& result) { removed = result.ok; });
        QTRY_VERIFY_WITH_TIMEOUT(removed, 20000);
        QVERIFY(!read(key).result.ok);
    }
};

QTEST_GUILESS_MAIN(TestKeychainCredentials)
#include "test_keychain_credentials.moc"
