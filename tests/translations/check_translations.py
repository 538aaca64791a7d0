#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a text of the program has no finished translation in a shipped language.

The sources are read afresh with lupdate into a copy of each .ts file, so a text added to the code
without its translations shows up as unfinished here. A finished translation must also keep the
source's placeholders (%1, %n, ...) and, when the source has an access key, have exactly one.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:L?\d+|n)")


def text_of(element):
    """The whole text of an element; a line break the file stores as a <byte/> tag is left out."""
    return "" if element is None else "".join(element.itertext())


def access_keys(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def problems_in(ts_file):
    found = []
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            translation = message.find("translation")
            where = f"{ts_file.name}: {name}: {source!r}"
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("vanished", "obsolete"):
                continue
            forms = ([text_of(form) for form in translation.iter("numerusform")]
                     if message.get("numerus") == "yes" else [text_of(translation)])
            if kind in ("unfinished", "missing") or not all(f.strip() for f in forms):
                found.append(f"{where}: not translated")
                continue
            wanted = sorted(set(PLACEHOLDER.findall(source)))
            for form in forms:
                have = sorted(set(PLACEHOLDER.findall(form)))
                # A plural form may leave out %n where the language says the number in words.
                if [p for p in wanted if p != "%n"] != [p for p in have if p != "%n"]:
                    found.append(f"{where}: placeholders {wanted} became {have} in {form!r}")
                if access_keys(source) != access_keys(form):
                    found.append(f"{where}: access keys differ in {form!r}")
    return found


def main():
    lupdate, sources, translations = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        for shipped in sorted(translations.glob("*.ts")):
            fresh = Path(scratch) / shipped.name
            shutil.copy(shipped, fresh)
            subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                            "-extensions", "cpp,h", str(sources), "-ts", str(fresh)],
                           check=True)
            problems += problems_in(fresh)
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
