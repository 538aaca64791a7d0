// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/contact_book.h"
#include "book/undo_history.h"

#include <QTest>

using namespace book;

class TestContactTable : public QObject {
    Q_OBJECT

private slots:
    void recordWithoutNameIsFreeWhateverItsOtherFields();
    void namesCompareExactly_data();
    void namesCompareExactly();
    void fullTableHasNoFreeRecord();
    void clearAllEmptiesEveryField();
    void aClickedNameShowsItsLastRecord();
    void namesSortAsTheListShowsThem_data();
    void namesSortAsTheListShowsThem();
    void recordsSortByTheirNamesAndThenByRecord();
    void tablesDifferInAnyOneField_data();
    void tablesDifferInAnyOneField();
    void undoPutsTheTableBackOnce_data();
    void undoPutsTheTableBackOnce();
    void historyGoesBackAndForwardStepByStep();
};

void TestContactTable::recordWithoutNameIsFreeWhateverItsOtherFields() {
    ContactTable table;
    for (int r = 1; r <= 6; ++r)
        table.setField(r, Name, QStringLiteral("Name %1").arg(r));
    table.setField(7, Fax, QStringLiteral("555-0107"));
    table.setField(8, Name, QStringLiteral("Eighth"));

    QCOMPARE(table.FindFirstFree().value_or(0), 7);
    QCOMPARE(table.ListedNames(),
             (QStringList{"Name 1", "Name 2", "Name 3", "Name 4", "Name 5", "Name 6", "Eighth"}));
}

void TestContactTable::namesCompareExactly_data() {
    QTest::addColumn<QString>("sought");
    QTest::addColumn<int>("found"); // 0: none

    QTest::newRow("the capitalised name finds its own record") << "Anna" << 3;
    QTest::newRow("the lower-case name finds the other record") << "anna" << 5;
    QTest::newRow("a trailing blank makes another name") << "Anna " << 0;
    QTest::newRow("the upper-case name is a third name") << "ANNA" << 0;
    QTest::newRow("a name used twice finds the lower record") << "Bert" << 2;
}

void TestContactTable::namesCompareExactly() {
    QFETCH(QString, sought);
    QFETCH(int, found);
    ContactTable table;
    table.setField(2, Name, QStringLiteral("Bert"));
    table.setField(3, Name, QStringLiteral("Anna"));
    table.setField(5, Name, QStringLiteral("anna"));
    table.setField(9, Name, QStringLiteral("Bert"));

    const std::optional<int> result = table.FindFirstByName(sought);
    QCOMPARE(result.value_or(0), found);
}

void TestContactTable::fullTableHasNoFreeRecord() {
    ContactTable table;
    for (int r = 1; r <= RecordCount; ++r)
        table.setField(r, Name, QString::number(r));
    QVERIFY(!table.FindFirstFree());
    QCOMPARE(table.ListedNames().size(), RecordCount);

    table.clearRecord(500);
    QCOMPARE(table.FindFirstFree().value_or(0), 500);
}

void TestContactTable::clearAllEmptiesEveryField() {
    ContactTable table;
    for (int r = 1; r <= RecordCount; ++r) {
        for (int f = 1; f <= FieldCount; ++f)
            table.setField(r, f, QStringLiteral("x"));
    }
    table.ClearAll();
    QVERIFY(table == ContactTable());
}

void TestContactTable::aClickedNameShowsItsLastRecord() {
    ContactTable table;
    table.setField(3, Name, QStringLiteral("Ann"));
    table.setField(8, Name, QStringLiteral("Ann"));
    table.setField(9, Name, QStringLiteral("ann"));
    QCOMPARE(table.FindLastByName(QStringLiteral("Ann")).value_or(0), 8);
    QCOMPARE(table.FindFirstByName(QStringLiteral("Ann")).value_or(0), 3);
    QVERIFY(!table.FindLastByName(QStringLiteral("ANN")));
}

void TestContactTable::namesSortAsTheListShowsThem_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("letter case decides only between equal names, whichever came first")
        << "en_US" << QStringList{"Anna", "Bert", "anna"} << QStringList{"anna", "Anna", "Bert"};
    QTest::newRow("the capital name stored first still comes after the small one")
        << "en_US" << QStringList{"Anna", "anna"} << QStringList{"anna", "Anna"};
    QTest::newRow("the small name stored first comes before the capital one")
        << "en_US" << QStringList{"anna", "Anna"} << QStringList{"anna", "Anna"};
    QTest::newRow("the same in the C locale")
        << "C" << QStringList{"Anna", "Bert", "anna"} << QStringList{"anna", "Anna", "Bert"};
    QTest::newRow("an accented initial beside its base letter in the C locale")
        << "C" << QStringList{"Zoe", "Émilie", "Frank"} << QStringList{"Émilie", "Frank", "Zoe"};
    QTest::newRow("equal names stay twice") << "de_DE" << QStringList{"Meyer", "Adams", "Meyer"}
                                            << QStringList{"Adams", "Meyer", "Meyer"};
}

