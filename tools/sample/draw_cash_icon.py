#!/usr/bin/env python3
"""Draws the cash-in-advance button's picture, a banknote with a coin, as a 48-pixel icon.

    tools/sample/draw_cash_icon.py sample/images/dizadad256.ico
"""
import math
import struct
import sys

SIZE = 48
SAMPLES = 4  # per side of a pixel, for smooth edges

CLEAR = (0, 0, 0, 0)
COIN_EDGE = (176, 124, 18, 255)
COIN_FACE = (236, 186, 52, 255)
NOTE_INK = (26, 110, 58, 255)
NOTE_PAPER = (92, 176, 112, 255)
NOTE_SEAL = (120, 196, 138, 255)


def in_rounded_box(x, y, left, top, right, bottom, radius):
    nearest_x = min(max(x, left + radius), right - radius)
    nearest_y = min(max(y, top + radius), bottom - radius)
    within_corner = (x - nearest_x) ** 2 + (y - nearest_y) ** 2 <= radius * radius
    return within_corner and left <= x <= right and top <= y <= bottom


def coin_colour(x, y):
    """The coin in the lower right, with a cross stamped on its face; None outside it."""
    distance = math.hypot(x - 33, y - 32)
    if distance > 12:
        return None
    if distance >= 10.2:
        return COIN_EDGE
    across = abs(y - 32) <= 1.6 and abs(x - 33) <= 5.5
    down = abs(x - 33) <= 1.6 and abs(y - 32) <= 5.5
    return COIN_EDGE if across or down else COIN_FACE


def note_colour(x, y):
    """The banknote, tilted a little, with a fine ring inside its edge and a seal; None outside it."""
    angle = math.radians(-12)
    u = (x - 22) * math.cos(angle) - (y - 20) * math.sin(angle)
    v = (x - 22) * math.sin(angle) + (y - 20) * math.cos(angle)
    if not in_rounded_box(u, v, -19, -11, 19, 11, 3):
        return None
    if not in_rounded_box(u, v, -17.5, -9.5, 17.5, 9.5, 2):
        return NOTE_INK
    if in_rounded_box(u, v, -16, -8, 16, 8, 1.5) and not in_rounded_box(u, v, -15, -7, 15, 7, 1.5):
        return NOTE_INK
    seal = math.hypot(u, v)
    if seal <= 5:
        return NOTE_INK if seal >= 3.6 else NOTE_SEAL
    return NOTE_PAPER


def colour(x, y):
    return coin_colour(x, y) or note_colour(x, y) or CLEAR


def pixel(x, y):
    """The colour of one pixel, averaged over its samples, weighted by their cover."""
    red_green_blue = [0, 0, 0]
    cover = 0
    for sample_y in range(SAMPLES):
        for sample_x in range(SAMPLES):
            sample = colour(x + (sample_x + 0.5) / SAMPLES, y + (sample_y + 0.5) / SAMPLES)
            for channel in range(3):
                red_green_blue[channel] += sample[channel] * sample[3]
            cover += sample[3]
    shade = tuple(int(value / cover) if cover else 0 for value in red_green_blue)
    return shade + (int(cover / (SAMPLES * SAMPLES)),)


def icon_file(pixels):
    """A 32-bit bitmap inside an icon: rows bottom-up in blue, green, red, alpha, then a 1-bit AND mask."""
    colours = b"".join(bytes((b, g, r, a)) for row in reversed(pixels) for (r, g, b, a) in row)
    mask = b"\0" * (((SIZE + 31) // 32) * 4 * SIZE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(colours) + len(mask), 0, 0, 0, 0)
    image = header + colours + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 22)
    return directory + image


def main():
    pixels = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    with open(sys.argv[1], "wb") as file:
        file.write(icon_file(pixels))


main()
