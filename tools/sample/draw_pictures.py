#!/usr/bin/env python3
"""Draws the small pictures that buttons, grid headings and message boxes show, into the sample folder.

    tools/sample/draw_pictures.py sample

images/redarrow32.bmp and redarrow32b.bmp   the flip button of a mulled pair, at rest and pressed
images/ok.png                               the heading of a column of ticks
images/tranlog.png                          the button that opens an order's transaction log
images/magnify.png                          a button that looks something up
PicsandLogos/question.png, stop.png, caution.png, information.png   the signs of a message box
PicsandLogos/qmtwico.ico                    the maker's window, on the title bar of its dialogs
"""
import math
import os
import struct
import sys
import zlib

SAMPLES = 4  # per side of a pixel, for smooth edges
CLEAR = (0, 0, 0, 0)


def render(size, colour):
    """Each pixel averaged over its samples; `colour(x, y)` gives a colour with alpha, or None."""
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            total = [0, 0, 0]
            cover = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    sample = colour(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES) or CLEAR
                    for channel in range(3):
                        total[channel] += sample[channel] * sample[3]
                    cover += sample[3]
            shade = tuple(int(value / cover) if cover else 0 for value in total)
            row.append(shade + (int(cover / (SAMPLES * SAMPLES)),))
        pixels.append(row)
    return pixels


def png(pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def bmp(pixels):
    """32 bits a pixel with an alpha mask in a version 4 header, rows bottom-up in blue, green, red, alpha."""
    height, width = len(pixels), len(pixels[0])
    data = b"".join(bytes((b, g, r, a)) for row in reversed(pixels) for (r, g, b, a) in row)
    info = struct.pack("<IiiHHIIiiII", 108, width, height, 1, 32, 3, len(data), 2835, 2835, 0, 0)
    info += struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    info += struct.pack("<I", 0x73524742) + b"\0" * 36 + b"\0" * 12  # sRGB, no end points, no gamma
    offset = 14 + len(info)
    return b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset) + info + data


def ico(pixels):
    """One 32-bit bitmap in an icon: rows bottom-up in blue, green, red, alpha, then an empty 1-bit AND mask."""
    size = len(pixels)
    colours = b"".join(bytes((b, g, r, a)) for row in reversed(pixels) for (r, g, b, a) in row)
    mask = b"\0" * (((size + 31) // 32) * 4 * size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(colours) + len(mask), 0, 0, 0, 0)
    image = header + colours + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), 22)
    return directory + image


# Shapes, each a test of a point.


def in_polygon(x, y, points):
    inside = False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def near_segment(x, y, start, end, half_width):
    (x1, y1), (x2, y2) = start, end
    dx, dy = x2 - x1, y2 - y1
    along = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (x1 + along * dx), y - (y1 + along * dy)) <= half_width


def in_rounded_box(x, y, left, top, right, bottom, radius):
    nearest_x = min(max(x, left + radius), right - radius)
    nearest_y = min(max(y, top + radius), bottom - radius)
    return left <= x <= right and top <= y <= bottom and math.hypot(x - nearest_x, y - nearest_y) <= radius


# The flip button: two arrows, one over the other, pointing apart, as two units changing places.


def arrow(x, y, tip_x, tail_x, middle_y):
    """A fat arrow along y = middle_y from its tail to its tip."""
    direction = 1 if tip_x > tail_x else -1
    head_base = tip_x - direction * 9
    shaft = in_polygon(x, y, [(tail_x, middle_y - 3), (head_base, middle_y - 3), (head_base, middle_y + 3),
                              (tail_x, middle_y + 3)])
    head = in_polygon(x, y, [(head_base, middle_y - 8), (tip_x, middle_y), (head_base, middle_y + 8)])
    return shaft or head


def flip_arrows(fill, edge, shift):
    def colour(x, y):
        x, y = x - shift, y - shift
        for tip, tail, middle in ((29, 6, 10), (3, 26, 22)):
            if arrow(x, y, tip, tail, middle):
                inner = arrow(x + (1 if tip > tail else -1) * 0.0, y, tip - (1.6 if tip > tail else -1.6),
                              tail + (1.2 if tip > tail else -1.2), middle) and abs(y - middle) < 6.4
                return fill if inner else edge
        return None

    return colour


# A green tick for the heading of a column of check boxes.


def tick(x, y):
    if near_segment(x, y, (3.2, 8.6), (6.6, 12.2), 1.45) or near_segment(x, y, (6.6, 12.2), (13.0, 3.8), 1.45):
        return (34, 139, 64, 255)
    return None


# The transaction log: a sheet with its lines of writing and a folded corner.


