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


def ts_translation(path, source, context=None):
    """What the TS file at `path` has for the English `source` (in
    `context`, where one is given), finished; None where it has none."""
    for element in xml.etree.ElementTree.parse(path).iter("context"):
        if context is not None and element.findtext("name") != context:
            continue
        for message in element.iter("message"):
            found = message.find("translation")
            if message.findtext("source") == source and found is not None and found.text \
               and found.get("type") not in ("unfinished", "vanished", "obsolete"):
                return found.text
    return None


def translation(language, source):
    """What the program's catalogue for `language` has for the English
    `source`, or the English itself where the build has no catalogue for
    the language or the catalogue no translation of the text."""
    path = TRANSLATIONS / f"tumblex_{language}.ts"
    return (ts_translation(path, source) if path.is_file() else None) or source


QM_MAGIC = bytes.fromhex("3cb86418caef9c95cd211cbf60a1bddd")
QM_MESSAGES = 0x69
# The tags of a message's fields in a .qm file; each but Obsolete1 is
# followed by its length in bytes, 0xffffffff for none.
QM_END, QM_TRANSLATION, QM_OBSOLETE1, QM_SOURCE, QM_CONTEXT = 1, 3, 5, 6, 7


def qm_messages(data):
    """The messages of a .qm file, as lrelease writes them: each as
    (context or None, source or None, its translations, UTF-16)."""
    if data[:16] != QM_MAGIC:
        raise ValueError("not a Qt catalogue")
    position = 16
    while position + 5 <= len(data):
        tag, length = data[position], struct.unpack(">I", data[position + 1:position + 5])[0]
        block = data[position + 5:position + 5 + length]
        position += 5 + length
        if tag != QM_MESSAGES:
            continue
        at = 0
        while at < len(block):
            fields, translations = {}, []
            while at < len(block):
                field = block[at]
                at += 1
                if field == QM_END:
                    break
                if field == QM_OBSOLETE1:
                    at += 4
                    continue
                size = struct.unpack(">I", block[at:at + 4])[0]
                at += 4
                raw = b"" if size == 0xffffffff else block[at:at + size]
                at += len(raw)
                if field == QM_TRANSLATION:
                    translations.append(raw.decode("utf-16-be"))
                else:
                    fields[field] = raw.decode("utf-8", "replace")
            yield fields.get(QM_CONTEXT), fields.get(QM_SOURCE), translations


def qt_translation(language, context, source, catalogues):
    """What Qt's catalogue for `language` that the Windows program carries
    has for `source` in `context`: the build machine's, which the build
    copies into the folder `catalogues` (qtbase_<language>.qm), where it has
    one, else the program's own (translations/qtbase_<language>.ts); the
    English where neither has it."""
    system = pathlib.Path(catalogues) / f"qtbase_{language}.qm"
    own = TRANSLATIONS / f"qtbase_{language}.ts"
    if system.is_file():
        for found_context, found_source, translations in qm_messages(system.read_bytes()):
            if (found_context, found_source) == (context, source) and translations and translations[0]:
                return translations[0]
    elif own.is_file():
        return ts_translation(own, source, context) or source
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

