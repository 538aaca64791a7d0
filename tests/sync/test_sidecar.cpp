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
        QTest::newRow("a card with a record outside 1 to 500")
            << QByteArray("{\"format\": 1, \"addressBook\": \"https://a/b/\", \"cards\": "
                          "[{\"record\": 501, \"href\": \"/b/c.vcf\", \"fields\": "
                          "[\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"]}]}");
        QTest::newRow("a card without its eleven fields")
            << QByteArray("{\"format\": 1, \"addressBook\": \"https://a/b/\", \"cards\": "
                          "[{\"record\": 1, \"href\": \"/b/c.vcf\", \"fields\": [\"a\"]}]}");
    }
    void damagedFilesAreRefused() {
        QFETCH(QByteArray, bytes);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QVERIFY(!ReadSidecar(buffer).result.ok);
    }
};

QTEST_GUILESS_MAIN(TestSidecar)
#include "test_sidecar.moc"
