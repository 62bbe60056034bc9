#!/usr/bin/python3
"""What a blind player hears, from the Orca screen reader itself: the
window's name at start, each caption on Tab, a refusal's message, the three
results of a roll with their names and no stray number, and the About
window's texts.

It starts all it needs on its own: Xvfb, openbox (so that new windows get
the focus, as on a desktop), a D-Bus session bus, the AT-SPI bus and
registry, a speech-dispatcher that writes what it would say to a file, and
Orca with a private home and a debug log, which records every utterance as
SPEECH OUTPUT. Each runs in a process group of its own, ended at the end,
on failure too. Orca runs only once per machine: runs of this check take
turns, and with another Orca of the user's own running it is skipped
(status 77).
    tests/desktop/screen_reader.py path/to/tumblex
"""
import ctypes
import errno
import os
import pathlib
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from desktop_test import Checks, wait_until  # noqa: E402

SKIPPED = 77
SPEECHD_CONF = """\
AddModule "text" "sd_generic" "text.conf"
DefaultModule text
AudioOutputMethod "alsa"
AudioALSADevice "null"
"""
# The generic module runs this for every message, with $DATA its text.
SPEECHD_TEXT_MODULE = """\
GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> {said}"
AddVoice "en" "MALE1" "plain"
GenericLanguage "en" "english" "utf-8"
"""
# Orca writes its debug log in blocks unless told otherwise.
ORCA_CUSTOMIZATIONS = """\
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)

# While the test's flag file exists, Orca 43 answers each key 0.3 s late,
# as it does on a busy machine: the program, whose toolkit holds every key
# back until the screen reader has answered, then gets the key after the
# next one has acted. Orca 48 hears keys another way and is left as it is.
import os
import time
import orca.event_manager
_handle_key = getattr(orca.event_manager.EventManager, "_processKeyboardEvent", None)
if _handle_key is not None:
    def _answer_late(self, event):
        handled = _handle_key(self, event)
        if os.path.exists(@LATE_FLAG@):
            time.sleep(0.3)
        return handled
    orca.event_manager.EventManager._processKeyboardEvent = _answer_late
"""
# SPEECH OUTPUT: 'The Tumblex frame.'{'established': ...}: the voice follows,
# as a dict or a list of them.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)\.?'(?=[\[{\s]|$)")
RESULTS = re.compile(r"Total (-?\d+), half (-?\d+), quarter (-?\d+)")
# What Orca was given and what it made of it, from its debug log: each
# event as it came in, each key, each event it skipped, each utterance.
ORCA_STEPS = re.compile(r" - EVENT MANAGER: [\w:-]+ for |^vvvvv PROCESS ATSPI_KEY|SCRIPT: Skipping|SPEECH OUTPUT")


PR_SET_PDEATHSIG = 1


def die_with_test():
    """Run in each server as it starts: should this test itself be killed
    (by ctest's timeout, say), the server is ended too, rather than left
    running, where an Orca left over would make every later run skip."""
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


class Session:
    """The processes of the desktop, each in its own process group."""

    def __init__(self, work):
        self.work = pathlib.Path(work)
        self.processes = []
        runtime = self.work / "runtime"
        runtime.mkdir(mode=0o700)
        self.environment = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": str(self.work / "home"),
            "XDG_CONFIG_HOME": str(self.work / "home/.config"),
            "XDG_DATA_HOME": str(self.work / "home/.local/share"),
            "XDG_CACHE_HOME": str(self.work / "home/.cache"),
            "XDG_RUNTIME_DIR": str(runtime),
            "LANG": "C.UTF-8",
            "GSETTINGS_BACKEND": "memory",
            "NO_AT_BRIDGE": "0",
        }
        for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            pathlib.Path(self.environment[name]).mkdir(parents=True, exist_ok=True)

    def start(self, command, log, **extra):
        process = subprocess.Popen(command, env=dict(self.environment, **extra), start_new_session=True,
                                   preexec_fn=die_with_test,
                                   stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def log(self, name):
        return open(self.work / name, "w")

    def stop(self):
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                continue
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
            # What the process left behind in its group goes too.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass

    def start_reporting(self, command, log, what):
        """Starts a server that writes one line, its address, to the file
        descriptor put in place of {fd} in `command`; returns that line."""
        read, write = os.pipe()
        process = subprocess.Popen([part.format(fd=write) for part in command], pass_fds=[write],
                                   start_new_session=True, preexec_fn=die_with_test, env=self.environment,
                                   stdout=subprocess.DEVNULL, stderr=self.log(log))
        self.processes.append(process)
        os.close(write)
        with os.fdopen(read) as pipe:
            line = pipe.readline().strip()
        if not line:
            raise RuntimeError(f"{what} did not start")
        return line

    def start_xvfb(self):
        # -noreset: the server would reset whenever its last client left,
        # refusing the clients that connect meanwhile (see tools/with-xvfb).
        number = self.start_reporting(["Xvfb", "-displayfd", "{fd}", "-noreset", "-screen", "0", "800x600x24",
                                       "-nolisten", "tcp"], "xvfb.log", "Xvfb")
        self.environment["DISPLAY"] = f":{number}"

    def start_session_bus(self):
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = self.start_reporting(
            ["dbus-daemon", "--session", "--nofork", "--print-address={fd}"], "dbus.log",
            "the D-Bus session bus")

    def has_window_manager(self):
        found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.environment,
                               capture_output=True, text=True).stdout
        return "window id" in found


