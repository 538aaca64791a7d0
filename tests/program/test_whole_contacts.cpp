// SPDX-License-Identifier: GPL-3.0-or-later
// Contacts kept whole: text beyond the contact file's code page and every detail, in the
// companion file beside the contact file, through Save, Exit and a new start.

#include "book/password_verifier.h"
#include "common/file_bytes.h"
#include "interchange/companion_file.h"
#include "interchange/slot_companion.h"
#include "program_fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSet>

namespace {

book::ContactDetails someDetails() {
    book::ContactDetails details;
    details.phones = {{"cell", "+81 90 1234 5678"}};
    details.birthday = QDate(1980, 1, 31);
    details.photo = QByteArray(2048, '\x7f');
    details.photoType = QStringLiteral("image/png");
    return details;
}

// The program ended and started again over the same folder.
Contacts& restart(ProgramFixture& program) {
    program.window.reset();
    program.book = book::ContactBook{};
    return program.start();
}

} // namespace

class TestWholeContacts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(book::InitPasswordVerifier()); }

    void typedTextAndDetailsSurviveSaveAndANewStart_data() {
        QTest::addColumn<QString>("password");
        QTest::newRow("a slot without a password") << "";
        QTest::newRow("a slot with a password, owner-only") << "secret";
    }
    void typedTextAndDetailsSurviveSaveAndANewStart() {
        QFETCH(QString, password);
        ProgramFixture program;
        program.writeContacts(
            1, {"Ann"}, password.isEmpty() ? QString() : *book::MakePasswordVerifier(password));
        if (!password.isEmpty())
            program.services.queuePassword(password);
        Contacts& window = program.start();
        window.Check_Locked->setChecked(false);
        program.typeRecord({QStringLiteral("佐藤 太郎"), QString(), QStringLiteral("+81 ✆ 1234")});
        program.click(window.But_Update);
        program.book.table.record(1).setDetails(someDetails());
        program.book.Changed = true;
        program.click(window.But_Save);

        const QString companion = program.path("Contact1.VCF");
        QVERIFY(QFile::exists(companion));
        QCOMPARE(QFile::permissions(companion) & (QFile::ReadGroup | QFile::ReadOther),
                 password.isEmpty() ? (QFile::ReadGroup | QFile::ReadOther) : QFile::Permissions());
        // The contact file alone holds what its format can.
        const ProgramFixture::StoredFile stored = program.readContacts(1);
        QCOMPARE(stored.table.ListedNames(), (QStringList{"Ann", "?? ??"}));
        QCOMPARE(stored.table.field(2, book::Voice), QStringLiteral("+81 ? 1234"));

        if (!password.isEmpty())
            program.services.queuePassword(password);
        restart(program);
        QCOMPARE(program.listedNames(), (QStringList{"Ann", "佐藤 太郎"}));
        QCOMPARE(program.book.table.field(2, book::Voice), QStringLiteral("+81 ✆ 1234"));
        QVERIFY(program.book.table.record(1).details() == someDetails());
        QVERIFY(program.services.messages.size() == 1); // the save's confirmation alone
        QVERIFY(!program.book.Changed);
    }

    // With nothing beyond the eleven fields left, the next save removes the companion; its
    // previous version stays as the backup.
    void theLastDetailGoneTakesTheCompanionWithIt() {
        ProgramFixture program;
        program.writeContacts(1, {"Ann"});
        Contacts& window = program.start();
        program.book.table.record(1).setDetails(someDetails());
        program.book.Changed = true;
        program.click(window.But_Save);
        const QByteArray withDetails = FileBytes(program.path("Contact1.VCF"));
        QVERIFY(!withDetails.isEmpty());

        program.book.table.record(1).setDetails({});
        program.book.Changed = true;
        program.click(window.But_Save);
        QVERIFY(!QFile::exists(program.path("Contact1.VCF")));
        QCOMPARE(FileBytes(program.path("Contact1.VCF.BAK")), withDetails);
        restart(program);
        QVERIFY(!program.book.table.record(1).hasDetails());
        QCOMPARE(program.services.messages.size(), 2); // the two saves' confirmations
    }

    // A save cut short after the companion and before the contact file reads back as the slot
    // before it, and nothing is set aside.
    void aSaveCutBetweenTheTwoFilesReadsBackAsBefore() {
        ProgramFixture program;
        program.writeContacts(1, {"Ann", "Bob"});
        Contacts& window = program.start();
        program.book.table.record(1).setDetails(someDetails());
        program.book.Changed = true;
        program.click(window.But_Save);
        const book::ContactTable saved = program.book.table;

        book::ContactTable next = saved;
        next.setField(2, book::Name, QStringLiteral("Бob"));
        next.record(1).setDetails({});
        book::ContactDetails bobs;
        bobs.nickname = QStringLiteral("Bobby");
        next.record(2).setDetails(bobs);
        const QByteArray nextFile = book::EncodeContactFile(QString(), next).value;
        QVERIFY(interchange::WriteSlotCompanion(
            program.contactFile(1), interchange::WriteCompanion(next, nextFile), false));

        program.services.messages.clear();
        restart(program);
        QVERIFY(program.book.table == saved);
        QVERIFY(program.services.messages.isEmpty());
        QStringList files = QDir(program.dataFolder).entryList(QDir::Files);
        QVERIFY2(files.filter("set aside").isEmpty(), qPrintable(files.join(' ')));
    }

    // A save that needs no companion any more, cut once the empty companion stands in the old
    // one's place (before the contact file), or once the contact file is there (before the empty
    // companion went): the slot reads back as before, then as after that save.
    void aSaveCutBeforeTheCompanionWentReadsBackAsAfter() {
        ProgramFixture program;
        program.writeContacts(1, {"Ann", "Bob"});
        Contacts& window = program.start();
        program.book.table.record(1).setDetails(someDetails());
        program.book.Changed = true;
        program.click(window.But_Save);

        book::ContactTable next = program.book.table;
        next.record(1).setDetails({});
        next.setField(2, book::Voice, QStringLiteral("555 new"));
        const QByteArray nextFile = book::EncodeContactFile(QString(), next).value;
        QVERIFY(interchange::PrepareCompanionRemoval(program.contactFile(1), nextFile));
        const book::ContactTable saved = program.book.table;
        program.services.messages.clear();
        restart(program);
        QVERIFY(program.book.table == saved);
        QVERIFY(program.services.messages.isEmpty());

        QVERIFY(interchange::PrepareCompanionRemoval(program.contactFile(1), nextFile));
        QVERIFY(book::WriteEncodedContactFile(program.contactFile(1), nextFile, QString()));
        restart(program);
        QVERIFY(program.book.table == next);
        QVERIFY(program.services.messages.isEmpty());
        QVERIFY(!QFile::exists(program.path("Contact1.VCF")));
    }

    // A record changed in the contact file outside Dexmoor shows what the file holds; what the
    // companion had for it is put in a file of its own, and the user is told where.
    void aRecordChangedOutsideDexmoorHasItsDetailsSetAside() {
        ProgramFixture program;
        program.writeContacts(1, {"Ann", "Bob"});
        Contacts& window = program.start();
        program.book.table.record(1).setDetails(someDetails());
        program.book.table.record(2).setDetails(someDetails());
        program.book.Changed = true;
        program.click(window.But_Save);

        book::ContactTable edited = program.readContacts(1).table;
        edited.setField(2, book::Voice, QStringLiteral("555 changed"));
        program.writeFile(program.contactFile(1), book::EncodeContactFile(QString(), edited).value);
        program.services.messages.clear();
        restart(program);
        QVERIFY(program.book.table.record(1).details() == someDetails());
        QVERIFY(!program.book.table.record(2).hasDetails());
        QCOMPARE(program.book.table.field(2, book::Voice), QStringLiteral("555 changed"));
        const QString setAside = program.path("Contact1 (set aside).VCF");
        QVERIFY(FileBytes(setAside).contains("X-DEXMOOR-RECORD:2\r\n"));
        QCOMPARE(program.services.messages.size(), 1);
        QVERIFY2(program.services.messages.first().contains(QDir::toNativeSeparators(setAside)),
                 qPrintable(program.services.messages.first()));
    }

    // Cards as exporters write them come in whole, survive Save and a new start, and go out
    // whole: exported, imported into an empty slot and exported again, the file is the same.
    void importedCardsRoundTripWhole() {
        const QByteArray shiftJisName("\x8D\xB2\x93\xA1", 4); // 佐藤 in Shift_JIS
        const QByteArray cards =
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:山田 花子\r\nN:山田;花子;;;\r\n"
            "TEL;TYPE=CELL:+81 90 1111 2222\r\nTEL;TYPE=HOME:+81 3 3333 4444\r\n"
            "TEL;TYPE=WORK:+81 3 5555 6666\r\nTEL;TYPE=WORK:+81 3 7777 8888\r\n"
            "TEL;TYPE=WORK,FAX:+81 3 5555 6667\r\nTEL;TYPE=WORK,FAX:+81 3 5555 6668\r\n"
            "EMAIL;TYPE=INTERNET,WORK:hanako@example.jp\r\n"
            "EMAIL;TYPE=INTERNET,HOME:hanako@home.example.jp\r\n"
            "BDAY:1985-04-12\r\nNICKNAME:Hana\r\nTITLE:部長\r\n"
            "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQ==\r\n"
            "NOTE:one\\ntwo\\nthree\\nfour\\nfive\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Иванов Пётр\r\nN:Иванов;Пётр;;;\r\n"
            "TEL;TYPE=WORK:+7 495 123 45 67\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Γιώργος Παπαδόπουλος\r\n"
            "N:Παπαδόπουλος;Γιώργος;;;\r\nEMAIL:giorgos@example.gr\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=SHIFT_JIS:" +
            shiftJisName + ";;;;\r\nTEL;HOME:03-1234-5678\r\nEND:VCARD\r\n";
        ProgramFixture program;
        program.writeFile(program.path("cards.vcf"), cards);
        Contacts& window = program.start();
        program.services.queueFileChoice(program.path("cards.vcf"));
        program.dialogs.queueImport();
        program.click(window.But_Import);
        const QStringList names{"佐藤", "山田 花子", "Γιώργος Παπαδόπουλος", "Иванов Пётр"};
        const QStringList listed = program.listedNames();
        QCOMPARE(QSet<QString>(listed.begin(), listed.end()),
                 QSet<QString>(names.begin(), names.end()));
        const book::ContactDetails hanako = program.book.table.record(1).details();
        QCOMPARE(hanako.birthday, QDate(1985, 4, 12));
        QCOMPARE(hanako.nickname, QStringLiteral("Hana"));
        QCOMPARE(hanako.jobTitle, QStringLiteral("部長"));
        QVERIFY(!hanako.photo.isEmpty());
        QCOMPARE(hanako.note, QStringLiteral("three\nfour\nfive"));
        QCOMPARE(hanako.phones.size(), 4);
        QCOMPARE(hanako.emails.size(), 1);
        program.click(window.But_Save);

        Contacts& again = restart(program);
        QCOMPARE(program.book.table.record(1).details(), hanako);
        const QString first = program.path("first.vcf");
        program.services.queueFileChoice(first);
        again.ExportContactsAsVCard();

        program.click(again.But_File2);
        program.services.queueFileChoice(first);
        program.dialogs.queueImport();
        program.click(again.But_Import);
        const QString second = program.path("second.vcf");
        program.services.queueFileChoice(second);
        again.ExportContactsAsVCard();
        auto withoutStamps = [](QByteArray bytes) {
            QList<QByteArray> lines = bytes.split('\n');
            lines.removeIf([](const QByteArray& line) {
                return line.startsWith("PRODID") || line.startsWith("REV");
            });
            return lines.join('\n');
        };
        const QByteArray exported = withoutStamps(FileBytes(first));
        QVERIFY(exported.contains("BDAY:1985-04-12"));
        QVERIFY(exported.contains("UID:"));
        QCOMPARE(QString::fromUtf8(withoutStamps(FileBytes(second))), QString::fromUtf8(exported));
    }

    void aDamagedCompanionIsToldAndKeptAside() {
        ProgramFixture program;
        program.writeContacts(1, {"Ann"});
        program.writeFile(program.path("Contact1.VCF"), "not a card at all\r\n");
        program.start();
        QCOMPARE(program.listedNames(), QStringList{"Ann"});
        QCOMPARE(program.services.messages.size(), 1);
        QVERIFY2(program.services.messages.first().contains("could not be read"),
                 qPrintable(program.services.messages.first()));
        QCOMPARE(FileBytes(program.path("Contact1 (damaged).VCF")),
                 QByteArray("not a card at all\r\n"));
    }
};

QTEST_MAIN(TestWholeContacts)
#include "test_whole_contacts.moc"
