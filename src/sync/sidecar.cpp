// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/sidecar.h"

#include "book/safe_write.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace cardsync {

static_assert(book::FieldCount == SidecarFieldCount,
              "the field table and the sync file's lists of fields disagree on the number of "
              "fields");

namespace {

constexpr int FormatVersion = 1;
// A sidecar holds at most 500 cards; anything far larger is not ours.
constexpr qint64 MaxSidecarBytes = 512 * 1024 * 1024;

QJsonArray fieldArray(const FieldValues& values) {
    QJsonArray fields;
    for (const QString& value : values) {
        fields.append(value);
    }
    return fields;
}

std::optional<FieldValues> fieldsFrom(const QJsonValue& value) {
    if (!value.isArray()) {
        return std::nullopt;
    }
    const QJsonArray fields = value.toArray();
    if (fields.size() != SidecarFieldCount) {
        return std::nullopt;
    }
    FieldValues values;
    for (int i = 0; i < SidecarFieldCount; ++i) {
        if (!fields.at(i).isString()) {
            return std::nullopt;
        }
        values[i] = fields.at(i).toString();
    }
    return values;
}

QString fieldsReason(const QJsonValue& value, const QString& what) {
    if (value.isArray() && value.toArray().size() != SidecarFieldCount) {
        return QCoreApplication::translate("Sidecar", "%1 holds %2 fields instead of %3")
            .arg(what)
            .arg(value.toArray().size())
            .arg(SidecarFieldCount);
    }
    return QCoreApplication::translate("Sidecar", "%1 cannot be read").arg(what);
}

QJsonObject cardObject(const SyncedCard& card) {
    QJsonObject object{{QStringLiteral("href"), card.path},
                       {QStringLiteral("etag"), card.etag},
                       {QStringLiteral("uid"), card.uid},
                       {QStringLiteral("vcard"), QString::fromUtf8(card.vcard)},
                       {QStringLiteral("fields"), fieldArray(card.fields)}};
    if (card.record != 0) {
        object.insert(QStringLiteral("record"), card.record);
    }
    if (!card.overriddenCard.isEmpty()) {
        object.insert(QStringLiteral("serverCardBeforePush"),
                      QString::fromUtf8(card.overriddenCard));
    }
    if (card.overriddenFields) {
        object.insert(QStringLiteral("serverFieldsBeforePush"), fieldArray(*card.overriddenFields));
    }
    return object;
}

QJsonArray cardArray(const QList<SyncedCard>& cards) {
    QJsonArray array;
    for (const SyncedCard& card : cards) {
        array.append(cardObject(card));
    }
    return array;
}

// One entry of "cards" (linked: a record from 1 to 500) or of "leftThere" (no record). What
// cannot be read goes to `unread`; the entry is taken when it still links a card.
std::optional<SyncedCard> cardFrom(const QJsonValue& value, bool linked, int entry,
                                   QList<UnreadEntry>& unread) {
    const QJsonObject object = value.toObject();
    SyncedCard card;
    card.record = linked ? object.value(QStringLiteral("record")).toInt() : 0;
    card.path = object.value(QStringLiteral("href")).toString();
    card.etag = object.value(QStringLiteral("etag")).toString();
    card.uid = object.value(QStringLiteral("uid")).toString();
    card.vcard = object.value(QStringLiteral("vcard")).toString().toUtf8();
    card.overriddenCard = object.value(QStringLiteral("serverCardBeforePush")).toString().toUtf8();
    UnreadEntry fault{entry,
                      card.record >= 1 && card.record <= book::RecordCount ? card.record : 0,
                      card.path,
                      {},
                      true};
    const QJsonValue fieldsValue = object.value(QStringLiteral("fields"));
    const std::optional<FieldValues> fields = fieldsFrom(fieldsValue);
    if (!value.isObject()) {
        fault.reason = QCoreApplication::translate("Sidecar", "the entry is not a card's record");
    } else if (linked && fault.record == 0) {
        fault.reason =
            QCoreApplication::translate("Sidecar", "the entry names no record from 1 to %1")
                .arg(book::RecordCount);
    } else if (card.path.isEmpty()) {
        fault.reason =
            QCoreApplication::translate("Sidecar", "the entry names no card on the server");
    } else if (!fields) {
        fault.reason = fieldsReason(
            fieldsValue, QCoreApplication::translate("Sidecar", "the list of synced fields"));
    }
    if (!fault.reason.isEmpty()) {
        unread.append(fault);
        return std::nullopt;
    }
    card.fields = *fields;
    const QJsonValue kept = object.value(QStringLiteral("serverFieldsBeforePush"));
    if (!kept.isUndefined()) {
        card.overriddenFields = fieldsFrom(kept);
        if (!card.overriddenFields) {
            // The conflict is then no longer asked again; the link itself holds.
            fault.reason = fieldsReason(
                kept,
                QCoreApplication::translate("Sidecar", "the server's values kept over a conflict"));
            fault.leftOut = false;
            unread.append(fault);
            card.overriddenCard.clear();
        }
    }
    return card;
}

} // namespace

