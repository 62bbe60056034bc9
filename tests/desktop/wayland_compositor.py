#!/usr/bin/python3
"""The program in Wayland sessions, under Weston, which is strict about the
protocol: it ends a client that gets a configure wrong.

Weston runs with its X11 backend on the X display it is given (tools/with-xvfb
gives a private one), so that xdotool can drive Weston's seat: the headless
backend has none.

    tests/desktop/wayland_compositor.py native PROGRAM DESKTOP_ENTRY
        A Wayland-only session (no DISPLAY): the program runs natively with
        its title, app id and fixed size; clicks along both title bars, and
        double-clicks, neither end it nor minimise or maximise a window;
        where Qt takes surfaces down safely (Qt 6.5 on), the main window's
        close box with About open closes the main window alone; 30
        starts, ended in turn by the close box and by File, Exit, each end
        within 2 s with status 0; and in Arabic, written from right to left,
        the close box stands at the left end of the title bar.
    tests/desktop/wayland_compositor.py xwayland PROGRAM DESKTOP_ENTRY
        A session with Xwayland: the program runs on X11, where Weston's
        window manager gives neither window a minimise or maximise button,
        and File, Exit ends it with status 0.
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from desktop_test import Checks, log_excerpt, read_log, wait_until  # noqa: E402

WESTON_INI = """[core]
idle-time=0
[shell]
panel-position=none
animation=none
close-animation=none
startup-animation=none
focus-animation=none
[keyboard]
keymap_layout=us
"""
# Smaller than the X screen (tools/with-xvfb: 800 x 600), so that the pointer
# can leave Weston's window.
OUTPUT_SIZE = (640, 480)
VIEW = re.compile(r"View \d+ \(role [^,]*, (?:PID (?P<pid>\d+), )?surface ID \d+, "
                  r"top-level window '(?P<title>[^']*)'[^\n]*\n\s*position: "
                  r"\((?P<x1>-?\d+), (?P<y1>-?\d+)\) -> \((?P<x2>-?\d+), (?P<y2>-?\d+)\)")


class Weston:
    """A Weston of its own, with its X11 backend on $DISPLAY."""

    def __init__(self, work, xwayland):
        self.work = pathlib.Path(work)
        self.socket = f"tumblex-test-{os.getpid()}"
        ini = self.work / "weston.ini"
        ini.write_text(WESTON_INI)
        self.log = self.work / "weston.log"
        command = ["weston", "--backend=x11-backend.so", f"--width={OUTPUT_SIZE[0]}",
                   f"--height={OUTPUT_SIZE[1]}", "--use-pixman", f"--socket={self.socket}",
                   f"--config={ini}", "--debug", f"--log={self.log}"]
        if xwayland:
            command.append("--xwayland")
        self.process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        socket_path = pathlib.Path(os.environ["XDG_RUNTIME_DIR"]) / self.socket
        # Ready once its shell has put up the background.
        if not wait_until(lambda: socket_path.exists() and self.window()
                          and "background for output" in self.scene_graph()):
            raise RuntimeError("Weston did not put up its background within 20 s")
        self.xid = self.window()
        # Weston's pointer stays at 0,0 until the pointer has left its window
        # and come back; keys go to it once it has the X focus.
        subprocess.run(["xdotool", "mousemove", str(OUTPUT_SIZE[0] + 50), "10"], check=True)
        subprocess.run(["xdotool", "mousemove", "10", "10"], check=True)
        subprocess.run(["xdotool", "windowfocus", self.xid], check=True)

    @staticmethod
    def window():
        found = subprocess.run(["xdotool", "search", "--classname", "weston"],
                               capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def xwayland_display(self):
        """The X display that Weston's Xwayland listens on, from Weston's log."""
        found = re.search(r"xserver listening on display (:\d+)", self.log.read_text(errors="replace"))
        return found.group(1) if found else None

    def scene_graph(self):
        environment = dict(os.environ, WAYLAND_DISPLAY=self.socket)
        try:
            return subprocess.run(["weston-debug", "scene-graph"], env=environment, capture_output=True,
                                  text=True, timeout=10).stdout
        except subprocess.TimeoutExpired:
            return ""

    def views(self):
        """The top-level windows in Weston's scene graph: title, pid and
        the rectangle (x1, y1, x2, y2) each one covers."""
        return [{"title": m["title"], "pid": int(m["pid"]) if m["pid"] else None,
                 "rect": tuple(int(m[k]) for k in ("x1", "y1", "x2", "y2"))}
                for m in VIEW.finditer(self.scene_graph())]

    def has_popup(self, pid):
        return f"role xdg_popup, PID {pid}," in self.scene_graph()

    def view(self, title, pid=None):
        return next((v for v in self.views() if v["title"] == title and (pid is None or v["pid"] == pid)), None)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def size(rect):
    x1, y1, x2, y2 = rect
    return x2 - x1, y2 - y1


def click(x, y):
    """A click at (x, y) on Weston's output."""
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def key(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True)


