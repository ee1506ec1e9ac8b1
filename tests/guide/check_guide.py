#!/usr/bin/env python3
"""Checks the user's guide (docs/ja/使い方.md) against the program:
  - every Japanese text of the sources that a message can hold is in the guide's list of
    messages, so a message added to the code without a line in the guide fails: the texts of
    the messages file (src/platform/message_texts.h, UTF-8: the messages and the texts of
    "jwc_temp.txt"), then those of any other source;
  - every setting with a name of its own is described in the guide's settings file section;
  - the examples the guide names are the bundled ones, and it names every bundled one;
  - its pictures exist, every version it quotes is the build's, and it is all code page 932
    (the package carries it as 説明書.txt).

    check_guide.py GUIDE SRC_FOLDER EXAMPLES_FOLDER VERSION
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_texts import MESSAGES_FILE, messages, program_texts  # noqa: E402

# Texts of the sources that are no part of a message, with what they are; each must still
# appear somewhere in the guide, where the guide explains what shows it.
NOT_MESSAGES = {
    "切り上げ": "a caption of the rounding buttons",
    "四捨五入": "a caption of the rounding buttons",
    "切り捨て": "a caption of the rounding buttons",
    "×": "the multiplication sign of the formula texts",
    "Varnok  設定": "the settings window's title",
    "記号": "a caption of the area table's heading row",
    "計算式": "a caption of the area table's heading row",
    "面積(㎡": "a caption of the area table's heading row",
    "小計(㎡": "a caption of the area table's heading row",
    "合計": "the caption of the grand total",
}
# Bytes that stand for no text of their own.
NOT_TEXTS = {"\ufffd": "the UTF-8 replacement character for bytes that are no character"}
# What a fragment of a message may begin or end with, where it is joined to a name, a layer or
# a reason.
EDGES = " \u3000:()（）"


def section(guide, word):
    """The text of the first "## " section whose heading holds `word`, up to the next one."""
    match = re.search(r"^## [^\n]*%s[^\n]*\n(.*?)(?=^## |\Z)" % re.escape(word), guide, re.M | re.S)
    return match.group(1) if match else ""


def fragment(text):
    return text.strip(EDGES)


def check_messages(guide, src, failures):
    listed = section(guide, "メッセージ")
    if not listed:
        failures.append("the guide has no section of messages (a heading with メッセージ)")
    if len(messages(src)) < 20:
        failures.append("only %d texts found in %s" % (len(messages(src)), MESSAGES_FILE))
    for path, line, text in program_texts(src):
        part = fragment(text)
        if not part or any(bad in part for bad in NOT_TEXTS):
            continue
        if part in NOT_MESSAGES:
            if part not in guide:
                failures.append("%s:%d: %r (%s) is nowhere in the guide"
                                % (path, line, part, NOT_MESSAGES[part]))
        elif part not in listed:
            failures.append("%s:%d: the message text %r is not in the guide's list of messages"
                            % (path, line, part))


def setting_names(src):
    with open(os.path.join(src, "settings", "qx_doc.cpp"), encoding="utf-8") as file:
        names = re.findall(r'\{"([A-Za-z][A-Za-z0-9]*)", [^}]*\}', file.read())
    return [name for name in names if not name.startswith("Reserved")]


def check_settings(guide, src, failures):
    settings = section(guide, "QX2d.ini")
    names = setting_names(src)
    if len(names) < 10:
        failures.append("only %d setting names found in settings/qx_doc.cpp" % len(names))
    for name in names:
        if "`%s`" % name not in settings:
            failures.append("the setting %s is not in the guide's settings file section" % name)


def check_examples(guide, examples, failures):
    bundled = sorted(name for name in os.listdir(examples)
                     if os.path.isfile(os.path.join(examples, name, "temp.txt")))
    named = sorted(set(re.findall(r"examples/([A-Za-z0-9_-]+)", guide)))
    for name in named:
        if name not in bundled:
            failures.append("the guide names examples/%s, which is no bundled example" % name)
    for name in bundled:
        if name not in named:
            failures.append("the bundled example examples/%s is not in the guide" % name)


def check_pictures(guide, guide_path, failures):
    pictures = re.findall(r"!\[[^\]]*\]\(([^)]+)\)", guide)
    if not pictures:
        failures.append("the guide has no pictures")
    for picture in pictures:
        path = os.path.join(os.path.dirname(guide_path), picture)
        if not os.path.isfile(path) or os.path.getsize(path) == 0:
            failures.append("the picture %s does not exist" % picture)


def check_text(guide, version, failures):
    for quoted in re.findall(r"QX (\d+\.\d+\.\d+)", guide):
        if quoted != version:
            failures.append("the guide quotes QX %s; this build is %s" % (quoted, version))
    for number, line in enumerate(guide.split("\n"), 1):
        try:
            line.encode("cp932")
        except UnicodeEncodeError as error:
            failures.append("line %d: %r has no code page 932 form" % (number, line[error.start]))


def main():
    guide_path, src, examples, version = sys.argv[1:5]
    with open(guide_path, encoding="utf-8") as file:
        guide = file.read()
    failures = []
    check_messages(guide, src, failures)
    check_settings(guide, src, failures)
    check_examples(guide, examples, failures)
    check_pictures(guide, guide_path, failures)
    check_text(guide, version, failures)
    for failure in failures:
        print("FAIL: " + failure)
    print("guide: %d problems" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