class Orca:
    """Orca's utterances, read from its debug log."""

    def __init__(self, log):
        self.log = log
        self.mark = 0

    def lines(self):
        try:
            return self.log.read_text(errors="replace").splitlines()
        except FileNotFoundError:
            return []

    def spoken(self):
        return self.spoken_in("\n".join(self.lines()))

    @staticmethod
    def spoken_in(text):
        return [m.group(1) for m in map(SPOKEN.search, text.splitlines()) if m]

    def since_mark(self):
        return self.spoken()[self.mark:]

    def set_mark(self):
        self.mark = len(self.spoken())

    def handled(self, event=""):
        """How many `event`s (all events by default) Orca has finished
        handling, its speech included: Orca 43 logs "^^^^^ PROCESS OBJECT
        EVENT name ^^^^^", Orca 48 "^^^^^ FINISHED PRIORITY-n OBJECT EVENT
        NAME ^^^^^"."""
        end = re.compile(r"\^{5} (?:PROCESS|FINISHED PRIORITY-\d+) OBJECT EVENT " + re.escape(event), re.I)
        return sum(1 for line in self.lines() if end.match(line))

    def took_up(self, event, name):
        """Whether Orca has taken up an `event` (such as "window:activate")
        of the object named `name` (Orca 43 writes "[dialog | name]", Orca
        48 "[dialog: 'name']")."""
        return any(f"EVENT MANAGER: Dequeued {event}" in line and name in line for line in self.lines())

    def events_waiting(self):
        """How many of the events Orca has queued it has not yet finished:
        one taken up from the queue may still be on its way to speech."""
        return sum(" - EVENT MANAGER: Queueing " in line for line in self.lines()) - self.handled()

    def has_no_event_waiting(self):
        return self.events_waiting() == 0

    def hears(self, condition, seconds=20):
        """Waits until what was said since the mark meets `condition`."""
        return wait_until(lambda: condition(self.since_mark()), seconds=seconds)


def said(*patterns):
    """Whether each of `patterns`, regular expressions, matches an utterance,
    whole or as its start. Orca 43 names a button "push button", Orca 48
    "button"."""
    return lambda spoken: all(any(re.fullmatch(p + r"(?: .*)?", s) for s in spoken) for p in patterns)


def said_in_turn(pattern):
    """Whether what was said, one utterance after another, matches `pattern`."""
    return lambda spoken: re.search(pattern, " ".join(spoken))


def other_orca_runs():
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                          capture_output=True).returncode == 0


def wait_for_turn():
    """Runs of this check on one machine take turns, from suites side by
    side and from the fresh roots of tools/fresh-machine too, whatever
    their user: those roots have a /tmp and processes of their own but
    share the machine's network namespace. So the turn is the name of an
    abstract socket there, which the kernel frees when its holder ends."""
    turn = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)

    def taken():
        try:
            turn.bind("\0tumblex-screen-reader")
            return True
        except OSError as error:
            if error.errno != errno.EADDRINUSE:
                raise
            return False
    return turn if wait_until(taken, seconds=240, interval=0.2) else None


