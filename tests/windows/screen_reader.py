#!/usr/bin/python3
"""What a Windows screen reader reads of the program, through UI Automation
under Wine 10: a client of the tests' own (uia_client.exe) reads the
windows' trees and hears the events, in the program's own Wine prefix, on
the display it is given (tools/with-xvfb gives a private one), framed by
openbox, which this test starts itself. Driven by keys from xdotool, in
each language of LANGUAGES (English, German, Japanese and Arabic), whose
texts come from the program's catalogues and Qt's OK from Qt's:
  - the main window's tree: each entry an Edit named by its caption, with
    its control's name as AutomationId; the button; the three results and
    their captions as Text; the File menu, with its AutomationId; and no
    results notice;
  - their places, by their bounding rectangles: each entry and each result
    above its caption, the entries left of the results, and right of them
    in Arabic, whose window is mirrored; and their order in the tree;
  - Tab and Shift+Tab: focus-changed events through the entries and the
    button, each named, and back to the first entry;
  - Enter on the empty entries: a window-opened event, the focus in the
    refusal's box, its message as its text and its one button;
  - a roll typed with keys: a text-changed event for each digit, the three
    results' names, and the program's call asking Windows to announce them,
    read from Wine's trace: Wine 10's UiaRaiseNotificationEvent is a stub
    that passes the announcement to no client;
  - File, About: the About window's texts.
Debian 12's Wine 8 has no working UI Automation client (below a window,
UiaNavigate never returns); there the test is skipped (status 77), and
make windows-wine10 runs it under Debian 13's Wine 10.
    tests/windows/screen_reader.py PREFIX path/to/tumblex.exe path/to/uia_client.exe QT_CATALOGUES
QT_CATALOGUES: the folder of the build machine's Qt catalogues that the
program carries (qtbase_<language>.qm).
"""
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import threading

HERE = pathlib.Path(__file__).parent
sys.path.insert(0, str(HERE.parent / "desktop"))
from desktop_test import Checks, start_openbox, wait_until  # noqa: E402
from wine_desktop import qt_translation, translation, wine_in_locale  # noqa: E402

SKIPPED = 77
OPENBOX_RC = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew></focus>
</openbox_config>
"""
TITLE = "The Tumblex"
ENTRIES = ["txtNum", "txtSides", "txtDieMod", "txtRollMod"]
LABELS = {"txtNum": "lblNum", "txtSides": "lblSides", "txtDieMod": "lblDieMod", "txtRollMod": "lblRollMod"}
RESULTS = ["lblTotal", "lblHalf", "lblQuarter"]
CONTACT_LINES = ["tumblex@example.org", "https://tumblex.example.org/"]
# The version the About window names, from the one file that holds it.
VERSION = (pathlib.Path(__file__).resolve().parents[2] / "VERSION").read_text().strip()
# Wine's locale for each language that the test reads the program in, the
# language of its catalogues, and whether it is written from right to left.
LANGUAGES = [("en_US.UTF-8", "en", False), ("de_DE.UTF-8", "de", False),
             ("ja_JP.UTF-8", "ja", False), ("ar_EG.UTF-8", "ar", True)]
# The main window's controls in the order of its tree, which is the order
# a screen reader's review reads them in: each entry then its caption, the
# button, each result then its caption.
TREE_ORDER = [name for entry in ENTRIES for name in (entry, LABELS[entry])] + ["cmdRoll"] \
    + [name for result in RESULTS for name in (result, result + "Expl")]
# Qt names a menu item by its action's object name after those of the
# action's parents: the menu bar's File item is the File menu's own action.
MENU_ID = "mnuFile.mnuFile"
ABOUT_ID = "mnuFile.mnuFileAbout"
ACCESS_KEY = re.compile(r"&([^&])")


def shown_name(text):
    """A text as it is named to UI Automation: without its access key's &."""
    return re.sub(r"&(.)", r"\1", text)


