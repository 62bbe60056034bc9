#!/usr/bin/env python3
"""Every place that names the program's version names the one in VERSION:
CMake's project, NEWS's newest entry, the AppStream releases (which carry
NEWS's entries, text and all), the Debian package's version and changelog,
the man page, the Windows program file's version information, manifest and
read-me, the About text of every catalogue, and the file names in the
documents. Reads what a configured build folder holds; with
--windows-program, the Windows program file's own version information too.

    tests/versions_agree.py SOURCE_DIR BUILD_DIR PROJECT_VERSION [--windows-program tumblex.exe]
"""
import argparse
import datetime
import email.utils
import pathlib
import re
import struct
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, str(pathlib.Path(__file__).parent / "desktop"))
from desktop_test import Checks  # noqa: E402

VERSION_PATTERN = r"[0-9]+\.[0-9]+(?:\.[0-9]+)?"
HEADING = re.compile(rf"The Tumblex ({VERSION_PATTERN}) \(([0-9]{{4}}-[0-9]{{2}}-[0-9]{{2}})\)")
APP_ID = "org.example.tumblex"


def words(text):
    return " ".join(text.split())


def version_key(version):
    return tuple(int(part) for part in version.split("."))


def news_entries(text):
    """[(version, date, [(kind, text)...])] in NEWS's order, where kind is
    "p" for a paragraph and "li" for a list item; or raises ValueError."""
    entries = []
    blocks = None
    kind = None
    for number, line in enumerate(text.splitlines(), 1):
        heading = HEADING.fullmatch(line)
        if heading:
            blocks = []
            entries.append((heading[1], heading[2], blocks))
            kind = "heading"
        elif kind == "heading" and re.fullmatch(r"[=-]+", line):
            kind = None
        elif not line.strip():
            kind = None
        elif blocks is None:
            raise ValueError(f"line {number} stands before the first heading: {line!r}")
        elif line.startswith("- "):
            blocks.append(("li", line[2:]))
            kind = "li"
        elif kind == "li" and line[0] in " \t":
            blocks[-1] = ("li", blocks[-1][1] + " " + line)
        elif kind == "p":
            blocks[-1] = ("p", blocks[-1][1] + " " + line)
        else:
            blocks.append(("p", line))
            kind = "p"
    return [(version, date, [(k, words(t)) for k, t in found]) for version, date, found in entries]


def real_date(text):
    try:
        return datetime.date.fromisoformat(text)
    except ValueError:
        return None


def appstream_releases(path):
    """[(version, date, [(kind, text)...])] of the metadata's releases."""
    root = ElementTree.parse(path).getroot()
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    releases = []
    for release in root.iterfind("releases/release"):
        blocks = []
        for element in release.find("description") or []:
            if element.get(lang):
                continue
            if element.tag == "p":
                blocks.append(("p", words("".join(element.itertext()))))
            elif element.tag in ("ul", "ol"):
                blocks += [("li", words("".join(item.itertext()))) for item in element.iterfind("li")]
        releases.append((release.get("version"), release.get("date"), blocks))
    return releases


def cpack_setting(build, name):
    found = re.search(rf'^set\({name} "([^"]*)"\)', (build / "CPackConfig.cmake").read_text(), re.M)
    return found[1] if found else None


def check_version_file(source, project_version, checks):
    lines = (source / "VERSION").read_text().splitlines()
    checks.check("VERSION holds one line, a version", len(lines) == 1 and re.fullmatch(VERSION_PATTERN, lines[0]),
                 str(lines))
    checks.check(f"CMake's project version ({project_version}) is VERSION's", lines[:1] == [project_version])


def check_news(source, build, version, checks):
    entries = news_entries((source / "NEWS").read_text(encoding="utf-8"))
    checks.check("NEWS has an entry", bool(entries))
    if not entries:
        return
    newest_version, newest_date, _ = entries[0]
    checks.check(f"NEWS's newest entry ({newest_version}) is VERSION's", newest_version == version)
    checks.check("every NEWS entry has a real date", all(real_date(date) for _, date, _ in entries),
                 str([date for _, date, _ in entries]))
    versions = [version_key(v) for v, _, _ in entries]
    dates = [d for _, d, _ in entries]
    checks.check("NEWS's entries stand newest first",
                 versions == sorted(set(versions), reverse=True) and dates == sorted(dates, reverse=True),
                 str([(v, d) for v, d, _ in entries]))
    checks.check("every NEWS entry has a text", all(blocks for _, _, blocks in entries))

    # The metadata as installed, with the translations merged in.
    releases = appstream_releases(build / "resources" / f"{APP_ID}.metainfo.xml")
    checks.check("the AppStream releases are NEWS's entries: versions and dates",
                 [(v, d) for v, d, _ in releases] == [(v, d) for v, d, _ in entries],
                 f"AppStream {[(v, d) for v, d, _ in releases]}, NEWS {[(v, d) for v, d, _ in entries]}")
    for (version_, _, blocks), (_, _, release_blocks) in zip(entries, releases):
        differences = [f"AppStream {theirs}\n    NEWS      {ours}" for theirs, ours in
                       zip(release_blocks + [None] * len(blocks), blocks + [None] * len(release_blocks))
                       if theirs != ours]
        checks.check(f"the AppStream release {version_} has NEWS's text", not differences,
                     "\n    ".join(differences[:3]))

    man = (build / "resources" / "tumblex.1").read_text(encoding="utf-8").splitlines()[0]
    checks.check("the man page names the version and NEWS's date",
                 man == f'.TH TUMBLEX 1 "{newest_date}" "The Tumblex {version}" "User Commands"', man)


