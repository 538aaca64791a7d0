// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/contact_lines.h"

#include "book/detail_kinds.h"

#include <QCoreApplication>
#include <QLocale>

using book::DetailKind;
using book::DetailKindName;

namespace print {

namespace {

// "Phone (cell)": the detail's kind, and the label it came with.
QString labelled(const QString& kind, const QString& label) {
    // Both texts go in through one arg call, so a label that itself holds %1 stands as typed; two
    // chained calls would put the second text inside it.
    return label.isEmpty() ? kind
                           : QCoreApplication::translate("Print", "%1 (%2)").arg(kind, label);
}

void addLabelled(QList<CardLine>& lines, const QString& kind,
                 const QList<book::LabelledValue>& values, const QString& partSeparator) {
    for (const book::LabelledValue& value : values) {
        // A value may hold several parts, one to a line. "12 Mill Lane\n\nYork" becomes "12 Mill
        // Lane, York", and a value of nothing but line breaks adds no line even if it has a label.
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
    // The field numbers run up to and including FieldCount. The Name is left out because a card
    // shows it as its title.
    for (int field = book::ContactPerson; field <= book::FieldCount; ++field) {
        const QString& value = contact.field(field);
        if (value.isEmpty())
            continue;
        // A box under another's label continues its line; it takes that label when the box
        // above is empty.
        const book::FieldSpan span = book::PropertyFields(field);
        // The whole span before this field counts, not just its neighbour. In a span of three
        // boxes with the first empty, the second takes the caption and the third goes without.
        bool continues = false;
        for (int before = span.first; before < field; ++before)
            continues = continues || !contact.field(before).isEmpty();
        const QString caption = continues ? QString() : book::FieldLabel(span.first);
        lines.append({caption, value});
    }
    const book::ContactDetails& details = contact.details();
    addLabelled(lines, DetailKindName(DetailKind::Phones), details.phones, QStringLiteral(", "));
    addLabelled(lines, DetailKindName(DetailKind::Emails), details.emails, QStringLiteral(", "));
    addLabelled(lines, DetailKindName(DetailKind::Addresses), details.addresses,
                QStringLiteral(", "));
    addLabelled(lines, DetailKindName(DetailKind::WebSites), details.webSites,
                QStringLiteral(", "));
    addDate(lines, DetailKindName(DetailKind::Birthday), details.birthday);
    addDate(lines, DetailKindName(DetailKind::Anniversary), details.anniversary);
    addText(lines, DetailKindName(DetailKind::Nickname), details.nickname);
    addText(lines, DetailKindName(DetailKind::JobTitle), details.jobTitle);
    addText(lines, DetailKindName(DetailKind::Department), details.department);
    // Empty lines before the first words are dropped, later ones kept: "\nCall first\n\nAsk twice"
    // gives "Call first" under the caption, a blank line and "Ask twice". An empty note splits
    // into one empty string and so adds nothing.
    const QStringList note = details.note.split(QLatin1Char('\n'));
    bool first = true;
    for (const QString& line : note) {
        if (line.isEmpty() && first)
            continue;
        lines.append({first ? DetailKindName(DetailKind::Note) : QString(), line});
        first = false;
    }
    return lines;
}

QStringList LabelLines(const book::ContactRecord& contact) {
    QStringList lines;
    // Empty fields are skipped, so the label has no gaps. The first line in use is the one
    // layOutLabels sets in bold: with no Name, that is the contact person.
    for (int field :
         {book::Name, book::ContactPerson, book::Address1, book::Address2, book::Address3}) {
        if (!contact.field(field).isEmpty())
            lines.append(contact.field(field));
    }
    return lines;
}

} // namespace print
