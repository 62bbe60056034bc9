#!/usr/bin/python3
"""The Windows packages: the ZIP holds the program, the licence and the
read-me in one folder; the installer is a 64-bit one and, run silently (/S)
in a fresh Wine prefix, puts the program under Program Files with a
Start-menu entry and an entry in Add/Remove Programs, and its uninstaller,
run silently too, leaves no file or registry key of the program behind.
The installer speaks Windows' display language, which Wine takes from
LANG: in English, Japanese and Arabic, its window's caption (run without
/S, under openbox) and the name of the uninstaller's Start-menu entry (run
silently) are that language's, and run silently, neither it nor the
uninstaller shows any window at all.
    tests/windows/packages.py PREFIX tumblex-VERSION-win64.zip tumblex-VERSION-win64-setup.exe VERSION LANGUAGE...
LANGUAGE: the build's languages (LINGUAS); one of those tried that the
build lacks is expected in English.
"""
import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile

HERE = pathlib.Path(__file__).parent
sys.path.insert(0, str(HERE.parent / "desktop"))
from desktop_test import Checks, start_openbox, wait_until  # noqa: E402
from smoke import OPENBOX_RC, wm_running  # noqa: E402
from wine_desktop import ManagedWindows, visible_windows, wine_in_locale  # noqa: E402

NAME = "The Tumblex"
MAKER = "The Tumblex team"
UNINSTALL_KEY = r"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + NAME
AMD64 = 0x8664
# Wine's locale; the installer's language, a language of the program's; the
# uninstaller's entry in the Start menu; and the caption of the installer's
# window, as NSIS's language file has it.
LANGUAGES = [
    ("en_US.UTF-8", "en", "Uninstall", "The Tumblex Setup"),
    ("ja_JP.UTF-8", "ja", "アンインストール", "The Tumblex セットアップ"),
    ("ar_EG.UTF-8", "ar", "إلغاء التثبيت", "تنصيب The Tumblex"),
]


def pe_machine(path):
    """The machine a Windows program file is for, from its PE header."""
    data = pathlib.Path(path).read_bytes()[:4096]
    if data[:2] != b"MZ":
        return None
    offset = struct.unpack_from("<I", data, 0x3C)[0]
    if data[offset:offset + 4] != b"PE\0\0":
        return None
    return struct.unpack_from("<H", data, offset + 4)[0]


def registry(prefix):
    """The prefix's registry as Wine keeps it on disk: every key's name with
    its values, from system.reg and user.reg."""
    keys = {}
    for hive in ("system.reg", "user.reg"):
        path = prefix / hive
        current = None
        for line in path.read_text(encoding="utf-8", errors="replace").splitlines() if path.exists() else []:
            if line.startswith("["):
                current = line[1:line.index("]")] if "]" in line else line[1:]
                keys[current] = {}
            elif current is not None and line.startswith('"') and "=" in line:
                name, _, value = line.partition("=")
                keys[current][name.strip('"')] = value.strip('"')
    return keys


def traces(prefix):
    """Every file, folder, registry key and value of the prefix that names
    the program."""
    found = [str(p.relative_to(prefix)) for p in (prefix / "drive_c").rglob("*") if "tumblex" in p.name.lower()]
    for key, values in registry(prefix).items():
        if "tumblex" in key.lower():
            found.append(f"key {key}")
        found += [f"value {key}\\{n}" for n, v in values.items() if "tumblex" in (n + v).lower()]
    return found


def fresh(prefix):
    """No prefix, nor what Wine wrote beside it (see wine-run)."""
    shutil.rmtree(prefix, ignore_errors=True)
    shutil.rmtree(f"{prefix}.xdg", ignore_errors=True)


class Wine:
    def __init__(self, prefix):
        self.prefix = prefix
        self.environment = dict(os.environ, WINEPREFIX=str(prefix), WINEDEBUG="fixme-all")
        self.log = []

    def speak(self, work, locale):
        """Wine's display language from here on."""
        self.environment = wine_in_locale(self.environment, work, locale)

    def start(self, *command):
        """The program, left running; what it says goes to the log."""
        log = tempfile.TemporaryFile(mode="w+")
        self.log.append((f"$ {' '.join(map(str, command))} (left running)\n", log))
        return subprocess.Popen([HERE / "wine-run", self.prefix, *command], env=self.environment,
                                stdout=log, stderr=subprocess.STDOUT)

    def end_all(self):
        subprocess.run(["wineserver", "-k"], env=self.environment, capture_output=True)

    def said(self):
        parts = []
        for entry in self.log:
            if isinstance(entry, tuple):
                heading, log = entry
                log.seek(0)
                parts.append(heading + log.read())
            else:
                parts.append(entry)
        return "\n".join(parts).strip() or "(nothing)"

    def run(self, *command, seconds=300):
        """The program's status, once it and every process it left in the
        prefix have ended (an uninstaller goes on in a copy of its own), and
        the prefix's server has written the registry."""
        done = subprocess.run([HERE / "wine-run", self.prefix, *command], env=self.environment,
                              capture_output=True, text=True, timeout=seconds)
        self.log.append(f"$ {' '.join(map(str, command))} (status {done.returncode})\n{done.stdout}{done.stderr}")
        subprocess.run(["wineserver", "-w"], env=self.environment, timeout=seconds)
        return done.returncode


