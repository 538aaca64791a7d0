// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/details_area.h"

#include "book/detail_kinds.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextDocument>

using book::DetailKind;
using book::DetailKindName;

namespace {

// Shows a contact's further details as editable rows in a scroll area and keeps one working copy
// of them in current. showDetails fills that copy, rebuild turns it into widgets, and the handlers
// on the boxes write typing straight back into it before emitting edited; details() then hands out
// a tidied copy. Changes to the set of rows or to the lock go through rebuild, while plain typing
// leaves the widgets alone. While the area is hidden, rebuild only marks the rows stale, and the
// next setVisible(true) makes them.
constexpr auto DateFormat = Qt::ISODate;

} // namespace

DetailsArea::DetailsArea(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("Details_Area"));
    setAccessibleName(tr("Other details"));
    setWidgetResizable(true);
    setFrameShape(QFrame::StyledPanel);
}

// The base call comes first because it clears the hidden state that rebuild tests; the other way
// round, rebuild would mark the rows stale again and return.
void DetailsArea::setVisible(bool visible) {
    QScrollArea::setVisible(visible);
    if (visible && rowsStale)
        rebuild();
}

void DetailsArea::showDetails(const book::ContactDetails& details) {
    // The rows already show these details (as they do for every contact of a slot without
    // any): only the note's undo steps, which belong to the contact shown before, go.
    if (!rowsStale && details == current && !showingBirthday) {
        noteBox->document()->clearUndoRedoStacks();
        return;
    }
    current = details;
    // An empty birthday row asked for on the previous contact must not carry over to this one.
    showingBirthday = false;
    rebuild();
}

// Rows without a value are left out, whatever their label says: phones of "other" with no number
// and "home" with 123 give just the "home" entry. The filter works on a copy, so a row just added
// stays on screen while it waits for its value.
book::ContactDetails DetailsArea::details() const {
    book::ContactDetails given = current;
    for (QList<book::LabelledValue>* values :
         {&given.phones, &given.emails, &given.addresses, &given.webSites})
        values->removeIf([](const book::LabelledValue& value) { return value.value.isEmpty(); });
    return given;
}

// The rows are made anew because the Remove and Add buttons exist only in an unlocked area;
// switching the boxes alone would not be enough.
void DetailsArea::setReadOnly(bool locked) {
    if (locked == readOnly)
        return;
    readOnly = locked;
    rebuild();
}

// Takes a note set from outside. Equal text is not set again, which would lose the cursor and the
// undo steps, and the signals are blocked so that the new text does not come back as the user's
// edit through noteEdited and edited.
void DetailsArea::setNote(const QString& note) {
    current.note = note;
    if (noteBox && noteBox->toPlainText() != note) {
        const QSignalBlocker blocker(noteBox);
        noteBox->setPlainText(note);
    }
}

// The new row has no value yet, so details() still leaves it out; edited is therefore not emitted
// until something is typed.
void DetailsArea::addPhone() {
    //: The label of a phone number or e-mail address added by hand (not home, not work).
    current.phones.append({tr("other"), {}});
    rebuild();
}

void DetailsArea::addEmail() {
    current.emails.append({tr("other"), {}});
    rebuild();
}

// The flag shows the row although current.birthday may still be invalid, which would otherwise
// keep it away.
void DetailsArea::addBirthday() {
    showingBirthday = true;
    rebuild();
}

void DetailsArea::changed() {
    emit edited();
}

