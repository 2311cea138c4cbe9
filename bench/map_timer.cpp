// map_timer [--settle MS] PROGRAM [ARGS...]
//
// Starts PROGRAM and prints, in one line, four figures: the milliseconds
// from the start until its first top-level window is mapped on the X display,
// the milliseconds until that window is first painted, its resident memory
// in KiB once it has had MS milliseconds (default 500) more to settle, and
// the processor time (all its threads, milliseconds) it had used by its
// first paint. Then ends it. Exit code 1 when no window appears or none is painted within
// 20 s.
//
// The clock starts just before fork. It stops twice, on events the X server
// sends: MapNotify for the new top-level window, and the first DamageNotify
// of that window (the XDamage extension reports when drawing lands in a
// window's contents: the moment the user sees something). Mapping is only
// the promise of a window; between it and the first paint a toolkit still
// lays out, polishes and draws every visible widget, so the two figures
// answer different questions. A damage object is attached to every
// top-level window as soon as it is created, before it can be mapped, so no
// paint can slip by unseen. Nothing polls, so the measuring costs the
// measured program no processor time.
//
// On a machine shared with other work the clock also counts the time the
// program waited for a processor; its own processor time does not, so it
// is the steadier figure when the machine is busy.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double processorMs(pid_t pid)
{
    clockid_t clock{};
    timespec t{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &t) != 0)
        return -1;
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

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

    // A busy server now and then refuses a connection for a moment: try again.
    Display* display = nullptr;
    for (int attempt = 0; attempt < 50 && !display; ++attempt) {
        display = XOpenDisplay(nullptr);
        if (!display)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!display) {
        std::fprintf(stderr, "map_timer: no X display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "map_timer: the X server has no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto sinceStart = [start] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        std::perror("map_timer: exec");
        _exit(127);
    }

    double mappedMs = -1;
    double paintedMs = -1;
    double processorAtPaintMs = -1;
    Window mapped = None;
    std::vector<Damage> damages;
    const int fd = ConnectionNumber(display);
    while (paintedMs < 0) {
        while (XPending(display) && paintedMs < 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                // Errors (a window already gone) are harmless: the default
                // handler would end us, so they are ignored for this one call.
                auto* previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
                damages.push_back(XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty));
                XSync(display, False);
                XSetErrorHandler(previous);
            } else if (event.type == MapNotify && mapped == None && !event.xmap.override_redirect) {
                mappedMs = sinceStart();
                mapped = event.xmap.window;
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (mapped != None && damage.drawable == mapped) {
                    paintedMs = sinceStart();
                    processorAtPaintMs = processorMs(pid);
                }
            }
        }
        if (paintedMs >= 0)
            break;
        if (sinceStart() > 20000 || waitpid(pid, nullptr, WNOHANG) == pid)
            break;
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 100);
    }

    long rss = -1;
    if (paintedMs >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        rss = residentKiB(pid);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (paintedMs < 0) {
        std::fprintf(stderr, "map_timer: %s showed %s\n", argv[first],
                     mappedMs < 0 ? "no window" : "no paint");
        return 1;
    }
    std::printf("%.1f %.1f %ld %.1f\n", mappedMs, paintedMs, rss, processorAtPaintMs);
    return 0;
}
