#include "main_window/contacts.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

// The display procedures: the name list, the slot buttons, the lock box and the empty boxes.

namespace {

const QColor UnlockedTextColour(255, 0, 0);

// A "&" in a caption would mark an access key; a slot name shows it as typed.
QString captionShowing(QString text) {
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

void Contacts::RefreshNameList() {
    // While the open file's password was not given, nothing of it is shown.
    ShowListedNames(book.Authorized ? book.table.ListedNames() : QStringList());
}

void Contacts::ShowListedNames(const QStringList& names) {
    But_New_Click();
    QStringList sorted = names;
    book::SortForNameList(sorted);
    {
        // Refilling the list changes its current item; that is no user's pick of a contact.
        const QSignalBlocker blocker(List_Names);
        List_Names->clear();
        List_Names->addItems(sorted);
    }
    book.ListedCount = static_cast<qint16>(sorted.size());
    Label_CNUmber->setText(QString::number(book.ListedCount));
    // A bare number means nothing to a screen reader's listener.
    Label_CNUmber->setAccessibleName(book.ListedCount == 1
                                         ? QStringLiteral("1 contact")
                                         : QStringLiteral("%1 contacts").arg(book.ListedCount));
}

void Contacts::RefreshSlotButtons() {
    const bool slotOpen = book.CurrentSlot >= 1 && book.CurrentSlot <= book::SlotCount;
    CurrentFileName->setText(slotOpen ? book.currentSlotName() : QString());
    for (int slot = 1; slot <= book::SlotCount; ++slot) {
        slotButton(slot)->setText(captionShowing(book.SlotNames(slot)));
        // Said as what the button opens; a bare caption says nothing of an unnamed slot.
        const QString name = book.SlotNames(slot);
        slotButton(slot)->setAccessibleName(
            name.isEmpty() ? QStringLiteral("Slot %1").arg(slot)
                           : QStringLiteral("Slot %1: %2").arg(slot).arg(name));
    }
}

void Contacts::ApplyLockState() {
    const bool locked = Check_Locked->isChecked();
    std::array<QLineEdit*, book::FieldCount + 1> boxes;
    std::copy(recordBox.begin(), recordBox.end(), boxes.begin());
    boxes.back() = CurrentFileName;
    for (QLineEdit* box : boxes) {
        box->setReadOnly(locked);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Text, locked ? QApplication::palette(box).color(QPalette::Text)
                                                : UnlockedTextColour);
        box->setPalette(palette);
    }
}

void Contacts::But_New_Click() {
    for (QLineEdit* box : recordBox)
        box->clear();
}
