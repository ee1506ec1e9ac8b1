#!/usr/bin/env python3
"""The text files of the Windows package, and their check.

    package-text.py guide GUIDE.md OUT.txt       the guide as plain text: 説明書.txt
    package-text.py changes CHANGES.md VERSION OUT.txt
                                                 the title and this version's section: 変更点.txt
    package-text.py check FOLDER                 every .txt, .bat and .ini below FOLDER is code
                                                 page 932 with CR LF line ends (exit 1 if not)

The package's texts are read by Notepad and by the host on Japanese Windows: code page 932,
every line ended by CR LF.  A character the code page lacks is an error, never a "?".
"""
import os
import re
import sys

TEXT_SUFFIXES = (".txt", ".bat", ".ini")


def plain_text(markdown):
    """Markdown as a text file shows it: headings marked, pictures named, no code marks."""
    lines = []
    for line in markdown.split("\n"):
        picture = re.fullmatch(r"!\[([^\]]*)\]\(([^)]+)\)", line.strip())
        if picture:
            name = os.path.basename(picture.group(2))
            line = "［図: pictures\\%s　%s］" % (name, picture.group(1))
        elif line.startswith("### "):
            line = "◆ " + line[4:]
        elif line.startswith("## "):
            line = "■ " + line[3:]
        elif line.startswith("# "):
            title = line[2:]
            # As wide as the title in a fixed-width font: a full-width sign per two bytes.
            line = title + "\n" + "＝" * ((len(title.encode("cp932")) + 1) // 2)
        lines.append(line.replace("`", ""))
    return "\n".join(lines).strip("\n") + "\n"


def version_section(markdown, version):
    """The title line and the section of `version`."""
    title = markdown.split("\n", 1)[0]
    match = re.search(r"^## %s\n(.*?)(?=^## |\Z)" % re.escape(version), markdown, re.M | re.S)
    if not match:
        sys.exit("package-text: no section '## %s' in the change list" % version)
    return "%s\n\n## %s\n%s" % (title, version, match.group(1))


def write_cp932(text, path):
    try:
        data = text.replace("\r\n", "\n").replace("\n", "\r\n").encode("cp932")
    except UnicodeEncodeError as error:
        sys.exit("package-text: %r has no code page 932 form (%s)" % (text[error.start], path))
    with open(path, "wb") as file:
        file.write(data)


def problems_of(path):
    with open(path, "rb") as file:
        data = file.read()
    found = []
    try:
        data.decode("cp932")
    except UnicodeDecodeError as error:
        found.append("byte %d is no code page 932 text" % error.start)
    if re.search(rb"(?<!\r)\n", data):
        found.append("a line ends without CR LF")
    if re.search(rb"\r(?!\n)", data):
        found.append("a CR stands alone")
    if data and not data.endswith(b"\r\n"):
        found.append("the last line has no line end")
    return found


def check(folder):
    failures, checked = 0, 0
    for root, _, files in os.walk(folder):
        for name in sorted(files):
            if not name.lower().endswith(TEXT_SUFFIXES):
                continue
            path = os.path.join(root, name)
            checked += 1
            for problem in problems_of(path):
                print("%s: %s" % (os.path.relpath(path, folder), problem))
                failures += 1
    print("package-text: %d text files, %d problems" % (checked, failures))
    return 1 if failures or not checked else 0


def main(argv):
    if len(argv) == 4 and argv[1] == "guide":
        with open(argv[2], encoding="utf-8") as file:
            write_cp932(plain_text(file.read()), argv[3])
        return 0
    if len(argv) == 5 and argv[1] == "changes":
        with open(argv[2], encoding="utf-8") as file:
            write_cp932(plain_text(version_section(file.read(), argv[3])), argv[4])
        return 0
    if len(argv) == 3 and argv[1] == "check":
        return check(argv[2])
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