def desktop_file_id(entry):
    return pathlib.Path(entry).name.removesuffix(".desktop")


# A line of libwayland's protocol log: "[1234.567]  -> wl_surface#3.commit()".
PROTOCOL_LINE = re.compile(r"^\[\s*\d+\.\d+\]")


def program_output(text):
    """What the program itself said (Qt's warnings, a failed assertion, a
    sanitizer's report), then the last of its protocol log for context."""
    lines = text.splitlines()
    own = [line for line in lines if not PROTOCOL_LINE.match(line)]
    protocol = [line for line in lines if PROTOCOL_LINE.match(line)]
    return "\n".join(own + ["(the last of its protocol log:)"] + protocol[-40:])


def start(program, environment, log):
    with open(log, "w") as stderr:
        return subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL, stderr=stderr)


def native_environment(weston):
    environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
    environment["WAYLAND_DISPLAY"] = weston.socket
    environment["WAYLAND_DEBUG"] = "1"
    return environment


# libwayland names an object interface@id up to 1.22 and interface#id from
# 1.23 on; the patterns below read both.
def requests(log, name):
    """The arguments of each request `name` the program sent, from its
    WAYLAND_DEBUG protocol log."""
    text = pathlib.Path(log).read_text(errors="replace")
    return re.findall(r"-> \w+[@#]\d+\." + name + r"\((.*)\)", text)


def protocol_log(log):
    return read_log(log) or ""


def surface_of(log, title):
    """The wl_surface of the program's first top-level window titled
    `title`: the main window and its message boxes share a title, and the
    main window comes first."""
    text = protocol_log(log)
    surfaces = dict(re.findall(r"get_xdg_surface\(new id xdg_surface[@#](\d+), wl_surface[@#](\d+)\)", text))
    toplevels = dict(re.findall(r"xdg_surface[@#](\d+)\.get_toplevel\(new id xdg_toplevel[@#](\d+)\)", text))
    by_toplevel = {toplevel: surfaces.get(xdg) for xdg, toplevel in toplevels.items()}
    for toplevel, named in re.findall(r"xdg_toplevel[@#](\d+)\.set_title\(\"(.*)\"\)", text):
        if named == title:
            return by_toplevel.get(toplevel)
    return None


def focus(log, device):
    """The wl_surface that the program last heard `device` (wl_pointer or
    wl_keyboard) enter, or None when it has left it since."""
    events = re.findall(device + r"[@#]\d+\.(enter|leave)\(\d+, wl_surface[@#](\d+)", protocol_log(log))
    return events[-1][1] if events and events[-1][0] == "enter" else None


POINTER_AT = re.compile(r"wl_pointer[@#]\d+\.(?:enter\(\d+, wl_surface[@#]\d+,|motion\(\d+,) (-?[\d.]+), (-?[\d.]+)\)")


def heard_pointer(log):
    """Where the program heard the pointer, in turn, in the coordinates of
    the window it was in."""
    return [(round(float(x)), round(float(y))) for x, y in POINTER_AT.findall(protocol_log(log))]


def click_in_window(window, log, local_x, local_y, repeat=1):
    """Clicks at (local_x, local_y) in `window`, a view of Weston's scene
    graph, once the program has heard the pointer there: Weston's X11
    backend puts its pointer where the X pointer is. Whatever else the
    program hears first (the pointer left over a window as it maps, say)
    is not taken for the answer. Returns the time of the click, or None
    when the program never heard the pointer there."""
    x1, y1 = window["rect"][0], window["rect"][1]
    surface = surface_of(log, window["title"])
    subprocess.run(["xdotool", "mousemove", str(x1 + local_x), str(y1 + local_y)], check=True)
    if not wait_until(lambda: focus(log, "wl_pointer") == surface and heard_pointer(log)[-1:] == [(local_x, local_y)]):
        return None
    clicked_at = time.monotonic()
    subprocess.run(["xdotool", "click", "--repeat", str(repeat), "--delay", "80", "1"], check=True)
    return clicked_at