def texts_in(language, catalogues):
    """What the program says in `language`: its own texts from its
    catalogue, and Qt's OK from Qt's catalogue that the program carries."""
    def tr(source):
        return translation(language, source)

    def placeholders(text):
        return re.sub(r"%(\d)", lambda match: "{%d}" % (int(match.group(1)) - 1), text)
    menu = tr("&File")
    return {
        "entries": {entry: tr(english) for entry, english in (
            ("txtNum", "Number of Dice"), ("txtSides", "Number of Sides"),
            ("txtDieMod", "Die Modification"), ("txtRollMod", "Total Modification"))},
        "button": tr("Roll the Dice"),
        "captions": {"lblTotalExpl": tr("Total"), "lblHalfExpl": tr("Half"), "lblQuarterExpl": tr("Quarter")},
        "menu": shown_name(menu), "menu_key": ACCESS_KEY.search(menu).group(1),
        "about_item": shown_name(tr("&About")),
        "no_dice": tr("Enter the number of dice to roll."),
        "ok": qt_translation(language, "QPlatformTheme", "OK", catalogues),
        "announcement": placeholders(tr("Total %1, half %2, quarter %3")),
        "about": tr("About The Tumblex"),
        "about_texts": [tr("The Tumblex v%1").replace("%1", VERSION), tr("By the Tumblex team")],
    }


# Wine's trace of the program's call, its texts as Wine's debugstr_w writes
# them: UiaRaiseNotificationEvent (provider, kind, processing, L"text", L"id"): stub
NOTIFICATION_CALL = re.compile(r'fixme:uiautomation:UiaRaiseNotificationEvent \(\S+, (\d+), (\d+), '
                               r'L"((?:[^"\\]|\\.)*)", L"((?:[^"\\]|\\.)*)"\)')
WINE_ESCAPE = re.compile(r'\\([0-9a-fA-F]{4}|.)')
WINE_ESCAPES = {"n": "\n", "r": "\r", "t": "\t"}


class Failed(Exception):
    pass


def wine_string(text):
    """A text as Wine's trace writes it: printable ASCII as it is, \\n, \\r,
    \\t, \\" and \\\\, and every other UTF-16 unit as four hex digits."""
    def unescape(match):
        code = match.group(1)
        return chr(int(code, 16)) if len(code) == 4 else WINE_ESCAPES.get(code, code)
    return WINE_ESCAPE.sub(unescape, text).encode("utf-16-le", "surrogatepass").decode("utf-16-le", "replace")


def wine_major_version():
    """Wine's major version, from `wine --version` (wine-10.0 ...)."""
    done = subprocess.run(["wine", "--version"], capture_output=True, text=True)
    found = re.match(r"wine-(\d+)\.", done.stdout)
    return int(found.group(1)) if done.returncode == 0 and found else None


