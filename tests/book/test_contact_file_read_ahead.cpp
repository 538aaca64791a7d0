// The open slot's file read ahead on a second thread: taken only while it is the very file the
// window asks for, unchanged since it was read; otherwise the window reads the file itself.

#include "book/contact_file.h"
#include "book/contact_file_read_ahead.h"
#include "book/data_folder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace book;

namespace {

ContactTable tableOf(const QString& name) {
    ContactTable table;
    for (int r = 1; r <= RecordCount; ++r)
        table.setField(r, Name, QStringLiteral("%1 %2").arg(name).arg(r));
    table.setField(7, Address2, QStringLiteral("Müller & Søn"));
    return table;
}

enum class Meanwhile { Nothing, SavedOver, WrittenInto, Removed, AnotherFileAsked };

} // namespace

Q_DECLARE_METATYPE(Meanwhile)

class TestContactFileReadAhead : public QObject {
    Q_OBJECT

private slots:
    void takenOnlyWhileTheFileIsUnchanged_data();
    void takenOnlyWhileTheFileIsUnchanged();
    void noFileToReadGivesNothing();
};

void TestContactFileReadAhead::takenOnlyWhileTheFileIsUnchanged_data() {
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::newRow("the file as it was read is taken") << Meanwhile::Nothing;
    QTest::newRow("not after a save by another copy") << Meanwhile::SavedOver;
    QTest::newRow("not after a write into the file") << Meanwhile::WrittenInto;
    QTest::newRow("not when the file is gone") << Meanwhile::Removed;
    QTest::newRow("not for another slot's file") << Meanwhile::AnotherFileAsked;
}

void TestContactFileReadAhead::takenOnlyWhileTheFileIsUnchanged() {
    QFETCH(Meanwhile, meanwhile);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = ContactFilePath(folder.path(), SlotFileBase(1));
    const ContactTable old = tableOf(QStringLiteral("Old"));
    QVERIFY(WriteContactFile(path, QStringLiteral("line 1"), old).ok);

    ContactFileReadAhead readAhead([path] { return path; });
    readAhead.wait();
    QString asked = path;
    switch (meanwhile) {
    case Meanwhile::Nothing:
        break;
    case Meanwhile::SavedOver:
        QVERIFY(WriteContactFile(path, QString(), tableOf(QStringLiteral("New"))).ok);
        break;
    case Meanwhile::WrittenInto: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        QCOMPARE(file.write("\r\n"), 2);
        break;
    }
    case Meanwhile::Removed:
        QVERIFY(QFile::remove(path));
        break;
    case Meanwhile::AnotherFileAsked:
        asked = ContactFilePath(folder.path(), SlotFileBase(2));
        break;
    }

    std::optional<DecodedContactFile> taken = readAhead.take(asked);
    QCOMPARE(taken.has_value(), meanwhile == Meanwhile::Nothing);
    QVERIFY(!readAhead.take(asked)); // once only
    if (!taken)
        return;
    ContactTable read;
    QString passwordLine;
    const Result result =
        ReadContactFile(std::move(*taken), read, [&](const QString& line) { passwordLine = line; });
    QVERIFY2(result.ok, qPrintable(result.reason));
    QCOMPARE(passwordLine, QStringLiteral("line 1"));
    QVERIFY(read == old);
}

void TestContactFileReadAhead::noFileToReadGivesNothing() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString missing = ContactFilePath(folder.path(), SlotFileBase(1));
    ContactFileReadAhead ofMissing([missing] { return missing; });
    QVERIFY(!ofMissing.take(missing));
    ContactFileReadAhead ofFolder([&folder] { return folder.path(); });
    QVERIFY(!ofFolder.take(folder.path()));
    ContactFileReadAhead ofNone([] { return QString(); });
    QVERIFY(!ofNone.take(QString()));
}

QTEST_GUILESS_MAIN(TestContactFileReadAhead)
#include "test_contact_file_read_ahead.moc"
