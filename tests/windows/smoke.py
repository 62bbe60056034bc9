#!/usr/bin/python3
"""The Windows program under Wine, framed by a real X window manager,
openbox, which this test starts itself on the display it is given
(tools/with-xvfb gives a private one). Driven by keyboard, as a user would:
the main window "The Tumblex" has a fixed size and no minimise or maximise
box; Enter on the empty entries opens the critical box and Enter closes it;
Alt+F opens the menu; File, About twice shows one About window; File, Exit
ends the program with status 0.
    tests/windows/smoke.py PREFIX path/to/tumblex.exe
"""
import os
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).parent
sys.path.insert(0, str(HERE.parent / "desktop"))
from desktop_test import Checks, start_openbox, wait_until  # noqa: E402
from wine_desktop import wine_in_locale  # noqa: E402

# A click in a window focuses it, then raises it, as in openbox's default
# configuration; open_menu counts on that order.
OPENBOX_RC = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew></focus>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
  </mouse>
</openbox_config>
"""
# The Motif hints' functions, as Wine sets them from the window's styles.
MWM_FUNC_RESIZE, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 0x2, 0x8, 0x10, 0x20


class Failed(Exception):
    pass


def run(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout


def visible(name=None):
    """The visible windows, or those of the given caption, by X id."""
    pattern = ["--name", f"^{name}$"] if name else ["--name", ""]
    return set(run("xdotool", "search", "--onlyvisible", *pattern).split())


def property_values(window, name):
    """A property's values as xprop prints them: NAME(TYPE) = a, b, c."""
    for line in run("xprop", "-id", window, name).splitlines():
        if line.startswith(name + "(") and " = " in line:
            return [value.strip() for value in line.split(" = ", 1)[1].split(",")]
    return []


def size_hints(window):
    """WM_NORMAL_HINTS' minimum and maximum sizes, where its flags say they
    are set (16 and 32), read as the property's raw numbers: flags, x, y,
    width, height, minimum width and height, maximum width and height."""
    out = run("xprop", "-id", window, "-notype", "-f", "WM_NORMAL_HINTS", "32c", " = $0+\n", "WM_NORMAL_HINTS")
    numbers = [int(v) for v in out.split(" = ", 1)[1].replace(",", " ").split()] if " = " in out else []
    hints = {}
    if len(numbers) > 8 and numbers[0] & 0x10:
        hints["minimum"] = (numbers[5], numbers[6])
    if len(numbers) > 8 and numbers[0] & 0x20:
        hints["maximum"] = (numbers[7], numbers[8])
    return hints


def wm_running():
    """Whether a window manager has said so on the root window (xprop lists
    each property it finds as NAME(TYPE))."""
    name = "_NET_SUPPORTING_WM_CHECK"
    return any(line.startswith(name + "(") for line in run("xprop", "-root", name).splitlines())


def is_active(window):
    return run("xdotool", "getactivewindow").strip() == window


def top_window():
    """The window that openbox stacks above all the others it manages (the
    last of its list on the root window, bottom first), by X id, or None."""
    name = "_NET_CLIENT_LIST_STACKING"
    out = run("xprop", "-root", "-notype", "-f", name, "32x", " = $0+\n", name)
    stacking = out.split(" = ", 1)[1].replace(",", " ").split() if " = " in out else []
    return str(int(stacking[-1], 16)) if stacking else None


def key(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True)


def step(what, condition, seconds=30.0):
    value = wait_until(condition, seconds)
    if not value:
        raise Failed(what)
    return value


def open_menu(main):
    """Alt+F in the main window, once it has the keyboard; returns the
    menu's window once it shows. The About window takes the program's
    keyboard focus but not the X focus, which openbox leaves in the main
    window; a click brings the keyboard back. openbox answers it by telling
    the program to take the focus, then raising the window: once the main
    window is in front, the program is sure to have that message before
    Alt+F. The click, in the client area's empty lower right corner, must
    come after the program has brought the About window to the front, or
    the program may give the main window the focus, then the About window."""
    subprocess.run(["xdotool", "mousemove", "--window", main, "210", "237", "click", "1"], check=True)
    step("the main window is in front and active again", lambda: top_window() == main and is_active(main))
    before = visible()
    key("alt+f")
    return step("Alt+F shows the File menu", lambda: visible() - before)