void TestContactTable::namesSortAsTheListShowsThem() {
    QFETCH(QString, locale);
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
    QLocale::setDefault(QLocale(locale));
    SortForNameList(names);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(names, sorted);
}

void TestContactTable::recordsSortByTheirNamesAndThenByRecord() {
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    ContactTable table;
    table.setField(2, Name, QStringLiteral("Bert"));
    table.setField(4, Name, QStringLiteral("Anna"));
    table.setField(5, Name, QStringLiteral("Bert"));
    table.setField(7, Name, QStringLiteral("anna"));
    QList<int> records = table.RecordsInUse();
    QCOMPARE(records, (QList<int>{2, 4, 5, 7}));
    SortForNameList(records, table);
    QLocale::setDefault(QLocale::c());
    // Two records of one Name keep their record order: each entry stands for its own record.
    QCOMPARE(records, (QList<int>{7, 4, 2, 5}));
}

void TestContactTable::tablesDifferInAnyOneField_data() {
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("field");
    // Every field counts, not the Name alone: a copy that lost a field is not the same.
    for (const FieldDescription& description : Fields)
        QTest::addRow("a different %s in record 1", description.label)
            << 1 << int(description.number);
    QTest::newRow("a different internet address in the last record")
        << RecordCount << int(Internet);
    QTest::newRow("a different fax in a free record") << 7 << int(Fax);
}

void TestContactTable::tablesDifferInAnyOneField() {
    QFETCH(int, record);
    QFETCH(int, field);
    ContactTable table;
    for (int f = 1; f <= FieldCount; ++f) {
        table.setField(1, f, QStringLiteral("value %1").arg(f));
        table.setField(RecordCount, f, QStringLiteral("value %1").arg(f));
    }
    ContactTable copy = table;
    QVERIFY(copy == table);
    QVERIFY(copy.record(record) == table.record(record));

    copy.setField(record, field, table.field(record, field) + QStringLiteral("!"));
    QVERIFY(!(copy == table));
    QVERIFY(copy.record(record) != table.record(record));
}

void TestContactTable::undoPutsTheTableBackOnce_data() {
    QTest::addColumn<bool>("changedBefore");
    QTest::addColumn<bool>("passwordSetSince");
    QTest::addColumn<bool>("changedAfter");
    QTest::newRow("a saved book is saved again once its change is undone")
        << false << false << false;
    QTest::newRow("a book with unsaved changes before the step keeps them")
        << true << false << true;
    QTest::newRow("a password set after the step stays to be saved") << false << true << true;
}

void TestContactTable::undoPutsTheTableBackOnce() {
    QFETCH(bool, changedBefore);
    QFETCH(bool, passwordSetSince);
    QFETCH(bool, changedAfter);
    ContactBook book;
    book.table.setField(1, Name, QStringLiteral("Ada"));
    book.Changed = changedBefore;
    const ContactTable before = book.table;
    UndoHistory history;
    QVERIFY(!history.canUndo());
    QVERIFY(!history.undo(book));

    history.recordBefore(book, QStringLiteral("the change"));
    book.table.clearRecord(1);
    book.table.setField(2, Name, QStringLiteral("Bob"));
    book.Changed = true;
    const ContactTable after = book.table;
    if (passwordSetSince)
        book.Password = QStringLiteral("$argon2id$a verifier");

    QCOMPARE(history.undoChange(), QStringLiteral("the change"));
    QVERIFY(history.undo(book));
    QVERIFY(book.table == before);
    QCOMPARE(book.Changed, changedAfter);
    QCOMPARE(book.Password.isEmpty(), !passwordSetSince);
    QVERIFY(!history.undo(book));
    QCOMPARE(history.redoChange(), QStringLiteral("the change"));
    QVERIFY(history.redo(book));
    QVERIFY(book.table == after);
    QVERIFY(book.Changed);
    QVERIFY(!history.redo(book));
}

// Three changes, three steps back, two forward; a new change then drops the step still ahead.
void TestContactTable::historyGoesBackAndForwardStepByStep() {
    ContactBook book;
    UndoHistory history;
    QList<ContactTable> states{book.table};
    for (const char* name : {"Ada", "Bob", "Cy"}) {
        history.recordBefore(book, QLatin1String(name));
        book.table.setField(*book.table.FindFirstFree(), Name, QLatin1String(name));
        book.Changed = true;
        states.append(book.table);
    }
    for (int state = 2; state >= 0; --state) {
        QCOMPARE(history.undoChange(), book.table.ListedNames().last());
        QVERIFY(history.undo(book));
        QVERIFY(book.table == states[state]);
    }
    QVERIFY(!book.Changed);
    QVERIFY(history.redo(book));
    QVERIFY(history.redo(book));
    QVERIFY(book.table == states[2]);
    QCOMPARE(history.redoChange(), QStringLiteral("Cy"));

    history.recordBefore(book, QStringLiteral("Dora"));
    QVERIFY(!history.canRedo());
    history.forget();
    QVERIFY(!history.canUndo());
}

QTEST_GUILESS_MAIN(TestContactTable)
#include "test_contact_table.moc"
