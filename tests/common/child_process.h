#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <csignal>
#include <functional>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// A child process that makes a fault for real: a file-size limit, a kill at a random moment.
// The child dies with the test (a parent-death signal), and the object ends it when the test
// leaves early, so no child outlives its test.
class ChildProcess {
public:
    // The body runs in the child; its return value is the exit code. It may write a message
    // to the given descriptor, read back by finish().
    explicit ChildProcess(const std::function<int(int messageFd)>& body) {
        int pipeFds[2] = {-1, -1};
        if (::pipe(pipeFds) != 0)
            return;
        const pid_t parent = ::getpid();
        pid = ::fork();
        if (pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) // the test ended before the line above
                ::_exit(125);
            ::close(pipeFds[0]);
            ::_exit(body(pipeFds[1]));
        }
        ::close(pipeFds[1]);
        messageFd = pipeFds[0];
    }
    ~ChildProcess() {
        kill();
        finish();
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid > 0; }
    void kill() {
        if (pid > 0 && !reaped)
            ::kill(pid, SIGKILL);
    }
    // Waits for the end; the exit code, or -1 when the child was killed or never started.
    int finish() {
        if (messageFd >= 0) {
            char buffer[512];
            ssize_t got = 0;
            while ((got = ::read(messageFd, buffer, sizeof buffer)) > 0)
                message.append(buffer, got);
            ::close(messageFd);
            messageFd = -1;
        }
        if (pid > 0 && !reaped) {
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            reaped = true;
        }
        return reaped && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    QByteArray message; // what the child wrote, after finish()

private:
    pid_t pid = -1;
    int messageFd = -1;
    int status = 0;
    bool reaped = false;
};

// In a child: files may not grow past `bytes`, and a write past it fails with EFBIG instead of
// ending the child by SIGXFSZ (as the program itself ignores that signal).
inline bool LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}