const SyncedCard* Sidecar::cardForRecord(int record) const {
    for (const SyncedCard& card : cards) {
        if (card.record == record) {
            return &card;
        }
    }
    return nullptr;
}

const SyncedCard* Sidecar::cardAtPath(const QString& path) const {
    for (const SyncedCard& card : cards) {
        if (card.path == path) {
            return &card;
        }
    }
    return nullptr;
}

FieldValues FieldsOf(const book::ContactRecord& record) {
    return record.fields;
}

QByteArray WriteSidecar(const Sidecar& sidecar) {
    QJsonObject root{{QStringLiteral("format"), FormatVersion},
                     {QStringLiteral("server"), sidecar.link.server.toString()},
                     {QStringLiteral("user"), sidecar.link.user},
                     {QStringLiteral("addressBook"), sidecar.link.addressBook.toString()},
                     {QStringLiteral("displayName"), sidecar.link.displayName},
                     {QStringLiteral("syncToken"), sidecar.syncToken},
                     {QStringLiteral("cards"), cardArray(sidecar.cards)}};
    if (!sidecar.leftThere.isEmpty()) {
        root.insert(QStringLiteral("leftThere"), cardArray(sidecar.leftThere));
    }
    // Written only when on, so that a file without it reads as it always did.
    if (sidecar.link.syncAutomatically) {
        root.insert(QStringLiteral("syncAutomatically"), true);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

book::Made<Sidecar> ReadSidecar(QIODevice& device) {
    book::Made<Sidecar> made;
    const QByteArray bytes = device.read(MaxSidecarBytes + 1);
    if (bytes.size() > MaxSidecarBytes) {
        made.result = book::Result::failure(
            QCoreApplication::translate("Sidecar", "the file is far too large"));
        return made;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        made.result = book::Result::failure(
            QCoreApplication::translate("Sidecar",
                                        "the file is not a sync record Dexmoor can read (%1)")
                .arg(error.errorString()));
        return made;
    }
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("format")).toInt() != FormatVersion) {
        made.result = book::Result::failure(
            QCoreApplication::translate("Sidecar", "the file has a format Dexmoor does not know"));
        return made;
    }
    Sidecar& sidecar = made.value;
    sidecar.link.server = QUrl(root.value(QStringLiteral("server")).toString());
    sidecar.link.user = root.value(QStringLiteral("user")).toString();
    sidecar.link.addressBook = QUrl(root.value(QStringLiteral("addressBook")).toString());
    sidecar.link.displayName = root.value(QStringLiteral("displayName")).toString();
    sidecar.syncToken = root.value(QStringLiteral("syncToken")).toString();
    sidecar.link.syncAutomatically = root.value(QStringLiteral("syncAutomatically")).toBool();
    if (!sidecar.link.addressBook.isValid() || sidecar.link.addressBook.isEmpty()) {
        made.result = book::Result::failure(
            QCoreApplication::translate("Sidecar", "the file names no address book"));
        return made;
    }
    // Entries are counted across both lists, linked cards first, as they are written.
    int entry = 0;
    QSet<int> records;
    QSet<QString> paths;
    for (const bool linked : {true, false}) {
        const QJsonArray entries =
            root.value(linked ? QStringLiteral("cards") : QStringLiteral("leftThere")).toArray();
        for (const QJsonValue& value : entries) {
            std::optional<SyncedCard> card = cardFrom(value, linked, ++entry, sidecar.unread);
            if (!card) {
                continue;
            }
            QString twice;
            if (paths.contains(card->path)) {
                twice = QCoreApplication::translate("Sidecar",
                                                    "the card is named by an earlier entry too");
            } else if (linked && records.contains(card->record)) {
                twice = QCoreApplication::translate("Sidecar",
                                                    "record %1 is linked by an earlier entry too")
                            .arg(card->record);
            }
            if (!twice.isEmpty()) {
                sidecar.unread.append({entry, card->record, card->path, twice, true});
                continue;
            }
            paths.insert(card->path);
            records.insert(card->record);
            (linked ? sidecar.cards : sidecar.leftThere).append(std::move(*card));
        }
    }
    return made;
}

LoadedSidecar LoadSidecar(const QString& path) {
    LoadedSidecar made;
    QFile file(path);
    if (!file.exists()) {
        return made;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        made.result = book::Result::failure(file.errorString(), 0, path);
        return made;
    }
    book::Made<Sidecar> read = ReadSidecar(file);
    if (!read) {
        made.result = read.result;
        made.result.subject = path;
        return made;
    }
    made.value = std::move(read.value);
    return made;
}

book::Result SaveSidecar(const QString& path, const Sidecar& sidecar) {
    book::SafeWriteOptions options;
    options.ownerOnly = true;
    return book::WriteFileSafely(path, WriteSidecar(sidecar), options);
}

} // namespace cardsync
