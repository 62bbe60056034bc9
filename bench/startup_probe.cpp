// Starts a program and reports how long its first window took to appear:
// the time from the start until the window is mapped (MapNotify) and until
// its first drawing reaches the X server (the first Damage), and the
// program's peak resident memory once the window is shown.
//   startup_probe PROGRAM [ARGS...]   prints: map_ms damage_ms peak_rss_kib
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long PeakResidentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startup_probe: no X display with the DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // Top-level windows are the root's children: their creation and mapping
    // are reported to whoever watches the root's substructure.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        std::perror("startup_probe: exec");
        _exit(127);
    }

    std::set<Window> mapped;
    double mapMs = -1;
    double damageMs = -1;
    while (damageMs < 0 && MillisecondsSince(start) < 20000) {
        if (XPending(display) == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            // Watch each new window's drawing from its creation on, so
            // that no early drawing is missed.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && mapMs < 0) {
            mapMs = MillisecondsSince(start);
            mapped.insert(event.xmap.window);
        } else if (event.type == damageEvent + XDamageNotify
                   && mapped.count(reinterpret_cast<XDamageNotifyEvent*>(&event)->drawable) != 0) {
            damageMs = MillisecondsSince(start);
        }
    }
    // Let the first frame settle before reading the peak.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const long peak = PeakResidentKib(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (damageMs < 0) {
        std::fprintf(stderr, "startup_probe: no window appeared\n");
        return 1;
    }
    std::printf("%.2f %.2f %ld\n", mapMs, damageMs, peak);
    return 0;
}
