"""What the Windows tests on a display share: Wine in a language of the
test's choice, the windows that show and their names, and a window's
pixels as the X server has them."""
import pathlib
import re
import struct
import subprocess
import zlib

import xml.etree.ElementTree

TRANSLATIONS = pathlib.Path(__file__).resolve().parent.parent.parent / "translations"


def run(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout


def wine_in_locale(environment, work, locale):
    """The environment for Wine in `locale` (say ja_JP.UTF-8): Wine takes
    its display language from LANG, with no other locale variable in its
    way, and only where the system has the locale: one it lacks is compiled
    from Debian's definitions into `work`, as tools/with-locale does."""
    environment = {name: value for name, value in environment.items()
                   if name != "LANGUAGE" and not name.startswith("LC_")}
    environment["LANG"] = locale
    normal = locale.lower().replace("utf-8", "utf8")
    if normal in {name.lower() for name in run("locale", "-a").split()}:
        return environment
    folder = pathlib.Path(work) / "locales"
    if not (folder / locale).is_dir():
        folder.mkdir(parents=True, exist_ok=True)
        language, charmap = locale.split(".")
        made = subprocess.run(["localedef", "--no-archive", "-i", language, "-f", charmap, folder / locale],
                              capture_output=True, text=True)
        if made.returncode != 0:
            raise RuntimeError(f"localedef cannot make {locale}: {made.stdout}{made.stderr}")
    environment["LOCPATH"] = str(folder)
    return environment


def translation(language, source):
    """What the program's catalogue for `language` has for the English
    `source`, or the English itself where the build has no catalogue for
    the language or the catalogue no translation of the text."""
    path = TRANSLATIONS / f"tumblex_{language}.ts"
    if not path.is_file():
        return source
    for message in xml.etree.ElementTree.parse(path).iter("message"):
        found = message.find("translation")
        if message.findtext("source") == source and found is not None and found.text \
           and found.get("type") not in ("unfinished", "vanished", "obsolete"):
            return found.text
    return source


def visible_windows():
    """The visible windows by X id, each with its name (_NET_WM_NAME,
    which holds the whole of a name in any script)."""
    ids = run("xdotool", "search", "--onlyvisible", "--name", "").split()
    names = {}
    for window in ids:
        name = subprocess.run(["xdotool", "getwindowname", window], capture_output=True).stdout
        names[window] = name.decode("utf-8", errors="replace").rstrip("\n")
    return names


def windows_named(name):
    return {window for window, shown in visible_windows().items() if shown == name}


class ManagedWindows:
    """Every window that the window manager takes on while this runs, from
    its list of clients on the root window (_NET_CLIENT_LIST), whose every
    change xprop reports. Use as `with ManagedWindows() as seen:`; `seen.ids`
    holds them once it has ended."""

    def __enter__(self):
        self.spy = subprocess.Popen(["xprop", "-root", "-spy", "_NET_CLIENT_LIST"],
                                    stdout=subprocess.PIPE, text=True)
        # Its first line, the list as it is, says that it listens.
        self.lines = [self.spy.stdout.readline()]
        self.ids = set()
        return self

    def __exit__(self, *exception):
        self.spy.terminate()
        self.lines += self.spy.stdout.readlines()
        self.spy.wait()
        self.ids = {window for line in self.lines for window in re.findall(r"0x[0-9a-f]+", line)}
        return False


class Picture:
    """A window's pixels, as xwd takes them from the X server."""

    def __init__(self, data):
        header = struct.unpack(">25I", data[:100])
        header_size, self.width, self.height = header[0], header[4], header[5]
        little_endian = header[7] == 0
        line = header[12]
        masks = header[14:17]
        colours = header[19]
        pixels = data[header_size + 12 * colours:]
        step = line // self.width
        if step not in (3, 4) or len(pixels) < line * self.height:
            raise ValueError(f"xwd gave {self.width}x{self.height} pixels of {step} bytes, which this does not read")
        shifts = [(mask & -mask).bit_length() - 1 for mask in masks]
        self.rows = []
        for y in range(self.height):
            row = pixels[y * line:(y + 1) * line]
            values = [int.from_bytes(row[x * step:(x + 1) * step], "little" if little_endian else "big")
                      for x in range(self.width)]
            self.rows.append([tuple((value & mask) >> shift for mask, shift in zip(masks, shifts))
                              for value in values])

    @classmethod
    def of_window(cls, window):
        return cls(subprocess.run(["xwd", "-id", window, "-silent"], capture_output=True, check=True).stdout)

    def pixel(self, x, y):
        return self.rows[y][x]

    def save_png(self, path):
        raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in self.rows)

        def chunk(kind, content):
            return (struct.pack(">I", len(content)) + kind + content
                    + struct.pack(">I", zlib.crc32(kind + content)))
        pathlib.Path(path).write_bytes(
            b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))

