#!/usr/bin/python3
"""Draws the looping animations of the promoted titles. Needs numpy and ImageMagick."""
import math
import pathlib
import subprocess

import numpy as np

W, H, FRAMES = 128, 72, 16
Y, X = np.mgrid[0:H, 0:W]


def rgb(colour):
    return np.array([int(colour[i:i + 2], 16) for i in (0, 2, 4)], dtype=np.uint8)


def bands(*colours):
    return np.array([rgb(c) for c in colours])[Y * len(colours) // H]


def box(image, x, y, w, h, colour):
    image[(X >= x) & (X < x + w) & (Y >= y) & (Y < y + h)] = rgb(colour)


def oval(image, x, y, rx, ry, colour):
    image[((X - x) / rx) ** 2 + ((Y - y) / ry) ** 2 <= 1] = rgb(colour)


def wedge(image, x, y, length, half, colour):
    """A triangle with its base at x, pointing right, or left for a negative length."""
    along = (X - x) / length
    image[(along >= 0) & (abs(Y - y) <= half * (1 - along))] = rgb(colour)


def comet_courier(t):
    image = bands("120A3A", "1B1050", "271665", "331C78")
    oval(image, 104, 58, 26, 26, "C2478F")
    oval(image, 99, 53, 20, 20, "E8699F")
    oval(image, 95, 47, 5, 3, "FFA3C0")
    for n in range(22):
        speed = 1 + n % 2
        box(image, int(n * 47 - t * W * speed) % W, n * 29 % H, speed * 3, 1, "FFFFFF" if speed > 1 else "8F86E0")
    y = 32 + round(5 * math.sin(t * math.tau))
    flame = 18 + 6 * (int(t * FRAMES) % 2)
    wedge(image, 36, y, -flame, 5, "FF7A2F")
    wedge(image, 36, y, -flame / 2, 3, "FFE66B")
    wedge(image, 34, y, 20, 13, "E5484D")
    oval(image, 52, y, 18, 6, "F4F6FF")
    oval(image, 58, y - 2, 5, 3, "35E0F2")
    box(image, 41, y - 2, 7, 6, "FFC933")
    return image


def turbo_heron(t):
    image = bands("2A0F54", "5B1A78", "A82B7E", "F0587A", "FF9A62", "FF9A62", "FF9A62")
    oval(image, 64, 34, 19, 19, "FFD95E")
    for y in (27, 32, 36):
        box(image, 40, y, 48, 1 + y // 34, "F0587A")
    depth = np.maximum(Y - 38, 0.01)
    stripe = ((70 / depth + t * 4) % 2 < 1)
    ground = Y >= 40
    side = abs(X - 64) / (depth * 1.7)
    for mask, light, dark in ((ground, "1C8F8A", "146E78"), (ground & (side < 1.14), "F4F6FF", "FF3D7F"),
                              (ground & (side < 1), "34315C", "2B2950"), (ground & (side < 0.04), "FFC933", "2B2950")):
        image[mask & stripe], image[mask & ~stripe] = rgb(light), rgb(dark)
    x = 64 + round(14 * math.sin(t * math.tau))
    for dx, y, w, h, colour in ((-12, 64, 6, 5, "0B0D21"), (6, 64, 6, 5, "0B0D21"), (-8, 51, 16, 7, "1AA7C4"),
                                (-6, 52, 12, 4, "0B2B4A"), (-13, 57, 26, 9, "35E0F2"), (-11, 59, 6, 2, "FF3030"),
                                (5, 59, 6, 2, "FF3030"), (-3, 62, 6, 3, "F4F6FF")):
        box(image, x + dx, y, w, h, colour)
    return image


def deep_lantern(t):
    image = bands("0E6C9C", "0B5585", "08406C", "062C52", "041C3A")
    y = 30 + round(3 * math.sin(t * math.tau))
    beam = (X > 58) & (abs(Y - y - (X - 58) * 0.12) < (X - 54) * 0.28)
    image[beam] = (image[beam] * 0.6 + rgb("FFF2A8") * 0.4).astype(np.uint8)
    for n in range(9):
        image[(abs(X - n * 15 - 4 - 2 * np.sin(Y / 4 + t * math.tau + n)) < 1.3) & (Y > 48 + n * 7 % 12)] = rgb("2FBF71")
    image[Y > 66 + 2 * np.sin(X / 9)] = rgb("27204A")
    for n in range(5):
        oval(image, 16 + n * 5 % 9, int(n * 14 - t * H) % H, 1.5, 1.5, "BDEBFF")
    for x, fy in ((98, 28), (110, 40), (90, 44)):
        x += round(3 * math.cos(t * math.tau + fy))
        wedge(image, x + 8, fy, -5, 3, "FF3D7F")
        oval(image, x, fy, 4.5, 2.5, "FF8A4A")
    wedge(image, 22, y, 10, 3 + 3 * (int(t * FRAMES) % 2), "C9D2F0")
    box(image, 39, y - 13, 10, 7, "E09A12")
    oval(image, 44, y, 17, 9, "FFC933")
    for x in (38, 50):
        oval(image, x, y, 3.6, 3.6, "7A4A08")
        oval(image, x, y, 2.4, 2.4, "8FF0FF")
    return image


def pogo_peaks(t):
    image = bands("3FA3F8", "63B8FA", "8CCEFC", "B8E3FD", "DDF3FF")
    oval(image, 108, 13, 8, 8, "FFF2A8")
    ridge = 20 + abs((X + t * 64) % 64 - 32)
    image[Y > ridge] = rgb("6A6FC4")
    image[(Y > ridge) & (Y < 28 + X % 3)] = rgb("FFFFFF")
    for n in range(-1, 3):
        x = int(n * 64 + 32 - t * 64)
        box(image, x, 60, 36, 12, "9A5B34")
        box(image, x - 1, 57, 38, 4, "2FBF71")
        oval(image, x + 50, 14, 3, 4, "FFC933")
    y = 38 - round(24 * math.sin(t * math.pi))
    box(image, 49, y + 4, 2, 15, "252B5C")
    box(image, 45, y + 12, 10, 2, "252B5C")
    oval(image, 50, y, 8, 8, "FF3D7F")
    for x in (50, 55):
        oval(image, x, y - 2, 2.4, 3, "FFFFFF")
        box(image, x, y - 2, 2, 2, "0B0D21")
    return image


for draw in (comet_courier, turbo_heron, deep_lantern, pogo_peaks):
    frames = b"".join(draw(n / FRAMES).tobytes() for n in range(FRAMES))
    target = pathlib.Path(__file__).with_name(draw.__name__ + ".gif")
    subprocess.run(["convert", "-size", f"{W}x{H}", "-depth", "8", "-delay", "7", "rgb:-", "-loop", "0", "-layers",
                    "optimize", target], input=frames, check=True)
