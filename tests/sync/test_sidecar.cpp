// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/data_folder.h"
#include "sync/sidecar.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace cardsync;

namespace {

Sidecar linkedSidecar() {
    Sidecar sidecar;
    sidecar.link = {QUrl("https://dav.example.org/"), "anna",
                    QUrl("https://dav.example.org/anna/work/"), "Work contacts"};
    sidecar.syncToken = "http://radicale.org/ns/sync/abc";
    SyncedCard card;
    card.record = 12;
    card.path = "/anna/work/x%20y.vcf";
    card.etag = "\"e1\"";
    card.uid = "x y";
    card.vcard =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Müller\r\nPHOTO;ENCODING=b:AAAA\r\nEND:VCARD\r\n";
    card.fields[0] = "Müller";
    card.fields[10] = "m@example.org";
    card.overriddenCard = "BEGIN:VCARD\r\nFN:Mueller\r\nEND:VCARD\r\n";
    card.overriddenFields = card.fields;
    (*card.overriddenFields)[0] = "Mueller";
    sidecar.cards.append(card);
    return sidecar;
}

} // namespace

class TestSidecar : public QObject {
    Q_OBJECT

private slots:
    void whatIsWrittenIsReadBack() {
        const Sidecar written = linkedSidecar();
        QByteArray bytes = WriteSidecar(written);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const book::Made<Sidecar> read = ReadSidecar(buffer);
        QVERIFY2(read.result.ok, qPrintable(read.result.reason));
        QCOMPARE(read.value.link.addressBook, written.link.addressBook);
        QCOMPARE(read.value.link.displayName, written.link.displayName);
        QCOMPARE(read.value.syncToken, written.syncToken);
        QCOMPARE(read.value.cards.size(), 1);
        const SyncedCard& card = read.value.cards.first();
        QCOMPARE(card.record, 12);
        QCOMPARE(card.path, written.cards.first().path);
        QCOMPARE(card.vcard, written.cards.first().vcard);
        QCOMPARE(card.fields, written.cards.first().fields);
        QCOMPARE(card.overriddenCard, written.cards.first().overriddenCard);
        QCOMPARE(card.overriddenFields, written.cards.first().overriddenFields);
        QVERIFY(!bytes.contains("password"));
    }

    // The setting is written only when on: a file without it reads as it always did.
    void syncingAutomaticallyIsKeptOnlyWhenOn_data() {
        QTest::addColumn<bool>("on");
        QTest::newRow("on is written and read back") << true;
        QTest::newRow("off leaves the file as before") << false;
    }
    void syncingAutomaticallyIsKeptOnlyWhenOn() {
        QFETCH(bool, on);
        Sidecar written = linkedSidecar();
        written.link.syncAutomatically = on;
        QByteArray bytes = WriteSidecar(written);
        QCOMPARE(bytes.contains("syncAutomatically"), on);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const book::Made<Sidecar> read = ReadSidecar(buffer);
        QVERIFY(read.result.ok);
        QCOMPARE(read.value.link.syncAutomatically, on);
    }

    void theFileIsOwnerOnlyAndAMissingOneMeansNotLinked() {
        QTemporaryDir folder;
        const QString path = book::SyncFilePath(folder.filePath("Contact3.CON"));
        const book::Made<std::optional<Sidecar>> none = LoadSidecar(path);
        QVERIFY(none.result.ok);
        QVERIFY(!none.value);
        QVERIFY(SaveSidecar(path, linkedSidecar()).ok);
        QCOMPARE(QFile(path).permissions() &
                     ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                 QFileDevice::Permissions{});
        const book::Made<std::optional<Sidecar>> loaded = LoadSidecar(path);
        QVERIFY(loaded.result.ok && loaded.value);
        QCOMPARE(loaded.value->cards.size(), 1);
    }