def run_with_orca(run, argument, logs, kept_log):
    """Takes this machine's turn at Orca, then runs run(argument, session,
    checks) on a session of its own, keeping `logs` (names in its work
    folder) for a failure's report, and Orca's debug log as `kept_log`;
    returns the check's status."""
    turn = wait_for_turn()  # held until the check ends
    if turn is None:
        print("FAILED: other runs of a screen-reader check held Orca for 4 minutes")
        return 1
    if other_orca_runs():
        print("skipped: another Orca runs as this user, and Orca runs only once per user")
        return SKIPPED
    checks = Checks()
    with tempfile.TemporaryDirectory() as work:
        session = Session(work)
        for name in logs:
            checks.keep_log(name, session.work / name)
        checks.keep_log("all that Orca said", session.work / "orca.log",
                        lambda text: "\n".join(Orca.spoken_in(text)))
        checks.keep_log("what Orca was told and did, to its end", session.work / "orca.log",
                        lambda text: "\n".join(line for line in text.splitlines() if ORCA_STEPS.search(line)))
        try:
            checks.run(run, argument, session)
        finally:
            session.stop()
        orca_log = session.work / "orca.log"
        if checks.failed and orca_log.exists():
            kept = pathlib.Path(kept_log).absolute()
            shutil.copy(orca_log, kept)
            print(f"--- Orca's debug log is kept in {kept}")
    return checks.report()


def main():
    return run_with_orca(run, os.path.abspath(sys.argv[1]),
                         ("tumblex.log", "orca.out", "speechd.out", "at-spi.log", "openbox.log", "dbus.log", "xvfb.log"),
                         "screen_reader.orca.log")


def key(session, *keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], env=session.environment, check=True)


def start_desktop(session, checks, customizations=""):
    """Xvfb, a session bus, openbox, the AT-SPI bus, a speech-dispatcher
    that writes what it would say to said.txt, and Orca with its debug log,
    answering keys late while the file late-keys exists and running
    `customizations` too: the Orca, or None once a check that one of them
    started has failed."""
    work = session.work
    session.start_xvfb()
    session.start_session_bus()
    session.start(["openbox", "--sm-disable"], session.log("openbox.log"))
    if not checks.check("openbox manages the display", wait_until(session.has_window_manager)):
        return None
    session.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], session.log("at-spi.log"))

    speechd = work / "speechd"
    (speechd / "modules").mkdir(parents=True)
    (speechd / "speechd.conf").write_text(SPEECHD_CONF)
    (speechd / "modules/text.conf").write_text(SPEECHD_TEXT_MODULE.format(said=work / "said.txt"))
    speechd_socket = work / "speechd.sock"
    session.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", str(speechd),
                   "--communication-method", "unix_socket", "--socket-path", str(speechd_socket),
                   "--log-dir", str(work)], session.log("speechd.out"))
    if not checks.check("speech-dispatcher listens", wait_until(speechd_socket.exists)):
        return None
    session.environment["SPEECHD_ADDRESS"] = f"unix_socket:{speechd_socket}"

    prefs = work / "orca"
    prefs.mkdir()
    (prefs / "orca-customizations.py").write_text(
        ORCA_CUSTOMIZATIONS.replace("@LATE_FLAG@", repr(str(work / "late-keys"))) + customizations)
    orca = Orca(work / "orca.log")
    session.start(["orca", "--user-prefs", str(prefs), "--debug-file", str(orca.log)], session.log("orca.out"))
    if not checks.check("Orca starts", wait_until(lambda: said("Screen reader on")(orca.spoken()), 60)):
        return None
    return orca


