"""Writes a line for each page of a TIFF file: width, height, colour mode, dots an inch, and the colour of
each of the points given as x,y."""
import sys

from PIL import Image, ImageSequence

source, target, *points = sys.argv[1:]
with Image.open(source) as image, open(target, "w") as out:
    for page in ImageSequence.Iterator(image):
        dpi = page.info.get("dpi", (0, 0))
        colours = [page.getpixel(tuple(int(n) for n in point.split(","))) for point in points]
        out.write(f"{page.width}x{page.height} {page.mode} {round(dpi[0])}"
                  + "".join(f" {'-'.join(str(c) for c in colour)}" for colour in colours) + "\n")
