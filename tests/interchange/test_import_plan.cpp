// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/storable_text.h"
#include "interchange/card_mapping.h"
#include "interchange/csv_contacts.h"
#include "interchange/csv_table.h"
#include "interchange/import_plan.h"
#include "interchange/import_source.h"
#include "interchange_fixture.h"

// What an import does to each contact, before and when it is carried out, and the round trip of
// a full slot through both export formats.

using interchange::ImportOutcome;
Q_DECLARE_METATYPE(ImportOutcome)

namespace {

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
        fields[book::Internet - 1] = QString("person%1@example.com").arg(number);
        table.record(number) = recordOf(fields);
    }
    return table;
}

} // namespace

class TestImportPlan : public QObject {
    Q_OBJECT

private slots:
    void plansEachContact_data();
    void plansEachContact();
    void completingFillsOnlyEmptyFields_data();
    void completingFillsOnlyEmptyFields();
    void contactsThatDoNotFitAreCounted();
    void twoOfOneNameComeBackAsTwo();
    void makesTextStorable_data();
    void makesTextStorable();
    void fullSlotSurvivesExportAndImport_data();
    void fullSlotSurvivesExportAndImport();
};

void TestImportPlan::plansEachContact_data() {
    QTest::addColumn<QStringList>("names"); // Names in the table, records 1 on; "" a free record
    QTest::addColumn<QList<QStringList>>("file");
    QTest::addColumn<QList<ImportOutcome>>("outcomes");
    QTest::addColumn<QList<int>>("recordNumbers");

    QTest::newRow("a new name goes into the first free record")
        << QStringList{"Ann", "", "Bob"} << QList<QStringList>{{"Cy", "", "1"}}
        << QList<ImportOutcome>{ImportOutcome::New} << QList<int>{2};
    QTest::newRow("the same name with something new completes the contact")
        << QStringList{"Ann"} << QList<QStringList>{{"Ann", "", "1"}}
        << QList<ImportOutcome>{ImportOutcome::Completes} << QList<int>{1};
    QTest::newRow("the same name with nothing new is already there")
        << QStringList{"Ann"} << QList<QStringList>{{"Ann"}}
        << QList<ImportOutcome>{ImportOutcome::AlreadyThere} << QList<int>{1};
    QTest::newRow("a name in other letter case is new")
        << QStringList{"Ann"} << QList<QStringList>{{"ann", "", "1"}}
        << QList<ImportOutcome>{ImportOutcome::New} << QList<int>{2};
    QTest::newRow("a name twice in the table is never merged")
        << QStringList{"Ann", "Ann"} << QList<QStringList>{{"Ann", "", "1"}}
        << QList<ImportOutcome>{ImportOutcome::New} << QList<int>{3};
    QTest::newRow("a name twice in the file is never merged")
        << QStringList{"Ann"} << QList<QStringList>{{"Ann", "x"}, {"Ann", "y"}}
        << QList<ImportOutcome>{ImportOutcome::New, ImportOutcome::New} << QList<int>{2, 3};
    QTest::newRow("a card is matched only against records from before the import")
        << QStringList{} << QList<QStringList>{{"Ann", "x"}, {"Bob"}}
        << QList<ImportOutcome>{ImportOutcome::New, ImportOutcome::New} << QList<int>{1, 2};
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
    for (int i = 0; i < names.size(); ++i)
        table.setField(i + 1, book::Name, names[i]);
    QList<interchange::FoundContact> contacts;
    for (const QStringList& fields : file)
        contacts.append(found(fields));
    const book::ContactTable before = table;
    const interchange::ImportPlan plan = interchange::PlanImport(table, contacts);
    QCOMPARE(table, before);
    QList<ImportOutcome> planned;
    QList<int> numbers;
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
    QTest::newRow("empty fields are filled, a filled one never")
        << QStringList{"Ann", "Ann Smith", "", "555-1"}
        << QStringList{"Ann", "Someone Else", "555-2", "555-3", "", "", "", "", "Tea"}
        << QList<int>{book::Voice, book::Products1}
        << fields11({"Ann", "Ann Smith", "555-2", "555-1", "", "", "", "", "Tea"});
    QTest::newRow("an empty Contact, the first field after the Name, is filled")
        << QStringList{"Acme", "", "555-1"} << QStringList{"Acme", "Ann Smith"}
        << QList<int>{book::ContactPerson} << fields11({"Acme", "Ann Smith", "555-1"});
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
    table.record(4) = recordOf(existing);
    const auto plan = interchange::PlanImport(table, {found(file)});
    QCOMPARE(plan.contacts.first().outcome, ImportOutcome::Completes);
    QCOMPARE(plan.contacts.first().filledFields, filled);
    QCOMPARE(interchange::ApplyImport(plan, table), 1);
    QCOMPARE(fieldsOf(table.record(4)), result);
}

void TestImportPlan::contactsThatDoNotFitAreCounted() {
    book::ContactTable table;
    for (int number = 1; number < book::RecordCount; ++number)
        table.setField(number, book::Name, QString("Name %1").arg(number));
    const auto plan =
        interchange::PlanImport(table, {found({"New 1"}), found({"New 2"}), found({"New 3"})});
    QCOMPARE(plan.count(ImportOutcome::New), 1);
    QCOMPARE(plan.count(ImportOutcome::DoesNotFit), 2);
    QCOMPARE(plan.contacts.first().recordNumber, book::RecordCount);
}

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
    QTest::newRow("letters become their base letter") << "Erdős Łódź Œuvre"
                                                      << "Erdos Lódz OEuvre";
    QTest::newRow("other characters become a question mark, a pair as one") << "中 \U0001F600 ¾"
                                                                            << "? ? ?";
    QTest::newRow("a no-break space becomes a space") << "1\u00A0000"
                                                      << "1 000";
}

void TestImportPlan::makesTextStorable() {
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QCOMPARE(book::StorableText(text), stored);
    bool changed = false;
    book::StorableRecord(recordOf({"x", text}), &changed);
    QCOMPARE(changed, text != stored);
}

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
    QCOMPARE(contacts.size(), book::RecordCount);
    book::ContactTable empty;
    const auto plan = interchange::PlanImport(empty, contacts);
    QCOMPARE(plan.count(ImportOutcome::New), book::RecordCount);
    QCOMPARE(interchange::ApplyImport(plan, empty), book::RecordCount);
    for (int number = 1; number <= book::RecordCount; ++number)
        QCOMPARE(fieldsOf(empty.record(number)), fieldsOf(slot.record(number)));
}

QTEST_GUILESS_MAIN(TestImportPlan)
#include "test_import_plan.moc"