def run(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout


def visible(name):
    """The visible windows of that caption, which must be ASCII (see check_about)."""
    return set(run("xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(name)}$").split())


def is_active(window):
    return run("xdotool", "getactivewindow").strip() == window


def key(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True)


def step(what, condition, seconds=60.0):
    """The value that `condition` gives once it is true; a failed step when
    it is not true within `seconds`."""
    value = wait_until(condition, seconds)
    if not value:
        raise Failed(what)
    return value


class Client:
    """uia_client.exe under Wine: commands go to its input, and each line of
    its output is kept as it comes, parsed, and written to its log."""

    def __init__(self, wine_run, prefix, exe, environment, log_path):
        self.lines = []
        self.log = open(log_path, "w", encoding="utf-8")
        self.process = subprocess.Popen([wine_run, prefix, exe], env=environment, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=self.log)
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for raw in self.process.stdout:
            text = raw.decode("utf-8", "replace").rstrip("\r\n")
            self.log.write(text + "\n")
            self.log.flush()
            try:
                line = json.loads(text)
            except ValueError:
                line = None
            self.lines.append(line if isinstance(line, dict) else {"kind": "unparsed", "text": text})

    def send(self, command):
        self.process.stdin.write((command + "\n").encode("utf-8"))
        self.process.stdin.flush()

    def mark(self):
        return len(self.lines)

    def since(self, mark, kind=None):
        return [line for line in self.lines[mark:] if kind is None or line.get("kind") == kind]

    def events(self, mark, name):
        return [line for line in self.since(mark, "event") if line.get("event") == name]

    def wait_for(self, what, mark, condition, seconds=60.0):
        """The first line since `mark` that meets `condition`."""
        return step(what, lambda: next(filter(condition, self.since(mark)), None), seconds)

    def listen(self, caption):
        mark = self.mark()
        self.send(f"listen {caption}")
        return self.wait_for(f"the client listens in {caption}", mark,
                             lambda line: line.get("kind") == "listening" and line.get("caption") == caption)

    def trees(self, caption):
        """The elements of each window of that caption, by window: each
        element with "parent", the index of its parent in its window's list."""
        mark = self.mark()
        self.send(f"tree {caption}")
        # A tree is read element by element across processes: slow on a busy machine.
        self.wait_for(f"the client reads the tree of {caption}", mark,
                      lambda line: line.get("kind") == "tree-end" and line.get("caption") == caption, seconds=180)
        windows = {}
        ancestors = {}
        for element in self.since(mark, "element"):
            elements = windows.setdefault(element.get("window"), [])
            chain = ancestors.setdefault(element.get("window"), [])
            depth = element.get("depth", 0)
            del chain[depth:]
            element["parent"] = chain[-1] if chain else None
            chain.append(len(elements))
            elements.append(element)
        return windows

    def captions(self):
        """The captions of the visible top-level windows."""
        mark = self.mark()
        self.send("windows")
        self.wait_for("the client lists the windows", mark, lambda line: line.get("kind") == "windows-end")
        return [line.get("caption") for line in self.since(mark, "window")]

    def quit(self):
        """Whether the client ended when told, with status 0."""
        try:
            self.send("quit")
            return self.process.wait(timeout=60) == 0
        except (OSError, subprocess.TimeoutExpired):
            return False
        finally:
            if self.process.poll() is None:
                self.process.kill()
                self.process.wait()
            self.reader.join(timeout=10)
            self.log.close()


def by_id(elements):
    return {element.get("automationId"): element for element in elements if element.get("automationId")}


def described(element):
    if element is None:
        return "missing"
    return f"{element.get('controlType')} {element.get('name')!r} (focusable {element.get('focusable')})"


def mismatches(found, wanted):
    """What differs, in `found` (automation id -> element), from `wanted`
    (automation id -> (control type, name))."""
    wrong = []
    for automation_id, (control_type, name) in wanted.items():
        element = found.get(automation_id)
        if element is None or element.get("controlType") != control_type or element.get("name") != name:
            wrong.append(f"{automation_id}: {described(element)}, wanted {control_type} {name!r}")
    return "; ".join(wrong)


def rect_of(element):
    """An element's bounding rectangle [left, top, width, height] in
    screen pixels, or None where it has no area."""
    rect = element.get("rect") if element else None
    if isinstance(rect, list) and len(rect) == 4 and all(isinstance(value, (int, float)) for value in rect) \
       and rect[2] > 0 and rect[3] > 0:
        return rect
    return None


def above(upper, lower):
    """Whether the rectangle `lower` starts below the bottom of `upper`,
    its middle within the width of `upper`: a caption under its box."""
    return upper[1] + upper[3] <= lower[1] and upper[0] <= lower[0] + lower[2] / 2 <= upper[0] + upper[2]


def inside(rect, outer):
    return outer[0] <= rect[0] and rect[0] + rect[2] <= outer[0] + outer[2] \
        and outer[1] <= rect[1] and rect[1] + rect[3] <= outer[1] + outer[3]


def check_places(checks, found, root, right_to_left):
    """Where UI Automation says the controls are: inside the window, each
    entry and each result above its caption, and the entries and the File
    menu on the side that reading starts from, the results on the other."""
    rects = {name: rect_of(found.get(name)) for name in TREE_ORDER + [MENU_ID]}
    window = rect_of(root)
    outside = [name for name, rect in rects.items() if rect is None or window is None or not inside(rect, window)]
    checks.check("each control has a bounding rectangle inside the window's", not outside,
                 f"window {window}; " + ", ".join(f"{name} {rects[name]}" for name in outside))
    if outside:
        return
    pairs = [(entry, LABELS[entry]) for entry in ENTRIES] + [(result, result + "Expl") for result in RESULTS]
    wrong = [f"{box} {rects[box]}, {caption} {rects[caption]}" for box, caption in pairs
             if not above(rects[box], rects[caption])]
    checks.check("each entry and each result above its caption, by their bounding rectangles", not wrong,
                 "; ".join(wrong))
    entries = [rects[name] for name in ENTRIES + ["cmdRoll"]]
    results = [rects[name] for name in RESULTS]
    menu_middle = rects[MENU_ID][0] + rects[MENU_ID][2] / 2
    window_middle = window[0] + window[2] / 2
    if right_to_left:
        side = "right"
        beside = min(rect[0] for rect in entries) >= max(rect[0] + rect[2] for rect in results)
        menu_at_start = menu_middle > window_middle
    else:
        side = "left"
        beside = max(rect[0] + rect[2] for rect in entries) <= min(rect[0] for rect in results)
        menu_at_start = menu_middle < window_middle
    mirrored = ", mirrored" if right_to_left else ""
    checks.check(f"the entries and the button stand {side} of the results{mirrored}", beside,
                 f"entries and button {entries}, results {results}")
    checks.check(f"the File menu stands at the menu bar's {side}{mirrored}", menu_at_start,
                 f"File menu {rects[MENU_ID]}, window {window}")


def check_order(checks, elements):
    """The controls in the tree: siblings, in the order a review reads them."""
    named = [element for element in elements if element.get("automationId") in TREE_ORDER]
    order = [element.get("automationId") for element in named]
    parents = {element.get("parent") for element in named}
    checks.check("the tree: the controls side by side, each entry then its caption, the button, "
                 "each result then its caption", order == TREE_ORDER and len(parents) == 1,
                 f"order {order}, parents {sorted(parents, key=str)}")


def check_main_tree(checks, texts, elements, right_to_left):
    found = by_id(elements)
    root = elements[0] if elements else {}
    checks.check("the main window is a Window named The Tumblex",
                 root.get("controlType") == "Window" and root.get("name") == TITLE, described(root))
    wrong = mismatches(found, {entry: ("Edit", texts["entries"][entry]) for entry in ENTRIES})
    unfocusable = [entry for entry in ENTRIES if entry in found and found[entry].get("focusable") is not True]
    checks.check("each entry: a focusable Edit named by its caption, with its control's name as AutomationId",
                 not wrong and not unfocusable, wrong or f"not focusable: {unfocusable}")
    wrong = mismatches(found, {LABELS[entry]: ("Text", texts["entries"][entry]) for entry in ENTRIES})
    checks.check("each entry's caption: a Text", not wrong, wrong)
    button = found.get("cmdRoll")
    checks.check("cmdRoll: a focusable Button named by its caption",
                 not mismatches(found, {"cmdRoll": ("Button", texts["button"])}) and button.get("focusable") is True,
                 described(button))
    wrong = mismatches(found, {**{result: ("Text", "") for result in RESULTS},
                               **{caption: ("Text", name) for caption, name in texts["captions"].items()}})
    checks.check("the three results: empty Texts, and their captions Texts", not wrong, wrong)
    check_places(checks, found, root, right_to_left)
    check_order(checks, elements)
    menus = [element for element in elements if element.get("controlType") == "MenuItem"
             and element.get("parent") is not None
             and elements[element["parent"]].get("controlType") == "MenuBar"]
    checks.check(f"the File menu: a MenuItem of the window's MenuBar, with AutomationId {MENU_ID}",
                 [(menu.get("name"), menu.get("automationId")) for menu in menus] == [(texts["menu"], MENU_ID)],
                 "; ".join(f"{described(menu)}, AutomationId {menu.get('automationId')!r}" for menu in menus)
                 or "no MenuItem in a MenuBar")
    checks.check("the results notice, never shown, is not in the tree", "ntcResults" not in found)


def tab_through(checks, client, texts, keys, order):
    """Each key moves the focus to the next control of `order`: a
    focus-changed event of that control, named, and none of another."""
    heard = []
    for automation_id in order:
        mark = client.mark()
        key(keys)
        try:
            client.wait_for(f"{keys} moves the focus to {automation_id}", mark,
                            lambda line: line.get("event") == "focus-changed"
                            and line.get("automationId") == automation_id)
        finally:
            heard += [(event.get("automationId"), event.get("name"))
                      for event in client.events(mark, "focus-changed")]
    names = dict(texts["entries"], cmdRoll=texts["button"])
    wanted = [(automation_id, names[automation_id]) for automation_id in order]
    checks.check(f"{keys}: focus-changed events {', '.join(order)}, each named by its caption",
                 heard == wanted, f"heard {heard}")


def check_refusal(checks, client, texts, main_window):
    mark = client.mark()
    key("Return")
    opened = client.wait_for("Enter on the empty entries: a window-opened event", mark,
                             lambda line: line.get("event") == "window-opened")
    # Qt 6.4 raises it for the window that turns active, which it takes
    # the main one to be while its message box is open.
    checks.check("Enter on the empty entries: a window-opened event named The Tumblex",
                 opened.get("name") == TITLE, described(opened) + f", class {opened.get('className')}")
    focus = client.wait_for("Enter on the empty entries: the focus in the box's button", mark,
                            lambda line: line.get("event") == "focus-changed" and line.get("controlType") == "Button")
    checks.check("the focus is on the box's button, OK", focus.get("name") == texts["ok"], described(focus))
    boxes = {window: elements for window, elements in client.trees(TITLE).items() if window != main_window}
    box = next(iter(boxes.values()), [])
    checks.check("the box: one more window named The Tumblex", len(boxes) == 1 and box[0].get("name") == TITLE,
                 f"{len(boxes)} windows besides the main one")
    texts_shown = [element.get("name") for element in box if element.get("controlType") == "Text"]
    checks.check("the box's text is the message", texts_shown == [texts["no_dice"]], f"texts {texts_shown}")
    buttons = [element.get("name") for element in box if element.get("controlType") == "Button"]
    checks.check("the box has one button, OK", buttons == [texts["ok"]], f"buttons {buttons}")
    mark = client.mark()
    key("Return")
    client.wait_for("Enter on OK: the focus back in the first entry", mark,
                    lambda line: line.get("event") == "focus-changed" and line.get("automationId") == "txtNum")
    checks.check("Enter on OK: the box closes, the focus back in the first entry", True)


def type_roll(checks, client, trace):
    """3 six-sided dice, +1 each, +2 once, typed into the entries; returns
    the results' names and the announcements asked for after Enter."""
    silent = []
    for entry, digit in zip(ENTRIES, "3612"):
        if entry != "txtNum":
            mark = client.mark()
            key("Tab")
            client.wait_for(f"Tab moves the focus to {entry}", mark,
                            lambda line: line.get("event") == "focus-changed" and line.get("automationId") == entry)
        mark = client.mark()
        key(digit)
        if not wait_until(lambda: any(event.get("automationId") == entry
                                      for event in client.events(mark, "text-changed")), 60):
            silent.append(entry)
    checks.check("typing: a text-changed event from each entry as its digit goes in", not silent,
                 f"none from {silent}")
    before = len(announcements(trace))
    key("Return")
    step("Enter: the program asks Windows to announce the roll", lambda: len(announcements(trace)) > before)
    results = by_id(next(iter(client.trees(TITLE).values()), []))
    return [results.get(result, {}).get("name") for result in RESULTS], announcements(trace)[before:]


def announcements(trace):
    """The texts that the program asked Windows to announce, from Wine's trace."""
    try:
        text = pathlib.Path(trace).read_text(encoding="utf-8", errors="replace")
    except OSError:
        return []
    return [wine_string(match.group(3)) for match in NOTIFICATION_CALL.finditer(text)]


def check_roll(checks, texts, names, asked):
    numbers = [int(name) if isinstance(name, str) and re.fullmatch(r"-?\d+", name) else None for name in names]
    rolled = None not in numbers
    if checks.check("after the roll: the three results named by their numbers", rolled, f"names {names}"):
        total, half, quarter = numbers
        checks.check("the results are those of 3 six-sided dice, +1 each, +2 once",
                     8 <= total <= 23 and half == total // 2 and quarter == total // 4, f"names {names}")
    wanted = texts["announcement"].format(*names)
    checks.check(f"the program's call, in Wine's trace, asking Windows to announce {wanted!r} "
                 "(the call only: Wine 10 passes it to no client)", asked == [wanted], f"asked {asked}")


def open_file_menu(client, texts):
    """The File menu opened by keys, at its first item, About: Alt and the
    menu's access key where that is a letter of the keyboard's, else, as in
    Arabic, Alt alone, which puts the focus on the File menu, then Down."""
    menu_key = texts["menu_key"]
    mark = client.mark()
    if menu_key.isascii() and menu_key.isalpha():
        keys = f"alt+{menu_key.lower()}"
        key(keys)
    else:
        keys = "Alt, Down"
        key("alt")
        menu = client.wait_for("Alt puts the focus on the File menu", mark,
                               lambda line: line.get("event") == "focus-changed"
                               and line.get("controlType") == "MenuItem" and line.get("name") == texts["menu"])
        if menu.get("automationId") != MENU_ID:
            raise Failed(f"Alt: the focus on the File menu, but with AutomationId {menu.get('automationId')!r}")
        key("Down")
    item = client.wait_for(f"{keys} opens the File menu, at About", mark,
                           lambda line: line.get("event") == "focus-changed"
                           and line.get("automationId") == ABOUT_ID)
    return keys, item


def check_about(checks, client, texts):
    keys, item = open_file_menu(client, texts)
    checks.check(f"{keys}: the focus on the File menu's first item, About",
                 item.get("controlType") == "MenuItem" and item.get("name") == texts["about_item"], described(item))
    key("Return")
    # Through UI Automation, since X has only _NET_WM_NAME in UTF-8: Wine
    # gives WM_NAME, which xdotool matches, only in ASCII.
    step("Enter on About shows the About window", lambda: texts["about"] in client.captions())
    windows = client.trees(texts["about"])
    elements = next(iter(windows.values()), [])
    root = elements[0] if elements else {}
    checks.check("the About window: one Window named by its caption",
                 len(windows) == 1 and root.get("controlType") == "Window" and root.get("name") == texts["about"],
                 described(root))
    shown = [element.get("name") for element in elements if element.get("controlType") == "Text"]
    checks.check("the About window's texts: name and version, credit, contact lines",
                 shown == texts["about_texts"] + CONTACT_LINES, f"texts {shown}")
    pictures = [element.get("automationId") for element in elements if element.get("controlType") == "Image"]
    checks.check("the About window's picture: an Image", pictures == ["Picture1"], f"images {pictures}")


def read_in(language, texts, right_to_left, prefix, exe, client_exe, work, checks):
    wine_run = HERE / "wine-run"
    environment = wine_in_locale(dict(os.environ, WINEPREFIX=str(prefix)), work, language)
    # Wine's own trace of the UI Automation calls it has only as stubs,
    # with its errors; nothing else, nor Debian's hint about 32-bit Wine.
    program_environment = dict(environment, WINEDEBUG="-all,err+all,fixme+uiautomation")
    client_environment = dict(environment, WINEDEBUG="-all,err+all")
    trace = work / f"tumblex.{language}.log"
    checks.keep_log(f"what the program and Wine said in {language}", trace)
    checks.keep_log(f"the client's output and errors in {language}", work / f"client.{language}.log")
    subprocess.run(["wineserver", "-k"], env=environment, capture_output=True)
    program = client = None
    try:
        with open(trace, "w") as log:
            program = subprocess.Popen([wine_run, prefix, exe], env=program_environment,
                                       stdout=log, stderr=log)
        shown = step(f"the main window The Tumblex is shown ({language})", lambda: visible(TITLE), seconds=120)
        main = next(iter(shown))
        step("the main window has the keyboard", lambda: is_active(main))
        client = Client(wine_run, prefix, client_exe, client_environment, work / f"client.{language}.log")
        client.wait_for("the client starts", 0, lambda line: line.get("kind") == "ready", seconds=120)
        listening = client.listen(TITLE)
        if not checks.check(f"{language}: the client listens for focus, text and window events in the main window",
                            listening.get("windows") == 1
                            and {"focus-changed", "text-changed", "window-opened"} <= set(listening.get("events", [])),
                            str(listening)):
            return
        windows = client.trees(TITLE)
        main_window, elements = next(iter(windows.items()), (None, []))
        check_main_tree(checks, texts, elements, right_to_left)
        tab_through(checks, client, texts, "Tab", ENTRIES[1:] + ["cmdRoll", "txtNum"])
        tab_through(checks, client, texts, "shift+Tab", ["cmdRoll"] + ENTRIES[::-1])
        check_refusal(checks, client, texts, main_window)
        names, asked = type_roll(checks, client, trace)
        check_roll(checks, texts, names, asked)
        check_about(checks, client, texts)
        checks.check("the client ends when told", client.quit())
        client = None
    except Failed as failure:
        checks.check(f"{language}: {failure}", False)
    finally:
        if client is not None:
            client.quit()
        subprocess.run(["wineserver", "-k"], env=environment, capture_output=True)
        if program is not None:
            try:
                program.wait(timeout=60)
            except subprocess.TimeoutExpired:
                program.kill()
                program.wait()


def session(prefix, exe, client_exe, catalogues, work, checks):
    if not checks.check("the Wine prefix is made",
                        subprocess.run([HERE / "wine-run", prefix, "--make"]).returncode == 0):
        return
    openbox = start_openbox(work, checks, OPENBOX_RC)
    try:
        step("openbox starts", lambda: "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))
        for locale, language, right_to_left in LANGUAGES:
            print(f"--- in {locale}", flush=True)
            read_in(locale, texts_in(language, catalogues), right_to_left, prefix, exe, client_exe, work, checks)
    except Failed as failure:
        checks.check(str(failure), False)
    finally:
        openbox.terminate()
        openbox.wait()


def main():
    prefix, exe, client_exe, catalogues = sys.argv[1:5]
    version = wine_major_version()
    if version is not None and version < 10:
        print(f"skipped: Wine {version} has no working UI Automation client (below a window, UiaNavigate "
              "never returns); make windows-wine10 runs this test under Debian 13's Wine 10", flush=True)
        return SKIPPED
    checks = Checks()
    if not checks.check("wine --version names Wine's version", version is not None):
        return checks.report()
    with tempfile.TemporaryDirectory() as work:
        checks.run(session, prefix, exe, client_exe, catalogues, pathlib.Path(work))
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
