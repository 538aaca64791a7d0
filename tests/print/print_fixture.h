// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/print_job.h"

// Contacts whose every printed word names its contact: "N007" in the Name, "P007" in the
// contact person, "T007" in the town, so that a test finds each on its page.
inline book::ContactRecord NumberedContact(int number) {
    const QString n = QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
    book::ContactRecord contact;
    contact.setField(book::Name, QStringLiteral("Contact N") + n);
    contact.setField(book::ContactPerson, QStringLiteral("Person P") + n);
    contact.setField(book::Voice, QStringLiteral("555 V") + n);
    contact.setField(book::Address1, QStringLiteral("1 Long Street"));
    contact.setField(book::Address2, QStringLiteral("Town T") + n);
    contact.setField(book::Internet, QStringLiteral("mail%1@example.org").arg(n));
    return contact;
}

inline print::PrintJob NumberedJob(int count, print::Layout layout, print::Paper paper,
                                   int sheet = 0, int firstLabel = 1) {
    print::PrintJob job;
    job.slotName = QStringLiteral("Clients");
    job.date = QDate(2026, 12, 22);
    job.paper = paper;
    job.choice = {layout, sheet, firstLabel};
    for (int number = 1; number <= count; ++number)
        job.contacts.append(NumberedContact(number));
    return job;
}
