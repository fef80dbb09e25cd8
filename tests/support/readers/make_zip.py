#!/usr/bin/env python3
"""Makes a zip archive with Python's zipfile, as another program would send one.

make_zip.py ARCHIVE [--zeros=N] [--claim=N] NAME TEXT [NAME TEXT ...]
    each entry NAME holds TEXT; names are written as given. --zeros=N follows each TEXT with N zero bytes,
    compressed, and --claim=N then writes N as each entry's unpacked size, as a hand-made archive may lie.
"""
import struct
import sys
import zipfile

options = dict(word[2:].split("=") for word in sys.argv[1:] if word.startswith("--"))
words = [word for word in sys.argv[1:] if not word.startswith("--")]
zeros = int(options.get("zeros", 0))
pairs = words[1:]

with zipfile.ZipFile(words[0], "w", zipfile.ZIP_DEFLATED if zeros else zipfile.ZIP_STORED) as archive:
    for name, text in zip(pairs[0::2], pairs[1::2]):
        with archive.open(name, "w", force_zip64=zeros > 0xFFFFFFFF) as entry:
            entry.write(text.encode())
            for _ in range(zeros // (1 << 20)):
                entry.write(bytes(1 << 20))
            entry.write(bytes(zeros % (1 << 20)))

if "claim" in options:
    with open(words[0], "r+b") as archive:
        data = bytearray(archive.read())
        claim = struct.pack("<I", int(options["claim"]))
        for signature, offset in ((b"PK\x03\x04", 22), (b"PK\x01\x02", 24)):
            at = data.find(signature)
            while at >= 0:
                data[at + offset:at + offset + 4] = claim
                at = data.find(signature, at + 4)
        archive.seek(0)
        archive.write(data)
