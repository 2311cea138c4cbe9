// map_timer [--settle MS] PROGRAM [ARGS...]
//
// Starts PROGRAM and prints, in one line, the milliseconds from the start
// until its first top-level window is mapped on the X display, and its
// resident memory in KiB once it has had MS milliseconds (default 500) more
// to paint and settle. Then ends it. Exit code 1 when no window appears
// within 20 s.
//
// The clock starts just before fork and stops on the MapNotify event the X
// server sends for the new top-level window, so the figure covers loading
// the program and its libraries, everything its main does before showing,
// and the round trip to the server; nothing polls, so the measuring costs
// the measured program no processor time.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include <X11/Xlib.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    int first = 1;
    int settleMs = 500;
    if (argc > 2 && std::strcmp(argv[1], "--settle") == 0) {
        settleMs = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: map_timer [--settle MS] PROGRAM [ARGS...]\n");
        return 2;
    }

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_timer: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        std::perror("map_timer: exec");
        _exit(127);
    }

    double mappedMs = -1;
    const int fd = ConnectionNumber(display);
    while (mappedMs < 0) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                break;
            }
        }
        if (mappedMs >= 0)
            break;
        const double waited = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (waited > 20000 || waitpid(pid, nullptr, WNOHANG) == pid)
            break;
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 100);
    }

    long rss = -1;
    if (mappedMs >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        rss = residentKiB(pid);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (mappedMs < 0) {
        std::fprintf(stderr, "map_timer: %s showed no window\n", argv[first]);
        return 1;
    }
    std::printf("%.1f %ld\n", mappedMs, rss);
    return 0;
}
