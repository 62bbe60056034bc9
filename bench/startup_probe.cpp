// Starts a program and reports how long its first window took to appear:
// the time from the start until the window is mapped (MapNotify) and until
// its first drawing reaches the X server (the first Damage), and the
// program's peak resident memory once the window is shown.
//   startup_probe [--name CAPTION] PROGRAM [ARGS...]   prints: map_ms damage_ms peak_rss_kib
// With --name only a window of that caption counts: Wine maps helper
// windows of its own before the program's.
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

// A damage watch is refused by windows that are never drawn (input-only
// ones, which Wine makes) and by those already gone again: no fault. Any
// other error ends the probe.
int damageOpcode = -1;
XErrorHandler defaultHandler = nullptr;

int IgnoreUndrawable(Display* display, XErrorEvent* error)
{
    if (error->request_code == damageOpcode)
        return 0;
    return defaultHandler(display, error);
}

// Whether the window has the caption, or any when none is asked for.
bool HasCaption(Display* display, Window window, const char* caption)
{
    if (caption == nullptr)
        return true;
    char* name = nullptr;
    const bool same = XFetchName(display, window, &name) != 0 && std::strcmp(name, caption) == 0;
    XFree(name);
    return same;
}

} // namespace

int main(int argc, char* argv[])
{
    const char* caption = nullptr;
    if (argc > 2 && std::strcmp(argv[1], "--name") == 0) {
        caption = argv[2];
        argc -= 2;
        argv += 2;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe [--name CAPTION] PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startup_probe: no X display with the DAMAGE extension\n");
        return 2;
    }
    int firstEvent = 0;
    int firstError = 0;
    XQueryExtension(display, "DAMAGE", &damageOpcode, &firstEvent, &firstError);
    defaultHandler = XSetErrorHandler(IgnoreUndrawable);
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
        } else if (event.type == MapNotify && mapMs < 0 && HasCaption(display, event.xmap.window, caption)) {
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
