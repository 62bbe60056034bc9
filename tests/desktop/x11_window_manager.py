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
from desktop_test import Checks, wait_until  # noqa: E402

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


def visible_windows(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True).stdout
    return set(found.split())


def key(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True)


def menu_command(pid, letter):
    """File, then the item's access key, as a user types them: Alt+F, wait
    for the menu to show, then the letter."""
    before = visible_windows(pid)
    key("alt+f")
    if not wait_until(lambda: len(visible_windows(pid) - before) > 0):
        raise RuntimeError("Alt+F showed no menu")
    key(letter)


def main():
    program = sys.argv[1]
    checks = Checks()
    with tempfile.TemporaryDirectory() as work:
        rc = pathlib.Path(work) / "rc.xml"
        rc.write_text(OPENBOX_RC)
        openbox = subprocess.Popen(["openbox", "--sm-disable", "--config-file", rc],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        tumblex = None
        try:
            if not wait_until(lambda: has_property("root", "_NET_SUPPORTING_WM_CHECK")):
                print("FAILED: openbox did not start")
                return 1
            environment = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
            tumblex = subprocess.Popen([program], env=environment)
            pid = tumblex.pid
            main_window = wait_until(lambda: named("The Tumblex", pid))
            checks.check("the main window is managed by openbox", main_window is not None)
            if main_window is None:
                return checks.report()
            checks.check("the main window is in the task list", main_window["in_tasklist"])

            menu_command(pid, "a")
            about = wait_until(lambda: named("About The Tumblex", pid))
            checks.check("File, About opens the About window", about is not None)
            if about is None:
                return checks.report()
            checks.check("About is not in the task list", not about["in_tasklist"])
            checks.check("About is not in the pager", not about["in_pager"])
            checks.check("About has no WM_TRANSIENT_FOR",
                         about["transient_for"] is None and not has_property(about["xid"], "WM_TRANSIENT_FOR"))

            subprocess.run(["xdotool", "windowactivate", "--sync", str(main_window["xid"])], check=True)
            checks.check("the activated main window stacks above About",
                         wait_until(lambda: stacked_above(main_window["xid"], about["xid"])))

            menu_command(pid, "a")
            checks.check("File, About brings About back on top",
                         wait_until(lambda: stacked_above(about["xid"], main_window["xid"])))

            wait_until(lambda: (named("About The Tumblex", pid) or {}).get("active"))
            key("alt+F4")
            checks.check("Alt+F4 lets openbox close About",
                         wait_until(lambda: named("About The Tumblex", pid) is None))
            checks.check("the program runs on with its main window", tumblex.poll() is None)

            subprocess.run(["xdotool", "windowactivate", "--sync", str(main_window["xid"])], check=True)
            menu_command(pid, "a")
            again = wait_until(lambda: named("About The Tumblex", pid))
            checks.check("About opened again after Alt+F4 is still not in the task list",
                         again is not None and not again["in_tasklist"])

            subprocess.run(["xdotool", "windowactivate", "--sync", str(main_window["xid"])], check=True)
            menu_command(pid, "x")
            checks.check("File, Exit ends the program with status 0", wait_until(lambda: tumblex.poll() == 0))
        finally:
            for process in (tumblex, openbox):
                if process is not None and process.poll() is None:
                    process.kill()
                    process.wait()
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
