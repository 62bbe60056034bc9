#!/usr/bin/python3
"""The Windows packages: the ZIP holds the program, the licence and the
read-me in one folder; the installer is a 64-bit one and, run silently (/S)
in a fresh Wine prefix, puts the program under Program Files with a
Start-menu entry and an entry in Add/Remove Programs, and its uninstaller,
run silently too, leaves no file or registry key of the program behind.
    tests/windows/packages.py PREFIX tumblex-VERSION-win64.zip tumblex-VERSION-win64-setup.exe VERSION
"""
import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import zipfile

HERE = pathlib.Path(__file__).parent
sys.path.insert(0, str(HERE.parent / "desktop"))
from desktop_test import Checks  # noqa: E402

NAME = "The Tumblex"
MAKER = "The Tumblex team"
UNINSTALL_KEY = r"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + NAME
AMD64 = 0x8664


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


def check_installer(prefix, installer, version, checks):
    if not checks.check("the installer is a 64-bit Windows program", pe_machine(installer) == AMD64,
                        f"machine {pe_machine(installer)}"):
        return
    fresh(prefix)
    wine = Wine(prefix)
    try:
        if wine.run("--make") != 0:
            checks.check("a fresh Wine prefix", False, "\n".join(wine.log))
            return
        checks.check("the fresh prefix has no trace of the program", traces(prefix) == [], str(traces(prefix)))
        status = wine.run(installer, "/S")
        folder = prefix / "drive_c" / "Program Files" / NAME
        checks.check("the silent install ends with status 0", status == 0, f"status {status}")
        installed = sorted(p.name for p in folder.iterdir()) if folder.is_dir() else []
        checks.check("the program, licence, read-me and uninstaller are under Program Files",
                     installed == ["LICENSE.txt", "README.txt", "Uninstall.exe", "tumblex.exe"], str(installed))
        checks.check("the installed program is a 64-bit one", (folder / "tumblex.exe").is_file()
                     and pe_machine(folder / "tumblex.exe") == AMD64)
        links = list((prefix / "drive_c").rglob(f"Start Menu/Programs/{NAME}/{NAME}.lnk"))
        checks.check("the Start menu has an entry for it", len(links) == 1, str(links))
        entry = registry(prefix).get(UNINSTALL_KEY, {})
        checks.check("Add/Remove Programs lists it with its name, version and maker",
                     entry.get("DisplayName") == NAME and entry.get("DisplayVersion") == version
                     and entry.get("Publisher") == MAKER, str(entry))
        checks.check("with the program's own icon and a silent uninstaller",
                     re.search(r"The Tumblex\\\\tumblex\.exe", entry.get("DisplayIcon", "")) is not None
                     and "Uninstall.exe" in entry.get("UninstallString", ""), str(entry))

        status = wine.run(r"C:\Program Files\The Tumblex\Uninstall.exe", "/S")
        checks.check("the silent uninstall ends with status 0", status == 0, f"status {status}")
        left = traces(prefix)
        checks.check("the uninstaller leaves no file, folder or registry key of the program", left == [], str(left))
    finally:
        if checks.failed:
            print("--- what Wine said:\n" + ("\n".join(wine.log).strip() or "(nothing)"))
        subprocess.run(["wineserver", "-k"], env=wine.environment, capture_output=True)
        fresh(prefix)


def main():
    prefix, archive, installer, version = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    checks = Checks()
    for path in (archive, installer):
        if not pathlib.Path(path).is_file():
            checks.check(f"{path} exists (cpack in the build folder makes it; make windows runs it)", False)
    if checks.failed:
        return checks.report()
    checks.run(check_zip, archive, version)
    checks.run(check_installer, prefix, installer, version)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
