// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/password_line.h"

#include "book/data_folder.h"
#include "book/line_codec.h"
#include "book/password_verifier.h"
#include "book/safe_write.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace book {

namespace {

// Where line 1 ends, before its CR LF (or LF); the whole length for a file of one line.
qsizetype lineOneEnd(const QByteArray& fileBytes) {
    qsizetype end = fileBytes.indexOf('\n');
    if (end < 0)
        end = fileBytes.size();
    if (end > 0 && fileBytes.at(end - 1) == '\r')
        --end;
    return end;
}

Made<QByteArray> readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, Result::failure(file.errorString(), 0, path)};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, Result::failure(file.errorString(), 0, path)};
    return {bytes, Result::success()};
}

} // namespace

std::optional<QString> PlainPasswordLine(const QByteArray& fileBytes) {
    const std::optional<QString> line = DecodeLine(fileBytes.left(lineOneEnd(fileBytes)));
    if (!line || line->isEmpty() || IsPasswordVerifier(*line))
        return std::nullopt;
    return line;
}

bool HoldsPasswordLine(const QByteArray& fileBytes) {
    return lineOneEnd(fileBytes) > 0;
}

QByteArray WithPasswordLine(const QByteArray& fileBytes, const QByteArray& encodedLine) {
    return encodedLine + fileBytes.mid(lineOneEnd(fileBytes));
}

Result StorePasswordVerifier(const QString& path, const QString& verifier) {
    const Made<QByteArray> file = readWhole(path);
    if (!file)
        return file.result;
    const std::optional<QByteArray> line = EncodeLine(verifier);
    if (!line)
        return Result::failure(
            QCoreApplication::translate("PasswordLine", "the password cannot be stored"), 1, path);
    SafeWriteOptions options;
    options.ownerOnly = true;
    return WriteFileSafely(path, WithPasswordLine(file.value, *line), options);
}

Result KeepDamagedContactFile(const QString& path) {
    if (!QFileInfo::exists(path))
        return Result::success(); // gone meanwhile: nothing left to lose
    Made<QByteArray> file = readWhole(path);
    if (!file)
        return Result::failure(
            QCoreApplication::translate("PasswordLine",
                                        "the damaged file could not be read to keep a copy (%1)")
                .arg(file.result.reason),
            0, path);
    QByteArray& bytes = file.value;
    const bool holdsPassword = HoldsPasswordLine(bytes);
    if (const std::optional<QString> plain = PlainPasswordLine(bytes)) {
        const std::optional<QString> verifier = MakePasswordVerifier(*plain);
        const std::optional<QByteArray> line = verifier ? EncodeLine(*verifier) : std::nullopt;
        if (!line)
            return Result::failure(
                QCoreApplication::translate(
                    "PasswordLine",
                    "the damaged file's password could not be made safe for its copy"),
                1, path);
        bytes = WithPasswordLine(bytes, *line);
    }
    return KeepDamagedCopy(path, bytes, holdsPassword);
}

} // namespace book
