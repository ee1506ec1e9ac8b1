#!/usr/bin/env python3
"""The Japanese texts of QX's sources, with the file and line where each starts:

  - the messages file, src/platform/message_texts.h, which holds every text QX says to its user
    as a UTF-8 literal (adjacent literals joined), one text per constant: the messages and the
    texts of "jwc_temp.txt" (the area table's captions, the multiplication sign, the error
    report's lines);
  - every other literal of the sources that holds a character beyond ASCII: UTF-8 in the source,
    or code page 932 bytes written as escapes, so that a text put anywhere else needs its line
    in the guide too.

    program_texts.py SRC_FOLDER        prints one "file:line<TAB>text" per literal
"""
import os
import re
import sys

MESSAGES_FILE = os.path.join("platform", "message_texts.h")

# A string literal, with an optional prefix; comments are removed before.
LITERAL = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"')
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", "\\": "\\", '"': '"', "'": "'", "?": "?",
           "a": "\a", "b": "\b", "f": "\f", "v": "\v"}


def literal_text(body):
    """The text of a literal's body: characters beyond ASCII as the source holds them (UTF-8),
    \\u escapes as their characters, and the bytes between them (byte escapes and ASCII, which
    may be the trail byte of a double-byte character) as code page 932."""
    out, raw, i = [], bytearray(), 0

    def flush():
        if raw:
            out.append(raw.decode("cp932", "replace"))
            raw.clear()

    while i < len(body):
        ch = body[i]
        if ch != "\\":
            if ord(ch) < 0x80:
                raw.append(ord(ch))
            else:
                flush()
                out.append(ch)
            i += 1
            continue
        nxt = body[i + 1]
        octal = re.match(r"[0-7]{1,3}", body[i + 1:])
        if nxt == "x":
            digits = re.match(r"[0-9a-fA-F]+", body[i + 2:]).group(0)
            raw.append(int(digits, 16) & 0xFF)
            i += 2 + len(digits)
        elif octal and octal.group(0) != "0":
            raw.append(int(octal.group(0), 8) & 0xFF)
            i += 1 + len(octal.group(0))
        elif nxt in "uU":
            flush()
            digits = 4 if nxt == "u" else 8
            out.append(chr(int(body[i + 2:i + 2 + digits], 16)))
            i += 2 + digits
        else:
            raw += ESCAPES.get(nxt, nxt).encode("ascii")
            i += 2
    flush()
    return "".join(out)


def blank_comments(text):
    # Keeps line numbers: a comment becomes as many line ends as it held.
    return COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), text)


def texts_of(path):
    """(line, text) of every literal group in one file that holds a character beyond ASCII."""
    with open(path, encoding="utf-8") as file:
        source = blank_comments(file.read())
    found, group, start, end = [], "", None, None
    for match in LITERAL.finditer(source):
        joined = end is not None and source[end:match.start()].strip() == ""
        if not joined and group:
            found.append((start, group))
            group = ""
        if not group:
            start = source.count("\n", 0, match.start()) + 1
        group += literal_text(match.group(1))
        end = match.end()
    if group:
        found.append((start, group))
    return [(line, text) for line, text in found if any(ord(ch) > 0x7F for ch in text)]


def messages(src):
    """The texts of the messages file alone."""
    return [(MESSAGES_FILE, line, text)
            for line, text in texts_of(os.path.join(src, MESSAGES_FILE))]


def program_texts(src):
    """The messages file's texts first, then those of every other source."""
    yield from messages(src)
    for folder, _, files in sorted(os.walk(src)):
        for name in sorted(files):
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, src)
            if name.endswith((".cpp", ".h")) and relative != MESSAGES_FILE:
                for line, text in texts_of(path):
                    yield relative, line, text


if __name__ == "__main__":
    for path, line, text in program_texts(sys.argv[1]):
        print("%s:%d\t%s" % (path, line, text))
