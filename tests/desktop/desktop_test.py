"""What the desktop tests share: waiting for an event with a generous bound,
a list of checks that reports each one and ends with a count, and the logs
that a failure shows."""
import pathlib
import subprocess
import textwrap
import time


def wait_until(condition, seconds=20.0, interval=0.05):
    """Polls `condition` until it gives a true value, which it returns, or
    until `seconds` have passed, when it returns the last value."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(interval)


def read_log(path):
    """The text of a log, or None when there is none to read."""
    try:
        return pathlib.Path(path).read_text(errors="replace")
    except OSError:
        return None


def log_excerpt(what, path, select=None, limit=6000):
    """The log under a heading, its end only when it is long, or one line
    saying that there is none. `select` picks the part worth showing."""
    text = read_log(path)
    if text is None:
        return f"--- {what}: no log at {path}"
    if select is not None:
        text = select(text)
    if not text.strip():
        return f"--- {what}: empty ({path})"
    if len(text) > limit:
        text = "[...]\n" + text[-limit:]
    return f"--- {what} ({path}):\n" + textwrap.indent(text.rstrip("\n"), "    ")


def start_openbox(work, checks, config):
    """An openbox of its own on $DISPLAY, configured by the rc.xml text
    `config`; what it says is kept for the report."""
    rc = pathlib.Path(work) / "rc.xml"
    rc.write_text(config)
    log_path = pathlib.Path(work) / "openbox.log"
    checks.keep_log("openbox's output", log_path)
    with open(log_path, "w") as log:
        return subprocess.Popen(["openbox", "--sm-disable", "--config-file", rc], stdout=log, stderr=subprocess.STDOUT)


class Checks:
    """Each check prints ok or FAILED with what it checked. The logs named
    with `keep_log` are shown once, at the end, when anything failed."""

    def __init__(self):
        self.passed = 0
        self.failed = 0
        self.logs = []

    def check(self, what, condition, details=""):
        if condition:
            self.passed += 1
            print(f"ok: {what}", flush=True)
        else:
            self.failed += 1
            print(f"FAILED: {what}" + (f"\n    {details}" if details else ""), flush=True)
        return bool(condition)

    def keep_log(self, what, path, select=None):
        self.logs.append((what, path, select))

    def run(self, steps, *args):
        """Runs `steps(*args, self)`. Should the test itself stop with an
        error (a tool it runs fails, say), that is one more failure, named
        with the error, not a traceback in place of the report. Then the
        kept logs, while they still exist."""
        try:
            steps(*args, self)
        except Exception as error:  # noqa: BLE001: any error of the test is reported as its failure
            self.check(f"the test ran to its end (it stopped with {type(error).__name__}: {error})", False)
        if self.failed:
            for what, path, select in self.logs:
                print(log_excerpt(what, path, select), flush=True)

    def report(self):
        print(f"{self.passed} passed, {self.failed} failed", flush=True)
        return 1 if self.failed or not self.passed else 0
