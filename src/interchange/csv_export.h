// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"

#include <QByteArray>
#include <QList>

// CSV files in the columns of other address books, so that their importers take every column
// by its name without asking: Google Contacts' CSV and Outlook's desktop CSV. Both in UTF-8 with
// a byte-order mark, as those programs write them; each contact's name, company and address are
// split as the vCard export splits them (record_parts.h).

namespace interchange {

// Google Contacts: First, Middle and Last Name, the prefix and suffix, Organization Name, Notes,
// the e-mail, Voice, Fax and Data as Phone 1 to 3 (labelled Work, Work Fax and Data), the
// address as Address 1 and a web address as Website 1.
QByteArray WriteGoogleCsv(const QList<book::ContactRecord>& records);

// Outlook on the desktop: Title, First, Middle and Last Name, Suffix, Company, the address as
// the Business columns, Business Fax, Business Phone, Data as ISDN, E-mail Address, Notes and
// Web Page.
QByteArray WriteOutlookCsv(const QList<book::ContactRecord>& records);

} // namespace interchange