# wl_keyboard.modifiers(serial, depressed, latched, locked, group); Alt is 8.
MODIFIERS = re.compile(r"wl_keyboard[@#]\d+\.modifiers\(\d+, (\d+),")


def open_file_menu(weston, pid, log):
    """Alt+F as a person types it: Alt held, F once the program has heard
    of Alt, and both let go once the menu shows. Weston 10 refuses a menu
    whose grab comes after any later key event, a release too (it checks
    the grab's serial against the keyboard's newest), so keys let go before
    a busy program has asked for the menu would close it at once. Returns
    what went wrong, or "" once the menu shows."""
    since = len(MODIFIERS.findall(protocol_log(log)))
    subprocess.run(["xdotool", "keydown", "alt"], check=True)
    heard_alt = wait_until(lambda: any(int(m) & 8 for m in MODIFIERS.findall(protocol_log(log))[since:]))
    if not heard_alt:
        subprocess.run(["xdotool", "keyup", "alt"], check=True)
        return "the program did not hear Alt held"
    subprocess.run(["xdotool", "keydown", "f"], check=True)
    shown = wait_until(lambda: weston.has_popup(pid))
    subprocess.run(["xdotool", "keyup", "f", "keyup", "alt"], check=True)
    if not shown:
        return "Alt+F showed no menu"
    # A person presses the item's key once the menu is drawn. Qt 6.4 can
    # abort as it takes down a surface whose drawing the compositor is just
    # reporting done (see ui/desktop.cpp); the menu's surface goes down as
    # the key is pressed.
    return "" if wait_until(lambda: newest_popup_drawn(log)) else "the menu was never drawn"


def newest_popup_drawn(log):
    """Whether the compositor has reported done every frame that the
    program asked of it for its newest popup's surface."""
    text = protocol_log(log)
    popups = re.findall(r"xdg_surface[@#](\d+)\.get_popup\(", text)
    surfaces = dict(re.findall(r"get_xdg_surface\(new id xdg_surface[@#](\d+), wl_surface[@#](\d+)\)", text))
    surface = surfaces.get(popups[-1]) if popups else None
    if surface is None:
        return False
    # Callback ids are used again once done, so each request is matched
    # with a done that comes after it.
    frames = list(re.finditer(r"-> wl_surface[@#]" + surface + r"\.frame\(new id wl_callback[@#](\d+)\)", text))
    return bool(frames) and all(re.search(r"wl_callback[@#]" + frame[1] + r"\.done\(", text[frame.end():])
                                for frame in frames)


def has_keyboard(log, title):
    return wait_until(lambda: focus(log, "wl_keyboard") == surface_of(log, title))


