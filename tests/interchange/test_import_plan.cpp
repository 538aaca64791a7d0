// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/storable_text.h"
#include "interchange/card_mapping.h"
#include "interchange/csv_contacts.h"
#include "interchange/csv_table.h"
#include "interchange/import_plan.h"
#include "interchange/import_source.h"
#include "interchange/vcard.h"
#include "interchange_fixture.h"

// What an import does to each contact, before and when it is carried out, and the round trip of
// a full slot through both export formats.

using interchange::ImportOutcome;
// QTest::addColumn stores its values in a QVariant, so the enum has to be known to Qt's metatype
// system before a column of QList<ImportOutcome> can hold it and QFETCH can take it back.
Q_DECLARE_METATYPE(ImportOutcome)

namespace {

// Wraps one row of field texts, in field order from the Name on, as a contact just read from a
// file. Trailing fields may be left out, and the second member stays empty.
interchange::FoundContact found(const QStringList& fields) {
    return {recordOf(fields), {}};
}

// A full slot, every field of every record filled, with the characters the formats escape.
book::ContactTable fullSlot() {
    book::ContactTable table;
    for (int number = 1; number <= book::RecordCount; ++number) {
        QStringList fields;
        for (int field = 1; field <= book::FieldCount; ++field)
            fields.append(QString("%1 %2; \"é€\", \\ %3")
                              .arg(book::FieldLabel(field))
                              .arg(number)
                              .arg(field));
        // The list counts from 0 and the field constants from 1, hence the - 1. The Internet field
        // gets a plain address in place of the escaped text.
        fields[book::Internet - 1] = QString("person%1@example.com").arg(number);
        table.record(number) = recordOf(fields);
    }
    return table;
}

} // namespace

// Qt Test runs each private slot as a test; one whose name ends in _data fills the table for the
// slot it is named after, which then runs once per row, so the two names must stay in step. The
// tests plan either from contacts built by hand or read whole, through PlanImport, or straight
// from a file's bytes, through PlanVCardImport and PlanCsvImport. Planning settles outcomes and
// record numbers, and ApplyImport then writes them into a table.
class TestImportPlan : public QObject {
    Q_OBJECT

private slots:
    void plansEachContact_data();
    void plansEachContact();
    void completingFillsOnlyEmptyFields_data();
    void completingFillsOnlyEmptyFields();
    void contactsThatDoNotFitAreCounted();
    void longFileKeepsOnlyWhatCanMatter_data();
    void longFileKeepsOnlyWhatCanMatter();
    void aNameOfTheSlotMetTwiceIsNewTwice();
    void longCsvFileKeepsOnlyWhatCanMatter();
    void progressStandsWhereTheReadingIs_data();
    void progressStandsWhereTheReadingIs();
    void contactsWithoutANameAreListedUpToASlotsWorth();
    void twoOfOneNameComeBackAsTwo();
    void makesTextStorable_data();
    void makesTextStorable();
    void fullSlotSurvivesExportAndImport_data();
    void fullSlotSurvivesExportAndImport();
};

