#!/usr/bin/python3
"""The program file's PE header: Windows' protections on, no DLL of our own.

    pe_header.py PROGRAM.exe WINDOWS_DLL_DIR

Reads the header itself: a 64-bit x86 image whose DllCharacteristics keep
ASLR (DYNAMIC_BASE) with high-entropy addresses (HIGH_ENTROPY_VA) and DEP
(NX_COMPAT), and whose import table names only DLLs that Windows itself
has: those of WINDOWS_DLL_DIR (Wine's own build of them), and API sets
(api-ms-win-*, ext-ms-win-*), which Windows resolves itself: the static
program must need no runtime DLL beside it (libssp-0.dll, libstdc++-6.dll,
Qt's). Prints each fault and ends with status 1 when there is any.
"""
import pathlib
import struct
import sys

MACHINE_AMD64 = 0x8664
PE32_PLUS = 0x20B
CHARACTERISTICS = {"HIGH_ENTROPY_VA": 0x0020, "DYNAMIC_BASE": 0x0040, "NX_COMPAT": 0x0100}
IMPORT_DIRECTORY = 1
API_SETS = ("api-ms-win-", "ext-ms-win-")


class Image:
    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("no MZ signature")
        (pe,) = struct.unpack_from("<I", data, 0x3C)
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        self.machine, sections, _, _, _, optional_size, _ = struct.unpack_from("<HHIIIHH", data, pe + 4)
        optional = pe + 24
        (self.magic,) = struct.unpack_from("<H", data, optional)
        if self.magic != PE32_PLUS:
            raise ValueError(f"optional header magic 0x{self.magic:x}, not PE32+ (0x{PE32_PLUS:x})")
        (self.dll_characteristics,) = struct.unpack_from("<H", data, optional + 70)
        (directories,) = struct.unpack_from("<I", data, optional + 108)
        self.directories = [struct.unpack_from("<II", data, optional + 112 + 8 * i) for i in range(directories)]
        table = optional + optional_size
        self.sections = [struct.unpack_from("<8xIIII", data, table + 40 * i) for i in range(sections)]

    def offset(self, rva):
        """The file offset of a relative virtual address."""
        for virtual_size, address, raw_size, raw_offset in self.sections:
            if address <= rva < address + max(virtual_size, raw_size):
                return raw_offset + rva - address
        raise ValueError(f"address 0x{rva:x} is in no section")

    def text(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("ascii")

    def imported_dlls(self):
        rva, _ = self.directories[IMPORT_DIRECTORY]
        dlls, entry = [], self.offset(rva) if rva else None
        while entry is not None:
            descriptor = struct.unpack_from("<IIIII", self.data, entry)
            if not any(descriptor):
                break
            dlls.append(self.text(descriptor[3]))
            entry += 20
        return dlls


def main(program, windows_dlls):
    try:
        image = Image(pathlib.Path(program).read_bytes())
        imported = image.imported_dlls()
    except (ValueError, struct.error) as error:
        print(f"{program}: not a PE image as expected: {error}")
        return 1
    faults = []
    if image.machine != MACHINE_AMD64:
        faults.append(f"machine 0x{image.machine:x}, not x86-64 (0x{MACHINE_AMD64:x})")
    faults += [f"DllCharacteristics 0x{image.dll_characteristics:04x} lacks {name} (0x{bit:04x})"
               for name, bit in CHARACTERISTICS.items() if not image.dll_characteristics & bit]
    windows_own = {path.name.lower() for path in pathlib.Path(windows_dlls).glob("*.dll")}
    if not windows_own:
        faults.append(f"{windows_dlls} holds no DLL to compare the imports with")
    faults += [f"imports {dll}, which Windows does not have" for dll in imported
               if dll.lower() not in windows_own and not dll.lower().startswith(API_SETS)]
    print(f"{program}: DllCharacteristics 0x{image.dll_characteristics:04x}; imports {', '.join(imported)}")
    for fault in faults:
        print(f"FAILED: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} PROGRAM.exe WINDOWS_DLL_DIR")
    sys.exit(main(sys.argv[1], sys.argv[2]))
