#include "book/password_verifier.h"

#include <QByteArray>
#include <cstring>
#include <sodium.h>

namespace book {

namespace {

// The bytes that are hashed or compared: letter case does not count.
QByteArray comparedBytes(const QString& password) {
    return password.toUpper().toUtf8();
}

void wipe(QByteArray& bytes) {
    sodium_memzero(bytes.data(), static_cast<size_t>(bytes.size()));
}

bool verifierMatches(const QString& verifier, const QString& answer) {
    const QByteArray stored = verifier.toLatin1();
    if (stored.size() >= static_cast<qsizetype>(crypto_pwhash_STRBYTES) ||
        verifier.size() != stored.size())
        return false;
    // crypto_pwhash_str_verify wants a NUL-terminated string in a buffer of this size.
    char terminated[crypto_pwhash_STRBYTES] = {};
    std::memcpy(terminated, stored.constData(), static_cast<size_t>(stored.size()));
    QByteArray bytes = comparedBytes(answer);
    const bool matches =
        crypto_pwhash_str_verify(terminated, bytes.constData(),
                                 static_cast<unsigned long long>(bytes.size())) == 0;
    wipe(bytes);
    return matches;
}

} // namespace

bool InitPasswordVerifier() {
    return sodium_init() >= 0; // 1: already started, which is fine
}

std::optional<QString> MakePasswordVerifier(const QString& password) {
    if (password.isEmpty())
        return QString();
    QByteArray bytes = comparedBytes(password);
    char verifier[crypto_pwhash_STRBYTES] = {};
    const int made = crypto_pwhash_str(
        verifier, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
        crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE);
    wipe(bytes);
    if (made != 0)
        return std::nullopt;
    return QString::fromLatin1(verifier);
}

bool IsPasswordVerifier(const QString& storedLine) {
    return storedLine.startsWith(QLatin1String("$argon2"));
}

bool PasswordMatches(const QString& storedLine, const QString& answer) {
    if (IsPasswordVerifier(storedLine))
        return verifierMatches(storedLine, answer);
    // An older file's plain password (an empty line: no password).
    return storedLine.toUpper() == answer.toUpper();
}

} // namespace book
