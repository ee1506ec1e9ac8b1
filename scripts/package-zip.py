#!/usr/bin/env python3
"""Packs a folder into a ZIP file as Japanese Windows unpacks it: every name in code page 932
(the Explorer of a Japanese Windows and the usual archivers read names without the UTF-8 flag
in the system's code page), the folder itself as the one top folder, entries in name order and
all dated alike, so that the same files make the same archive.

    package-zip.py FOLDER OUT.zip [SECONDS_SINCE_1970]
"""
import os
import sys
import time
import zipfile


class Cp932Info(zipfile.ZipInfo):
    def _encodeFilenameFlags(self):
        # The name's bytes in code page 932 and no UTF-8 flag.
        return self.filename.encode("cp932"), self.flag_bits & ~0x800


def entries(folder):
    top = os.path.basename(os.path.normpath(folder))
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            path = os.path.join(root, name)
            yield path, top + "/" + os.path.relpath(path, folder).replace(os.sep, "/")


def main(argv):
    if len(argv) not in (3, 4):
        sys.exit(__doc__)
    folder, out = argv[1], argv[2]
    stamp = time.gmtime(int(argv[3]) if len(argv) == 4 else time.time())[:6]
    stamp = max(stamp, (1980, 1, 1, 0, 0, 0))
    with zipfile.ZipFile(out + ".part", "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for path, name in entries(folder):
            info = Cp932Info(name, stamp)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            with open(path, "rb") as file:
                archive.writestr(info, file.read())
    os.replace(out + ".part", out)


if __name__ == "__main__":
    main(sys.argv)