// The outcomes and recordNumbers lists run parallel to the file's contacts, one entry for each, in
// the file's order.
void TestImportPlan::plansEachContact_data() {
    QTest::addColumn<QStringList>("names"); // Names in the table, records 1 on; "" a free record
    QTest::addColumn<QList<QStringList>>("file");
    QTest::addColumn<QList<ImportOutcome>>("outcomes");
    QTest::addColumn<QList<int>>("recordNumbers");

    QTest::newRow("a new name goes into the first free record")
        << QStringList{"Ann", "", "Bob"} << QList<QStringList>{{"Cy", "", "1"}}
        << QList<ImportOutcome>{ImportOutcome::New} << QList<int>{2};
    // The record holds just the name, so the number "1" in the third field is what the file adds;
    // without it the outcome would be AlreadyThere, as in the next row.
    QTest::newRow("the same name with something new completes the contact")
        << QStringList{"Ann"} << QList<QStringList>{{"Ann", "", "1"}}
        << QList<ImportOutcome>{ImportOutcome::Completes} << QList<int>{1};
    QTest::newRow("the same name with nothing new is already there")
        << QStringList{"Ann"} << QList<QStringList>{{"Ann"}}
        << QList<ImportOutcome>{ImportOutcome::AlreadyThere} << QList<int>{1};
    // Names are matched case-sensitively: "ann" doesn't find "Ann" in record 1 and takes record 2.
    QTest::newRow("a name in other letter case is new")
        << QStringList{"Ann"} << QList<QStringList>{{"ann", "", "1"}}
        << QList<ImportOutcome>{ImportOutcome::New} << QList<int>{2};
    // With two records named Ann there is no telling which one the file means, so neither is
    // touched and the contact goes into record 3.
    QTest::newRow("a name twice in the table is never merged")
        << QStringList{"Ann", "Ann"} << QList<QStringList>{{"Ann", "", "1"}}
        << QList<ImportOutcome>{ImportOutcome::New} << QList<int>{3};
    // Both contacts are New although record 1 could match either of them. Merging one would be a
    // guess, and merging both would mix two people.
    QTest::newRow("a name twice in the file is never merged")
        << QStringList{"Ann"} << QList<QStringList>{{"Ann", "x"}, {"Ann", "y"}}
        << QList<ImportOutcome>{ImportOutcome::New, ImportOutcome::New} << QList<int>{2, 3};
    QTest::newRow("new contacts take the free records between those in use, in order")
        << QStringList{"Ann", "", "Bob", ""} << QList<QStringList>{{"Cy", "", "1"}, {"Di", "", "2"}}
        << QList<ImportOutcome>{ImportOutcome::New, ImportOutcome::New} << QList<int>{2, 4};
    QTest::newRow("a card is matched only against records from before the import")
        << QStringList{} << QList<QStringList>{{"Ann", "x"}, {"Bob"}}
        << QList<ImportOutcome>{ImportOutcome::New, ImportOutcome::New} << QList<int>{1, 2};
    // Record numbers start at 1, so 0 says that no record is taken. The name alone decides: a
    // contact person and a number don't save the contact.
    QTest::newRow("a contact without a name is not imported")
        << QStringList{} << QList<QStringList>{{"", "Person", "1"}}
        << QList<ImportOutcome>{ImportOutcome::NoName} << QList<int>{0};
}

void TestImportPlan::plansEachContact() {
    QFETCH(QStringList, names);
    QFETCH(QList<QStringList>, file);
    QFETCH(QList<ImportOutcome>, outcomes);
    QFETCH(QList<int>, recordNumbers);

    book::ContactTable table;
    // An empty name sets nothing in its record, so that record still counts as free: {"Ann", "",
    // "Bob"} leaves record 2 open.
    for (int i = 0; i < names.size(); ++i)
        table.setField(i + 1, book::Name, names[i]);
    QList<interchange::FoundContact> contacts;
    for (const QStringList& fields : file)
        contacts.append(found(fields));
    // Planning must leave the table as it is; changes belong to ApplyImport. The copy is what
    // shows a stray write.
    const book::ContactTable before = table;
    const interchange::ImportPlan plan = interchange::PlanImport(table, contacts);
    QCOMPARE(table, before);
    QList<ImportOutcome> planned;
    QList<int> numbers;
    // Gathering the values first lets one comparison cover their number and order as well, so a
    // dropped or extra contact fails too.
    for (const auto& contact : plan.contacts) {
        planned.append(contact.outcome);
        numbers.append(contact.recordNumber);
    }
    QCOMPARE(planned, outcomes);
    QCOMPARE(numbers, recordNumbers);
}

