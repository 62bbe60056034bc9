#!/usr/bin/python3
"""The program in Wayland sessions, under Weston, which is strict about the
protocol: it ends a client that gets a configure wrong.

Weston runs with its X11 backend on the X display it is given (tools/with-xvfb
gives a private one), so that xdotool can drive Weston's seat: the headless
backend has none.

    tests/desktop/wayland_compositor.py native PROGRAM DESKTOP_ENTRY
        A Wayland-only session (no DISPLAY): the program runs natively with
        its title, app id and fixed size; clicks along both title bars, and
        double-clicks, neither end it nor minimise or maximise a window; and
        30 starts, ended in turn by the close box and by File, Exit, each end
        within 2 s with status 0.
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
from desktop_test import Checks, wait_until  # noqa: E402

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
            raise RuntimeError("Weston did not start:\n" + self.log.read_text(errors="replace"))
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


def click(x, y, repeat=1):
    """A click at (x, y) on Weston's output."""
    x, y = x - pointer_offset[0], y - pointer_offset[1]
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "--repeat", str(repeat),
                    "--delay", "80", "1"], check=True)


def key(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True)


def desktop_file_id(entry):
    return pathlib.Path(entry).name.removesuffix(".desktop")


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


POINTER_ENTER = re.compile(r"wl_pointer[@#]\d+\.enter\(\d+, wl_surface[@#]\d+, (-?[\d.]+), (-?[\d.]+)\)")
# Where Weston puts its pointer against where xdotool put the X pointer:
# Weston's X11 backend can be off by a few pixels after the pointer jumps.
pointer_offset = [0, 0]