def drive(checks, program, main):
    checks.check("the main window is shown", True)
    hints = size_hints(main)
    checks.check("its size is fixed (minimum and maximum sizes alike)",
                 "minimum" in hints and hints.get("minimum") == hints.get("maximum"), str(hints))
    motif = property_values(main, "_MOTIF_WM_HINTS")
    functions = int(motif[1], 16) if len(motif) > 1 else 0
    checks.check("it offers close and move only: no resizing, minimise or maximise",
                 functions & MWM_FUNC_CLOSE
                 and not functions & (MWM_FUNC_RESIZE | MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE),
                 f"_MOTIF_WM_HINTS {motif}")
    allowed = property_values(main, "_NET_WM_ALLOWED_ACTIONS")
    checks.check("openbox allows no resizing or maximising",
                 allowed and not any(a.startswith(("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE"))
                                     for a in allowed), str(allowed))

    step("the main window has the keyboard", lambda: is_active(main))
    key("Return")
    box = step("Enter on the empty entries opens a box captioned The Tumblex",
               lambda: visible("The Tumblex") - {main})
    box = next(iter(box))
    checks.check("Enter on the empty entries opens a box captioned The Tumblex", True)
    step("the box has the keyboard", lambda: is_active(box))
    key("Return")
    step("Enter closes the box", lambda: visible("The Tumblex") == {main})
    checks.check("Enter closes the box", True)

    menu = open_menu(main)
    checks.check("Alt+F opens the File menu", True)
    key("Escape")
    step("Escape closes the menu", lambda: not visible() & menu)

    open_menu(main)
    key("a")
    about = step("File, About shows the About window", lambda: visible("About The Tumblex"))
    checks.check("File, About shows the About window", len(about) == 1, str(about))
    step("the About window is in front", lambda: top_window() in visible("About The Tumblex"))
    open_menu(main)
    key("a")
    step("File, About again brings the About window to the front",
         lambda: top_window() in visible("About The Tumblex"))
    # The menu shows only once the program has handled what came before:
    # by then a second About window would have been mapped.
    menu = open_menu(main)
    checks.check("File, About twice shows one About window", visible("About The Tumblex") == about,
                 f"About windows {visible('About The Tumblex')}, first {about}")
    key("Escape")
    step("Escape closes the menu", lambda: not visible() & menu)

    open_menu(main)
    key("x")
    try:
        status = program.wait(timeout=60)
    except subprocess.TimeoutExpired:
        raise Failed("File, Exit ends the program")
    checks.check("File, Exit ends the program with status 0", status == 0, f"status {status}")


def session(prefix, exe, work, checks):
    wine_run = HERE / "wine-run"
    if not checks.check("the Wine prefix is made", subprocess.run([wine_run, prefix, "--make"]).returncode == 0):
        return
    # The keys below are English access keys (Alt+F, A, X): the program
    # speaks English whatever the locale the tests run in.
    environment = wine_in_locale(dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="fixme-all"), work, "C.UTF-8")
    # A server left from an earlier run would be on that run's display.
    subprocess.run(["wineserver", "-k"], env=environment, capture_output=True)
    program_log = pathlib.Path(work) / "tumblex.log"
    checks.keep_log("what the program and Wine said", program_log)
    openbox = start_openbox(work, checks, OPENBOX_RC)
    program = None
    try:
        step("openbox starts", wm_running)
        with open(program_log, "w") as log:
            program = subprocess.Popen([wine_run, prefix, exe], env=environment, stdout=log, stderr=log)
        shown = step("the main window The Tumblex is shown", lambda: visible("The Tumblex"), seconds=120)
        drive(checks, program, next(iter(shown)))
    except Failed as failure:
        checks.check(str(failure), False)
    finally:
        if program is not None and program.poll() is None:
            program.kill()
            program.wait()
        subprocess.run(["wineserver", "-k"], env=environment, capture_output=True)
        openbox.terminate()
        openbox.wait()


def main():
    prefix, exe = sys.argv[1], sys.argv[2]
    checks = Checks()
    with tempfile.TemporaryDirectory() as work:
        checks.run(session, prefix, exe, work)
    return checks.report()

if __name__ == "__main__":
    sys.exit(main())
