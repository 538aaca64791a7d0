// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/contact_lines.h"

#include <QCoreApplication>
#include <QLocale>

namespace print {

namespace {

// "Phone (cell)": the detail's kind, and the label it came with.
QString labelled(const QString& kind, const QString& label) {
    return label.isEmpty() ? kind
                           : QCoreApplication::translate("Print", "%1 (%2)").arg(kind, label);
}

void addLabelled(QList<CardLine>& lines, const QString& kind,
                 const QList<book::LabelledValue>& values, const QString& partSeparator) {
    for (const book::LabelledValue& value : values) {
        QStringList parts = value.value.split(QLatin1Char('\n'));
        parts.removeAll(QString());
        if (!parts.isEmpty())
            lines.append({labelled(kind, value.label), parts.join(partSeparator)});
    }
}

void addText(QList<CardLine>& lines, const QString& caption, const QString& value) {
    if (!value.isEmpty())
        lines.append({caption, value});
}

void addDate(QList<CardLine>& lines, const QString& caption, const QDate& date) {
    if (date.isValid())
        lines.append({caption, QLocale().toString(date, QLocale::ShortFormat)});
}

} // namespace

QList<CardLine> CardLines(const book::ContactRecord& contact) {
    QList<CardLine> lines;
    for (int field = book::ContactPerson; field <= book::FieldCount; ++field) {
        const QString& value = contact.field(field);
        if (value.isEmpty())
            continue;
        // A box under another's label continues its line; it takes that label when the box
        // above is empty.
        const book::FieldSpan span = book::PropertyFields(field);
        bool continues = false;
        for (int before = span.first; before < field; ++before)
            continues = continues || !contact.field(before).isEmpty();
        const QString caption = continues ? QString() : book::FieldLabel(span.first);
        lines.append({caption, value});
    }
    const book::ContactDetails& details = contact.details();
    addLabelled(lines, QCoreApplication::translate("Print", "Phone"), details.phones,
                QStringLiteral(", "));
    addLabelled(lines, QCoreApplication::translate("Print", "E-mail"), details.emails,
                QStringLiteral(", "));
    addLabelled(lines, QCoreApplication::translate("Print", "Address"), details.addresses,
                QStringLiteral(", "));
    addLabelled(lines, QCoreApplication::translate("Print", "Web site"), details.webSites,
                QStringLiteral(", "));
    addDate(lines, QCoreApplication::translate("Print", "Birthday"), details.birthday);
    addDate(lines, QCoreApplication::translate("Print", "Anniversary"), details.anniversary);
    addText(lines, QCoreApplication::translate("Print", "Nickname"), details.nickname);
    addText(lines, QCoreApplication::translate("Print", "Job title"), details.jobTitle);
    addText(lines, QCoreApplication::translate("Print", "Department"), details.department);
    const QStringList note = details.note.split(QLatin1Char('\n'));
    bool first = true;
    for (const QString& line : note) {
        if (line.isEmpty() && first)
            continue;
        lines.append({first ? QCoreApplication::translate("Print", "Note") : QString(), line});
        first = false;
    }
    return lines;
}

QStringList LabelLines(const book::ContactRecord& contact) {
    QStringList lines;
    for (int field :
         {book::Name, book::ContactPerson, book::Address1, book::Address2, book::Address3}) {
        if (!contact.field(field).isEmpty())
            lines.append(contact.field(field));
    }
    return lines;
}

} // namespace print