    void damagedFilesAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not JSON") << QByteArray("BEGIN:VCARD");
        QTest::newRow("another format number")
            << QByteArray("{\"format\": 9, \"addressBook\": \"https://a/\"}");
        QTest::newRow("no address book") << QByteArray("{\"format\": 1}");
    }
    void damagedFilesAreRefused() {
        QFETCH(QByteArray, bytes);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QVERIFY(!ReadSidecar(buffer).result.ok);
    }

    // One damaged entry beside a sound one (record 7, /b/good.vcf): the file is read, the sound
    // entry kept, the damaged one reported.
    void anEntryThatCannotBeReadIsReportedAndTheRestRead_data() {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("leftOut");
        QTest::addColumn<int>("record");
        const QByteArray eleven = "[\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"]";
        QTest::newRow("a record outside 1 to 500 is left out")
            << "{\"record\": 501, \"href\": \"/b/c.vcf\", \"fields\": " + eleven + "}"
            << "names no record from 1 to 500" << true << 0;
        QTest::newRow("a list of fields of another length is left out")
            << QByteArray("{\"record\": 3, \"href\": \"/b/c.vcf\", \"fields\": [\"a\"]}")
            << "holds 1 fields instead of 11" << true << 3;
        QTest::newRow("a card without its place on the server is left out")
            << "{\"record\": 3, \"fields\": " + eleven + "}"
            << "names no card" << true << 3;
        QTest::newRow("a second entry for the same record is left out")
            << "{\"record\": 7, \"href\": \"/b/c.vcf\", \"fields\": " + eleven + "}"
            << "record 7 is linked by an earlier entry too" << true << 7;
        QTest::newRow("kept conflict values of another length are dropped, the link kept")
            << "{\"record\": 3, \"href\": \"/b/c.vcf\", \"fields\": " + eleven +
                   ", \"serverCardBeforePush\": \"BEGIN:VCARD\", \"serverFieldsBeforePush\": "
                   "[\"a\", \"b\"]}"
            << "the server's values kept over a conflict holds 2 fields instead of 11" << false
            << 3;
    }
    void anEntryThatCannotBeReadIsReportedAndTheRestRead() {
        QFETCH(QByteArray, entry);
        QFETCH(QString, reason);
        QFETCH(bool, leftOut);
        QFETCH(int, record);
        QByteArray bytes = "{\"format\": 1, \"addressBook\": \"https://a/b/\", \"cards\": "
                           "[{\"record\": 7, \"href\": \"/b/good.vcf\", \"fields\": "
                           "[\"Ann\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"]}, " +
                           entry + "]}";
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const book::Made<Sidecar> read = ReadSidecar(buffer);
        QVERIFY2(read.result.ok, qPrintable(read.result.reason));
        QCOMPARE(read.value.cards.first().path, QStringLiteral("/b/good.vcf"));
        QCOMPARE(read.value.cards.size(), leftOut ? 1 : 2);
        QCOMPARE(read.value.unread.size(), 1);
        const UnreadEntry& unread = read.value.unread.first();
        QCOMPARE(unread.entry, 2);
        QCOMPARE(unread.record, record);
        QCOMPARE(unread.leftOut, leftOut);
        QVERIFY2(unread.reason.contains(reason), qPrintable(unread.reason));
        if (!leftOut) {
            QVERIFY(!read.value.cards.last().overriddenFields);
            QVERIFY(read.value.cards.last().overriddenCard.isEmpty());
        }
    }

    void aFileThatCannotBeReadIsToldApartFromNoFile() {
        QTemporaryDir folder;
        const QString path = book::SyncFilePath(folder.filePath("Contact3.CON"));
        QVERIFY(!SidecarUnreadable(LoadSidecar(path)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{\"format\": 1}") > 0);
        file.close();
        const LoadedSidecar loaded = LoadSidecar(path);
        QVERIFY(SidecarUnreadable(loaded));
        QCOMPARE(loaded.result.subject, path);
    }

    void cardsLeftOnTheServerAreReadBack() {
        Sidecar written = linkedSidecar();
        SyncedCard left;
        left.path = "/anna/work/left.vcf";
        left.etag = "\"e9\"";
        left.fields[0] = "Zoe";
        written.leftThere.append(left);
        QByteArray bytes = WriteSidecar(written);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const book::Made<Sidecar> read = ReadSidecar(buffer);
        QVERIFY2(read.result.ok && read.value.unread.isEmpty(), qPrintable(read.result.reason));
        QCOMPARE(read.value.cards.size(), 1);
        QCOMPARE(read.value.leftThere.size(), 1);
        QCOMPARE(read.value.leftThere.first().record, 0);
        QCOMPARE(read.value.leftThere.first().path, left.path);
        QCOMPARE(read.value.leftThere.first().etag, left.etag);
        QCOMPARE(read.value.leftThere.first().fields, left.fields);
    }
};

QTEST_GUILESS_MAIN(TestSidecar)
#include "test_sidecar.moc"
