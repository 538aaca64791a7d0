// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// What a contact holds beyond its eleven fields: further numbers and addresses, dates, names,
// the photo, its identity. Plain data; the companion file keeps it beside the contact file, and
// import, export and sync carry it.

namespace book {

// A value with what it is for, as the user or the exporter named it ("work", "cell"); an
// address's value holds its parts, one a line: post office box, extended address, street,
// locality, region, postal code, country.
struct LabelledValue {
    QString label;
    QString value;

    bool operator==(const LabelledValue& other) const {
        return label == other.label && value == other.value;
    }
    bool operator!=(const LabelledValue& other) const { return !(*this == other); }
};

struct ContactDetails {
    QList<LabelledValue> phones; // beyond Voice, Fax and Data
    QList<LabelledValue> emails; // beyond the Internet address
    QList<LabelledValue> addresses;
    QList<LabelledValue> webSites;
    QDate birthday;
    QDate anniversary;
    QString nickname;
    QString jobTitle;
    QString department;
    QString note;      // the lines of a note after the two Products lines
    QByteArray photo;  // the picture's bytes as they came
    QString photoType; // its media type, "image/jpeg"
    QString uid;       // the contact's identity from one export or sync to the next
    // What the contact came with that no box shows, each property as the format that brought it
    // wrote it, so that it leaves again as it came.
    QList<QByteArray> kept;

    bool isEmpty() const;
    bool operator==(const ContactDetails& other) const;
    bool operator!=(const ContactDetails& other) const { return !(*this == other); }
};

} // namespace book
