#!/usr/bin/python3
"""What a blind player hears of the web page, from the Orca screen reader
itself, in Debian's Chromium: the first entry by its caption, each caption
on Tab, a refusal's message as an alert, and each roll's results once.

The desktop, speech-dispatcher and Orca are those of the window's test
(tests/desktop/screen_reader.py), and it takes the same turn: one Orca test
on the machine at a time. Chromium runs in a window of its own under
openbox, with its accessibility on, in a fresh profile.
    tests/web/screen_reader_page.py SITE_DIR
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile

here = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(here.parent / "desktop"))
import screen_reader  # noqa: E402
from desktop_test import Checks, wait_until  # noqa: E402
from screen_reader import RESULTS, Orca, Session, key, said  # noqa: E402

CHROMIUM = [
    "/usr/bin/chromium", "--force-renderer-accessibility", "--disable-gpu", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic",
    "--disable-default-apps", "--disable-extensions", "--no-default-browser-check", "--password-store=basic",
    "--disable-features=Translate,MediaRouter", "--lang=en-US",
]


def run(site, session, checks):
    work = session.work
    session.start_xvfb()
    session.start_session_bus()
    session.start(["openbox", "--sm-disable"], session.log("openbox.log"))
    if not checks.check("openbox manages the display", wait_until(session.has_window_manager)):
        return
    session.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], session.log("at-spi.log"))
    speechd = work / "speechd"
    (speechd / "modules").mkdir(parents=True)
    (speechd / "speechd.conf").write_text(screen_reader.SPEECHD_CONF)
    (speechd / "modules/text.conf").write_text(screen_reader.SPEECHD_TEXT_MODULE.format(said=work / "said.txt"))
    speechd_socket = work / "speechd.sock"
    session.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", str(speechd),
                   "--communication-method", "unix_socket", "--socket-path", str(speechd_socket),
                   "--log-dir", str(work)], session.log("speechd.out"))
    if not checks.check("speech-dispatcher listens", wait_until(speechd_socket.exists)):
        return
    session.environment["SPEECHD_ADDRESS"] = f"unix_socket:{speechd_socket}"
    prefs = work / "orca"
    prefs.mkdir()
    (prefs / "orca-customizations.py").write_text(
        screen_reader.ORCA_CUSTOMIZATIONS.replace("@LATE_FLAG@", repr(str(work / "late-keys"))))
    orca = Orca(work / "orca.log")
    session.start(["orca", "--user-prefs", str(prefs), "--debug-file", str(orca.log)], session.log("orca.out"))
    if not checks.check("Orca starts", wait_until(lambda: said("Screen reader on")(orca.spoken()), 60)):
        return

    address = session.start_reporting(["node", str(here / "serve.mjs"), site, "0", "--fd", "{fd}"],
                                      "server.log", "the page's server")
    orca.set_mark()
    sandbox = ["--no-sandbox"] if os.getuid() == 0 else []
    session.start([*CHROMIUM, *sandbox, f"--user-data-dir={work / 'profile'}", f"--app={address}"],
                  session.log("chromium.log"), LANGUAGE="en_US", LANG="en_US.UTF-8")
    entry = r"(?:entry|text)"
    checks.check("at start: the page's name and the first entry by its caption",
                 orca.hears(said(rf"Number of Dice {entry}"), seconds=60), orca.since_mark())
    heard = []
    captions = ["Number of Dice", "Number of Sides", "Die Modification", "Total Modification"]
    for caption in captions[1:]:
        orca.set_mark()
        key(session, "Tab")
        heard.append(orca.hears(said(rf"{caption} {entry}")))
    orca.set_mark()
    key(session, "Tab")
    heard.append(orca.hears(said(r"Roll the Dice (?:push )?button")))
    checks.check("Tab: each entry's caption, then the button", all(heard), f"heard: {heard}")

    orca.set_mark()
    key(session, "Return")
    checks.check("Roll the Dice with no number of dice: the refusal's message, as an alert",
                 orca.hears(lambda spoken: any("Enter the number of dice to roll" in s for s in spoken)), orca.since_mark())
    orca.set_mark()
    key(session, "Return")
    checks.check("OK: back in the emptied first entry", orca.hears(said(rf"Number of Dice {entry}")), orca.since_mark())
    # Each key once Orca has told it and handled the text it put in, as the
    # window's test types: else Orca reads out a late text as if pasted.
    for text in ("3", "Tab", "6"):
        orca.set_mark()
        inserted = orca.handled("object:text-changed:insert")
        key(session, text)
        orca.hears(lambda spoken: bool(spoken))
        if text != "Tab":
            wait_until(lambda: orca.handled("object:text-changed:insert") > inserted)
    orca.set_mark()
    key(session, "Return")
    results = orca.hears(lambda spoken: next(filter(None, map(RESULTS.search, spoken)), None))
    if checks.check("after a roll: the three results with their names", results, orca.since_mark()):
        total, half, quarter = map(int, results.groups())
        checks.check("the results are those of 3 six-sided dice", 3 <= total <= 18 and half == total // 2
                     and quarter == total // 4, results.group(0))
        told = sum(1 for s in orca.since_mark() if RESULTS.search(s))
        checks.check("the results are told once", told == 1, orca.since_mark())
    stray = [s for s in orca.since_mark() if re.fullmatch(r"-?\d+", s)]
    checks.check("after a roll: no stray number", not stray, orca.since_mark())
    orca.set_mark()
    key(session, "Return")
    checks.check("a second roll is told too", orca.hears(lambda spoken: any(map(RESULTS.search, spoken))),
                 orca.since_mark())


def main():
    site = os.path.abspath(sys.argv[1])
    turn = screen_reader.wait_for_turn()  # held until the check ends
    if turn is None:
        print("FAILED: other runs of a screen-reader check held Orca for 4 minutes")
        return 1
    if screen_reader.other_orca_runs():
        print("skipped: another Orca runs as this user, and Orca runs only once per user")
        return screen_reader.SKIPPED
    checks = Checks()
    with tempfile.TemporaryDirectory() as work:
        session = Session(work)
        for name in ("chromium.log", "server.log", "orca.out", "speechd.out", "at-spi.log", "openbox.log"):
            checks.keep_log(name, session.work / name)
        checks.keep_log("all that Orca said", session.work / "orca.log", lambda text: "\n".join(Orca.spoken_in(text)))
        try:
            checks.run(run, site, session)
        finally:
            session.stop()
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
