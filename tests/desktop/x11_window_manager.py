#!/usr/bin/python3
"""The windows under a real X window manager, openbox, as task lists see
them through libwnck: the About window stays out of the task list, has no
owner, and the main window can be brought in front of it.

Runs on the X display it is given (tools/with-xvfb gives a private one) and
starts openbox there itself.
    tests/desktop/x11_window_manager.py path/to/tumblex
"""
import json
import os
import pathlib
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from desktop_test import Checks, start_openbox, wait_until  # noqa: E402

HERE = pathlib.Path(__file__).parent
OPENBOX_RC = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
</openbox_config>
"""


def windows():
    output = subprocess.run([HERE / "wnck_windows.py"], check=True, capture_output=True, text=True).stdout
    return json.loads(output)


def named(name, pid):
    return next((w for w in windows() if w["name"] == name and w["pid"] == pid), None)


def stacked_above(upper, lower):
    """Whether window `upper` stands above `lower` (libwnck: bottom first)."""
    order = [w["xid"] for w in windows()]
    return upper in order and lower in order and order.index(upper) > order.index(lower)


def has_property(xid, name):
    """Whether the window (or "root") has the property: xprop lists each
    property it finds as NAME(TYPE)."""
    window = ["-root"] if xid == "root" else ["-id", str(xid)]
    listing = subprocess.run(["xprop", *window], capture_output=True, text=True).stdout
    return any(line.startswith(name + "(") for line in listing.splitlines())


def allowed_actions(xid):
    """What the window manager lets the user do to the window, as it
    tells pagers and task lists: _NET_WM_ACTION_MOVE and the like."""
    listing = subprocess.run(["xprop", "-id", str(xid), "-notype", "_NET_WM_ALLOWED_ACTIONS"],
                             capture_output=True, text=True).stdout
    return set(listing.split("=", 1)[1].replace(",", " ").split()) if "=" in listing else set()


def visible_windows(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True).stdout
    return set(found.split())


def key(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True)


def menu_command(pid, letter):
    """File, then the item's access key, as a user types them: Alt+F, wait
    for the menu to show, then the letter. False when no menu showed."""
    before = visible_windows(pid)
    key("alt+f")
    if not wait_until(lambda: len(visible_windows(pid) - before) > 0):
        return False
    key(letter)
    return True


def session(program, work, checks):
    program_log = pathlib.Path(work) / "tumblex.log"
    checks.keep_log("the program's output", program_log)
    openbox = start_openbox(work, checks, OPENBOX_RC)
    tumblex = None
    try:
        if not checks.check("openbox starts", wait_until(lambda: has_property("root", "_NET_SUPPORTING_WM_CHECK"))):
            return
        environment = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        with open(program_log, "w") as log:
            tumblex = subprocess.Popen([program], env=environment, stdout=log, stderr=subprocess.STDOUT)
        pid = tumblex.pid
        main_window = wait_until(lambda: named("The Tumblex", pid))
        if not checks.check("the main window is managed by openbox", main_window is not None):
            return
        checks.check("the main window is in the task list", main_window["in_tasklist"])
        # Openbox draws a minimise and a maximise button on every window,
        # whatever the window's Motif hints ask; the fixed size still keeps
        # it from resizing or maximising the window.
        actions = allowed_actions(main_window["xid"])
        checks.check("openbox neither resizes nor maximises the fixed main window",
                     "_NET_WM_ACTION_MOVE" in actions
                     and not actions & {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                        "_NET_WM_ACTION_MAXIMIZE_VERT"},
                     " ".join(sorted(actions)))

        if not checks.check("Alt+F opens the File menu", menu_command(pid, "a")):
            return
        about = wait_until(lambda: named("About The Tumblex", pid))
        if not checks.check("File, About opens the About window", about is not None):
            return
        checks.check("About is not in the task list", not about["in_tasklist"])
        checks.check("About is not in the pager", not about["in_pager"])
        checks.check("About has no WM_TRANSIENT_FOR",
                     about["transient_for"] is None and not has_property(about["xid"], "WM_TRANSIENT_FOR"))

        subprocess.run(["xdotool", "windowactivate", "--sync", str(main_window["xid"])], check=True)
        checks.check("the activated main window stacks above About",
                     wait_until(lambda: stacked_above(main_window["xid"], about["xid"])))

        checks.check("Alt+F opens the File menu over About", menu_command(pid, "a"))
        checks.check("File, About brings About back on top",
                     wait_until(lambda: stacked_above(about["xid"], main_window["xid"])))

        checks.check("About is active", wait_until(lambda: (named("About The Tumblex", pid) or {}).get("active")))
        key("alt+F4")
        checks.check("Alt+F4 lets openbox close About",
                     wait_until(lambda: named("About The Tumblex", pid) is None))
        checks.check("the program runs on with its main window", tumblex.poll() is None)

        subprocess.run(["xdotool", "windowactivate", "--sync", str(main_window["xid"])], check=True)
        checks.check("Alt+F opens the File menu once About is closed", menu_command(pid, "a"))
        again = wait_until(lambda: named("About The Tumblex", pid))
        checks.check("About opened again after Alt+F4 is still not in the task list",
                     again is not None and not again["in_tasklist"])

        subprocess.run(["xdotool", "windowactivate", "--sync", str(main_window["xid"])], check=True)
        if checks.check("Alt+F opens the File menu for Exit", menu_command(pid, "x")):
            checks.check("File, Exit ends the program with status 0", wait_until(lambda: tumblex.poll() == 0),
                         f"status {tumblex.poll()}")
    finally:
        for process in (tumblex, openbox):
            if process is not None and process.poll() is None:
                process.kill()
                process.wait()


def main():
    checks = Checks()
    with tempfile.TemporaryDirectory() as work:
        checks.run(session, sys.argv[1], work)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
