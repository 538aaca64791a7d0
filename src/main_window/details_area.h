// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_details.h"

#include <QScrollArea>

class QGridLayout;
class QLabel;
class QPlainTextEdit;

// Below the boxes: what the shown contact holds beyond its eleven fields, to read and edit.
// Every number, e-mail address, address and web site with its label, the dates as
// yyyy-mm-dd, the names, the photo and the note; each can be removed, and a phone, an e-mail
// address and a birthday added. What no row shows (the identity, properties kept as they came)
// stays as it was given.
class DetailsArea : public QScrollArea {
    Q_OBJECT

public:
    explicit DetailsArea(QWidget* parent);

    void showDetails(const book::ContactDetails& details);
    // As edited: rows left empty are no detail.
    book::ContactDetails details() const;
    void setReadOnly(bool readOnly);
    // The note's lines, also shown after the Products lines of a larger window.
    void setNote(const QString& note);

    void addPhone();
    void addEmail();
    void addBirthday();

    // The rows are made while the area is shown: a slot without details never needs them.
    void setVisible(bool visible) override;

signals:
    void edited();
    void noteEdited(const QString& note);

private:
    void rebuild();
    // A row of a label and a value, with a button that removes it.
    // name: what the rows' object names are made of (Text_Phone1, Text_PhoneLabel1, ...).
    void addLabelledRows(const QString& caption, const QString& name,
                         QList<book::LabelledValue>& values, int& row);
    void addTextRow(const QString& caption, const QString& objectName, QString& value, int& row);
    void addDateRow(const QString& caption, const QString& objectName, QDate& date, int& row);
    void changed();

    book::ContactDetails current;
    QWidget* content = nullptr;
    QGridLayout* grid = nullptr;
    QPlainTextEdit* noteBox = nullptr;
    bool readOnly = true;
    bool showingBirthday = false; // added, not yet given
    bool rowsStale = true;        // the rows do not show `current` yet (made at the next show)
};
