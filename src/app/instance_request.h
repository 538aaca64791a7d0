// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The one request format of the running copy's socket: a second start, or a command that
// changes a slot while the window runs, sends one request and reads one answer. Each travels
// as one message of at most MaxMessageBytes: four bytes of length (big-endian), then JSON.

namespace app {

constexpr int MaxMessageBytes = 64 * 1024;

enum class RequestKind {
    Activate,  // a second start: bring the window forward
    OpenFiles, // files to import, given as absolute paths
    Command,   // a command-line command: its name and arguments, its files as absolute paths
};

struct InstanceRequest {
    RequestKind kind = RequestKind::Activate;
    QStringList paths; // absolute
    QStringList arguments;
};

struct InstanceAnswer {
    bool done = false;
    QString reason; // refused: why, as a sentence for the user
    // What a command prints and the exit code it ends with.
    int exitCode = 0;
    QString output;
    QString errors;
    // What the command needs before it can run (a password the user gives), and the prompt.
    QString needs;
    QString prompt;
};

QByteArray EncodeRequest(const InstanceRequest& request);
// Nothing when the bytes are not a request of this format (a relative path is not).
std::optional<InstanceRequest> DecodeRequest(const QByteArray& bytes);
QByteArray EncodeAnswer(const InstanceAnswer& answer);
std::optional<InstanceAnswer> DecodeAnswer(const QByteArray& bytes);

// A whole message, and the length its first four bytes announce (nothing above the limit).
QByteArray Framed(const QByteArray& body);
std::optional<int> AnnouncedLength(const QByteArray& start);

} // namespace app
