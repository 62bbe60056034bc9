#!/usr/bin/env python3
"""Checks that every translation is complete and up to date with the
English texts: lupdate and xgettext extract the texts afresh from the
sources (into copies, so that nothing in the checkout changes), and then
every text of every language must have a finished translation that keeps
the English text's %1 place holders and, where the English has one, an
access key (&). A catalogue that lacks a text, or still holds one the
sources no longer have, is out of date: update_translations mends it.

Qt's own texts that the program shows come from Qt's catalogue of the
language: the build machine's (qtbase_<language>.qm in --qt-translations),
or the program's own, qtbase_<language>.ts, for a language Debian's Qt has
none for. Every language needs one or the other, and an own one must hold
exactly the texts of QT_TEXTS, each finished.

    tests/translations_complete.py --translations DIR --languages "de;fr" \\
        --qt-translations DIR \\
        --lupdate LUPDATE --lupdate-options "OPT;..." --sources "FILE;..." \\
        --xgettext XGETTEXT --its FILE --metainfo FILE --desktop FILE \\
        --desktop-keywords "OPT;..."
"""
import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# The texts of Qt's that the program can show, by Qt's context: the message
# box's button (QGnomeTheme's on GNOME, Cinnamon, MATE, Xfce and the like),
# an entry's context menu with the key names of its shortcuts (Ctrl+Z;
# Ctrl+Shift+Z on Linux, Ctrl+Y on Windows), and the submenu of Unicode
# control characters that Qt adds to that menu on Windows wherever a
# keyboard layout for a right-to-left script is installed.
QT_TEXTS = {
    "QPlatformTheme": ["OK"],
    "QGnomeTheme": ["&OK"],
    "QLineEdit": ["&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"],
    "QShortcut": ["Ctrl", "Shift", "+"],
    "QUnicodeControlCharacterMenu": [
        "Insert Unicode control character",
        "LRM Left-to-right mark", "RLM Right-to-left mark",
        "ZWJ Zero width joiner", "ZWNJ Zero width non-joiner", "ZWSP Zero width space",
        "LRE Start of left-to-right embedding", "RLE Start of right-to-left embedding",
        "LRO Start of left-to-right override", "RLO Start of right-to-left override",
        "PDF Pop directional formatting",
        "LRI Left-to-right isolate", "RLI Right-to-left isolate",
        "FSI First strong isolate", "PDI Pop directional isolate",
    ],
}


def cmake_list(text):
    return [item for item in text.split(";") if item]


def ts_messages(path):
    """{(context, source): (translation or None when unfinished, extra)}"""
    messages = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            finished = translation is not None and translation.get("type") is None and translation.text
            messages[(name, message.findtext("source"))] = translation.text if finished else None
    return messages


def po_string(lines):
    return "".join(re.fullmatch(r'"(.*)"', line.strip()).group(1) for line in lines)


def po_messages(path):
    """{msgid: msgstr or None when empty or fuzzy}, without the header;
    obsolete (#~) entries are kept under the key None."""
    messages = {}
    for entry in re.split(r"\n\s*\n", pathlib.Path(path).read_text(encoding="utf-8")):
        lines = [line for line in entry.splitlines() if line.strip()]
        if any(line.startswith("#~") for line in lines):
            messages.setdefault(None, []).append(entry)
            continue
        fuzzy = any(line.startswith("#,") and "fuzzy" in line for line in lines)
        body = [line for line in lines if not line.startswith("#")]
        if not body:
            continue
        start = next(i for i, line in enumerate(body) if line.startswith("msgstr"))
        msgid = po_string([body[0][len("msgid "):]] + body[1:start])
        msgstr = po_string([body[start][len("msgstr "):]] + body[start + 1:])
        if msgid:
            messages[msgid] = None if fuzzy or not msgstr else msgstr
    return messages


def problems_of(name, fresh, shipped):
    """What is wrong with the file `name`, whose texts are `shipped`, when
    the sources have the texts `fresh`."""
    problems = []
    for key in fresh:
        source = key[1] if isinstance(key, tuple) else key
        if key not in shipped:
            problems.append(f"{name}: {source!r} is missing (run update_translations, then translate it)")
        elif shipped[key] is None:
            problems.append(f"{name}: {source!r} is not translated, or not finished")
        else:
            shown = shipped[key]
            if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", shown)):
                problems.append(f"{name}: {shown!r} does not keep the place holders of {source!r}")
            if "&" in source.replace("&&", "") and "&" not in shown.replace("&&", ""):
                problems.append(f"{name}: {shown!r} has no access key (&), as {source!r} has")
    for key in shipped:
        if key not in fresh:
            source = key[1] if isinstance(key, tuple) else key
            problems.append(f"{name}: {source!r} is no longer in the sources (run update_translations)")
    return problems


