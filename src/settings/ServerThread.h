#pragma once

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

// The backup server's threads run below the window's priority: however many
// clients keep them busy, the window's thread is served first and a click
// answers at once. Linux gives each thread its own nice value, which threads
// made by a lowered one inherit.
namespace ServerThread {

inline constexpr const char* kName = "zentrova-http";
// How far below the thread that makes it a server thread runs.
inline constexpr int kNiceSteps = 10;

// Names the calling thread (as tools and tests list it) and runs it below
// the main thread, the window's. A thread already as low stays where it is.
inline void lowerCallingThread(const char* name = kName)
{
    ::pthread_setname_np(::pthread_self(), name);
    // On Linux the process's own number names its main thread.
    errno = 0;
    const int window = ::getpriority(PRIO_PROCESS, id_t(::getpid()));
    const auto thread = id_t(::syscall(SYS_gettid));
    const int now = errno == 0 ? ::getpriority(PRIO_PROCESS, thread) : 0;
    if (errno != 0)
        return;
    const int below = std::min(19, window + kNiceSteps);
    if (now < below)
        ::setpriority(PRIO_PROCESS, thread, below);
}

} // namespace ServerThread