def point_into(rect, log):
    """Moves the pointer into the window until the program hears that it
    did, and learns from where the program says it entered how far Weston's
    pointer is off. Weston may also miss a pointer that has not left its
    output and come back."""
    x1, y1, x2, y2 = rect
    x, y = (x1 + x2) // 2, (y1 + y2) // 2
    for _ in range(5):
        entries = len(POINTER_ENTER.findall(pathlib.Path(log).read_text(errors="replace")))
        subprocess.run(["xdotool", "mousemove", str(OUTPUT_SIZE[0] + 50), str(OUTPUT_SIZE[1] // 2)], check=True)
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
        found = wait_until(lambda: POINTER_ENTER.findall(pathlib.Path(log).read_text(errors="replace"))[entries:],
                           seconds=4)
        if found:
            local_x, local_y = (float(v) for v in found[-1])
            pointer_offset[:] = [round(local_x) - (x - x1), round(local_y) - (y - y1)]
            return True
    return False


POINTER_AT = re.compile(r"wl_pointer[@#]\d+\.(?:enter\(\d+, wl_surface[@#]\d+,|motion\(\d+,) (-?[\d.]+), (-?[\d.]+)\)")


def click_in_window(rect, log, local_x, local_y):
    """Moves the pointer to (local_x, local_y) in the window, corrects for
    Weston's offset until the program hears the pointer there, then clicks.
    Returns the time of the click, or None."""
    x1, y1 = rect[0], rect[1]
    for _ in range(5):
        seen = len(POINTER_AT.findall(pathlib.Path(log).read_text(errors="replace")))
        subprocess.run(["xdotool", "mousemove", str(x1 + local_x - pointer_offset[0]),
                        str(y1 + local_y - pointer_offset[1])], check=True)
        heard = wait_until(lambda: POINTER_AT.findall(pathlib.Path(log).read_text(errors="replace"))[seen:],
                           seconds=2)
        if not heard:
            # Weston lost the pointer: out of its output and back in.
            point_into(rect, log)
            continue
        at_x, at_y = (round(float(v)) for v in heard[-1])
        if (at_x, at_y) == (local_x, local_y):
            clicked_at = time.monotonic()
            subprocess.run(["xdotool", "click", "1"], check=True)
            return clicked_at
        pointer_offset[0] += at_x - local_x
        pointer_offset[1] += at_y - local_y
    return None


def keyboard_entered(log):
    return re.search(r"wl_keyboard[@#]\d+\.enter\(", pathlib.Path(log).read_text(errors="replace"))


# wl_keyboard.modifiers(serial, depressed, latched, locked, group); Alt is 8.
MODIFIERS = re.compile(r"wl_keyboard[@#]\d+\.modifiers\(\d+, (\d+),")


def open_file_menu(weston, pid, log):
    """Alt+F until the menu shows; a busy machine can lose the first. As a
    person types it: Alt held, and F once the program has heard of Alt. As
    one instant chord, the menu could open and close again at once."""
    def modifiers():
        return MODIFIERS.findall(pathlib.Path(log).read_text(errors="replace"))
    for _ in range(3):
        since = len(modifiers())
        subprocess.run(["xdotool", "keydown", "alt"], check=True)
        wait_until(lambda: any(int(m) & 8 for m in modifiers()[since:]), seconds=5)
        subprocess.run(["xdotool", "key", "f", "keyup", "alt"], check=True)
        if wait_until(lambda: weston.has_popup(pid), seconds=5):
            return True
    return False


def menu_command(weston, pid, log, letter):
    """Alt+F, then, once the menu shows, the item's access key."""
    if open_file_menu(weston, pid, log):
        key(letter)


def click_along_title_bar(rect):
    """Clicks along the top of the window's title bar from its left end to
    just short of its close box at the right end, then double-clicks it."""
    x1, y1, x2, _ = rect
    y = y1 + 10
    for x in range(x1 + 3, x2 - 30, 8):
        click(x, y)
    click((x1 + x2) // 2, y, repeat=2)


def end_one_run(program, weston, log, by_close_box):
    """Starts the program natively and ends it by the close box or by File,
    Exit. Returns "" when it ended within 2 s with status 0, what went wrong
    otherwise, or "undelivered" when the close box could not be clicked."""
    tumblex = start(program, native_environment(weston), log)
    try:
        view = wait_until(lambda: weston.view("The Tumblex", tumblex.pid))
        if view is None:
            return "no window"
        x1, y1, x2, _ = view["rect"]
        point_into(view["rect"], log)
        if by_close_box:
            how = "close box"
            ended_at = click_in_window(view["rect"], log, x2 - x1 - 10, 10)
            if ended_at is None:
                return "undelivered"
        else:
            how = "File, Exit"
            click(x1 + 150, y1 + 200)
            wait_until(lambda: keyboard_entered(log), seconds=10)
            if not open_file_menu(weston, tumblex.pid, log):
                return "File, Exit: Alt+F showed no menu"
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


def native_session(program, entry, work, checks):
    weston = Weston(work, xwayland=False)
    try:
        log = pathlib.Path(work) / "tumblex.log"
        tumblex = start(program, native_environment(weston), log)
        main = wait_until(lambda: weston.view("The Tumblex", tumblex.pid))
        if not checks.check("the program starts natively with no DISPLAY", main is not None,
                            log.read_text(errors="replace")[-2000:]):
            return
        checks.check('its window is titled "The Tumblex"', '"The Tumblex"' in requests(log, "set_title"))
        app_ids = requests(log, "set_app_id")
        checks.check("its app id names the desktop entry", app_ids == [f'"{desktop_file_id(entry)}"'],
                     f"set_app_id{app_ids}, entry {entry}")
        minimum, maximum = requests(log, "set_min_size"), requests(log, "set_max_size")
        checks.check("its size is fixed (minimum = maximum)",
                     minimum and minimum[-1] == maximum[-1] and minimum[-1] != "0, 0",
                     f"min {minimum}, max {maximum}")

        if not checks.check("the pointer reaches the window", point_into(main["rect"], log)):
            return
        click_along_title_bar(main["rect"])
        click(main["rect"][0] + 150, main["rect"][1] + 200)
        wait_until(lambda: keyboard_entered(log), seconds=10)
        menu_command(weston, tumblex.pid, log, "a")
        about = wait_until(lambda: weston.view("About The Tumblex", tumblex.pid))
        checks.check("File, About opens the About window", about is not None)
        if about is not None:
            # The pointer is known to reach the program, and how far off it
            # is: entering About over the main window would tell it wrong.
            click_along_title_bar(about["rect"])
        still = wait_until(lambda: weston.view("The Tumblex", tumblex.pid))
        checks.check("clicks along the title bars leave the program running", tumblex.poll() is None,
                     log.read_text(errors="replace")[-2000:])
        for name in ("set_maximized", "set_minimized", "set_fullscreen"):
            checks.check(f"no title-bar click sent {name}", not requests(log, name))
        sizes = {v["title"]: size(v["rect"]) for v in weston.views()}
        checks.check("the main window keeps its size, shown",
                     still is not None and sizes.get("The Tumblex") == size(main["rect"]), f"{sizes}")
        if about is not None:
            checks.check("the About window keeps its size, shown",
                         sizes.get("About The Tumblex") == size(about["rect"]), f"{sizes}")
        tumblex.kill()
        tumblex.wait()

        endings = []
        undelivered = 0
        run = 0
        # A run takes about a second; this bound ends the test well inside ctest's.
        deadline = time.monotonic() + 150
        while run < 30 and undelivered <= 5:
            if time.monotonic() > deadline:
                endings.append(f"only {run} runs ended within 150 s")
                break
            ending = end_one_run(program, weston, pathlib.Path(work) / f"run-{run}.log", run % 2 == 0)
            if ending == "undelivered":
                # Weston's X11 backend now and then stops following the X
                # pointer; the program never heard the click, so this run
                # says nothing about how it ends. Start it again.
                undelivered += 1
                continue
            if ending:
                endings.append(f"run {run}: {ending}")
            run += 1
        if undelivered > 5:
            endings.append("the clicks on the close box could not be delivered")
        checks.check("30 starts on native Wayland, each ended by the close box or File, Exit in turn, "
                     "all end within 2 s with status 0", not endings, "; ".join(endings))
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


def uncovered_spot(rect, covering):
    """A point well inside `rect` and well away from the `covering` one.
    Under Xwayland a view's rectangle takes in the frame Weston draws around
    the window and its shadow."""
    x1, y1, x2, y2 = rect
    for y in range(y1 + 100, y2 - 50, 10):
        for x in range(x1 + 50, x2 - 50, 10):
            if covering is None or not (covering[0] <= x <= covering[2] and covering[1] <= y <= covering[3]):
                return x, y
    raise RuntimeError(f"the window at {rect} is covered by {covering}")


def xwayland_session(program, work, checks):
    weston = Weston(work, xwayland=True)
    try:
        display = wait_until(weston.xwayland_display, seconds=10)
        if not checks.check("Weston starts Xwayland", display is not None):
            return
        environment = {k: v for k, v in os.environ.items() if k != "QT_QPA_PLATFORM"}
        environment.update(DISPLAY=display, WAYLAND_DISPLAY=weston.socket)
        log = pathlib.Path(work) / "tumblex.log"
        tumblex = start(program, environment, log)
        x_display = dict(os.environ, DISPLAY=display)

        def x_window(title):
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(tumblex.pid),
                                    "--name", f"^{title}$"], env=x_display, capture_output=True, text=True)
            return found.stdout.split()[0] if found.stdout.split() else None

        main = wait_until(lambda: x_window("The Tumblex"))
        if not checks.check("with both DISPLAY and WAYLAND_DISPLAY, the program runs on X11", main is not None,
                            log.read_text(errors="replace")[-2000:]):
            return
        checks.check("the main window offers no minimise or maximise and keeps its size",
                     no_min_max_fixed(display, main))

        def visible_windows():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(tumblex.pid)],
                                   env=x_display, capture_output=True, text=True)
            return len(found.stdout.split())

        def menu_command(letter):
            """Activates the main window by a click where no other window
            covers it, then Alt+F and, once the menu shows, the letter.
            On a loaded machine the click may not have given the window
            the keyboard yet when Alt+F arrives: then it tries again."""
            for _ in range(3):
                covering = weston.view("About The Tumblex")
                spot = uncovered_spot(wait_until(lambda: weston.view("The Tumblex"))["rect"],
                                      covering["rect"] if covering else None)
                windows = visible_windows()
                click(*spot)
                key("alt+f")
                if wait_until(lambda: visible_windows() > windows, seconds=10):
                    key(letter)
                    return True
                key("Escape")
            return False

        about = None
        if checks.check("Alt+F opens the File menu", menu_command("a")):
            about = wait_until(lambda: x_window("About The Tumblex"))
        if checks.check("File, About opens the About window", about is not None):
            checks.check("the About window offers no minimise or maximise and keeps its size",
                         no_min_max_fixed(display, about))
        checks.check("Alt+F opens the File menu again", menu_command("x"))
        try:
            status = tumblex.wait(timeout=10)
        except subprocess.TimeoutExpired:
            status = None
            tumblex.kill()
            tumblex.wait()
        checks.check("File, Exit ends the program with status 0", status == 0, f"status {status}")
    finally:
        weston.stop()


def main():
    mode, program, entry = sys.argv[1:4]
    checks = Checks()
    with tempfile.TemporaryDirectory() as work:
        if mode == "native":
            native_session(program, entry, work, checks)
        else:
            xwayland_session(program, work, checks)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
