#!/usr/bin/env python3
"""Lists a zip archive as other programs read it, with Python's zipfile.

read_zip.py ARCHIVE OUT    one line for each entry: its name, "|" and its size; "BAD" when the archive fails
                           its own check.
"""
import sys
import zipfile

with zipfile.ZipFile(sys.argv[1]) as archive:
    lines = ["BAD"] if archive.testzip() is not None else []
    lines += [f"{entry.filename}|{entry.file_size}" for entry in archive.infolist()]
with open(sys.argv[2], "w", encoding="utf-8") as out:
    out.write("\n".join(lines) + ("\n" if lines else ""))
