#include "sync/sidecar.h"

#include "book/safe_write.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace cardsync {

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
    const QJsonArray fields = value.toArray();
    if (fields.size() != book::FieldCount) {
        return std::nullopt;
    }
    FieldValues values;
    for (int i = 0; i < book::FieldCount; ++i) {
        values[i] = fields.at(i).toString();
    }
    return values;
}

QJsonObject cardObject(const SyncedCard& card) {
    const QJsonArray fields = fieldArray(card.fields);
    QJsonObject object{{QStringLiteral("record"), card.record},
                       {QStringLiteral("href"), card.path},
                       {QStringLiteral("etag"), card.etag},
                       {QStringLiteral("uid"), card.uid},
                       {QStringLiteral("vcard"), QString::fromUtf8(card.vcard)},
                       {QStringLiteral("fields"), fields}};
    if (!card.overriddenCard.isEmpty()) {
        object.insert(QStringLiteral("serverCardBeforePush"),
                      QString::fromUtf8(card.overriddenCard));
    }
    if (card.overriddenFields) {
        object.insert(QStringLiteral("serverFieldsBeforePush"), fieldArray(*card.overriddenFields));
    }
    return object;
}

book::Made<SyncedCard> cardFrom(const QJsonObject& object) {
    book::Made<SyncedCard> made;
    SyncedCard& card = made.value;
    card.record = object.value(QStringLiteral("record")).toInt();
    card.path = object.value(QStringLiteral("href")).toString();
    card.etag = object.value(QStringLiteral("etag")).toString();
    card.uid = object.value(QStringLiteral("uid")).toString();
    card.vcard = object.value(QStringLiteral("vcard")).toString().toUtf8();
    card.overriddenCard = object.value(QStringLiteral("serverCardBeforePush")).toString().toUtf8();
    const std::optional<FieldValues> fields = fieldsFrom(object.value(QStringLiteral("fields")));
    if (card.record < 1 || card.record > book::RecordCount || card.path.isEmpty() || !fields) {
        made.result = book::Result::failure(QStringLiteral("a synced card's entry is incomplete"));
        return made;
    }
    card.fields = *fields;
    card.overriddenFields = fieldsFrom(object.value(QStringLiteral("serverFieldsBeforePush")));
    return made;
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
    QJsonArray cards;
    for (const SyncedCard& card : sidecar.cards) {
        cards.append(cardObject(card));
    }
    const QJsonObject root{{QStringLiteral("format"), FormatVersion},
                           {QStringLiteral("server"), sidecar.link.server.toString()},
                           {QStringLiteral("user"), sidecar.link.user},
                           {QStringLiteral("addressBook"), sidecar.link.addressBook.toString()},
                           {QStringLiteral("displayName"), sidecar.link.displayName},
                           {QStringLiteral("syncToken"), sidecar.syncToken},
                           {QStringLiteral("cards"), cards}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

book::Made<Sidecar> ReadSidecar(QIODevice& device) {
    book::Made<Sidecar> made;
    const QByteArray bytes = device.read(MaxSidecarBytes + 1);
    if (bytes.size() > MaxSidecarBytes) {
        made.result = book::Result::failure(QStringLiteral("the file is far too large"));
        return made;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        made.result = book::Result::failure(
            QStringLiteral("the file is not a sync record Dexmoor can read (%1)")
                .arg(error.errorString()));
        return made;
    }
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("format")).toInt() != FormatVersion) {
        made.result =
            book::Result::failure(QStringLiteral("the file has a format Dexmoor does not know"));
        return made;
    }
    Sidecar& sidecar = made.value;
    sidecar.link.server = QUrl(root.value(QStringLiteral("server")).toString());
    sidecar.link.user = root.value(QStringLiteral("user")).toString();
    sidecar.link.addressBook = QUrl(root.value(QStringLiteral("addressBook")).toString());
    sidecar.link.displayName = root.value(QStringLiteral("displayName")).toString();
    sidecar.syncToken = root.value(QStringLiteral("syncToken")).toString();
    if (!sidecar.link.addressBook.isValid() || sidecar.link.addressBook.isEmpty()) {
        made.result = book::Result::failure(QStringLiteral("the file names no address book"));
        return made;
    }
    for (const QJsonValue& value : root.value(QStringLiteral("cards")).toArray()) {
        book::Made<SyncedCard> card = cardFrom(value.toObject());
        if (!card) {
            made.result = card.result;
            return made;
        }
        sidecar.cards.append(std::move(card.value));
    }
    return made;
}

book::Made<std::optional<Sidecar>> LoadSidecar(const QString& path) {
    book::Made<std::optional<Sidecar>> made;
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