void TestImportPlan::completingFillsOnlyEmptyFields_data() {
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QList<int>>("filled");
    QTest::addColumn<QStringList>("result");
    // Fields 2 and 4 differ in the file, but the record's own texts win. Fields 3 and 9 are empty
    // in the record, so these two are filled and listed in filledFields.
    QTest::newRow("empty fields are filled, a filled one never")
        << QStringList{"Ann", "Ann Smith", "", "555-1"}
        << QStringList{"Ann", "Someone Else", "555-2", "555-3", "", "", "", "", "Tea"}
        << QList<int>{book::Voice, book::Products1}
        << fields11({"Ann", "Ann Smith", "555-2", "555-1", "", "", "", "", "Tea"});
    QTest::newRow("an empty Contact, the first field after the Name, is filled")
        << QStringList{"Acme", "", "555-1"} << QStringList{"Acme", "Ann Smith"}
        << QList<int>{book::ContactPerson} << fields11({"Acme", "Ann Smith", "555-1"});
    // With the row before it, this covers both ends of the fields that can be filled: a loop that
    // starts one late or stops one early would miss Contact or Internet.
    QTest::newRow("an empty Internet address, the last field, is filled")
        << QStringList{"Ann", "", "555-1"}
        << fields11({"Ann", "", "", "", "", "", "", "", "", "", "ann@example.com"})
        << QList<int>{book::Internet}
        << fields11({"Ann", "", "555-1", "", "", "", "", "", "", "", "ann@example.com"});
}

void TestImportPlan::completingFillsOnlyEmptyFields() {
    QFETCH(QStringList, existing);
    QFETCH(QStringList, file);
    QFETCH(QList<int>, filled);
    QFETCH(QStringList, result);
    book::ContactTable table;
    // Record 4 rather than 1, with free records before it: the contact has to be found by its
    // name, and New would have put it into record 1.
    table.record(4) = recordOf(existing);
    const auto plan = interchange::PlanImport(table, {found(file)});
    QCOMPARE(plan.contacts.first().outcome, ImportOutcome::Completes);
    QCOMPARE(plan.contacts.first().filledFields, filled);
    // ApplyImport returns how many contacts it carried out; here the single completed one counts.
    QCOMPARE(interchange::ApplyImport(plan, table), 1);
    QCOMPARE(fieldsOf(table.record(4)), result);
}

// Records 1 to 499 are taken, so of three new contacts the first gets record 500. The other two
// appear only in notFittingNotKept: count(New) leaves them out.
void TestImportPlan::contactsThatDoNotFitAreCounted() {
    book::ContactTable table;
    for (int number = 1; number < book::RecordCount; ++number)
        table.setField(number, book::Name, QString("Name %1").arg(number));
    const auto plan =
        interchange::PlanImport(table, {found({"New 1"}), found({"New 2"}), found({"New 3"})});
    QCOMPARE(plan.count(ImportOutcome::New), 1);
    QCOMPARE(plan.notFittingNotKept, 2);
    QCOMPARE(plan.contacts.first().recordNumber, book::RecordCount);
}

namespace {

// A slot with one free record (500): records 1 to 499 named "Slot 1" on, without numbers,
// except record 9, named by an e-mail address, and record 10, a company.
book::ContactTable slotWithOneFreeRecord() {
    book::ContactTable table;
    for (int number = 1; number < book::RecordCount; ++number)
        table.setField(number, book::Name, QString("Slot %1").arg(number));
    // These two replace "Slot 9" and "Slot 10", so that a card without FN and a company's card
    // each have a contact to complete.
    table.setField(9, book::Name, "nine@example.com");
    table.setField(10, book::Name, "Acme");
    return table;
}

// The name goes in unescaped, so it must hold no comma, semicolon, backslash or line break. The
// number is there so that a card whose name matches a record brings something new and completes
// it, instead of being already there.
QByteArray plainCard(const QString& name) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + name.toUtf8() + "\r\nTEL:555-1\r\nEND:VCARD\r\n";
}

// `cards` new ones, then `card`, then one more new one.
QByteArray longFile(int cards, const QByteArray& card) {
    QByteArray file;
    for (int i = 1; i <= cards; ++i)
        file += plainCard(QString("New %1").arg(i));
    return file + card + plainCard("Last");
}

// A planned contact reduced to values that can be compared, so that whole plans can be checked
// against each other with ==, whichever way they were made.
struct PlannedRow {
    QString name;
    ImportOutcome outcome;
    int recordNumber;
    QStringList fields;
    bool operator==(const PlannedRow& other) const {
        return name == other.name && outcome == other.outcome &&
               recordNumber == other.recordNumber && fields == other.fields;
    }
};

