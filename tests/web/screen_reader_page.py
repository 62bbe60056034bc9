#!/usr/bin/python3
"""What a blind player hears of the web page, from the Orca screen reader
itself, in Debian's Chromium: the first entry by its caption, each caption
on Tab, a refusal's message as an alert, each roll's results once, and
the page's name when asked.

The desktop, speech-dispatcher and Orca are those of the window's test
(tests/desktop/screen_reader.py), and it takes the same turn: one Orca test
on the machine at a time. Chromium runs in a window of its own under
openbox, with its accessibility on, in a fresh profile.
    tests/web/screen_reader_page.py SITE_DIR [--any-orca]
"""
import os
import pathlib
import re
import sys

here = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(here.parent / "desktop"))
import screen_reader  # noqa: E402
from desktop_test import wait_until  # noqa: E402
from screen_reader import RESULTS, key, said  # noqa: E402

CHROMIUM = [
    "/usr/bin/chromium", "--force-renderer-accessibility", "--disable-gpu", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic",
    "--disable-default-apps", "--disable-extensions", "--no-default-browser-check", "--password-store=basic",
    "--disable-features=Translate,MediaRouter", "--lang=en-US",
]

# Orca reads a page through from its top once it has loaded ("say all"),
# moving its own focus as it goes, and tells what it reads there apart from
# its other speech: the first Tab would cut it short and go untold. Here
# it gives the page's summary alone.
ORCA_WEB_CUSTOMIZATIONS = """
import orca.settings
orca.settings.sayAllOnLoad = False
"""


def run(site, session, checks):
    work = session.work
    orca = screen_reader.start_desktop(session, checks, ORCA_WEB_CUSTOMIZATIONS)
    if orca is None:
        return

    address = session.start_reporting(["node", str(here / "serve.mjs"), site, "0", "--fd", "{fd}"],
                                      "server.log", "the page's server")
    orca.set_mark()
    sandbox = ["--no-sandbox"] if os.getuid() == 0 else []
    session.start([*CHROMIUM, *sandbox, f"--user-data-dir={work / 'profile'}", f"--app={address}"],
                  session.log("chromium.log"), LANGUAGE="en_US", LANG="en_US.UTF-8")
    entry = r"(?:entry|text)"

    # Each key once Orca has handled every event it had: with an event still
    # queued, Orca 43 may take the next focus as already told.
    def press(*keys):
        wait_until(orca.has_no_event_waiting)
        orca.set_mark()
        key(session, *keys)

    checks.check("at start: Orca has taken up the loaded page and the first entry's focus",
                 wait_until(lambda: orca.took_up("document:load-complete", "The Tumblex")
                            and orca.took_up("object:state-changed:focused", "Number of Dice"), seconds=60),
                 orca.since_mark())
    # What Orca says of the page as it loads depends on which came first: the
    # window, its title, the page's load or its focus. Asked, it tells them.
    # Orca 43 tells the first entry once the page has loaded; Orca 48 only
    # when the page gave the focus after Orca had taken up the document,
    # and else says "Focus mode" alone. Then its Where Am I tells it (Orca
    # 43's says nothing of an entry in a page).
    wait_until(orca.has_no_event_waiting)
    told_at_once = said(rf"Number of Dice {entry}")(orca.since_mark())
    if not told_at_once:
        press("KP_Enter")
    checks.check("at start: the first entry by its caption, told at once or by Where Am I",
                 told_at_once or orca.hears(said(rf"Number of Dice {entry}")), orca.since_mark())

    heard = []
    for caption in ["Number of Sides", "Die Modification", "Total Modification"]:
        press("Tab")
        heard.append(orca.hears(said(rf"{caption} {entry}")))
    press("Tab")
    heard.append(orca.hears(said(r"Roll the Dice (?:push )?button")))
    checks.check("Tab: each entry's caption, then the button", all(heard), f"heard: {heard}")

    press("Return")
    checks.check("Roll the Dice with no number of dice: the refusal's message, as an alert",
                 orca.hears(lambda spoken: any("Enter the number of dice to roll" in s for s in spoken)), orca.since_mark())
    press("Return")
    checks.check("OK: back in the emptied first entry", orca.hears(said(rf"Number of Dice {entry}")), orca.since_mark())
    # Typed as the window's test types: each key once Orca has told it and
    # handled the text it put in, else Orca reads out a late text as pasted.
    for text in ("3", "Tab", "6"):
        inserted = orca.handled("object:text-changed:insert")
        press(text)
        orca.hears(lambda spoken: bool(spoken))
        if text != "Tab":
            wait_until(lambda: orca.handled("object:text-changed:insert") > inserted)
    press("Return")
    results = orca.hears(lambda spoken: next(filter(None, map(RESULTS.search, spoken)), None))
    if checks.check("after a roll: the three results with their names", results, orca.since_mark()):
        total, half, quarter = map(int, results.groups())
        checks.check("the results are those of 3 six-sided dice", 3 <= total <= 18 and half == total // 2
                     and quarter == total // 4, results.group(0))
        told = sum(1 for s in orca.since_mark() if RESULTS.search(s))
        checks.check("the results are told once", told == 1, orca.since_mark())
    stray = [s for s in orca.since_mark() if re.fullmatch(r"-?\d+", s)]
    checks.check("after a roll: no stray number", not stray, orca.since_mark())
    # Orca 43 drops a live region's text that repeats the one it has just
    # read: the second roll, of 3 dice of 1 side +100 each, cannot repeat it.
    for keys in (["ctrl+a"], ["1"], ["Tab"], ["ctrl+a"], ["1", "0", "0"]):
        press(*keys)
        orca.hears(lambda spoken: bool(spoken))
    press("Return")
    checks.check("a second roll is told too", orca.hears(said("Total 303, half 151, quarter 75")), orca.since_mark())
    press("Insert+KP_Enter")
    checks.check("Orca's title: the page's name", orca.hears(said("The Tumblex")), orca.since_mark())


# Orca 48 (Debian 13) tells all of this in most runs, not in all: it
# takes up some of Chromium's events before others that Chromium sent a
# few milliseconds after them. A newly focused entry's caret before its
# focus, and it then tells nothing of the entry and may stay in browse
# mode; the document's busy state before its end, which its filter of
# repeated events then drops. Idle, 1 run in 10 failed so; on two busy
# cores, 3 in 8, whatever the page did. So the check runs under
# Orca 43 alone unless asked (--any-orca).
CHECKED_ORCA_MAJOR = 43


def orca_major():
    import orca.orca_platform
    return int(orca.orca_platform.version.split(".")[0])


def main():
    site = os.path.abspath(sys.argv[1])
    if orca_major() != CHECKED_ORCA_MAJOR and "--any-orca" not in sys.argv[2:]:
        print(f"skipped: Orca {orca_major()} misses some of Chromium's events when they come close together; "
              f"checked under Orca {CHECKED_ORCA_MAJOR} (or with --any-orca)")
        return screen_reader.SKIPPED
    return screen_reader.run_with_orca(run, site, ("chromium.log", "server.log", "orca.out", "speechd.out",
                                                   "at-spi.log", "openbox.log"), "screen_reader_page.orca.log")


if __name__ == "__main__":
    sys.exit(main())
