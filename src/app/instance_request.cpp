// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance_request.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <array>

namespace app {

namespace {

struct KindName {
    RequestKind kind;
    const char* name;
};
constexpr std::array<KindName, 3> KindNames{{
    {RequestKind::Activate, "activate"},
    {RequestKind::OpenFiles, "open-files"},
    {RequestKind::Command, "command"},
}};

std::optional<QJsonObject> objectOf(const QByteArray& bytes) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

std::optional<QStringList> stringsOf(const QJsonValue& value) {
    if (value.isUndefined())
        return QStringList();
    if (!value.isArray())
        return std::nullopt;
    QStringList strings;
    for (const QJsonValue& item : value.toArray()) {
        if (!item.isString())
            return std::nullopt;
        strings.append(item.toString());
    }
    return strings;
}

} // namespace

QByteArray EncodeRequest(const InstanceRequest& request) {
    QJsonObject object;
    for (const KindName& entry : KindNames) {
        if (entry.kind == request.kind)
            object.insert(QStringLiteral("kind"), QLatin1String(entry.name));
    }
    object.insert(QStringLiteral("paths"), QJsonArray::fromStringList(request.paths));
    object.insert(QStringLiteral("arguments"), QJsonArray::fromStringList(request.arguments));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<InstanceRequest> DecodeRequest(const QByteArray& bytes) {
    const std::optional<QJsonObject> object = objectOf(bytes);
    if (!object)
        return std::nullopt;
    InstanceRequest request;
    const QString kind = object->value(QStringLiteral("kind")).toString();
    const auto known = std::find_if(KindNames.begin(), KindNames.end(), [&](const KindName& e) {
        return kind == QLatin1String(e.name);
    });
    if (known == KindNames.end())
        return std::nullopt;
    request.kind = known->kind;
    const std::optional<QStringList> paths = stringsOf(object->value(QStringLiteral("paths")));
    const std::optional<QStringList> arguments =
        stringsOf(object->value(QStringLiteral("arguments")));
    if (!paths || !arguments)
        return std::nullopt;
    // The running copy has another working folder: a relative path would name another file.
    for (const QString& path : *paths) {
        if (!QDir::isAbsolutePath(path))
            return std::nullopt;
    }
    request.paths = *paths;
    request.arguments = *arguments;
    return request;
}

QByteArray EncodeAnswer(const InstanceAnswer& answer) {
    QJsonObject object;
    object.insert(QStringLiteral("status"),
                  answer.done ? QStringLiteral("done") : QStringLiteral("refused"));
    if (!answer.reason.isEmpty())
        object.insert(QStringLiteral("reason"), answer.reason);
    object.insert(QStringLiteral("exit"), answer.exitCode);
    object.insert(QStringLiteral("output"), answer.output);
    object.insert(QStringLiteral("errors"), answer.errors);
    if (!answer.needs.isEmpty()) {
        object.insert(QStringLiteral("needs"), answer.needs);
        object.insert(QStringLiteral("prompt"), answer.prompt);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<InstanceAnswer> DecodeAnswer(const QByteArray& bytes) {
    const std::optional<QJsonObject> object = objectOf(bytes);
    if (!object)
        return std::nullopt;
    const QString status = object->value(QStringLiteral("status")).toString();
    if (status != QLatin1String("done") && status != QLatin1String("refused"))
        return std::nullopt;
    InstanceAnswer answer;
    answer.done = status == QLatin1String("done");
    answer.reason = object->value(QStringLiteral("reason")).toString();
    answer.exitCode = object->value(QStringLiteral("exit")).toInt();
    answer.output = object->value(QStringLiteral("output")).toString();
    answer.errors = object->value(QStringLiteral("errors")).toString();
    answer.needs = object->value(QStringLiteral("needs")).toString();
    answer.prompt = object->value(QStringLiteral("prompt")).toString();
    return answer;
}

QByteArray Framed(const QByteArray& body) {
    QByteArray message(4, '\0');
    qToBigEndian(quint32(body.size()), message.data());
    return message + body;
}

std::optional<int> AnnouncedLength(const QByteArray& start) {
    if (start.size() < 4)
        return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(start.constData());
    if (length > quint32(MaxMessageBytes))
        return std::nullopt;
    return int(length);
}

} // namespace app
