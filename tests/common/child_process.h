// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <csignal>
#include <cstddef>
#include <functional>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// A child process that makes a fault for real: a file-size limit, a disk that cannot keep what
// was written, a kill at a random moment.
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

// In a child: from now on every fdatasync and fsync fails with `error`, as on a disk that cannot
// keep what was written (a filter in the kernel, which the child cannot undo). False where this
// system cannot be filtered so.
inline bool FailDiskSyncs(int error) {
#if defined(__x86_64__)
    constexpr __u32 Architecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr __u32 Architecture = AUDIT_ARCH_AARCH64;
#else
    constexpr __u32 Architecture = 0; // no filter is set for a system not named here
    if (Architecture == 0)
        return false;
#endif
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, Architecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fdatasync, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (__u32(error) & SECCOMP_RET_DATA)),
    };
    const sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}