// What happens to a planned contact, and where.
std::tuple<QString, ImportOutcome, int> placeOf(const PlannedRow& row) {
    // Leaves out the fields, for tests that need only the name, outcome and record.
    return {row.name, row.outcome, row.recordNumber};
}

QList<PlannedRow> rowsOf(const interchange::ImportPlan& plan) {
    QList<PlannedRow> rows;
    for (const interchange::PlannedContact& contact : plan.contacts)
        rows.append({contact.record.field(book::Name), contact.outcome, contact.recordNumber,
                     fieldsOf(contact.record)});
    return rows;
}

} // namespace

void TestImportPlan::longFileKeepsOnlyWhatCanMatter_data() {
    QTest::addColumn<QByteArray>("card");  // deep in the file, after the slot is full
    QTest::addColumn<int>("recordNumber"); // the slot's contact it completes
    QTest::newRow("a card named in a plain FN") << plainCard("Slot 250") << 250;
    // Unfolding removes the line break and one space after it. The second space belongs to the
    // text, so the name is "Slot 7"; the property also has to be recognised in lower case and
    // behind its group "item1.".
    QTest::newRow("a card whose FN has a group and is folded")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nitem1.fn:Slot\r\n  7\r\nTEL:555-1\r\n"
                      "END:VCARD\r\n")
        << 7;
    // The "=" at the end of the NOTE line is a soft line break, so "FN:Stranger" is still part of
    // the note and not a name. In the real FN, "=20" is a space, which makes "Slot=207" read "Slot
    // 7".
    QTest::newRow("a card named in quoted-printable after a note that goes on unfolded")
        << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nNOTE;ENCODING=QUOTED-PRINTABLE:first=\r\n"
                      "FN:Stranger\r\nFN;QUOTED-PRINTABLE:Slot=207\r\nTEL:555-1\r\nEND:VCARD\r\n")
        << 7;
    // The inner card's FN and END:VCARD belong to the agent. Taking either for the outer card's
    // would name it Stranger or end it before its own FN.
    QTest::newRow("a card with a nested card before its own name")
        << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nAGENT:\r\nBEGIN:VCARD\r\nVERSION:2.1\r\n"
                      "FN:Stranger\r\nEND:VCARD\r\nFN:Slot 7\r\nTEL:555-1\r\nEND:VCARD\r\n")
        << 7;
    // Without an FN the e-mail address serves as the name, not the URL that comes first.
    QTest::newRow("a card named only by its e-mail address")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nURL:http://example.com\r\n"
                      "EMAIL;TYPE=pref:nine@example.com\r\nTEL:555-1\r\nEND:VCARD\r\n")
        << 9;
    // The first part of ORG names the contact, ahead of the FN: it completes "Acme" in record 10,
    // and "Ann" isn't looked up.
    QTest::newRow("a company's card")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nORG:Acme;Sales\r\nTEL:555-1\r\n"
                      "END:VCARD\r\n")
        << 10;
}

void TestImportPlan::longFileKeepsOnlyWhatCanMatter() {
    QFETCH(QByteArray, card);
    QFETCH(int, recordNumber);
    // Just one record is free, so the first new card fills the slot and the card under test comes
    // 299 new cards later, when a reader that skips what can't matter must still recognise its
    // name.
    const book::ContactTable table = slotWithOneFreeRecord();
    constexpr int NewCards = 300;
    const QByteArray file = longFile(NewCards, card);
    const auto plan = interchange::PlanVCardImport(table, file);
    QVERIFY(plan.result.ok);

    // The first new card takes the free record, the card deep in the file completes its
    // contact; every other card is counted, not kept.
    const QList<PlannedRow> rows = rowsOf(plan.value);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(placeOf(rows[0]), std::make_tuple(QString("New 1"), ImportOutcome::New, 500));
    QCOMPARE(rows[1].outcome, ImportOutcome::Completes);
    QCOMPARE(rows[1].recordNumber, recordNumber);
    QCOMPARE(rows[1].fields[book::Voice - 1], QString("555-1"));
    // The file has 302 cards: 300 new ones, the one under test and "Last". Two are kept, and "New
    // 2" to "New 300" together with "Last" make the 300 that are only counted.
    QCOMPARE(plan.value.notFittingNotKept, NewCards);
    QCOMPARE(plan.value.total(), NewCards + 2);

    // The same as a plan of every card read whole.
    const auto whole = interchange::ContactsFromVCards(file);
    // Reading everything and then planning is the reference: leaving cards out early must not
    // change the rows.
    QVERIFY(whole.result.ok);
    QCOMPARE(rows, rowsOf(interchange::PlanImport(table, whole.value)));
}