def check_zip(path, version, checks):
    folder = f"tumblex-{version}-win64/"
    with zipfile.ZipFile(path) as archive:
        names = sorted(archive.namelist())
        checks.check("the ZIP holds the program, the licence and the read-me in one folder",
                     names == [folder + n for n in ("LICENSE.txt", "README.txt", "tumblex.exe")], str(names))
        program = archive.read(folder + "tumblex.exe") if folder + "tumblex.exe" in names else b""
    checks.check("the ZIP's program is a 64-bit Windows program",
                 len(program) > 64 and program[:2] == b"MZ"
                 and struct.unpack_from("<H", program, struct.unpack_from("<I", program, 0x3C)[0] + 4)[0] == AMD64)


def check_install(wine, installer, version, language, shortcut, checks):
    """The silent install in Wine's present language, then the silent
    uninstall."""
    prefix = wine.prefix
    with ManagedWindows() as shown:
        status = wine.run(installer, "/S")
    checks.check(f"{language}: the silent install ends with status 0", status == 0, f"status {status}")
    checks.check(f"{language}: it shows no window", not shown.ids, f"windows {shown.ids}")
    # Over an installation, the installer asks whether to uninstall it
    # first, unless silent: then it does so without asking.
    with ManagedWindows() as shown:
        status = wine.run(installer, "/S")
    checks.check(f"{language}: a silent install over it ends with status 0", status == 0, f"status {status}")
    checks.check(f"{language}: it shows no window either", not shown.ids, f"windows {shown.ids}")
    folder = prefix / "drive_c" / "Program Files" / NAME
    installed = sorted(p.name for p in folder.iterdir()) if folder.is_dir() else []
    checks.check(f"{language}: the program, licence, read-me and uninstaller are under Program Files",
                 installed == ["LICENSE.txt", "README.txt", "Uninstall.exe", "tumblex.exe"], str(installed))
    checks.check(f"{language}: the installed program is a 64-bit one", (folder / "tumblex.exe").is_file()
                 and pe_machine(folder / "tumblex.exe") == AMD64)
    entries = sorted(p.name for p in (prefix / "drive_c").rglob(f"Start Menu/Programs/{NAME}/*.lnk"))
    checks.check(f"{language}: the Start menu has an entry for it and one, {shortcut}, for its uninstaller",
                 entries == sorted([f"{NAME}.lnk", f"{shortcut}.lnk"]), str(entries))
    entry = registry(prefix).get(UNINSTALL_KEY, {})
    checks.check(f"{language}: Add/Remove Programs lists it with its name, version and maker",
                 entry.get("DisplayName") == NAME and entry.get("DisplayVersion") == version
                 and entry.get("Publisher") == MAKER, str(entry))
    checks.check(f"{language}: with the program's own icon and a silent uninstaller",
                 re.search(r"The Tumblex\\\\tumblex\.exe", entry.get("DisplayIcon", "")) is not None
                 and "Uninstall.exe" in entry.get("UninstallString", ""), str(entry))

    with ManagedWindows() as shown:
        status = wine.run(r"C:\Program Files\The Tumblex\Uninstall.exe", "/S")
    checks.check(f"{language}: the silent uninstall ends with status 0", status == 0, f"status {status}")
    checks.check(f"{language}: it shows no window", not shown.ids, f"windows {shown.ids}")
    left = traces(prefix)
    checks.check(f"{language}: the uninstaller leaves no file, folder or registry key of the program", left == [],
                 str(left))


def check_caption(wine, installer, language, caption, checks):
    """The installer's window, run without /S, captioned in Wine's present
    language; then ended, installing nothing."""
    installing = wine.start(installer)
    try:
        found = wait_until(lambda: caption in visible_windows().values(), 120)
        checks.check(f"{language}: the installer's window is captioned {caption}", found,
                     f"windows {visible_windows()}")
    finally:
        wine.end_all()
        installing.wait()
    wait_until(lambda: caption not in visible_windows().values(), 30)


def check_installer(prefix, installer, version, languages, work, checks):
    if not checks.check("the installer is a 64-bit Windows program", pe_machine(installer) == AMD64,
                        f"machine {pe_machine(installer)}"):
        return
    fresh(prefix)
    wine = Wine(prefix)
    openbox = start_openbox(work, checks, OPENBOX_RC)
    try:
        if not checks.check("openbox starts", wait_until(wm_running, 30)):
            return
        if wine.run("--make") != 0:
            checks.check("a fresh Wine prefix", False, wine.said())
            return
        checks.check("the fresh prefix has no trace of the program", traces(prefix) == [], str(traces(prefix)))
        english = LANGUAGES[0]
        for locale, language, shortcut, caption in LANGUAGES:
            if language != "en" and language not in languages:
                print(f"note: the build has no {language}: its Wine gets the installer in English")
                shortcut, caption = english[2], english[3]
            wine.speak(work, locale)
            check_caption(wine, installer, language, caption, checks)
            check_install(wine, installer, version, language, shortcut, checks)
    finally:
        if checks.failed:
            print("--- what Wine said:\n" + wine.said())
        wine.end_all()
        openbox.terminate()
        openbox.wait()
        fresh(prefix)


def main():
    prefix, archive, installer, version = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    languages = sys.argv[5:]
    checks = Checks()
    for path in (archive, installer):
        if not pathlib.Path(path).is_file():
            checks.check(f"{path} exists (cpack in the build folder makes it; make windows runs it)", False)
    if checks.failed:
        return checks.report()
    checks.run(check_zip, archive, version)
    with tempfile.TemporaryDirectory() as work:
        checks.run(check_installer, prefix, installer, version, languages, work)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
