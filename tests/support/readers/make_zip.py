#!/usr/bin/env python3
"""Makes a zip archive with Python's zipfile, as another program would send one.

make_zip.py ARCHIVE NAME TEXT [NAME TEXT ...]    each entry NAME holds TEXT; names are written as given.
"""
import sys
import zipfile

with zipfile.ZipFile(sys.argv[1], "w") as archive:
    pairs = sys.argv[2:]
    for name, text in zip(pairs[0::2], pairs[1::2]):
        archive.writestr(name, text)
