// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/password_verifier.h"

#include <QByteArray>
#include <cstring>
#include <dlfcn.h>
#include <sodium.h>
#include <string.h>

namespace book {

namespace {

// libsodium is loaded at the first password, not at start: most slots have none, and a start
// that loads nothing it does not use paints sooner. The package names it among its
// dependencies. Its name is the one the program was built against.
constexpr auto SodiumLibrary = "libsodium.so.23";

struct Sodium {
    decltype(&::crypto_pwhash_str) makeVerifier = nullptr;
    decltype(&::crypto_pwhash_str_verify) verify = nullptr;
    decltype(&::crypto_pwhash_str_needs_rehash) needsRehash = nullptr;
    bool started = false;

    Sodium() {
        void* library = ::dlopen(SodiumLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        const auto init =
            reinterpret_cast<decltype(&::sodium_init)>(::dlsym(library, "sodium_init"));
        makeVerifier =
            reinterpret_cast<decltype(makeVerifier)>(::dlsym(library, "crypto_pwhash_str"));
        verify = reinterpret_cast<decltype(verify)>(::dlsym(library, "crypto_pwhash_str_verify"));
        needsRehash = reinterpret_cast<decltype(needsRehash)>(
            ::dlsym(library, "crypto_pwhash_str_needs_rehash"));
        // 1: already started (by another part of the process), which is fine. The library stays
        // loaded for the rest of the run.
        started = init && makeVerifier && verify && needsRehash && init() >= 0;
    }
};

// Loaded and started once, at the first call.
const Sodium& sodium() {
    static const Sodium loaded;
    return loaded;
}

// Argon2id at libsodium's interactive costs (about 0.1 s and 64 MiB per check), written out:
// a later library with other defaults must still accept the verifiers stored today.
constexpr unsigned long long VerifierOpsLimit = 2;
constexpr size_t VerifierMemLimit = 64 * 1024 * 1024;

// The bytes that are hashed or compared: letter case does not count.
QByteArray comparedBytes(const QString& password) {
    return password.toUpper().toUtf8();
}

void wipe(QByteArray& bytes) {
    ::explicit_bzero(bytes.data(), static_cast<size_t>(bytes.size()));
}

bool verifierMatches(const QString& verifier, const QString& answer) {
    const Sodium& library = sodium();
    if (!library.started)
        return false;
    const QByteArray stored = verifier.toLatin1();
    if (stored.size() >= static_cast<qsizetype>(crypto_pwhash_STRBYTES))
        return false;
    // crypto_pwhash_str_verify wants a NUL-terminated string in a buffer of this size.
    char terminated[crypto_pwhash_STRBYTES] = {};
    std::memcpy(terminated, stored.constData(), static_cast<size_t>(stored.size()));
    // The verifier names the costs its check pays; only ours are accepted, so that a damaged
    // line 1 cannot ask for hours of work or gigabytes of memory.
    if (library.needsRehash(terminated, VerifierOpsLimit, VerifierMemLimit) != 0)
        return false;
    QByteArray bytes = comparedBytes(answer);
    const bool matches = library.verify(terminated, bytes.constData(),
                                        static_cast<unsigned long long>(bytes.size())) == 0;
    wipe(bytes);
    return matches;
}

} // namespace

bool InitPasswordVerifier() {
    return sodium().started;
}

std::optional<QString> MakePasswordVerifier(const QString& password) {
    if (password.isEmpty())
        return QString();
    const Sodium& library = sodium();
    if (!library.started)
        return std::nullopt;
    QByteArray bytes = comparedBytes(password);
    char verifier[crypto_pwhash_STRBYTES] = {};
    const int made = library.makeVerifier(verifier, bytes.constData(),
                                          static_cast<unsigned long long>(bytes.size()),
                                          VerifierOpsLimit, VerifierMemLimit);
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
