#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's options, as three places give them, agree: the manual
# page's OPTIONS section, the README's table of options and what
# `zonkball --help` prints. Each is read as a list of entries, an entry
# its spellings and argument ("-h, --help", "--watch FILE"), in order.
#
#   options_agree.py SOURCE_DIR PROGRAM
import os
import re
import subprocess
import sys

OPTION = re.compile(r"(--?[a-z][a-z-]*)(?:[ =]<?([A-Z]+)>?)?")


def entry(text):
    """The entry's canonical text: its spellings, then its argument."""
    names, argument = [], None
    for name, arg in OPTION.findall(text):
        names.append(name)
        argument = argument or arg
    return ", ".join(names) + (" " + argument if argument else "")


def from_manual(path):
    """The tag of each item of the OPTIONS section (the line after .TP)."""
    lines = open(path, encoding="utf-8").read().split("\n")
    entries, section = [], None
    for i, line in enumerate(lines):
        if line.startswith(".SH"):
            section = line[4:].strip()
        if section == "OPTIONS" and line == ".TP" and i + 1 < len(lines):
            tag = re.sub(r"^\.[A-Z]+ ", "", lines[i + 1])
            tag = re.sub(r"\\f[BIRP]", "", tag).replace("\\-", "-").replace('"', "")
            entries.append(entry(" ".join(tag.split())))
    return entries


def from_readme(path):
    """The first column of the table headed "| option | what it does |"."""
    entries, inside = [], False
    for line in open(path, encoding="utf-8"):
        if line.startswith("| option |"):
            inside = True
        elif inside and line.startswith("| ---"):
            continue
        elif inside and line.startswith("|"):
            entries.append(entry(" ".join(re.findall(r"`([^`]*)`", line.split("|")[1]))))
        elif inside:
            break
    return entries


def from_help(program):
    """The lines under "Options:", each an option's spellings and argument
    before the two spaces that start its text."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run([program, "--help"], capture_output=True, text=True, env=env, check=True).stdout
    entries, inside = [], False
    for line in out.split("\n"):
        if line == "Options:":
            inside = True
        elif inside and re.match(r"^  -", line):
            entries.append(entry(re.split(r"\s{2,}", line.strip())[0]))
        elif inside and not line.strip():
            break
    return entries


def main():
    source, program = sys.argv[1], sys.argv[2]
    lists = {
        "packaging/zonkball.6": from_manual(os.path.join(source, "packaging/zonkball.6")),
        "README.md": from_readme(os.path.join(source, "README.md")),
        "zonkball --help": from_help(program),
    }
    for where, entries in lists.items():
        print(f"{where}: {entries}")
    if any(not entries for entries in lists.values()):
        print("FAIL: a list of options is empty (its format changed?)")
        return 1
    if len({tuple(entries) for entries in lists.values()}) != 1:
        print("FAIL: the lists of options differ")
        return 1
    print("the manual page, the README and --help give the same options")
    return 0


if __name__ == "__main__":
    sys.exit(main())