void TestImportPlan::aNameOfTheSlotMetTwiceIsNewTwice() {
    // Met first before the slot is full and again deep in the file: neither completes the one
    // here; the first takes the free record, the new card that had it no longer fits.
    const book::ContactTable table = slotWithOneFreeRecord();
    // The file then holds 203 cards: "Slot 7", "New 1" to "New 200", "Slot 7" again and "Last".
    // One is kept in record 500, which leaves 202 counted: the 200 new ones, the second "Slot 7"
    // and "Last".
    QByteArray file = plainCard("Slot 7");
    file += longFile(200, plainCard("Slot 7"));
    const auto plan = interchange::PlanVCardImport(table, file);
    QVERIFY(plan.result.ok);
    const QList<PlannedRow> rows = rowsOf(plan.value);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(placeOf(rows[0]), std::make_tuple(QString("Slot 7"), ImportOutcome::New, 500));
    QCOMPARE(plan.value.notFittingNotKept, 202);
    QCOMPARE(plan.value.count(ImportOutcome::Completes), 0);
}

void TestImportPlan::longCsvFileKeepsOnlyWhatCanMatter() {
    // A header we know: each row is read as a card.
    QByteArray file = "Name,Mobile Phone\r\n";
    // The same shape as the long vCard file, 302 rows in all: "New 1" takes record 500, "Slot 250"
    // completes its contact, and the other 299 new rows and "Last" make 300.
    for (int i = 1; i <= 300; ++i)
        file += "New " + QByteArray::number(i) + ",555-1\r\n";
    file += "Slot 250,555-1\r\nLast,555-1\r\n";
    const auto plan = interchange::PlanCsvImport(slotWithOneFreeRecord(), file, {});
    QVERIFY(plan.result.ok);
    const QList<PlannedRow> rows = rowsOf(plan.value);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(placeOf(rows[0]), std::make_tuple(QString("New 1"), ImportOutcome::New, 500));
    QCOMPARE(placeOf(rows[1]), std::make_tuple(QString("Slot 250"), ImportOutcome::Completes, 250));
    QCOMPARE(plan.value.notFittingNotKept, 300);
}

namespace {

// A file of 2,500 entries after its header, and the progress it reports in kibibytes: where
// its 1,000th and its 2,000th entry end, then its total, one more than all its kibibytes.
std::pair<QByteArray, QList<int>> progressFile(const QByteArray& header,
                                               const std::function<QByteArray(int)>& entry) {
    // Starting from the header counts its bytes too, since positions are measured from the start
    // of the file.
    QByteArray file = header;
    QList<int> reports;
    for (int i = 1; i <= 2500; ++i) {
        file += entry(i);
        if (i % 1000 == 0)
            reports.append(static_cast<int>(file.size() / 1024));
    }
    // Division rounds down, so the extra one keeps the total above every position reported on the
    // way, even one near the end of the file; only the closing report reaches it.
    reports.append(static_cast<int>(file.size() / 1024) + 1);
    return {file, reports};
}

} // namespace

