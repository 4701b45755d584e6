#pragma once
// A bad day on the disk: a child process whose files may not grow beyond a limit, as on a
// nearly full disk.

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vireno::test {

// Runs `f` in a child process that may write files of at most `limit` bytes; SIGXFSZ is
// ignored, so a write beyond the limit fails (EFBIG) instead of killing the child. The
// child's exit status (f's result); -1 when it died of a signal.
inline int z_limitem_pliku(rlim_t limit, const std::function<int()>& f) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &r);
        ::_exit(f());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A shell command run under the limit; its exit status.
inline int polecenie_z_limitem(rlim_t limit, const std::string& polecenie) {
    return z_limitem_pliku(limit, [&] {
        ::execl("/bin/sh", "sh", "-c", polecenie.c_str(), static_cast<char*>(nullptr));
        return 127;
    });
}

} // namespace vireno::test