def click_along_title_bar(window, log):
    """Clicks along the top of the window's title bar from its left end to
    just short of its close box at the right end, then double-clicks it.
    Returns False when a click could not be placed."""
    x1, _, x2, _ = window["rect"]
    width = x2 - x1
    return (all(click_in_window(window, log, x, 10) is not None for x in range(3, width - 30, 8))
            and click_in_window(window, log, width // 2, 10, repeat=2) is not None)


def qt_takes_surfaces_down_safely():
    """Qt 6.4 can abort as it takes down the surface of a window that is
    closed while another stays open (see ui/desktop.cpp); Qt 6.5 mended it."""
    major, minor = (int(part) for part in os.environ.get("TUMBLEX_QT_VERSION", "0.0").split(".")[:2])
    return (major, minor) >= (6, 5)


def close_main_then_about(weston, tumblex, main, about, log, checks):
    """The main window's close box while About is open closes the main
    window alone; About's close box then ends the program."""
    # A click where About does not cover the main window brings it to the
    # front: on its title bar, or in the empty strip between its columns.
    x1, y1, x2, y2 = main["rect"]
    ax1, ay1, ax2, ay2 = about["rect"]
    spots = [(x, 10) for x in range(3, x2 - x1 - 30, 8)] + [(112, y) for y in range(60, y2 - y1 - 10, 10)]
    spot = next((x, y) for x, y in spots if not (ax1 <= x1 + x <= ax2 and ay1 <= y1 + y <= ay2))
    click_in_window(main, log, *spot)
    click_in_window(main, log, x2 - x1 - 10, 10)
    main_gone = wait_until(lambda: weston.view("The Tumblex", tumblex.pid) is None)
    checks.check("the main window's close box with About open closes the main window alone",
                 main_gone and tumblex.poll() is None and weston.view("About The Tumblex", tumblex.pid),
                 f"status {tumblex.poll()}")
    if tumblex.poll() is not None:
        return
    click_in_window(about, log, ax2 - ax1 - 10, 10)
    try:
        status = tumblex.wait(timeout=20)
    except subprocess.TimeoutExpired:
        status = None
    checks.check("About's close box then ends the program with status 0", status == 0, f"status {status}")


def end_one_run(program, weston, log, by_close_box):
    """Starts the program natively and ends it by the close box or by File,
    Exit. Returns "" when it ended within 2 s with status 0, else what went
    wrong."""
    tumblex = start(program, native_environment(weston), log)
    try:
        view = wait_until(lambda: weston.view("The Tumblex", tumblex.pid))
        if view is None:
            return "no window"
        if by_close_box:
            how = "close box"
            x1, _, x2, _ = view["rect"]
            ended_at = click_in_window(view, log, x2 - x1 - 10, 10)
            if ended_at is None:
                return "close box: the program heard no pointer move"
        else:
            how = "File, Exit"
            # Weston gives a new window the keyboard.
            if not has_keyboard(log, "The Tumblex"):
                return "File, Exit: the window never had the keyboard"
            failed = open_file_menu(weston, tumblex.pid, log)
            if failed:
                return f"File, Exit: {failed}"
            ended_at = time.monotonic()
            key("x")
        try:
            status = tumblex.wait(timeout=2)
        except subprocess.TimeoutExpired:
            shown = weston.view("The Tumblex", tumblex.pid) is not None
            return f"{how}: still running after 2 s, window {'still shown' if shown else 'gone'}"
        seconds = time.monotonic() - ended_at
        return "" if status == 0 else f"{how}: status {status} after {seconds:.2f} s"
    finally:
        if tumblex.poll() is None:
            tumblex.kill()
            tumblex.wait()


def close_box_on_the_left(program, weston, log):
    """Starts the program natively in Arabic, where its own title bar is
    mirrored, and clicks the left end of the title bar, where the close box
    then stands. Returns "" when that ended it with status 0, else what
    went wrong."""
    environment = {k: v for k, v in native_environment(weston).items()
                   if k not in ("LC_ALL", "LC_MESSAGES", "LANGUAGE")}
    environment["LANG"] = "ar_EG.UTF-8"
    tumblex = start(program, environment, log)
    try:
        view = wait_until(lambda: weston.view("The Tumblex", tumblex.pid))
        if view is None:
            return "no window"
        if click_in_window(view, log, 10, 10) is None:
            return "the program heard no pointer move"
        try:
            status = tumblex.wait(timeout=20)
        except subprocess.TimeoutExpired:
            return "a click at the left end of the title bar left it running"
        return "" if status == 0 else f"status {status}"
    finally:
        if tumblex.poll() is None:
            tumblex.kill()
            tumblex.wait()


def native_session(program, entry, work, checks):
    checks.keep_log("Weston's log", pathlib.Path(work) / "weston.log")
    weston = Weston(work, xwayland=False)
    try:
        log = pathlib.Path(work) / "tumblex.log"
        checks.keep_log("the program's output", log, program_output)
        tumblex = start(program, native_environment(weston), log)
        main = wait_until(lambda: weston.view("The Tumblex", tumblex.pid))
        if not checks.check("the program starts natively with no DISPLAY", main is not None):
            return
        checks.check('its window is titled "The Tumblex"', '"The Tumblex"' in requests(log, "set_title"))
        app_ids = requests(log, "set_app_id")
        checks.check("its app id names the desktop entry", app_ids == [f'"{desktop_file_id(entry)}"'],
                     f"set_app_id{app_ids}, entry {entry}")
        minimum, maximum = requests(log, "set_min_size"), requests(log, "set_max_size")
        checks.check("its size is fixed (minimum = maximum)",
                     minimum and minimum[-1] == maximum[-1] and minimum[-1] != "0, 0",
                     f"min {minimum}, max {maximum}")

        if not checks.check("the main window has the keyboard", has_keyboard(log, "The Tumblex")):
            return
        checks.check("clicks reach every spot along the main window's title bar", click_along_title_bar(main, log))
        failed = open_file_menu(weston, tumblex.pid, log)
        if not checks.check("Alt+F opens the File menu", not failed, failed):
            return
        key("a")
        about = wait_until(lambda: weston.view("About The Tumblex", tumblex.pid))
        checks.check("File, About opens the About window", about is not None)
        if about is not None:
            checks.check("clicks reach every spot along the About window's title bar",
                         click_along_title_bar(about, log))
        still = wait_until(lambda: weston.view("The Tumblex", tumblex.pid))
        checks.check("clicks along the title bars leave the program running", tumblex.poll() is None,
                     f"status {tumblex.poll()}")
        for name in ("set_maximized", "set_minimized", "set_fullscreen"):
            checks.check(f"no title-bar click sent {name}", not requests(log, name))
        sizes = {v["title"]: size(v["rect"]) for v in weston.views()}
        checks.check("the main window keeps its size, shown",
                     still is not None and sizes.get("The Tumblex") == size(main["rect"]), f"{sizes}")
        if about is not None:
            checks.check("the About window keeps its size, shown",
                         sizes.get("About The Tumblex") == size(about["rect"]), f"{sizes}")
            if qt_takes_surfaces_down_safely():
                close_main_then_about(weston, tumblex, main, about, log, checks)
        if tumblex.poll() is None:
            tumblex.kill()
            tumblex.wait()

        endings = []
        # A run takes about a second, ten on a busy machine; this bound ends
        # the test well inside ctest's.
        deadline = time.monotonic() + 300
        for run in range(30):
            if time.monotonic() > deadline:
                endings.append(f"only {run} runs ended within 300 s")
                break
            run_log = pathlib.Path(work) / f"run-{run}.log"
            ending = end_one_run(program, weston, run_log, run % 2 == 0)
            if ending:
                endings.append(f"run {run}: {ending}\n" + log_excerpt(f"run {run}, the program's output", run_log,
                                                                      program_output))
        checks.check("30 starts on native Wayland, each ended by the close box or File, Exit in turn, "
                     "all end within 2 s with status 0", not endings, "\n".join(endings))

        arabic_log = pathlib.Path(work) / "arabic.log"
        failed = close_box_on_the_left(program, weston, arabic_log)
        checks.check("in Arabic the close box stands at the left end of the title bar", not failed,
                     failed and failed + "\n" + log_excerpt("the program's output in Arabic", arabic_log, program_output))
    finally:
        weston.stop()


def motif_and_size(display, xid):
    environment = dict(os.environ, DISPLAY=display)

    def numbers(name):
        out = subprocess.run(["xprop", "-id", xid, "-notype", "-f", name, "32c", " = $0+\\n", name],
                             env=environment, capture_output=True, text=True).stdout
        values = out.split(" = ", 1)[1] if " = " in out else ""
        return [int(v) for v in values.replace(",", " ").split()]
    return numbers("_MOTIF_WM_HINTS"), numbers("WM_NORMAL_HINTS")


def no_min_max_fixed(display, xid):
    motif, normal = motif_and_size(display, xid)
    # _MOTIF_WM_HINTS: flags, functions, decorations. Weston's window manager
    # draws a minimise button only for decoration 32 and maximise for 64.
    fixed = len(normal) > 8 and normal[5] == normal[7] and normal[6] == normal[8] and normal[5] > 0
    return len(motif) >= 3 and motif[0] & 2 and not motif[2] & 0x61 and not motif[1] & 0x19 and fixed


def xwayland_session(program, work, checks):
    checks.keep_log("Weston's log", pathlib.Path(work) / "weston.log")
    weston = Weston(work, xwayland=True)
    tumblex = None
    try:
        display = wait_until(weston.xwayland_display)
        if not checks.check("Weston starts Xwayland", display is not None):
            return
        environment = {k: v for k, v in os.environ.items() if k != "QT_QPA_PLATFORM"}
        environment.update(DISPLAY=display, WAYLAND_DISPLAY=weston.socket)
        log = pathlib.Path(work) / "tumblex.log"
        checks.keep_log("the program's output", log)
        tumblex = start(program, environment, log)
        x_display = dict(os.environ, DISPLAY=display)

        def x_window(title):
            found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(tumblex.pid),
                                    "--name", f"^{title}$"], env=x_display, capture_output=True, text=True)
            return found.stdout.split()[0] if found.stdout.split() else None

        main = wait_until(lambda: x_window("The Tumblex"))
        if not checks.check("with both DISPLAY and WAYLAND_DISPLAY, the program runs on X11", main is not None):
            return
        checks.check("the main window offers no minimise or maximise and keeps its size",
                     no_min_max_fixed(display, main))

        def visible_windows():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(tumblex.pid)],
                                   env=x_display, capture_output=True, text=True)
            return len(found.stdout.split())

        def active_window():
            out = subprocess.run(["xprop", "-root", "-notype", "-f", "_NET_ACTIVE_WINDOW", "32x", " $0\n",
                                  "_NET_ACTIVE_WINDOW"], env=x_display, capture_output=True, text=True).stdout
            value = out.split()[-1] if out.split() else ""
            return int(value, 16) if value.startswith("0x") else None

        def pointer():
            """Where Xwayland has its pointer, and the window under it."""
            out = subprocess.run(["xdotool", "getmouselocation", "--shell"], env=x_display, capture_output=True,
                                 text=True).stdout
            values = dict(line.split("=", 1) for line in out.split() if "=" in line)
            return (int(values.get("X", -1)), int(values.get("Y", -1))), values.get("WINDOW")

        def activate_main():
            """Clicks where the main window shows nothing and About does not
            cover it, in the empty strip between its two columns, and waits
            until the window manager has made it the active window. Returns
            what went wrong, or an empty string."""
            info = subprocess.run(["xwininfo", "-id", main], env=x_display, capture_output=True, text=True).stdout
            geometry = dict(line.strip().split(": ", 1) for line in info.splitlines() if ": " in line)
            x = int(geometry["Absolute upper-left X"]) + 112
            top, height = int(geometry["Absolute upper-left Y"]), int(geometry["Height"])
            covering = weston.view("About The Tumblex")
            spot = next((x, y) for y in range(top + 40, top + height - 10, 10)
                        if covering is None or not (covering["rect"][0] <= x <= covering["rect"][2]
                                                    and covering["rect"][1] <= y <= covering["rect"][3]))
            # Xwayland moves its pointer to where it enters a window and then
            # once more by the relative motion that comes with the entry, so a
            # jump onto the window can leave it elsewhere, over About say. A
            # short move within the window puts it where Weston has it.
            subprocess.run(["xdotool", "mousemove", str(spot[0] - 1), str(spot[1])], check=True)
            subprocess.run(["xdotool", "mousemove", str(spot[0]), str(spot[1])], check=True)
            if not wait_until(lambda: pointer() == (spot, main)):
                return f"Xwayland's pointer is at {pointer()}, not at {spot} over the main window {main}"
            subprocess.run(["xdotool", "click", "1"], check=True)
            if not wait_until(lambda: active_window() == int(main)):
                return f"active: {active_window()}, main: {int(main)}"
            return ""

        def menu_command(letter):
            """Alt+F and, once the menu shows, the letter."""
            windows = visible_windows()
            key("alt+f")
            if not wait_until(lambda: visible_windows() > windows):
                return False
            key(letter)
            return True

        about = None
        # Weston makes a new window the active one.
        if (checks.check("the new main window is the active window", wait_until(lambda: active_window() == int(main)),
                         f"active: {active_window()}, main: {int(main)}")
                and checks.check("Alt+F opens the File menu", menu_command("a"))):
            about = wait_until(lambda: x_window("About The Tumblex"))
        if checks.check("File, About opens the About window", about is not None):
            checks.check("the About window offers no minimise or maximise and keeps its size",
                         no_min_max_fixed(display, about))
            # Else a late activation of About would take the keyboard back.
            checks.check("the new About window is the active window",
                         wait_until(lambda: active_window() == int(about)),
                         f"active: {active_window()}, About: {int(about)}")
        failed = activate_main()
        if not (checks.check("a click makes the main window active again", not failed, failed)
                and checks.check("Alt+F opens the File menu again", menu_command("x"))):
            return
        try:
            status = tumblex.wait(timeout=20)
        except subprocess.TimeoutExpired:
            status = None
        checks.check("File, Exit ends the program with status 0", status == 0, f"status {status}")
    finally:
        if tumblex is not None and tumblex.poll() is None:
            tumblex.kill()
            tumblex.wait()
        weston.stop()


def main():
    mode, program, entry = sys.argv[1:4]
    checks = Checks()
    with tempfile.TemporaryDirectory() as work:
        if mode == "native":
            checks.run(native_session, program, entry, work)
        else:
            checks.run(xwayland_session, program, work)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
