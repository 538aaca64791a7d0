// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"
#include "book/contact_file.h"
#include "book/data_folder.h"
#include "book/settings_file.h"
#include "common/file_bytes.h"
#include "main_window/contacts.h"
#include "main_window/scripted_dialogs.h"
#include "ui/scripted_window_services.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// One run of the program over a data folder of its own: the folder does not exist until a file
// is put there, the prompts are answered from a script, and the window is the real one.
struct ProgramFixture {
    QTemporaryDir temporary;
    QString dataFolder = temporary.filePath(QStringLiteral("Dexmoor"));
    ui::ScriptedWindowServices services{dataFolder};
    ScriptedDialogs dialogs;
    book::ContactBook book;
    std::unique_ptr<Contacts> window;

    // What main() does: startup before the window is seen, then show it.
    Contacts& start() {
        window = std::make_unique<Contacts>(book, services, dialogs);
        window->Startup();
        window->show();
        return *window;
    }

    QString path(const QString& fileName) const { return QDir(dataFolder).filePath(fileName); }
    QString contactFile(int slot) const {
        return book::ContactFilePath(dataFolder, book::SlotFileBase(slot));
    }
    QString settingsFile() const { return book::SettingsFilePath(dataFolder); }

    // A contact file whose records 1, 2, ... carry these names ("" leaves a record free) and a
    // voice number made from the name.
    static QByteArray contactFileBytes(const QStringList& names, const QString& passwordLine = {}) {
        book::ContactTable table;
        for (int record = 1; record <= names.size(); ++record) {
            table.setField(record, book::Name, names[record - 1]);
            if (!names[record - 1].isEmpty())
                table.setField(record, book::Voice, voiceOf(names[record - 1]));
        }
        return book::EncodeContactFile(passwordLine, table).value;
    }
    static QString voiceOf(const QString& name) { return QStringLiteral("555 ") + name; }

    // The first `lineCount` lines of a file, each with its CR LF.
    static QByteArray firstLines(const QByteArray& bytes, int lineCount) {
        qsizetype end = 0;
        for (int line = 0; line < lineCount; ++line)
            end = bytes.indexOf("\r\n", end) + 2;
        return bytes.left(end);
    }

    void writeFile(const QString& filePath, const QByteArray& bytes) const {
        QDir().mkpath(dataFolder);
        QFile file(filePath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    void writeContacts(int slot, const QStringList& names, const QString& passwordLine = {}) {
        writeFile(contactFile(slot), contactFileBytes(names, passwordLine));
    }
    void writeSettings(const book::SettingsRecord& settings) {
        QDir().mkpath(dataFolder);
        QVERIFY(book::WriteSettings(settingsFile(), settings));
    }

    // A contact file as the program's own reader sees it.
    struct StoredFile {
        book::Result read;
        QString passwordLine;
        book::ContactTable table;
    };
    StoredFile readContacts(int slot) const {
        StoredFile stored;
        stored.read =
            book::ReadContactFile(contactFile(slot), stored.table,
                                  [&stored](const QString& line) { stored.passwordLine = line; });
        return stored;
    }

    QStringList listedNames() const {
        QStringList names;
        for (int row = 0; row < window->List_Names->count(); ++row)
            names.append(window->List_Names->item(row)->text());
        return names;
    }

    // Types a contact into the record boxes, field 1 first; the boxes must be unlocked.
    void typeRecord(const QStringList& fields) {
        for (int field = 0; field < fields.size(); ++field) {
            QLineEdit* box = window->recordBoxes()[field];
            box->clear();
            // Key by key with its text: QTest::keyClicks passes Latin-1 only.
            for (const QChar character : fields[field])
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character),
                                    Qt::NoModifier);
        }
    }

    void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Clicks the list's entry in this row, as the user picks a contact.
    void clickRow(int row) {
        QListWidget* list = window->List_Names;
        QVERIFY(row < list->count());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    // Selects the list entry with this text and clicks it, as the user picks a contact.
    void clickName(const QString& name) {
        const QList<QListWidgetItem*> found = window->List_Names->findItems(name, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        QListWidget* list = window->List_Names;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.first()).center());
    }
};
