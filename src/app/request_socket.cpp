// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/request_socket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace app {

namespace {

// A connection that has not sent its whole request by then is closed.
constexpr int RequestTimeoutMs = 5000;

std::optional<sockaddr_un> addressOf(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::copy(name.begin(), name.end(), address.sun_path);
    return address;
}

// The other end runs as this user: a request or an answer from anyone else is never read.
bool peerIsThisUser(int descriptor) {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    return ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
           credentials.uid == ::getuid();
}

bool writeAll(int descriptor, const QByteArray& bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t now = ::send(descriptor, bytes.constData() + written,
                                   size_t(bytes.size() - written), MSG_NOSIGNAL);
        if (now < 0 && errno == EINTR)
            continue;
        if (now <= 0)
            return false;
        written += now;
    }
    return true;
}

// One accepted connection: its request read as it comes, then its one answer.
class Connection : public QObject {
public:
    Connection(int descriptor, RequestListener::Handler handler, QObject* parent)
        : QObject(parent), descriptor(descriptor), handle(std::move(handler)),
          notifier(descriptor, QSocketNotifier::Read, this) {
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) | O_NONBLOCK);
        connect(&notifier, &QSocketNotifier::activated, this, [this] { readSome(); });
        QTimer::singleShot(RequestTimeoutMs, this, [this] {
            if (!answered)
                finish();
        });
    }
    ~Connection() override { ::close(descriptor); }

    void answer(const InstanceAnswer& answer) {
        if (answered)
            return;
        answered = true;
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
        writeAll(descriptor, Framed(EncodeAnswer(answer)));
        finish();
    }

private:
    void readSome() {
        char chunk[4096];
        const ssize_t got = ::recv(descriptor, chunk, sizeof chunk, 0);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (got <= 0) {
            finish();
            return;
        }
        received.append(chunk, got);
        if (received.size() < 4)
            return;
        const std::optional<int> length = AnnouncedLength(received);
        if (!length || received.size() > 4 + *length) {
            refuse(QCoreApplication::translate("RequestSocket", "The request was not understood."));
            return;
        }
        if (received.size() < 4 + *length)
            return;
        notifier.setEnabled(false);
        const std::optional<InstanceRequest> request = DecodeRequest(received.mid(4));
        if (!request) {
            refuse(QCoreApplication::translate("RequestSocket", "The request was not understood."));
            return;
        }
        QPointer<Connection> self(this);
        handle(*request, [self](const InstanceAnswer& reply) {
            if (self)
                self->answer(reply);
        });
    }

    void refuse(const QString& reason) {
        InstanceAnswer refused;
        refused.reason = reason;
        answer(refused);
    }

    void finish() {
        notifier.setEnabled(false);
        answered = true;
        deleteLater();
    }

    int descriptor;
    RequestListener::Handler handle;
    QSocketNotifier notifier;
    QByteArray received;
    bool answered = false;
};

} // namespace

RequestListener::RequestListener(QString path, QObject* parent)
    : QObject(parent), path(std::move(path)) {
    handle = [](const InstanceRequest&, const Reply& reply) { reply({}); };
}

RequestListener::~RequestListener() {
    if (descriptor < 0)
        return;
    ::close(descriptor);
    ::unlink(QFile::encodeName(path).constData());
}

bool RequestListener::listen() {
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address)
        return false;
    const int made = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (made < 0)
        return false;
    // Left by a run that crashed: the lock says no other copy is using it.
    ::unlink(address->sun_path);
    // Made for the owner alone from the start; the uid check stands behind it.
    const mode_t before = ::umask(0177);
    const bool bound =
        ::bind(made, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    ::umask(before);
    if (!bound || ::listen(made, 16) != 0) {
        ::close(made);
        return false;
    }
    descriptor = made;
    notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { acceptPending(); });
    return true;
}

void RequestListener::acceptPending() {
    for (;;) {
        const int accepted = ::accept4(descriptor, nullptr, nullptr, SOCK_CLOEXEC);
        if (accepted < 0)
            return;
        if (!peerIsThisUser(accepted)) {
            ::close(accepted);
            continue;
        }
        new Connection(accepted, handle, this);
    }
}

std::optional<InstanceAnswer> SendRequest(const QString& path, const InstanceRequest& request,
                                          int timeoutMs) {
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address)
        return std::nullopt;
    const int made = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (made < 0)
        return std::nullopt;
    const auto closed = [made](std::optional<InstanceAnswer> answer) {
        ::close(made);
        return answer;
    };
    // A request may carry a password: it goes to no one but this user's own copy.
    if (::connect(made, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        !peerIsThisUser(made) || !writeAll(made, Framed(EncodeRequest(request))))
        return closed(std::nullopt);
    const QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer::Forever
                                                : QDeadlineTimer(timeoutMs));
    QByteArray received;
    for (;;) {
        pollfd waiting{made, POLLIN, 0};
        const int left = deadline.isForever() ? -1 : int(deadline.remainingTime());
        const int ready = ::poll(&waiting, 1, left);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return closed(std::nullopt);
        char chunk[4096];
        const ssize_t got = ::recv(made, chunk, sizeof chunk, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return closed(std::nullopt);
        received.append(chunk, got);
        const std::optional<int> length = AnnouncedLength(received);
        if (received.size() >= 4 && (!length || received.size() > 4 + *length))
            return closed(std::nullopt);
        if (length && received.size() == 4 + *length)
            return closed(DecodeAnswer(received.mid(4)));
    }
}

} // namespace app
