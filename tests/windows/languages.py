#!/usr/bin/python3
"""The Windows program under Wine in the user's language: started in a
Japanese, an Arabic and (first, as the control) an English Wine, each
taking its display language from LANG, in a prefix with the fonts of
every script, under openbox, driven by keyboard. From outside, through
X11: the window captions (the refusal's box, titled with the program's
name in every language, and the About window, in the language), the
window's pixels (its entries' white boxes at their places, mirrored where
the language is written from right to left; the roll button's caption
drawn in real glyphs, unlike the English one) and a roll by keys, whose
results show.
    tests/windows/languages.py PREFIX path/to/tumblex.exe SCREENSHOTS LANGUAGE...
LANGUAGE: the build's languages (LINGUAS); one of those tried that the
build lacks is expected in English. SCREENSHOTS: where the main window's
pictures are left, one for each language, for a look at what failed.
"""
import os
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).parent
sys.path.insert(0, str(HERE.parent / "desktop"))
from desktop_test import Checks, start_openbox, wait_until  # noqa: E402
from smoke import OPENBOX_RC, Failed, is_active, key, step, wm_running  # noqa: E402
from wine_desktop import Picture, translation, visible_windows, windows_named, wine_in_locale  # noqa: E402

# Wine's locale, the language of the program's catalogue, and whether the
# language is written from right to left.
TRIED = [("en_US.UTF-8", "en", False), ("ja_JP.UTF-8", "ja", False), ("ar_EG.UTF-8", "ar", True)]
TITLE = "The Tumblex"

# The main window's client area and the places in it, in pixels: the
# window's table in twips, 15 to a pixel, as the program rounds them.
CLIENT_WIDTH, CLIENT_HEIGHT = 225, 230
ENTRIES = {"txtNum": (8, 8, 97, 19), "txtSides": (8, 56, 97, 19),
           "txtDieMod": (8, 104, 97, 19), "txtRollMod": (8, 152, 97, 19)}
ROLL_BUTTON = (16, 200, 81, 25)
RESULTS = {"lblTotal": (120, 20, 97, 17), "lblHalf": (120, 88, 97, 17), "lblQuarter": (120, 173, 97, 17)}
# How far inside its place an entry's white may start or end: its frame.
FRAME = 3


def mirrored(place, right_to_left):
    x, y, width, height = place
    return (CLIENT_WIDTH - x - width, y, width, height) if right_to_left else place


class MainWindow:
    """The main window's picture, its client area found below the menu bar,
    which Wine draws inside the window, above the client area."""

    def __init__(self, picture):
        self.picture = picture
        self.top = picture.height - CLIENT_HEIGHT

    def white_across(self, place):
        """The first and last white column across the middle of `place`,
        or None: an entry's white box, whatever the caret in it."""
        x, y, width, height = place
        row = self.top + y + height // 2
        white = [column for column in range(self.picture.width) if min(self.picture.pixel(column, row)) >= 250]
        return (white[0], white[-1]) if white else None

    def ink(self, place, inset=0):
        """The dark pixels of `place`, less `inset` all round, as points
        relative to its corner: the text drawn there."""
        x, y, width, height = place
        return {(column - x, row - y)
                for row in range(y + inset, y + height - inset)
                for column in range(x + inset, x + width - inset)
                if sum(self.picture.pixel(column, self.top + row)) < 384}


def glyph_shapes(ink):
    """The ink cut at its empty columns into the shapes that stand side
    by side, each as the set of its points from its own first column."""
    columns = sorted({x for x, _ in ink})
    groups, current = [], []
    for column in columns:
        if current and column != current[-1] + 1:
            groups.append(current)
            current = []
        current.append(column)
    if current:
        groups.append(current)
    return [frozenset((x - group[0], y) for x, y in ink if group[0] <= x <= group[-1]) for group in groups]


def drawn(window):
    """The main window's picture once the program has drawn its entries."""
    try:
        main = MainWindow(Picture.of_window(window))
    except (subprocess.CalledProcessError, ValueError):
        return None
    if main.picture.width != CLIENT_WIDTH or main.top < 0:
        return None
    for place in ENTRIES.values():
        if main.white_across(place) is None and main.white_across(mirrored(place, True)) is None:
            return None
    return main


def check_window(checks, main, language, shown, right_to_left, english_caption):
    for name, place in ENTRIES.items():
        x, _, width, _ = expected = mirrored(place, right_to_left)
        found = main.white_across(expected)
        checks.check(f"{language}: {name}'s white box stands at x {x} to {x + width - 1}"
                     + (", mirrored" if right_to_left else ""),
                     found is not None and x <= found[0] <= x + FRAME
                     and x + width - 1 - FRAME <= found[1] <= x + width - 1,
                     f"white from {found[0]} to {found[1]}" if found else "no white in that row")

    caption = main.ink(mirrored(ROLL_BUTTON, right_to_left), inset=3)
    checks.check(f"{language}: the roll button has a caption drawn", len(caption) >= 20, f"{len(caption)} dark pixels")
    if english_caption is None:
        return caption
    translated = translation(shown, "Roll the Dice") != "Roll the Dice"
    checks.check(f"{language}: its caption is " + ("not the English one" if translated else "the English one"),
                 (caption != english_caption) == translated)
    # A character that a font lacks is drawn as a stand-in, a box or
    # another character, the same for every such character: real glyphs
    # repeat only as the caption repeats a character.
    shapes = glyph_shapes(caption)
    checks.check(f"{language}: its caption is drawn in glyphs, not one stand-in for every character",
                 len(shapes) >= 1 and 2 * len(set(shapes)) > len(shapes),
                 f"{len(set(shapes))} different shapes among {len(shapes)}")
    return caption


