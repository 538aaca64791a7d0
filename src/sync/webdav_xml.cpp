// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/webdav_xml.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <functional>

namespace cardsync {

namespace {

const QString Dav = QStringLiteral("DAV:");
const QString CardDav = QStringLiteral("urn:ietf:params:xml:ns:carddav");

bool is(const QXmlStreamReader& xml, const QString& ns, const char* name) {
    return xml.namespaceUri() == ns && xml.name() == QLatin1String(name);
}

// "HTTP/1.1 404 Not Found" -> 404; 0 when unreadable.
int statusCode(const QString& statusLine) {
    const QStringList parts = statusLine.simplified().split(QLatin1Char(' '));
    return parts.size() >= 2 ? parts.at(1).toInt() : 0;
}

// The first DAV:href among the children of the element the reader stands on; the reader ends on
// that element's end tag.
QString firstHrefIn(QXmlStreamReader& xml) {
    QString href;
    while (xml.readNextStartElement()) {
        if (href.isEmpty() && is(xml, Dav, "href")) {
            href = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        } else {
            xml.skipCurrentElement();
        }
    }
    return href;
}

struct PropValues {
    QString etag, displayName, principalHref, homeSetHref, syncToken;
    bool isCollection = false, isAddressBook = false, hasAddressData = false;
    QByteArray addressData;
};

// Reads one DAV:prop; the reader ends on its end tag.
PropValues readProp(QXmlStreamReader& xml) {
    PropValues values;
    while (xml.readNextStartElement()) {
        if (is(xml, Dav, "getetag")) {
            values.etag = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        } else if (is(xml, Dav, "sync-token")) {
            values.syncToken = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        } else if (is(xml, Dav, "displayname")) {
            values.displayName = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        } else if (is(xml, Dav, "current-user-principal")) {
            values.principalHref = firstHrefIn(xml);
        } else if (is(xml, CardDav, "addressbook-home-set")) {
            values.homeSetHref = firstHrefIn(xml);
        } else if (is(xml, CardDav, "address-data")) {
            // XML turns every CR LF into LF; a vCard's lines end in CR LF again.
            QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
            text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
            values.addressData = text.toUtf8();
            values.hasAddressData = true;
        } else if (is(xml, Dav, "resourcetype")) {
            while (xml.readNextStartElement()) {
                values.isCollection |= is(xml, Dav, "collection");
                values.isAddressBook |= is(xml, CardDav, "addressbook");
                xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return values;
}

void readPropstat(QXmlStreamReader& xml, DavResponse& response) {
    PropValues values;
    int status = 0;
    while (xml.readNextStartElement()) {
        if (is(xml, Dav, "prop")) {
            values = readProp(xml);
        } else if (is(xml, Dav, "status")) {
            status = statusCode(xml.readElementText(QXmlStreamReader::SkipChildElements));
        } else {
            xml.skipCurrentElement();
        }
    }
    if (status / 100 != 2) {
        return;
    }
    if (!values.etag.isEmpty()) {
        response.etag = values.etag;
    }
    if (!values.displayName.isEmpty()) {
        response.displayName = values.displayName;
    }
    if (!values.syncToken.isEmpty()) {
        response.syncToken = values.syncToken;
    }
    if (!values.principalHref.isEmpty()) {
        response.principalHref = values.principalHref;
    }
    if (!values.homeSetHref.isEmpty()) {
        response.homeSetHref = values.homeSetHref;
    }
    response.isCollection |= values.isCollection;
    response.isAddressBook |= values.isAddressBook;
    if (values.hasAddressData) {
        response.addressData = values.addressData;
        response.hasAddressData = true;
    }
}

DavResponse readResponse(QXmlStreamReader& xml) {
    DavResponse response;
    while (xml.readNextStartElement()) {
        if (is(xml, Dav, "href")) {
            response.href = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        } else if (is(xml, Dav, "status")) {
            response.status = statusCode(xml.readElementText(QXmlStreamReader::SkipChildElements));
        } else if (is(xml, Dav, "propstat")) {
            readPropstat(xml, response);
        } else {
            xml.skipCurrentElement();
        }
    }
    return response;
}

QByteArray document(const std::function<void(QXmlStreamWriter&)>& body) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeNamespace(Dav, QStringLiteral("d"));
    xml.writeNamespace(CardDav, QStringLiteral("card"));
    body(xml);
    xml.writeEndDocument();
    return bytes;
}

void writeProps(QXmlStreamWriter& xml,
                std::initializer_list<std::pair<QString, const char*>> props) {
    xml.writeStartElement(Dav, QStringLiteral("prop"));
    for (const auto& [ns, name] : props) {
        xml.writeEmptyElement(ns, QLatin1String(name));
    }
    xml.writeEndElement();
}

QByteArray propfind(std::initializer_list<std::pair<QString, const char*>> props) {
    return document([&](QXmlStreamWriter& xml) {
        xml.writeStartElement(Dav, QStringLiteral("propfind"));
        writeProps(xml, props);
        xml.writeEndElement();
    });
}

} // namespace

book::Made<Multistatus> ParseMultistatus(const QByteArray& body) {
    QXmlStreamReader xml(body);
    book::Made<Multistatus> made;
    if (!xml.readNextStartElement() || !is(xml, Dav, "multistatus")) {
        made.result = book::Result::failure(
            QCoreApplication::translate("WebDavXml", "the server's answer is not a WebDAV "
                                                     "multi-status document"));
        return made;
    }
    while (xml.readNextStartElement()) {
        if (is(xml, Dav, "response")) {
            made.value.responses.append(readResponse(xml));
        } else if (is(xml, Dav, "sync-token")) {
            made.value.syncToken =
                xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        } else {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError()) {
        made.result = book::Result::failure(
            QCoreApplication::translate("WebDavXml", "the server's answer is malformed XML (%1)")
                .arg(xml.errorString()),
            static_cast<int>(xml.lineNumber()));
    }
    return made;
}

bool NamesPrecondition(const QByteArray& body, const QString& precondition) {
    QXmlStreamReader xml(body);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.namespaceUri() == Dav &&
            xml.name() == precondition) {
            return true;
        }
    }
    return false;
}

QByteArray PrincipalQuery() {
    return propfind({{Dav, "current-user-principal"}});
}

QByteArray HomeSetQuery() {
    return propfind({{CardDav, "addressbook-home-set"}});
}

QByteArray CollectionListingQuery() {
    return propfind(
        {{Dav, "resourcetype"}, {Dav, "displayname"}, {Dav, "getetag"}, {Dav, "sync-token"}});
}

QByteArray SyncCollectionQuery(const QString& syncToken) {
    return document([&](QXmlStreamWriter& xml) {
        xml.writeStartElement(Dav, QStringLiteral("sync-collection"));
        xml.writeTextElement(Dav, QStringLiteral("sync-token"), syncToken);
        xml.writeTextElement(Dav, QStringLiteral("sync-level"), QStringLiteral("1"));
        writeProps(xml, {{Dav, "getetag"}});
        xml.writeEndElement();
    });
}

QByteArray MultigetQuery(const QStringList& hrefs) {
    return document([&](QXmlStreamWriter& xml) {
        xml.writeStartElement(CardDav, QStringLiteral("addressbook-multiget"));
        writeProps(xml, {{Dav, "getetag"}, {CardDav, "address-data"}});
        for (const QString& href : hrefs) {
            xml.writeTextElement(Dav, QStringLiteral("href"), href);
        }
        xml.writeEndElement();
    });
}

QByteArray AddressBookCreation(const QString& displayName) {
    return document([&](QXmlStreamWriter& xml) {
        xml.writeStartElement(Dav, QStringLiteral("mkcol"));
        xml.writeStartElement(Dav, QStringLiteral("set"));
        xml.writeStartElement(Dav, QStringLiteral("prop"));
        xml.writeStartElement(Dav, QStringLiteral("resourcetype"));
        xml.writeEmptyElement(Dav, QStringLiteral("collection"));
        xml.writeEmptyElement(CardDav, QStringLiteral("addressbook"));
        xml.writeEndElement();
        xml.writeTextElement(Dav, QStringLiteral("displayname"), displayName);
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

} // namespace cardsync
