// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/auto_sync.h"
#include "main_window/contacts.h"
#include "main_window/details_area.h"
#include "main_window/slot_sync.h"
#include "ui/counted_text.h"
#include "ui/list_note.h"
#include "ui/readable_colour.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

// The display procedures: the name list, the slot buttons, the lock box and the empty boxes.

namespace {

const QColor UnlockedTextColour(255, 0, 0);
const QColor CountColour(0x00, 0x00, 0x80);      // dark blue
const QColor SlotButtonColour(0xC0, 0xC0, 0xC0); // light grey

// A "&" in a caption would mark an access key; a slot name shows it as typed.
QString captionShowing(QString text) {
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

void Contacts::RefreshNameList() {
    // While the open file's password was not given, nothing of it is shown.
    ShowListedRecords(book.Authorized ? book.table.RecordsInUse() : QList<int>());
    refreshDetailsArea();
}

void Contacts::ShowListedRecords(const QList<int>& recordNumbers) {
    But_New_Click();
    QList<int> sorted = recordNumbers;
    book::SortForNameList(sorted, book.table);
    {
        // Refilling the list changes its current item; that is no user's pick of a contact.
        const QSignalBlocker blocker(List_Names);
        List_Names->clear();
        // All rows in one insertion; which record each row stands for is kept beside the list.
        List_Names->addItems(book.table.NamesOf(sorted));
    }
    listedRecords = sorted;
    book.ListedCount = static_cast<qint16>(sorted.size());
    Label_CNUmber->setText(QString::number(book.ListedCount));
    // A bare number means nothing to a screen reader's listener.
    Label_CNUmber->setAccessibleName(ui::countedText("Contacts",
                                                     QT_TRANSLATE_N_NOOP("Contacts", "%n contacts"),
                                                     "%n contact", book.ListedCount));
    // A wrong password shows no message box; the empty list itself says why it is empty.
    showWrongPasswordNote(!book.Authorized);
}

void Contacts::showWrongPasswordNote(bool show) {
    const QString wrongPassword = tr("Wrong password. Click the slot button to try again.");
    if (!wrongPasswordNote) {
        wrongPasswordNote = new ui::ListNote(wrongPassword, List_Names);
        wrongPasswordNote->setObjectName(QStringLiteral("List_Names_Note"));
    }
    wrongPasswordNote->setVisible(show);
    List_Names->setAccessibleDescription(show ? wrongPassword : QString());
}

void Contacts::RefreshSlotButtons() {
    const bool slotOpen = book.CurrentSlot >= 1 && book.CurrentSlot <= book::SlotCount;
    // The name as stored: an unnamed slot's box stays empty for typing one.
    CurrentFileName->setText(slotOpen ? book.SlotNames(book.CurrentSlot) : QString());
    for (int slot = 1; slot <= book::SlotCount; ++slot) {
        QPushButton* button = slotButton(slot);
        button->setText(captionShowing(book.SlotNames(slot)));
        // Said as what the button opens; a bare caption says nothing of an unnamed slot.
        const QString name = book.SlotNames(slot);
        button->setAccessibleName(name.isEmpty()
                                      ? book::SlotNumberName(slot)
                                      //: A slot button's name for a screen reader: "Slot 2: WORK".
                                      : tr("%1: %2").arg(book::SlotNumberName(slot), name));
        // The open slot's button says so, to the eye and to a screen reader.
        const bool open = slot == book.CurrentSlot;
        QFont font = button->font();
        font.setBold(open);
        button->setFont(font);
        //: Said of the slot button whose slot is open now (an adjective, not the command).
        button->setAccessibleDescription(open ? tr("open", "slot state") : QString());
    }
    if (sync)
        sync->autoSync()->markSlotButtons();
}

void Contacts::ApplyLockState() {
    const bool locked = Check_Locked->isChecked();
    // Until the slot's password is given, nothing typed into the record boxes could be stored.
    for (QLineEdit* box : recordBox)
        setBoxReadOnly(box, locked || !book.Authorized);
    setBoxReadOnly(CurrentFileName, locked);
    applyProductsLock();
}

void Contacts::setBoxReadOnly(QLineEdit* box, bool readOnly) {
    box->setReadOnly(readOnly);
    colourBoxText(box, readOnly);
}

void Contacts::colourBoxText(QWidget* box, bool readOnly) {
    const QPalette scheme = QApplication::palette(box);
    const QColor colour = readOnly
                              ? scheme.color(QPalette::Text)
                              : ui::readableOn(UnlockedTextColour, scheme.color(QPalette::Base));
    QPalette palette = box->palette();
    // The lock state is applied again at every opening of a slot: a box whose text has the colour
    // already is left as it is (a new palette has the box and its children resolve theirs anew).
    if (palette.isBrushSet(QPalette::Active, QPalette::Text) &&
        palette.color(QPalette::Text) == colour)
        return;
    palette.setColor(QPalette::Text, colour);
    box->setPalette(palette);
}

void Contacts::applyTextColours() {
    // Only a dark scheme changes them: the colours of the design stay on a light one.
    const QPalette scheme = QApplication::palette(Label_CNUmber);
    const bool dark = ui::isDarkBackground(scheme.color(QPalette::Base));
    QPalette countPalette = Label_CNUmber->palette();
    countPalette.setColor(QPalette::WindowText,
                          dark ? ui::readableOn(CountColour, scheme.color(QPalette::Window))
                               : CountColour);
    Label_CNUmber->setPalette(countPalette);
    // The first slot button keeps its light grey; a dark scheme's light text would not read on it.
    QPalette slotPalette = QApplication::palette(But_File1);
    slotPalette.setColor(QPalette::Button, SlotButtonColour);
    if (dark)
        slotPalette.setColor(QPalette::ButtonText, Qt::black);
    But_File1->setPalette(slotPalette);
    ApplyLockState();
}

void Contacts::But_New_Click() {
    noteText.clear();
    Details_Area->showDetails({});
    for (QLineEdit* box : recordBox)
        box->clear();
    // Empty boxes stand for no record.
    shownRecord.reset();
    shownFields = {};
}