def open_about(main_window):
    """File, About by keys that every language has: Alt alone puts the
    keyboard on the menu bar, Down opens its first menu, File, whose first
    item is About."""
    before = visible_windows().keys()
    key("alt")
    key("Down")
    step("Alt, Down opens the File menu", lambda: visible_windows().keys() - before)
    key("Return")


def drive(checks, main_window, language, shown, right_to_left, english_caption, screenshots):
    """The checks in Wine's `language`, whose window shows the build's
    `shown` language, with the English roll button's caption to compare."""
    main = step(f"{language}: the main window is drawn", lambda: drawn(main_window), seconds=60)
    picture_path = screenshots / f"main-window-{language}.png"
    main.picture.save_png(picture_path)
    failed_before = checks.failed
    caption = check_window(checks, main, language, shown, right_to_left, english_caption)
    if checks.failed > failed_before:
        print(f"    (the main window's picture: {picture_path})")

    step(f"{language}: the main window has the keyboard", lambda: is_active(main_window))
    key("Return")
    box = step(f"{language}: Enter on the empty entries opens a box captioned {TITLE}",
               lambda: windows_named(TITLE) - {main_window})
    checks.check(f"{language}: Enter on the empty entries opens a box captioned {TITLE}", True)
    box = next(iter(box))
    step(f"{language}: the box has the keyboard", lambda: is_active(box))
    key("Return")
    step(f"{language}: Enter closes the box", lambda: windows_named(TITLE) == {main_window})
    step(f"{language}: the main window has the keyboard again", lambda: is_active(main_window))

    results = {name: mirrored(place, right_to_left) for name, place in RESULTS.items()}
    checks.check(f"{language}: no result before the roll",
                 not any(MainWindow(Picture.of_window(main_window)).ink(place) for place in results.values()))
    subprocess.run(["xdotool", "type", "3"], check=True)
    key("Tab")
    subprocess.run(["xdotool", "type", "6"], check=True)
    key("Return")
    rolled = wait_until(lambda: all(MainWindow(Picture.of_window(main_window)).ink(place)
                                    for place in results.values()), 30)
    checks.check(f"{language}: 3, Tab, 6, Enter rolls: the total, its half and its quarter show", rolled)

    about_title = translation(shown, "About The Tumblex")
    open_about(main_window)
    about = step(f"{language}: File, About shows the About window", lambda: windows_named(about_title), seconds=30)
    checks.check(f"{language}: the About window is captioned {about_title}", len(about) == 1,
                 f"windows {visible_windows()}")
    return caption


def session(prefix, exe, work, screenshots, languages, checks):
    wine_run = HERE / "wine-run"
    if not checks.check("the Wine prefix is made", subprocess.run([wine_run, prefix, "--make"]).returncode == 0):
        return
    base = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="fixme-all")
    openbox = start_openbox(work, checks, OPENBOX_RC)
    english_caption = None
    try:
        step("openbox starts", wm_running)
    except Failed as failure:
        checks.check(str(failure), False)
        openbox.terminate()
        openbox.wait()
        return
    try:
        for locale, language, right_to_left in TRIED:
            # The program's language: English where the build lacks Wine's.
            shown = language if language == "en" or language in languages else "en"
            if shown != language:
                print(f"note: the build has no {language}: its Wine shows the program in English")
            environment = wine_in_locale(base, work, locale)
            subprocess.run(["wineserver", "-k"], env=environment, capture_output=True)
            log = pathlib.Path(work) / f"tumblex-{language}.log"
            checks.keep_log(f"what the program and Wine said in {locale}", log)
            with open(log, "w") as output:
                program = subprocess.Popen([wine_run, prefix, exe], env=environment, stdout=output, stderr=output)
            try:
                main_window = step(f"{language}: the main window {TITLE} is shown", lambda: windows_named(TITLE),
                                   seconds=120)
                caption = drive(checks, next(iter(main_window)), language, shown, right_to_left and shown == language,
                                english_caption, screenshots)
                if language == "en":
                    english_caption = caption
            except Failed as failure:
                checks.check(str(failure), False)
            finally:
                program.kill()
                program.wait()
                subprocess.run(["wineserver", "-k"], env=environment, capture_output=True)
    finally:
        openbox.terminate()
        openbox.wait()


def main():
    prefix, exe, screenshots, languages = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3]), sys.argv[4:]
    screenshots.mkdir(parents=True, exist_ok=True)
    checks = Checks()
    with tempfile.TemporaryDirectory() as work:
        checks.run(session, prefix, exe, work, screenshots, languages)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
