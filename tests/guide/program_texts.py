#!/usr/bin/env python3
"""The Japanese texts of QX's sources: every C++ string literal (adjacent literals joined) that
holds code page 932 bytes, decoded, with the file and line where it starts.

    program_texts.py SRC_FOLDER        prints one "file:line<TAB>text" per literal
"""
import os
import re
import sys

# A string literal, with an optional prefix; comments are removed before.
LITERAL = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"')
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
ESCAPES = {"n": 10, "t": 9, "r": 13, "0": 0, "\\": 92, '"': 34, "'": 39, "?": 63, "a": 7,
           "b": 8, "f": 12, "v": 11}


def literal_bytes(body):
    """The code page 932 bytes of a literal's body: escapes as the compiler reads them, other
    characters (UTF-8 in the source, \\u escapes) in code page 932."""
    out, i = bytearray(), 0
    while i < len(body):
        ch = body[i]
        if ch != "\\":
            out += ch.encode("cp932", "replace")
            i += 1
            continue
        nxt = body[i + 1]
        if nxt in "uU":
            digits = 4 if nxt == "u" else 8
            out += chr(int(body[i + 2:i + 2 + digits], 16)).encode("cp932", "replace")
            i += 2 + digits
        elif nxt == "x":
            match = re.match(r"[0-9a-fA-F]+", body[i + 2:])
            out.append(int(match.group(0), 16) & 0xFF)
            i += 2 + len(match.group(0))
        elif nxt in "01234567" and re.match(r"[0-7]{1,3}", body[i + 1:]):
            digits = re.match(r"[0-7]{1,3}", body[i + 1:]).group(0)
            out.append(int(digits, 8) & 0xFF)
            i += 1 + len(digits)
        else:
            out.append(ESCAPES.get(nxt, ord(nxt)))
            i += 2
    return bytes(out)


def blank_comments(text):
    # Keeps line numbers: a comment becomes as many line ends as it held.
    return COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), text)


def texts_of(path):
    """(line, text) of every literal group in one file that holds code page 932 bytes."""
    with open(path, encoding="utf-8") as file:
        source = blank_comments(file.read())
    found, group, start, end = [], b"", None, None
    for match in LITERAL.finditer(source):
        joined = end is not None and source[end:match.start()].strip() == ""
        if not joined and group:
            found.append((start, group))
            group = b""
        if not group:
            start = source.count("\n", 0, match.start()) + 1
        group += literal_bytes(match.group(1))
        end = match.end()
    if group:
        found.append((start, group))
    return [(line, data.decode("cp932", "replace")) for line, data in found
            if any(b >= 0x80 for b in data)]


def program_texts(src):
    for folder, _, files in sorted(os.walk(src)):
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                path = os.path.join(folder, name)
                for line, text in texts_of(path):
                    yield os.path.relpath(path, src), line, text


if __name__ == "__main__":
    for path, line, text in program_texts(sys.argv[1]):
        print("%s:%d\t%s" % (path, line, text))
