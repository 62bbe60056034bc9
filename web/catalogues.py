#!/usr/bin/env python3
"""Build tool: the page's catalogues, one JSON file per language, from the
program's own (translations/tumblex_<language>.ts) and, for the message
box's OK, Qt's: the program's copy (translations/qtbase_<language>.ts) where
it carries one, else the system's qtbase_<language>.qm through lconvert.
English, en.json, is the texts as the program's sources write them.

  catalogues.py --translations DIR --languages "de fr ..." --qt-translations DIR
                --lconvert PATH --out DIR

Each file maps "context|source" to the text shown, and names the language's
direction ("ltr" or "rtl", from the catalogue's QT_LAYOUT_DIRECTION)."""
import argparse
import json
import pathlib
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# The contexts whose texts the page shows, and Qt's one text of them.
CONTEXTS = {"frmTumblex", "frmAbout", "modErrorCheck", "desktop"}
QT_OK = ("QPlatformTheme", "OK")


def messages(ts_file):
    """(context, source, translation or None when unfinished) of a .ts file."""
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            finished = translation is not None and translation.get("type") not in ("unfinished", "vanished", "obsolete")
            yield name, message.findtext("source"), (translation.text or "") if finished else None


def qt_catalogue(language, translations, qt_translations, lconvert, work):
    own = translations / f"qtbase_{language}.ts"
    if own.exists():
        return own
    system = qt_translations / f"qtbase_{language}.qm"
    if not system.exists():
        sys.exit(f"catalogues.py: no Qt catalogue for {language}: neither {own} nor {system}")
    converted = work / f"qtbase_{language}.ts"
    subprocess.run([lconvert, "-i", str(system), "-o", str(converted)], check=True)
    return converted


def catalogue(language, args, work):
    texts = {}
    direction = "ltr"
    for context, source, translation in messages(args.translations / f"tumblex_{language}.ts"):
        if context == "QGuiApplication" and source == "QT_LAYOUT_DIRECTION":
            direction = "rtl" if translation == "RTL" else "ltr"
        elif context in CONTEXTS and translation:
            texts[f"{context}|{source}"] = translation
    qt = qt_catalogue(language, args.translations, args.qt_translations, args.lconvert, work)
    for context, source, translation in messages(qt):
        if (context, source) == QT_OK and translation:
            texts["|".join(QT_OK)] = translation
    return {"lang": language.replace("_", "-"), "dir": direction, "texts": texts}


def english(language, args):
    texts = {f"{context}|{source}": source for context, source, _ in messages(args.translations / f"tumblex_{language}.ts")
             if context in CONTEXTS}
    texts["|".join(QT_OK)] = QT_OK[1]
    return {"lang": "en", "dir": "ltr", "texts": texts}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--translations", type=pathlib.Path, required=True)
    parser.add_argument("--languages", required=True)
    parser.add_argument("--qt-translations", type=pathlib.Path, required=True)
    parser.add_argument("--lconvert", required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    args = parser.parse_args()
    languages = args.languages.split()
    args.out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        catalogues = {"en": english(languages[0], args)}
        for language in languages:
            catalogues[language] = catalogue(language, args, pathlib.Path(work))
    for language, content in catalogues.items():
        text = json.dumps(content, ensure_ascii=False, sort_keys=True, separators=(",", ":"))
        (args.out / f"{language}.json").write_text(text + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