void TestImportPlan::progressStandsWhereTheReadingIs_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("csv");
    QTest::addColumn<QList<int>>("reports");
    // Cards longer than a kibibyte: a report at where a card begins would be one too few.
    const QByteArray note = "NOTE:" + QByteArray(1100, 'n') + "\r\n";
    // The lambda holds the note by reference, which is fine because progressFile calls it only
    // before returning.
    const auto cards = progressFile({}, [&note](int i) {
        return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Person " + QByteArray::number(i) + "\r\n" + note +
               "END:VCARD\r\n";
    });
    QTest::newRow("a vCard file") << cards.first << false << cards.second;
    // With no END:VCARD, a card is over only where the next BEGIN:VCARD stands, or at the end of
    // the file for the last. The report must still give the end of the card before, not a place
    // inside the next one.
    const auto unended = progressFile({}, [&note](int i) {
        return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Person " + QByteArray::number(i) + "\r\n" + note;
    });
    QTest::newRow("cards without END:VCARD, each ended by the next")
        << unended.first << false << unended.second;
    // Rows are short, so here the numbers are small: 17,912 bytes up to row 1,000, 36,912 up to
    // row 2,000 and 46,412 in all give the reports 17, 36 and 46.
    const auto rows = progressFile("Name,Mobile Phone\r\n", [](int i) {
        return "Person " + QByteArray::number(i) + ",555-1\r\n";
    });
    QTest::newRow("a CSV file") << rows.first << true << rows.second;
}

void TestImportPlan::progressStandsWhereTheReadingIs() {
    QFETCH(QByteArray, file);
    QFETCH(bool, csv);
    QFETCH(QList<int>, reports);
    QList<int> done;
    QList<int> totals;
    // Keeps both arguments of every call, so that the number of reports is checked along with
    // their values.
    const interchange::ImportProgress progress = [&done, &totals](int at, int total) {
        done.append(at);
        totals.append(total);
    };
    const auto plan = csv ? interchange::PlanCsvImport({}, file, {}, progress)
                          : interchange::PlanVCardImport({}, file, progress);
    QVERIFY2(plan.result.ok, qPrintable(plan.result.reason));
    // The table has far fewer than 2,500 records, so total() has to include the contacts that were
    // counted but not kept.
    QCOMPARE(plan.value.total(), 2500);
    // One report every 1,000 contacts, then the end at the total the bar was given all along.
    QCOMPARE(done, reports);
    QCOMPARE(totals, QList<int>(reports.size(), reports.last()));
}

void TestImportPlan::contactsWithoutANameAreListedUpToASlotsWorth() {
    QList<interchange::FoundContact> contacts;
    // Two more nameless contacts than the plan lists. The contact person keeps each from being
    // wholly empty.
    for (int i = 0; i < interchange::ImportPlanner::NamelessListed + 2; ++i)
        contacts.append(found({"", QString("Person %1").arg(i)}));
    contacts.append(found({"Ann"}));
    const auto plan = interchange::PlanImport(book::ContactTable(), contacts);
    // The limit holds for nameless contacts alone: "Ann", who comes after it is reached, is still
    // listed, hence the + 1.
    QCOMPARE(plan.contacts.size(), interchange::ImportPlanner::NamelessListed + 1);
    QCOMPARE(plan.contacts.last().outcome, ImportOutcome::New);
    QCOMPARE(plan.namelessNotKept, 2);
    // Unlike count(New), which covers only contacts that fit, the count for NoName includes those
    // no longer listed.
    QCOMPARE(plan.count(ImportOutcome::NoName), interchange::ImportPlanner::NamelessListed + 2);
}

// Ann with number 1 and Ann with number 2 go out as two cards and must not be merged on the way
// back in. Planned against an empty table, they take records 1 and 2 in the order they were
// written.
void TestImportPlan::twoOfOneNameComeBackAsTwo() {
    book::ContactTable slot;
    slot.record(1) = recordOf({"Ann", "", "1"});
    slot.record(2) = recordOf({"Ann", "", "2"});
    const auto read = interchange::ContactsFromVCards(
        interchange::WriteContactsVCards(interchange::RecordsInUse(slot)));
    QVERIFY(read.result.ok);
    book::ContactTable empty;
    interchange::ApplyImport(interchange::PlanImport(empty, read.value), empty);
    for (int number : {1, 2}) {
        QCOMPARE(fieldsOf(empty.record(number)), fieldsOf(slot.record(number)));
        // Each must come back with a UID, and the two must differ, since the shared name can't
        // tell them apart.
        QVERIFY(!empty.record(number).details().uid.isEmpty());
    }
    QVERIFY(empty.record(1).details().uid != empty.record(2).details().uid);
}

