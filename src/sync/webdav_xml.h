// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The WebDAV and CardDAV bodies the client sends, and what it reads from a 207 Multi-Status
// answer. Only properties whose propstat says 200 count; everything else in an answer is ignored.

namespace cardsync {

struct DavResponse {
    QString href;        // as the server wrote it (percent-encoded path or full URL)
    int status = 0;      // a status given for the whole response (e.g. 404: removed); 0: none
    QString etag;        // getetag, quotes kept
    QString displayName; // displayname
    bool isCollection = false;
    bool isAddressBook = false;
    QString principalHref;  // current-user-principal
    QString homeSetHref;    // addressbook-home-set (the first href)
    QByteArray addressData; // address-data: the vCard, as UTF-8
    bool hasAddressData = false;
    QString syncToken; // the DAV:sync-token property (of a collection)
};

struct Multistatus {
    QList<DavResponse> responses;
    QString syncToken; // the collection's new sync token after a sync-collection REPORT
};

// A 207 body. A body that is not a DAV:multistatus document is a failure that says so.
book::Made<Multistatus> ParseMultistatus(const QByteArray& body);

// True when a DAV:error body names the given precondition (e.g. "valid-sync-token").
bool NamesPrecondition(const QByteArray& body, const QString& precondition);

// PROPFIND bodies.
QByteArray PrincipalQuery();         // current-user-principal
QByteArray HomeSetQuery();           // addressbook-home-set
QByteArray CollectionListingQuery(); // resourcetype, displayname, getetag, sync-token
// REPORT bodies. An empty token asks for every member.
QByteArray SyncCollectionQuery(const QString& syncToken);
QByteArray MultigetQuery(const QStringList& hrefs);
// An extended MKCOL body that makes an address book with the given display name.
QByteArray AddressBookCreation(const QString& displayName);

} // namespace cardsync
