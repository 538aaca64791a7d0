// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

// Fixture files and the eleven fields of a record as one list, so a table row can spell them.

inline QString fixturePath(const QString& name) {
    return QStringLiteral(DEXMOOR_INTERCHANGE_DATA "/") + name;
}

inline QByteArray fixtureBytes(const QString& name) {
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

inline QStringList fieldsOf(const book::ContactRecord& record) {
    QStringList fields;
    for (const QString& field : record.fields)
        fields.append(field);
    return fields;
}

inline book::ContactRecord recordOf(const QStringList& fields) {
    book::ContactRecord record;
    for (int i = 0; i < book::FieldCount; ++i)
        record.fields[i] = fields.value(i);
    return record;
}

// Name, Contact, Voice, Fax, Data, Address 1-3, Products 1-2, Internet.
inline QStringList fields11(QStringList fields) {
    while (fields.size() < book::FieldCount)
        fields.append(QString());
    return fields;
}
