#!/usr/bin/env python3
"""Writes the hand-made seeds of the fuzz corpora and adds every example and test fixture.

Run again after adding fixtures; seeds are named by their contents, so nothing is duplicated,
and nothing is removed: the corpora also keep inputs that fuzzing found worth keeping.
The calculation target's input is one flags byte (xor '0'), "temp.txt", the separator line
and "QX2d.ini" (see calculation_fuzz.cpp).
"""
import hashlib
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
TOP = HERE.parent
SEPARATOR = b"\n=QX2d.ini=\n"


def crlf(*lines):
    return b"".join(line.encode("cp932") + b"\r\n" for line in lines)


HEADER = (
    "hs 10 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100",
    "hcw 2 2.5 2.5 4 5 6 7 8 9 10",
    "hch 2 2.5 2.5 4 5 6 7 8 9 10",
    "hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1",
    "hp1 0 500",
    "lg0", "ly0", "lc1", "cn1",
)

DRAWINGS = {
    "rectangle": crlf(*HEADER, "lt1", "0 0 970 0", "970 0 970 340", "970 340 0 340", "0 340 0 0"),
    "divided": crlf(*HEADER, "lt1", "0 0 3000 0", "3000 0 3000 2000", "3000 2000 0 2000",
                    "0 2000 0 0", "lt2", "1000 0 1000 2000", "2000 0 2000 2000", "0 1000 3000 1000"),
    "triangle": crlf(*HEADER, "lt1", "0 0 4000 0", "4000 0 0 3000", "0 3000 0 0"),
    "stray": crlf(*HEADER, "lya", "lt1", "0 0 1000 0", "0 500 1000 500"),
    "two-layers": crlf(*HEADER, "ly1", "lt1", "0 0 1000 0", "1000 0 1000 1000", "1000 1000 0 1000",
                       "0 1000 0 0", "ly2", "0 0 2000 0", "2000 0 0 1000", "0 1000 0 0"),
    "bad-numbers": crlf("hs inf nan 1e400 0x10 12abc -0", "hch inf nan 1e400 0x10",
                        "hp1 1e400 -1e400", "lt1", "inf 0 nan 0", "0 0 1e400 0", "0x10 0 12abc 0",
                        "-0 0 0 -0", "1e11 0 1e11 1e11", "1e13 0 0 0"),
    "bad-layers": crlf("lgz", "lyJww", "lt1", "0 0 1 1", "ly-1", "0 0 1 1", "ly99", "0 0 1 1",
                       "ly16", "0 0 1 0", "lyb", "0 0 1 0", "lg99"),
    "no-header": crlf("lt1", "0 0 1000 0", "1000 0 1000 1000", "1000 1000 0 1000", "0 1000 0 0"),
    "cr-only": b"\r".join(line.encode() for line in (*HEADER, "lt1", "0 0 1 0")) + b"\r",
    "cp932-junk": crlf(*HEADER) + b"ly\x81\r\n\x82\xa0 \xff\xfe 0 0\r\n\x00 0 0 0\r\nlt1\x00\r\n",
}

DEFAULT_SETTINGS = [
    ("FactorDigits", "2"), ("FactorRounding", "2"), ("ProductDigits", "2"), ("ProductRounding", "2"),
    ("TotalDigits", "2"), ("TotalRounding", "2"), ("TextKind", "3"), ("ShowRawValues", "0"),
    ("ShowSideLengths", "0"), ("SideLengthOffset", "10"), ("Reserved11", "0"), ("OutputLayer", "Jww"),
    ("OutputColor", "Jww"),
] + [("Reserved%d" % k, "0") for k in range(14, 24)] + [
    ("RowPitch", "200"), ("MarkerSize", "100"), ("Reserved26", "0"), ("Reserved27", "0"),
    ("SideLengthTextKind", "0"), ("MultiplicationSign", "1"), ("OutsideSideLengths", "0"),
    ("Reserved31", "0"), ("Reserved32", "0"), ("/N1", "0"), ("Reserved34", "0"),
]


def settings(**changes):
    lines = []
    for number, (name, value) in enumerate(DEFAULT_SETTINGS, start=1):
        name, value = changes.get("line%d" % number, (name, value))
        lines.append(name + " " + value)
    return crlf(*lines)


SETTINGS = {
    "default": settings(),
    "side-lengths": settings(line9=("ShowSideLengths", "1"), line8=("ShowRawValues", "1")),
    "huge": settings(line1=("FactorDigits", "400"), line3=("ProductDigits", "2147483647"),
                     line24=("RowPitch", "2147483647"), line25=("MarkerSize", "-100"),
                     line7=("TextKind", "11"), line12=("OutputLayer", "zz")),
    "negative": settings(line1=("FactorDigits", "-5"), line5=("TotalDigits", "-2147483648"),
                         line7=("TextKind", "-3"), line2=("FactorRounding", "9")),
    "label-option": settings(line33=("/Nz", "0")),
    "blank-line": settings(line5=("", "")),
    "short": crlf("FactorDigits 3", "FactorRounding 1"),
    "forty-lines": settings() + crlf(*("Extra%d 1" % k for k in range(35, 41))),
    "junk": b"\x00\xff\x81 \x82\r\n\r\r\n  5 6 7\r\nFactorDigits 99999999999999999999\r\n",
}


def write(corpus, data):
    folder = HERE / "corpus" / corpus
    folder.mkdir(parents=True, exist_ok=True)
    (folder / hashlib.sha1(data).hexdigest()[:16]).write_bytes(data)


def fixtures():
    """Every temp.txt and QX2d.ini of the examples and the test fixtures."""
    found = {"temp.txt": [], "QX2d.ini": []}
    for root in (TOP / "examples", TOP / "tests" / "golden", TOP / "tests" / "data"):
        if not root.exists():
            continue
        found["temp.txt"] += sorted(p for p in root.rglob("*temp.txt") if p.name != "jwc_temp.txt")
        found["QX2d.ini"] += sorted(root.rglob("*.ini"))
    return found


def main():
    found = fixtures()
    drawings = list(DRAWINGS.values()) + [p.read_bytes() for p in found["temp.txt"]]
    inis = list(SETTINGS.values()) + [p.read_bytes() for p in found["QX2d.ini"]]
    for drawing in drawings:
        write("exchange_reader", drawing)
        write("figure_search", drawing)
    for ini in inis:
        write("settings", ini)
    # The calculation seeds pair each drawing with the default settings under every argument,
    # and the default drawing with every settings file; a few carry the fault flags.
    for flags in b"0123":
        for drawing in drawings:
            write("calculation", bytes([flags]) + drawing + SEPARATOR + SETTINGS["default"])
    # Each fixture drawing also with the settings file beside it, as its case runs it.
    for drawing in found["temp.txt"]:
        beside = drawing.parent / "QX2d.ini"
        if beside.exists():
            write("calculation", b"0" + drawing.read_bytes() + SEPARATOR + beside.read_bytes())
    for ini in inis:
        write("calculation", b"0" + DRAWINGS["divided"] + SEPARATOR + ini)
        write("calculation", b"0" + DRAWINGS["stray"] + SEPARATOR + ini)
    for flags in (0x04, 0x08, 0x10, 0x20, 0x30, 0x40, 0x70, 0x80, 0x90):
        for drawing in (DRAWINGS["rectangle"], DRAWINGS["stray"]):
            write("calculation", bytes([flags ^ 0x30]) + drawing + SEPARATOR + SETTINGS["default"])


if __name__ == "__main__":
    main()