def log_sheet(x, y):
    paper, ink, edge = (252, 252, 248, 255), (60, 90, 150, 255), (92, 100, 116, 255)
    outline = [(6, 3), (21, 3), (27, 9), (27, 29), (6, 29)]
    if not in_polygon(x, y, outline):
        return None
    inner = [(7.2, 4.2), (20.5, 4.2), (25.8, 9.5), (25.8, 27.8), (7.2, 27.8)]
    if not in_polygon(x, y, inner):
        return edge
    if in_polygon(x, y, [(20.5, 4.2), (20.5, 9.5), (25.8, 9.5)]):
        return (214, 218, 226, 255)
    for number, line_y in enumerate((12, 16, 20, 24)):
        right = 23 if number % 2 == 0 else 19
        if 10 <= x <= right and abs(y - line_y) <= 0.8:
            return ink
    if 10 <= x <= 17 and abs(y - 8) <= 0.8:
        return ink
    return paper


# A magnifying glass: a ring with a lens and a handle down to the right.


def magnifier(x, y):
    rim, lens, handle = (70, 80, 96, 255), (198, 226, 246, 255), (120, 76, 40, 255)
    distance = math.hypot(x - 13, y - 13)
    if distance <= 8.3:
        return rim if distance >= 6.4 else lens
    if near_segment(x, y, (19.2, 19.2), (27.5, 27.5), 2.6):
        return handle
    return None


# The signs of a message box, round, square or three-cornered, each with its letter in white.

WHITE = (255, 255, 255, 255)


def question(x, y):
    if math.hypot(x - 24, y - 24) > 21:
        return None
    ring = math.hypot(x - 24, y - 19)
    hook = 5.5 <= ring <= 9.5 and not (y > 19 and x < 24)
    stem = in_rounded_box(x, y, 22, 24, 26, 30, 1.5) or (22 <= x <= 26 and 19 <= y <= 25 and x >= 22)
    dot = math.hypot(x - 24, y - 35.5) <= 2.6
    return WHITE if hook or stem or dot else (40, 110, 200, 255)


def stop(x, y):
    octagon = [(24 + 21 * math.cos(math.radians(22.5 + 45 * k)), 24 + 21 * math.sin(math.radians(22.5 + 45 * k)))
               for k in range(8)]
    if not in_polygon(x, y, octagon):
        return None
    cross = near_segment(x, y, (16, 16), (32, 32), 2.6) or near_segment(x, y, (32, 16), (16, 32), 2.6)
    return WHITE if cross else (200, 40, 40, 255)


def caution(x, y):
    if not in_polygon(x, y, [(24, 3.5), (45, 42), (3, 42)]):
        return None
    bar = in_rounded_box(x, y, 21.8, 15, 26.2, 31, 2)
    dot = math.hypot(x - 24, y - 36) <= 2.5
    return (40, 40, 40, 255) if bar or dot else (240, 180, 30, 255)


def information(x, y):
    if math.hypot(x - 24, y - 24) > 21:
        return None
    dot = math.hypot(x - 24, y - 14) <= 3
    bar = in_rounded_box(x, y, 21.5, 20, 26.5, 36, 1.5)
    return WHITE if dot or bar else (40, 110, 200, 255)


def maker_window(x, y):
    """A double hung window: a white frame, two sashes of sky-blue glass and a meeting rail."""
    if not in_rounded_box(x, y, 6, 3, 42, 45, 2.5):
        return None
    frame = (236, 240, 245, 255)
    edge = (21, 101, 192, 255)
    if not in_rounded_box(x, y, 7.5, 4.5, 40.5, 43.5, 1.5):
        return edge
    upper = 11 <= x <= 37 and 9 <= y <= 22.5
    lower = 11 <= x <= 37 and 25.5 <= y <= 39
    if upper or lower:
        shine = near_segment(x, y, (15, 19), (22, 12), 1.2) or near_segment(x, y, (15, 36), (22, 29), 1.2)
        return (222, 238, 252, 255) if shine else (120, 180, 232, 255)
    return frame


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as file:
        file.write(data)


def main():
    sample = sys.argv[1]
    images = os.path.join(sample, "images")
    signs = os.path.join(sample, "pictures")
    write(os.path.join(images, "redarrow32.bmp"),
          bmp(render(32, flip_arrows((222, 44, 38, 255), (150, 20, 20, 255), 0))))
    write(os.path.join(images, "redarrow32b.bmp"),
          bmp(render(32, flip_arrows((176, 28, 24, 255), (110, 12, 12, 255), 1))))
    write(os.path.join(images, "ok.png"), png(render(16, tick)))
    write(os.path.join(images, "tranlog.png"), png(render(32, log_sheet)))
    write(os.path.join(images, "magnify.png"), png(render(32, magnifier)))
    for name, sign in (("question", question), ("stop", stop), ("caution", caution), ("information", information)):
        write(os.path.join(signs, name + ".png"), png(render(48, sign)))
    write(os.path.join(signs, "qmtwico.ico"), ico(render(48, maker_window)))


main()
