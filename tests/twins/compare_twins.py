#!/usr/bin/env python3
"""One twin comparison: the Linux build and the Windows build (under Wine) run in twin folders
that start with the same files; the exit status, the messages (line ends aside: the Windows
run-time writes CR LF on standard error) and the bytes of every file either run left behind
must be the same.

    compare_twins.py --linux QX --windows QX.EXE --launcher WINE --inputs FOLDER --work FOLDER
        [--argument ARG] [--settings FILE [--set NAME=VALUE]...] [--expected FILE]
        [--batch FILE.bat --batch-folder FOLDER]

--settings is a QX2d.ini that replaces the inputs' one, --set replaces a line "NAME value" of it
(in that order), --expected is the
file the Windows run's jwc_temp.txt must equal.  With --batch the Windows side is started as the
host starts it: its selection as "jwc_temp.txt", the batch file (beside qx.exe, every batch file
of --batch-folder copied there) run by the command interpreter; the files it leaves must equal
those of the Linux build started with --argument on "temp.txt".
"""
import argparse
import filecmp
import os
import re
import shutil
import subprocess
import sys

# Wine's own remarks on standard error, which are no message of QX.
WINE_NOISE = re.compile(r"^(wine: |[0-9a-f]{4}:(fixme|err|warn):)|wine32|multiarch|dpkg --add-architecture")
RUN_LIMIT = 60  # seconds


def run(command, folder):
    """The exit status and standard error of one run; a run past the limit counts as status 124."""
    environment = dict(os.environ, QX_MESSAGES="stderr")
    try:
        done = subprocess.run(command, cwd=folder, stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                              env=environment, timeout=RUN_LIMIT)
    except subprocess.TimeoutExpired as expired:
        return 124, expired.stderr or b""
    return done.returncode, done.stderr


def untouched(folder, before, names):
    """Whether each of the files is as it was before the run (or still missing)."""
    for name in names:
        now, then = os.path.join(folder, name), os.path.join(before, name)
        if os.path.exists(now) != os.path.exists(then):
            return False
        if os.path.exists(now) and not filecmp.cmp(now, then, shallow=False):
            return False
    return True


def message_lines(raw, from_wine):
    text = raw.decode("utf-8", "replace").replace("\r", "")
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return [line for line in lines if not (from_wine and WINE_NOISE.search(line))]


def windows_path(path):
    try:
        converted = subprocess.run(["winepath", "-w", path], capture_output=True, text=True,
                                   timeout=RUN_LIMIT)
        if converted.returncode == 0 and converted.stdout.strip():
            return converted.stdout.strip()
    except (OSError, subprocess.TimeoutExpired):
        pass
    return "Z:" + path.replace("/", "\\")  # the drive a Wine prefix maps to the root


def prepare(options):
    shutil.rmtree(options.work, ignore_errors=True)
    for side in ("linux", "windows"):
        os.makedirs(os.path.join(options.work, side))
        for name in ("temp.txt", "QX2d.ini"):
            source = os.path.join(options.inputs, name)
            if os.path.isfile(source):
                shutil.copyfile(source, os.path.join(options.work, side, name))
        settings = os.path.join(options.work, side, "QX2d.ini")
        if options.settings:
            shutil.copyfile(options.settings, settings)
        if options.set and os.path.isfile(settings):
            with open(settings, "rb") as file:
                text = file.read()
            for entry in options.set:
                name, value = entry.split("=", 1)
                text = re.sub(rb"(?m)^" + re.escape(name.encode()) + rb" [^\r\n]*",
                              (name + " " + value).encode(), text)
            with open(settings, "wb") as file:
                file.write(text)


def main():
    parser = argparse.ArgumentParser()
    for name in ("--linux", "--windows", "--launcher", "--inputs", "--work"):
        parser.add_argument(name, required=True)
    parser.add_argument("--argument", default="")
    parser.add_argument("--settings")
    parser.add_argument("--set", action="append", default=[])
    parser.add_argument("--expected")
    parser.add_argument("--batch")
    parser.add_argument("--batch-folder")
    options = parser.parse_args()
    for name in ("linux", "windows", "inputs", "work", "settings", "expected", "batch_folder"):
        if getattr(options, name):
            setattr(options, name, os.path.abspath(getattr(options, name)))
    prepare(options)
    linux = os.path.join(options.work, "linux")
    windows = os.path.join(options.work, "windows")
    arguments = [options.argument] if options.argument else []

    linux_status, linux_messages = run([options.linux] + arguments, linux)
    if options.batch:
        bin_folder = os.path.join(options.work, "bin")
        os.makedirs(bin_folder)
        shutil.copy(options.windows, bin_folder)
        for name in sorted(os.listdir(options.batch_folder)):
            if name.endswith(".bat"):
                shutil.copy(os.path.join(options.batch_folder, name), bin_folder)
        # The host leaves its selection as "jwc_temp.txt" and starts the batch file there.
        os.rename(os.path.join(windows, "temp.txt"), os.path.join(windows, "jwc_temp.txt"))
        command = [options.launcher, "cmd", "/c", windows_path(os.path.join(bin_folder, options.batch))]
        compared = ("jwc_temp.txt", "QX2d.ini", "temp.txt")
    else:
        command = [options.launcher, options.windows] + arguments
        compared = ("jwc_temp.txt", "QX2d.ini")
    before = windows + ".before"
    shutil.copytree(windows, before)
    windows_status, windows_messages = run(command, windows)
    # Wine that failed to start the program says so itself and ends with a status of its own, or
    # the program never ran at all and left every file as it was; the run is made once more from
    # the same files, so that only QX's own results are compared.
    if windows_status != linux_status and (re.search(rb"(?m)^wine", windows_messages)
                                           or untouched(windows, before, compared)):
        print("Wine did not start the program; run again")
        shutil.rmtree(windows)
        shutil.copytree(before, windows)
        windows_status, windows_messages = run(command, windows)
    shutil.rmtree(before)

    failures = []
    if not options.batch:
        if windows_status != linux_status:
            failures.append("exit status %d on Windows, %d on Linux" % (windows_status, linux_status))
        if message_lines(linux_messages, False) != message_lines(windows_messages, True):
            failures.append("the messages differ:\n  Linux:   %r\n  Windows: %r"
                            % (message_lines(linux_messages, False),
                               message_lines(windows_messages, True)))
    for name in compared:
        one, other = os.path.join(linux, name), os.path.join(windows, name)
        if not os.path.exists(one) and not os.path.exists(other):
            continue
        if not (os.path.isfile(one) and os.path.isfile(other)
                and filecmp.cmp(one, other, shallow=False)):
            failures.append("%s differs between Linux and Windows" % name)
    if options.expected:
        actual = os.path.join(windows, "jwc_temp.txt")
        if not (os.path.isfile(actual) and filecmp.cmp(options.expected, actual, shallow=False)):
            failures.append("jwc_temp.txt differs from %s" % options.expected)
    for failure in failures:
        print("TWIN FAILURE: %s (see %s)" % (failure, options.work))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