def run(program, session, checks):
    work = session.work
    orca = start_desktop(session, checks)
    if orca is None:
        return
    said_file = work / "said.txt"
    late_keys = work / "late-keys"

    orca.set_mark()
    session.start([program], session.log("tumblex.log"), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                  QT_QPA_PLATFORM="xcb")
    checks.check("at start: the window's name and the first entry",
                 orca.hears(said("The Tumblex frame", "Number of Dice text")), orca.since_mark())

    captions = ["Number of Dice text", "Number of Sides text", "Die Modification text",
                "Total Modification text", "Roll the Dice (push )?button"]
    heard = []
    for caption, keys in [(c, "Tab") for c in captions[1:]] + [(c, "shift+Tab") for c in captions[-2::-1]]:
        orca.set_mark()
        key(session, keys)
        heard.append(orca.hears(said(caption)))
    checks.check("Tab and Shift+Tab: each entry's caption, then the button, and back", all(heard),
                 f"heard: {heard}")

    orca.set_mark()
    key(session, "Return")
    checks.check("Enter with no number of dice: the refusal's message",
                 orca.hears(said("Enter the number of dice to roll", "OK (push )?button")), orca.since_mark())
    orca.set_mark()
    key(session, "Return")
    checks.check("Enter on the box: back in the window, in the emptied entry",
                 orca.hears(said("Number of Dice text")), orca.since_mark())

    # Typed as a person types, each key once Orca has told the last one and
    # handled the text it put in: on a busy machine that event could come
    # after Enter, and Orca would read out the new text as if pasted.
    for digit, caption in [("3", "Number of Sides text"), ("6", "Die Modification text"),
                           ("1", "Total Modification text"), ("2", None)]:
        orca.set_mark()
        inserted = orca.handled("object:text-changed:insert")
        key(session, digit)
        orca.hears(said(digit))
        wait_until(lambda: orca.handled("object:text-changed:insert") > inserted)
        if caption:
            orca.set_mark()
            key(session, "Tab")
            orca.hears(said(caption))
    orca.set_mark()
    key(session, "Return")
    results = orca.hears(lambda spoken: next(filter(None, map(RESULTS.search, spoken)), None))
    if checks.check("after a roll: the three results with their names", results, orca.since_mark()):
        total, half, quarter = map(int, results.groups())
        checks.check("the results are those of 3 six-sided dice, +1 each, +2 once",
                     8 <= total <= 23 and half == total // 2 and quarter == total // 4, results.group(0))
    stray = [s for s in orca.since_mark() if re.fullmatch(r"-?\d+", s)]
    checks.check("after a roll: no stray number", not stray, orca.since_mark())
    orca.set_mark()
    key(session, "Return")
    checks.check("a second roll is told too", orca.hears(lambda spoken: any(map(RESULTS.search, spoken))),
                 orca.since_mark())

    # As a person types it: Alt held, F once Orca has seen Alt, and Alt let
    # go once the menu is open. Orca answers late here, so that the program
    # gets Alt back only after F has opened the menu, where Alt closes
    # menus: a busy machine makes it so.
    def xdotool(*args):
        subprocess.run(["xdotool", *args], env=session.environment, check=True)

    def alt_presses():
        return sum(1 for line in orca.lines() if "Alt_L" in line)

    def at_about(spoken):
        return any("About" in s for s in spoken)
    orca.set_mark()
    before = alt_presses()
    late_keys.touch()
    xdotool("keydown", "alt")
    saw_alt = wait_until(lambda: alt_presses() > before)
    xdotool("key", "f")
    menu_open = orca.hears(at_about)
    xdotool("keyup", "alt")
    late_keys.unlink()
    checks.check("Orca sees Alt held", saw_alt)
    if not checks.check("Alt+F: the File menu, at About", menu_open, orca.since_mark()):
        return
    orca.set_mark()
    key(session, "a")
    checks.check("File, About: the About window read as a dialog, with its name, version and credit",
                 orca.hears(said_in_turn(r"About The Tumblex dialog.* The Tumblex v1\.0.* By the Tumblex team")),
                 orca.since_mark())
    # The window manager makes About the active window while the menu's last
    # events still come in, and Orca 48 may present the menu's item and the
    # dialog again for those: the review starts once Orca has handled About's
    # activation and every event it had by then.
    checks.check("Orca has handled About's activation and every event before it",
                 wait_until(lambda: orca.took_up("window:activate", "About The Tumblex") and orca.has_no_event_waiting()),
                 f"{orca.events_waiting()} events waiting")
    # Orca leaves labels of one or two words out of a dialog's reading: the
    # contact lines come by flat review, line by line. Orca 48 may first
    # read the dialog once more on the first key, when it finds that its
    # active window has changed: the lines are waited for, not counted.
    contact_lines = said_in_turn(r"tumblex@example\.org.* https://tumblex\.example\.org/")
    orca.set_mark()
    for keys in ["KP_Up", "KP_Prior", "KP_Prior", "KP_Prior"]:
        heard_before = len(orca.since_mark())
        key(session, keys)
        orca.hears(lambda spoken: len(spoken) > heard_before)
    checks.check("flat review: the About window's contact lines", orca.hears(contact_lines), orca.since_mark())

    heard = said_file.read_text() if said_file.exists() else ""
    given = RESULTS.search(heard)
    checks.check("speech-dispatcher was given the results to say",
                 given is not None and results is not None and given.group(0) == results.group(0), heard[-500:])


if __name__ == "__main__":
    sys.exit(main())
