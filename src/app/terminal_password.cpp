// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/terminal_password.h"

#include <QByteArray>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace app {

namespace {

// Restored when an interrupt ends the prompt, so the shell gets its echo back.
int promptTerminal = -1;
termios echoing{};

void restoreAndRaise(int signal) {
    ::tcsetattr(promptTerminal, TCSAFLUSH, &echoing);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

int openTerminal() {
    return ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
}

} // namespace

bool HasTerminal() {
    const int terminal = openTerminal();
    if (terminal < 0)
        return false;
    ::close(terminal);
    return true;
}

std::optional<QString> AskOnTerminal(const QString& prompt) {
    const int terminal = openTerminal();
    if (terminal < 0)
        return std::nullopt;
    termios quiet{};
    const bool canHide = ::tcgetattr(terminal, &echoing) == 0;
    if (canHide) {
        promptTerminal = terminal;
        quiet = echoing;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        quiet.c_lflag |= ECHONL;
        std::signal(SIGINT, restoreAndRaise);
        std::signal(SIGTERM, restoreAndRaise);
        std::signal(SIGHUP, restoreAndRaise);
        ::tcsetattr(terminal, TCSAFLUSH, &quiet);
    }
    const QByteArray shown = prompt.toLocal8Bit();
    (void)!::write(terminal, shown.constData(), size_t(shown.size()));
    QByteArray typed;
    bool ended = false;
    for (;;) {
        char next = 0;
        const ssize_t got = ::read(terminal, &next, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ended = true;
            break;
        }
        if (next == '\n')
            break;
        typed.append(next);
    }
    if (canHide) {
        ::tcsetattr(terminal, TCSAFLUSH, &echoing);
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGHUP, SIG_DFL);
        promptTerminal = -1;
    }
    ::close(terminal);
    if (typed.endsWith('\r'))
        typed.chop(1);
    const QString answer = QString::fromLocal8Bit(typed);
    typed.fill('\0');
    if (ended && answer.isEmpty())
        return std::nullopt;
    return answer;
}

} // namespace app