def qt_catalogue_problems(languages, translations, qt_translations):
    """Each language's Qt catalogue, from the build machine or its own."""
    problems = []
    required = {(context, source) for context, sources in QT_TEXTS.items() for source in sources}
    for language in languages:
        own = translations / f"qtbase_{language}.ts"
        system = qt_translations / f"qtbase_{language}.qm"
        if not own.exists():
            if not system.exists():
                problems.append(f"{language}: has no Qt catalogue: neither {system} (apt-get install "
                                f"qt6-translations-l10n) nor the program's own, {own.name}, exists")
            continue
        try:
            named = ElementTree.parse(own).getroot().get("language") or ""
            shipped = ts_messages(own)
        except ElementTree.ParseError as error:
            problems.append(f"{own.name}: is not a well-formed TS file: {error}")
            continue
        if named != language:
            problems.append(f"{own.name}: names its language {named!r}, not {language!r}")
        for key in required:
            if key not in shipped:
                problems.append(f"{own.name}: {key[1]!r} of context {key[0]} is missing")
        for key, shown in shipped.items():
            if key not in required:
                problems.append(f"{own.name}: {key[1]!r} of context {key[0]} is not among Qt's texts "
                                "that the program shows")
            elif shown is None:
                problems.append(f"{own.name}: {key[1]!r} of context {key[0]} is not translated, or not finished")
            elif "&" in key[1] and "&" not in shown:
                problems.append(f"{own.name}: {shown!r} has no access key (&), as {key[1]!r} has")
    for stray in sorted(translations.glob("qtbase_*.ts")):
        if stray.stem[len("qtbase_"):] not in languages:
            problems.append(f"{stray.name}: its language is not in LINGUAS")
    return problems


def main():
    parser = argparse.ArgumentParser()
    for option in ("translations", "languages", "qt-translations", "lupdate", "lupdate-options", "sources",
                   "xgettext", "its", "metainfo", "desktop", "desktop-keywords"):
        parser.add_argument("--" + option, required=True)
    args = parser.parse_args()
    translations = pathlib.Path(args.translations)
    languages = cmake_list(args.languages)
    problems = []
    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        copies = []
        for language in languages:
            copy = work / f"tumblex_{language}.ts"
            if not (translations / copy.name).exists():
                problems.append(f"{copy.name} is missing (run update_translations, then translate it)")
            if not (translations / f"{language}.po").exists():
                problems.append(f"{language}.po is missing (start it with a header like de.po's, "
                                "then run update_translations)")
            if problems:
                continue
            shutil.copy(translations / copy.name, copy)
            copies.append(copy)
        if problems:
            for problem in problems:
                print("FAILED:", problem)
            return 1
        lupdate = subprocess.run([args.lupdate, *cmake_list(args.lupdate_options), *cmake_list(args.sources),
                                  "-ts", *copies], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if lupdate.returncode != 0:
            print(f"FAILED: lupdate ended with status {lupdate.returncode}\n{lupdate.stdout}")
            return 1
        template = work / "tumblex.pot"
        for command in ([args.xgettext, f"--its={args.its}", "-o", template, args.metainfo],
                        [args.xgettext, "--join-existing", "--language=Desktop",
                         *cmake_list(args.desktop_keywords), "-o", template, args.desktop]):
            xgettext = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            if xgettext.returncode != 0:
                print(f"FAILED: xgettext ended with status {xgettext.returncode}\n{xgettext.stdout}")
                return 1
        desktop_texts = po_messages(template)

        for language, copy in zip(languages, copies):
            catalogue = translations / f"tumblex_{language}.ts"
            # The program loads Qt's own catalogue for the language the file
            # names: sv_SE finds sv's, but pt_BR must not stand for pt_PT.
            named = ElementTree.parse(catalogue).getroot().get("language") or ""
            if named != language and ("_" in language or named.split("_")[0] != language):
                problems.append(f"{catalogue.name}: names its language {named!r}, not {language!r}")
            problems += problems_of(catalogue.name, ts_messages(copy), ts_messages(catalogue))
            po = po_messages(translations / f"{language}.po")
            if None in po:
                problems.append(f"{language}.po: holds obsolete entries (#~); remove them")
                del po[None]
            problems += problems_of(f"{language}.po", desktop_texts, po)
    problems += qt_catalogue_problems(languages, translations, pathlib.Path(args.qt_translations))
    for problem in problems:
        print("FAILED:", problem)
    checked = len(languages)
    print(f"{checked} languages checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