void TestImportPlan::makesTextStorable_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::newRow("text the file can store stays") << "Müller & Søn, 5 € ½"
                                                   << "Müller & Søn, 5 € ½";
    QTest::newRow("typographic quotes become ASCII quotes") << "“Ann’s” ‘shop’"
                                                            << "\"Ann's\" 'shop'";
    QTest::newRow("dashes and the ellipsis") << "9–5 — and so on…"
                                             << "9-5 - and so on...";
    // Only letters that can't be stored lose their marks: the ó of "Łódź" stays while Ł and ź
    // become L and z. One letter may become two, as Œ does, so the text can grow.
    QTest::newRow("letters become their base letter") << "Erdős Łódź Œuvre"
                                                      << "Erdos Lódz OEuvre";
    // The emoji is two UTF-16 units in a QString but must give one question mark. The fraction ¾
    // can't be stored, although ½ in the first row can.
    QTest::newRow("other characters become a question mark, a pair as one") << "中 \U0001F600 ¾"
                                                                            << "? ? ?";
    QTest::newRow("a no-break space becomes a space") << "1\u00A0000"
                                                      << "1 000";
}

void TestImportPlan::makesTextStorable() {
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QCOMPARE(book::StorableText(text), stored);
    // The name "x" can be stored as it is, so the flag depends on the second field alone: it must
    // be set when that text changes and stay false when it doesn't.
    bool changed = false;
    book::StorableRecord(recordOf({"x", text}), &changed);
    QCOMPARE(changed, text != stored);
}

// The version is read only on the vCard path, so the CSV row leaves it empty.
void TestImportPlan::fullSlotSurvivesExportAndImport_data() {
    QTest::addColumn<bool>("asCsv");
    QTest::addColumn<QString>("version");
    QTest::newRow("as vCard 3.0") << false << "3.0";
    QTest::newRow("as vCard 4.0") << false << "4.0";
    QTest::newRow("as CSV") << true << "";
}

void TestImportPlan::fullSlotSurvivesExportAndImport() {
    QFETCH(bool, asCsv);
    QFETCH(QString, version);
    const book::ContactTable slot = fullSlot();
    QList<interchange::FoundContact> contacts;
    // Both branches end in the same list of found contacts, so everything after them is shared.
    // Each reader's result is checked before its value is used.
    if (asCsv) {
        const auto table =
            interchange::ReadCsv(interchange::WriteContactsCsv(interchange::RecordsInUse(slot)));
        QVERIFY(table.result.ok);
        contacts = interchange::ContactsFromCsv(table.value, {});
    } else {
        const auto read = interchange::ContactsFromVCards(
            interchange::WriteContactsVCards(interchange::RecordsInUse(slot), version));
        QVERIFY(read.result.ok);
        contacts = read.value;
    }
    // Checked before planning, so that a contact lost or split by the format shows here and not as
    // a wrong outcome later.
    QCOMPARE(contacts.size(), book::RecordCount);
    book::ContactTable empty;
    const auto plan = interchange::PlanImport(empty, contacts);
    // The table is empty and has room for exactly as many contacts as the file holds, so every one
    // is New, and record N has to come back as record N.
    QCOMPARE(plan.count(ImportOutcome::New), book::RecordCount);
    QCOMPARE(interchange::ApplyImport(plan, empty), book::RecordCount);
    for (int number = 1; number <= book::RecordCount; ++number)
        QCOMPARE(fieldsOf(empty.record(number)), fieldsOf(slot.record(number)));
}

// The test needs no window system, so this main sets up a QCoreApplication only. The class with
// Q_OBJECT is declared in a .cpp file, which is why its moc output is included after it.
QTEST_GUILESS_MAIN(TestImportPlan)
#include "test_import_plan.moc"