def check_debian(source, build, version, checks):
    revision = cpack_setting(build, "CPACK_DEBIAN_PACKAGE_RELEASE")
    debian_version = f"{version}-{revision}" if revision else version
    checks.check("the package's version is VERSION's", cpack_setting(build, "CPACK_PACKAGE_VERSION") == version,
                 f"CPACK_PACKAGE_VERSION {cpack_setting(build, 'CPACK_PACKAGE_VERSION')}")
    changelog = (build / "resources" / "changelog").read_text(encoding="utf-8")
    first = changelog.splitlines()[0] if changelog else ""
    checks.check(f"the Debian changelog's newest entry is {debian_version}",
                 re.match(rf"tumblex \({re.escape(debian_version)}\) [a-z-]+; urgency=medium$", first), first)
    # Its dates as Debian writes them, day of the week and all.
    news_dates = [email.utils.format_datetime(datetime.datetime.combine(real_date(d), datetime.time(),
                                                                        datetime.timezone.utc))
                  for _, d, _ in news_entries((source / "NEWS").read_text(encoding="utf-8")) if real_date(d)]
    changelog_dates = re.findall(r"^ -- .+?  (.+)$", changelog, re.M)
    checks.check("the Debian changelog's dates are NEWS's", changelog_dates == news_dates,
                 f"changelog {changelog_dates}, NEWS {news_dates}")


def check_windows_files(build, version, checks):
    major, minor, *rest = version.split(".")
    patch = rest[0] if rest else "0"
    script = (build / "resources" / "tumblex.rc").read_text(encoding="utf-8")
    checks.check("the Windows resource script's versions are VERSION's",
                 f"FILEVERSION {major},{minor},{patch},0\n" in script
                 and f"PRODUCTVERSION {major},{minor},{patch},0\n" in script
                 and f'"FileVersion", "{version}"' in script and f'"ProductVersion", "{version}"' in script)
    manifest = (build / "resources" / "tumblex.manifest").read_text(encoding="utf-8")
    checks.check("the Windows manifest's version is VERSION's",
                 f'version="{major}.{minor}.{patch}.0"' in manifest)
    readme = (build / "resources" / "README.txt").read_text(encoding="utf-8")
    named = set(re.findall(rf"tumblex-({VERSION_PATTERN})-win64", readme)) | set(
        re.findall(rf"^The Tumblex ({VERSION_PATTERN}) ", readme, re.M))
    checks.check("the Windows read-me names VERSION's version alone", named == {version}, str(named))


def check_windows_program(program, version, checks):
    """The VERSIONINFO resource as Windows reads it: the fixed file
    information, after its signature, and the ProductVersion string."""
    data = pathlib.Path(program).read_bytes()
    at = data.find(struct.pack("<I", 0xFEEF04BD))
    numbers = ".".join(str(n) for n in (version.split(".") + ["0", "0"])[:4])
    found = None
    if at >= 0:
        file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<4I", data, at + 8)
        found = [f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
                 for ms, ls in ((file_ms, file_ls), (product_ms, product_ls))]
    checks.check(f"the program file's fixed version information is {numbers}", found == [numbers, numbers],
                 str(found))
    key = "ProductVersion\0".encode("utf-16-le")
    at = data.find(key)
    text = None
    if at >= 0:
        at += len(key)
        while data[at:at + 2] == b"\0\0":
            at += 2
        end = data.find(b"\0\0", at)
        end += (end - at) % 2
        text = data[at:end].decode("utf-16-le", errors="replace")
    checks.check(f"the program file's ProductVersion is {version}", text == version, repr(text))


def check_about_text(source, version, checks):
    """Every catalogue keeps the About window's version as the place holder
    that the program fills in."""
    wrong = []
    for catalogue in sorted((source / "translations").glob("tumblex_*.ts")):
        messages = {m.findtext("source"): m.find("translation")
                    for m in ElementTree.parse(catalogue).getroot().iter("message")}
        translation = messages.get("The Tumblex v%1")
        text = translation.text if translation is not None else None
        if text is None or "%1" not in text or version in text:
            wrong.append(f"{catalogue.name}: {text!r}")
    checks.check('every catalogue translates "The Tumblex v%1" with the place holder, not a version',
                 not wrong, "; ".join(wrong))


def check_documents(source, version, checks):
    """File names such as tumblex-1.0.tar.xz or tumblex_1.0-1~deb12_amd64.deb."""
    for document in ("README.md", "CONTRIBUTING.md"):
        path = source / document
        if not path.exists():
            continue
        named = set(re.findall(rf"\btumblex[-_]({VERSION_PATTERN})(?=[-_.~/`]|\b)", path.read_text(encoding="utf-8")))
        checks.check(f"{document}'s file names name VERSION's version alone", named <= {version},
                     f"it names {sorted(named)}")


def steps(arguments, checks):
    source, build = arguments.source, arguments.build
    version = (source / "VERSION").read_text().strip()
    check_version_file(source, arguments.project_version, checks)
    check_news(source, build, version, checks)
    check_debian(source, build, version, checks)
    check_windows_files(build, version, checks)
    check_about_text(source, version, checks)
    check_documents(source, version, checks)
    if arguments.windows_program:
        check_windows_program(arguments.windows_program, version, checks)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source", type=pathlib.Path)
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("project_version")
    parser.add_argument("--windows-program")
    arguments = parser.parse_args()
    checks = Checks()
    checks.run(steps, arguments)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
