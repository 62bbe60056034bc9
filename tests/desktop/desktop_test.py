"""What the desktop tests share: waiting for an event with a generous bound,
and a list of checks that reports each one and ends with a count."""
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


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, what, condition, details=""):
        if condition:
            self.passed += 1
            print(f"ok: {what}", flush=True)
        else:
            self.failed += 1
            print(f"FAILED: {what}" + (f"\n    {details}" if details else ""), flush=True)
        return bool(condition)

    def report(self):
        print(f"{self.passed} passed, {self.failed} failed", flush=True)
        return 1 if self.failed or not self.passed else 0
