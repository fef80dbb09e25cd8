#!/usr/bin/env python3
"""Compares the pages of two PDF files as a reader sees them: each page drawn in grey by pdftoppm.

compare_pages.py FIRST SECOND OUT    writes "pages N M", each page's "size W H", and for each pair of pages
                                     "inked N differing D": the page is cut into squares of 8 pixels, N is the
                                     number of squares with ink on either page and D the number with ink on one
                                     page only. Type drawn apart by two programs still inks the same squares.
"""
import os
import subprocess
import sys
import tempfile

first, second, out = sys.argv[1], sys.argv[2], sys.argv[3]
DOTS_AN_INCH = "40"
SQUARE = 8


def pages(pdf, folder, stem):
    subprocess.run(["pdftoppm", "-gray", "-r", DOTS_AN_INCH, pdf, os.path.join(folder, stem)], check=True,
                   timeout=60, stderr=subprocess.DEVNULL)
    return sorted(os.path.join(folder, name) for name in os.listdir(folder) if name.startswith(stem))


def grey(page):
    with open(page, "rb") as image:
        data = image.read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    assert fields[0] == b"P5", page
    return int(fields[1]), int(fields[2]), data[at + 1:]


def inked_squares(width, height, pixels):
    return {(x // SQUARE, y // SQUARE) for y in range(height) for x in range(width) if pixels[y * width + x] < 160}


with tempfile.TemporaryDirectory() as folder:
    a, b = pages(first, folder, "a"), pages(second, folder, "b")
    lines = [f"pages {len(a)} {len(b)}"]
    for one, other in zip(a, b):
        (w1, h1, p1), (w2, h2, p2) = grey(one), grey(other)
        lines.append(f"size {w1} {h1} {w2} {h2}")
        if (w1, h1) != (w2, h2):
            continue
        first_ink, second_ink = inked_squares(w1, h1, p1), inked_squares(w2, h2, p2)
        lines.append(f"inked {len(first_ink | second_ink)} differing {len(first_ink ^ second_ink)}")
with open(out, "w") as result:
    result.write("\n".join(lines) + "\n")
