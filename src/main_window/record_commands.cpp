#include "book/line_codec.h"
#include "main_window/contacts.h"

#include <QLineEdit>
#include <QListWidget>

// The commands that move one contact between the table and the record boxes.

namespace {

// One line per box whose text the contact file cannot hold ("Fax #: ✓"); empty when all can.
QStringList unstorableFields(const std::array<QLineEdit*, book::FieldCount>& boxes) {
    QStringList lines;
    for (const QLineEdit* box : boxes) {
        const QString characters = book::UnstorableCharacters(box->text());
        if (!characters.isEmpty())
            lines.append(box->accessibleName() + QStringLiteral(": ") + characters);
    }
    return lines;
}

// What Update and Delete first ask: nothing while the file's password was not given, and a name
// to act on.
std::optional<QString> nameToActOn(const book::ContactBook& book, ui::WindowServices& services,
                                   const QLineEdit& nameBox, const char* command) {
    if (!book.Authorized)
        return std::nullopt;
    if (nameBox.text().isEmpty()) {
        services.ShowMessage(
            QStringLiteral(" Please enter a Contact Name to %1 ").arg(QLatin1String(command)));
        return std::nullopt;
    }
    return nameBox.text();
}

} // namespace

void Contacts::List_Names_Click() {
    const QList<QListWidgetItem*> selected = List_Names->selectedItems();
    if (selected.isEmpty())
        return;
    // Names need not be unique: the last record that carries the name is the one left showing.
    const std::optional<int> record = book.table.FindLastByName(selected.first()->text());
    if (!record)
        return;
    for (int field = 1; field <= book::FieldCount; ++field)
        recordBox[field - 1]->setText(book.table.field(*record, field));
}

void Contacts::But_Update_Click() {
    const std::optional<QString> name = nameToActOn(book, services, *Text_Name, "Update");
    if (!name)
        return;
    // Nothing is changed on the way into the file: what cannot be stored is not stored at all.
    const QStringList unstorable = unstorableFields(recordBox);
    if (!unstorable.isEmpty()) {
        services.ShowMessage(QStringLiteral("The contact was not stored: a contact file cannot "
                                            "hold these characters.\r") +
                             unstorable.join(QLatin1Char('\r')));
        return;
    }

    if (const std::optional<int> existing = book.table.FindFirstByName(*name)) {
        for (int field = book::ContactPerson; field <= book::FieldCount; ++field)
            book.table.setField(*existing, field, recordBox[field - 1]->text());
        book.Changed = true;
    } else if (const std::optional<int> free = book.table.FindFirstFree()) {
        for (int field = 1; field <= book::FieldCount; ++field)
            book.table.setField(*free, field, recordBox[field - 1]->text());
        book.Changed = true;
        RefreshNameList();
    } else {
        // Emptying the boxes here would throw away what the user typed.
        services.ShowMessage(
            QStringLiteral("%1 holds %2 contacts, as many as a slot can. Delete "
                           "one to make room for \"%3\".")
                .arg(book.currentSlotName(), QString::number(book::RecordCount), *name));
    }
    hideSearchWindow();
}

void Contacts::But_Delete_Click() {
    const std::optional<QString> name = nameToActOn(book, services, *Text_Name, "Delete");
    if (!name)
        return;
    if (const std::optional<int> record = book.table.FindFirstByName(*name)) {
        book.table.clearRecord(*record);
        But_New_Click();
        book.Changed = true;
    }
    RefreshNameList();
    hideSearchWindow();
}