void DetailsArea::rebuild() {
    // isHidden() is false for a child whose window is merely not shown yet, so rows are still
    // built before the window first appears.
    rowsStale = isHidden();
    if (rowsStale)
        return;
    // Rebuilt whole: the rows follow the details, whose number changes with each contact.
    delete content;
    // The grid has four columns: caption, label, value and Remove button. Each helper takes row by
    // reference and moves it on by the rows it added.
    content = new QWidget;
    grid = new QGridLayout(content);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(2);
    int row = 0;
    addLabelledRows(DetailKindName(DetailKind::Phones), QStringLiteral("Phone"), current.phones,
                    row);
    addLabelledRows(DetailKindName(DetailKind::Emails), QStringLiteral("Email"), current.emails,
                    row);
    if (current.birthday.isValid() || showingBirthday)
        addDateRow(DetailKindName(DetailKind::Birthday), QStringLiteral("Text_Birthday"),
                   current.birthday, row);
    if (current.anniversary.isValid())
        addDateRow(DetailKindName(DetailKind::Anniversary), QStringLiteral("Text_Anniversary"),
                   current.anniversary, row);
    if (!current.nickname.isEmpty())
        addTextRow(DetailKindName(DetailKind::Nickname), QStringLiteral("Text_Nickname"),
                   current.nickname, row);
    if (!current.jobTitle.isEmpty())
        addTextRow(DetailKindName(DetailKind::JobTitle), QStringLiteral("Text_JobTitle"),
                   current.jobTitle, row);
    if (!current.department.isEmpty())
        addTextRow(DetailKindName(DetailKind::Department), QStringLiteral("Text_Department"),
                   current.department, row);
    addLabelledRows(DetailKindName(DetailKind::WebSites), QStringLiteral("WebSite"),
                    current.webSites, row);
    addLabelledRows(DetailKindName(DetailKind::Addresses), QStringLiteral("Address"),
                    current.addresses, row);
    if (!current.photo.isEmpty()) {
        auto* caption = new QLabel(DetailKindName(DetailKind::Photo), content);
        auto* picture = new QLabel(content);
        picture->setObjectName(QStringLiteral("Label_Photo"));
        QPixmap pixmap;
        // A picture keeps its proportions, so 640 by 480 is shown as 64 by 48. Bytes that cannot
        // be decoded stay in current and are still part of details().
        if (pixmap.loadFromData(current.photo))
            picture->setPixmap(
                pixmap.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        else
            picture->setText(tr("(a picture that cannot be shown)"));
        grid->addWidget(caption, row, 0);
        grid->addWidget(picture, row, 1, 1, 2);
        if (!readOnly) {
            //: A button (a verb): removes the photo.
            auto* remove = new QPushButton(tr("Remove"), content);
            remove->setObjectName(QStringLiteral("But_RemovePhoto"));
            connect(remove, &QPushButton::clicked, this, [this] {
                current.photo.clear();
                current.photoType.clear();
                rebuild();
                changed();
            });
            grid->addWidget(remove, row, 3);
        }
        ++row;
    }
    const QString noteCaption = DetailKindName(DetailKind::Note);
    grid->addWidget(new QLabel(noteCaption, content), row, 0, Qt::AlignTop);
    noteBox = new QPlainTextEdit(current.note, content);
    noteBox->setObjectName(QStringLiteral("Text_Note"));
    noteBox->setAccessibleName(noteCaption);
    noteBox->setTabChangesFocus(true);
    noteBox->setReadOnly(readOnly);
    // Three lines at the least; a taller area gives the note the room.
    noteBox->setMinimumHeight(noteBox->fontMetrics().lineSpacing() * 3 + 10);
    connect(noteBox, &QPlainTextEdit::textChanged, this, [this] {
        // The copy is updated before the signals, so a listener that answers with setNote and the
        // same text changes nothing.
        current.note = noteBox->toPlainText();
        emit noteEdited(current.note);
        changed();
    });
    grid->addWidget(noteBox, row, 1, 1, 3);
    grid->setRowStretch(row, 1);
    ++row;
    if (!readOnly) {
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(grid->horizontalSpacing() > 0 ? grid->horizontalSpacing() : 6);
        const QList<std::tuple<QString, const char*, void (DetailsArea::*)()>> adders{
            {tr("Add phone"), "But_AddPhone", &DetailsArea::addPhone},
            {tr("Add e-mail"), "But_AddEmail", &DetailsArea::addEmail},
            {tr("Add birthday"), "But_AddBirthday", &DetailsArea::addBirthday}};
        for (const auto& [caption, name, add] : adders) {
            auto* button = new QPushButton(caption, content);
            button->setObjectName(QLatin1String(name));
            connect(button, &QPushButton::clicked, this, add);
            buttons->addWidget(button);
        }
        buttons->addStretch();
        grid->addLayout(buttons, row++, 0, 1, 4);
    }
    grid->setColumnStretch(2, 1);
    // The scroll area takes ownership of content here. This comes last because QScrollArea needs
    // the widget's layout to be in place before setWidget.
    setWidget(content);
}

// The handlers keep the reference to values after this returns, so it must be a list inside
// current, not a local one. Names count from 1: the first phone gives Text_Phone1,
// Text_Phone1Label and But_RemovePhone1.
void DetailsArea::addLabelledRows(const QString& caption, const QString& name,
                                  QList<book::LabelledValue>& values, int& row) {
    for (int index = 0; index < values.size(); ++index) {
        grid->addWidget(new QLabel(caption, content), row, 0);
        auto* label = new QLineEdit(values[index].label, content);
        auto* value = new QLineEdit(content);
        // An address's parts are lines; on one line they stand apart by "; ".
        value->setText(
            QString(values[index].value).replace(QLatin1Char('\n'), QStringLiteral("; ")));
        label->setObjectName(QStringLiteral("Text_%1Label%2").arg(name).arg(index + 1));
        value->setObjectName(QStringLiteral("Text_%1%2").arg(name).arg(index + 1));
        label->setAccessibleName(tr("%1 %2 label").arg(caption).arg(index + 1));
        value->setAccessibleName(tr("%1 %2").arg(caption).arg(index + 1));
        label->setMaximumWidth(90);
        for (QLineEdit* box : {label, value})
            box->setReadOnly(readOnly);
        connect(label, &QLineEdit::textEdited, this, [this, &values, index](const QString& text) {
            values[index].label = text;
            changed();
        });
        connect(value, &QLineEdit::textEdited, this, [this, &values, index](const QString& text) {
            // Undoes the joining above: "1 High St; Town" is stored as two lines, while a
            // semicolon without a space after it stays as typed. A box nobody types in writes
            // nothing back.
            values[index].value = QString(text).replace(QStringLiteral("; "), QStringLiteral("\n"));
            changed();
        });
        grid->addWidget(label, row, 1);
        grid->addWidget(value, row, 2);
        if (!readOnly) {
            auto* remove = new QPushButton(tr("Remove"), content);
            remove->setObjectName(QStringLiteral("But_Remove%1%2").arg(name).arg(index + 1));
            remove->setAccessibleName(tr("Remove %1 %2").arg(caption).arg(index + 1));
            connect(remove, &QPushButton::clicked, this, [this, &values, index] {
                // The indexes held by the other rows are out of date after this: with three
                // phones, removing index 0 leaves the old third row pointing at 2, past the end.
                // The rebuild gives every row its new index before listeners hear of the change.
                values.removeAt(index);
                rebuild();
                changed();
            });
            grid->addWidget(remove, row, 3);
        }
        ++row;
    }
}

// Like the labelled rows, this keeps a reference to value, which must be a field of current.
// Emptying the box leaves the row in place until the next rebuild, which skips empty fields.
void DetailsArea::addTextRow(const QString& caption, const QString& objectName, QString& value,
                             int& row) {
    grid->addWidget(new QLabel(caption, content), row, 0);
    auto* box = new QLineEdit(value, content);
    box->setObjectName(objectName);
    box->setAccessibleName(caption);
    box->setReadOnly(readOnly);
    connect(box, &QLineEdit::textEdited, this, [this, &value](const QString& text) {
        value = text;
        changed();
    });
    grid->addWidget(box, row, 1, 1, 2);
    ++row;
}

void DetailsArea::addDateRow(const QString& caption, const QString& objectName, QDate& date,
                             int& row) {
    grid->addWidget(new QLabel(caption, content), row, 0);
    auto* box = new QLineEdit(date.toString(DateFormat), content);
    box->setObjectName(objectName);
    box->setAccessibleName(caption);
    //: How a date is typed: year, month and day, as digits (the box reads this order only).
    box->setPlaceholderText(tr("yyyy-mm-dd"));
    box->setReadOnly(readOnly);
    // A date that cannot be read is none: emptied, the date is removed.
    connect(box, &QLineEdit::textEdited, this, [this, &date](const QString& text) {
        // Runs at each keystroke, so a half-typed "1980-05-1" makes the date invalid until the
        // last digit arrives. The box keeps the typed text because no rebuild follows.
        date = QDate::fromString(text.trimmed(), DateFormat);
        changed();
    });
    grid->addWidget(box, row, 1, 1, 2);
    ++row;
}
