"""Paints the night street, in pixels, at any moment of its loop."""
import numpy as np

WIDTH, HEIGHT, KERB = 480, 270, 212
Y, X = np.mgrid[:HEIGHT, :WIDTH]
DITHER = np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]])[Y % 4, X % 4] / 16


def rgb(code):
    return np.array([int(code[i:i + 2], 16) / 255 for i in (0, 2, 4)])


CYAN, MAGENTA, GOLD, GREEN, NIGHT = map(rgb, ["35E0F2", "FF3D7F", "FFC933", "2FBF71", "0B0D21"])
GLYPHS = {"A": "010101111101101", "B": "110101110101110", "C": "011100100100011", "D": "110101101101110",
          "E": "111100110100111", "H": "101101111101101", "J": "001001001101111", "L": "100100100100111",
          "O": "111101101101111", "R": "110101110101101", "T": "111010010010010", "Z": "111001010100111",
          "2": "111001111100111", "4": "101101111001001"}


def box(x, y, w, h):
    return np.s_[max(y, 0):max(y + h, 0), max(x, 0):max(x + w, 0)]


def limb(a, b, radius_a, radius_b):
    """The mask of a tapered capsule."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = np.clip(((X - a[0]) * dx + (Y - a[1]) * dy) / max(dx * dx + dy * dy, 1e-6), 0, 1)
    return np.hypot(X - a[0] - t * dx, Y - a[1] - t * dy) <= radius_a + (radius_b - radius_a) * t


def blur(image, radius):
    padded = np.pad(image, ((30, 30), (30, 30), (0, 0)))
    fy, fx = np.fft.fftfreq(padded.shape[0])[:, None], np.fft.rfftfreq(padded.shape[1])
    kernel = np.exp(-2 * (np.pi * radius) ** 2 * (fx ** 2 + fy ** 2))[..., None]
    return np.fft.irfft2(np.fft.rfft2(padded, axes=(0, 1)) * kernel, axes=(0, 1))[30:-30, 30:-30]


class Picture:
    """Paint, and beside it the light that the paint gives off."""

    def __init__(self):
        self.paint, self.light = np.zeros((2, HEIGHT, WIDTH, 3))

    def fill(self, where, color, glow=0.0):
        color = rgb(color) if isinstance(color, str) else color
        self.paint[where], self.light[where] = color, color * glow

    def sign(self, x, y, text, color, upright=False, size=2, lit=True):
        w, h = (3 * size + 8, len(text) * 6 * size + 6) if upright else (len(text) * 4 * size + 6, 5 * size + 8)
        tube, glow = (color * 0.7 + 0.3, 1.2) if lit else (color * 0.25, 0)
        self.fill(box(x, y, w, h), color * (0.9 if lit else 0.25), glow)
        self.fill(box(x + 1, y + 1, w - 2, h - 2), NIGHT)
        for i, letter in enumerate(text):
            left, top = (x + 4, y + 4 + i * 6 * size) if upright else (x + 4 + i * 4 * size, y + 4)
            for cell, on in enumerate(GLYPHS[letter]):
                if on == "1":
                    where = box(left + cell % 3 * size, top + cell // 3 * size, size, size)
                    self.paint[where], self.light[where] = tube, color * glow


def sky(picture, phase, random):
    stops = np.array([rgb(c) for c in ["07081A", "101038", "261457", "5C1C70", "B52E78", "FF6A6A"]])
    height = np.floor(np.clip(Y / 190, 0, 1) * 24 + DITHER) / 24
    picture.paint = np.stack([np.interp(height, [0, 0.25, 0.5, 0.7, 0.88, 1], stops[:, c]) for c in range(3)], -1)
    for x, y, offset in zip(random.integers(0, WIDTH, 90), random.integers(0, 100, 90), random.random(90)):
        picture.paint[y, x] += 0.3 + 0.25 * np.sin(2 * np.pi * (2 * phase + offset))
    for x, lean, offset in [(170, -0.2, 0), (318, 0.2, 0.4)]:
        angle = np.arctan2(X - x, 200 - Y) - lean - 0.3 * np.sin(2 * np.pi * (phase + offset))
        picture.paint += np.clip(1.6 - np.abs(angle) * 24, 0, 1)[..., None] * np.array([0.04, 0.07, 0.11])


def skyline(picture, phase, random):
    for wall, tallest, window, share in [("4A1D6B", 116, "A8508F", 0.2), ("2A1655", 130, "E08A7A", 0.2), ("171240", 146, "FFC96B", 0.13)]:
        x = -int(random.integers(0, 9))
        while x < WIDTH:
            w = int(random.integers(13, 27))
            top = int(tallest + random.integers(0, 40) - abs(x - 230) ** 1.5 / 55)
            picture.fill(box(x, top, w, KERB - top), wall)
            picture.fill(box(x + 3, top - 4, w - 6, 4), wall)
            picture.fill(box(x, top, 1, KERB - top), rgb(wall) * 1.35)
            blink = random.random()
            if blink < 0.3:
                picture.fill(box(x + w // 2, top - 15, 1, 12), wall)
                if (phase * 4 + blink * 3) % 1 < 0.5:
                    picture.fill(box(x + w // 2, top - 16, 1, 1), "FF5060", 6)
            for wy in range(top + 3, KERB, 4):
                for wx in range(x + 2, x + w - 2, 3):
                    roll = random.random()
                    if roll < share:
                        picture.fill(box(wx, wy, 2, 1 + (share < 0.2)), CYAN * 0.8 if roll < 0.03 else window, 0.3)
            x += w + int(random.integers(0, 7))
    haze = np.floor(np.clip((Y - 150) / 62, 0, 1) * 10 + DITHER)[..., None] / 10 * 0.75
    picture.paint += (rgb("A8327E") - picture.paint) * haze
    picture.light *= 1 - haze


def railway(picture, phase):
    head = int((phase - 0.3) * WIDTH * 3)
    for car in range(4):
        x = head - (car + 1) * 58
        picture.fill(box(x, 166, 56, 13), "2B3470")
        picture.fill(box(x + 1, 165, 54, 1), "6A78C0")
        picture.fill(box(x, 175, 56, 1), CYAN, 0.8)
        for wx in range(x + 4, x + 52, 7):
            picture.fill(box(wx, 168, 5, 4), "FFE9A8", 0.7)
    picture.fill(box(0, 179, WIDTH, 2), "0A0A20")
    picture.fill(box(0, 179, WIDTH, 1), "51337F")
    picture.fill((Y > 180) & (Y < 187) & (((X + Y) % 10 == 0) | ((X - Y) % 10 == 0)), "0A0A20")
    picture.fill(box(0, 187, WIDTH, 2), "0A0A20")
    for x in range(30, WIDTH, 84):
        picture.fill(box(x, 187, 5, KERB - 187), "0A0A20")
        picture.fill(box(x - 2, 189, 9, 2), "0A0A20")


def tenement(picture, random, x, top, w, wall, shop):
    wall = rgb(wall)
    picture.fill(box(x, top, w, KERB - top), wall)
    mortar = (Y % 4 == 0) | ((X + Y // 4 % 2 * 4) % 8 == 0)
    picture.fill(mortar & (X >= x) & (X < x + w) & (Y > top) & (Y < KERB), wall * 0.78)
    picture.fill(box(x - 2, top - 3, w + 4, 4), wall * 1.5)
    picture.fill(box(x - 1, top + 1, w + 2, 2), wall * 0.4)
    for wy in range(top + 10, 150, 25):
        for wx in range(x + 7, x + w - 12, 18):
            tint = [None, None, GOLD * 0.7, None, CYAN * 0.5, rgb("FF8A5A") * 0.7][random.integers(6)]
            picture.fill(box(wx - 1, wy - 1, 12, 16), NIGHT * 0.6)
            picture.fill(box(wx, wy, 10, 14), "151A40" if tint is None else tint, 0 if tint is None else 0.3)
            picture.fill(box(wx, wy, 10, int(random.integers(1, 7))), "1D2250" if tint is None else tint * 0.55)
            picture.fill(box(wx, wy + 7, 10, 1), NIGHT)
            picture.fill(box(wx - 2, wy + 15, 14, 1), wall * 1.8)
    picture.fill(box(x + 3, 180, w - 6, 32), NIGHT * 0.6)
    for row in range(21):
        picture.fill(box(x + 6, 184 + row, w - 29, 1), shop * (0.55 - row * 0.018), 0.5)
    for wx in range(x + 6, x + w - 26, 11):
        picture.fill(box(wx + 10, 184, 1, 21), NIGHT)
        picture.fill(limb((wx + 5, 195), (wx + 5, 195), 2, 2) | limb((wx + 5, 201), (wx + 5, 205), 3, 3), NIGHT * 0.6)
    picture.fill(box(x + w - 19, 184, 12, 28), wall * 0.8)
    picture.fill(box(x + w - 17, 187, 8, 11), GOLD * 0.7, 0.5)
    for i, wx in enumerate(range(x + 1, x + w - 4, 5)):
        picture.fill(box(wx, 175, 5, 6 + i % 2), shop * 0.6 if i % 2 else rgb("1A1540"))


def fire_escape(picture, x, top):
    for y in range(top, 150, 25):
        rails = (X >= x) & (X <= x + 32) & (Y > y - 7) & (Y < y) & ((X - x) % 4 == 0)
        picture.fill(rails | limb((x + 6, y), (x + 26, y - 24), 0.9, 0.9), "05060F")
        picture.fill(box(x, y, 33, 2), "05060F")
        picture.fill(box(x, y - 7, 33, 1), "05060F")


def street(picture, phase, random):
    """Wet asphalt mirrors everything above the kerb, stretched and rippling."""
    rows = np.arange(KERB, HEIGHT)
    depth = rows - KERB
    ripple = np.sin(rows * 1.9 + 8 * np.pi * phase) * (0.6 + depth / 22) + random.normal(size=len(rows)) * 0.8
    source = (KERB - 1 - depth * 1.7).astype(int)[:, None], np.clip(X[KERB:] + ripple[:, None], 0, WIDTH - 1).astype(int)
    puddles = np.sin(X[KERB:] / 31 + Y[KERB:] / 2.7) + np.sin(X[KERB:] / 57 - Y[KERB:] / 4.1) + DITHER[KERB:] * 0.6
    wet = np.where(puddles > 0.4, 0.55, 0.33)[..., None]
    picture.paint[KERB:] = rgb("0A0B20") + picture.paint[source] * wet
    picture.light[KERB:] = picture.light[source] * wet * 0.8
    picture.paint[KERB:KERB + 9] = picture.paint[KERB:KERB + 9] * 0.4 + rgb("191840")
    picture.paint[(Y >= KERB) & (Y < KERB + 9) & ((X - (X - 240) * (Y - KERB) / 90).astype(int) % 26 == 0)] *= 0.6
    picture.fill(box(0, KERB + 9, WIDTH, 1), "463A80")
    picture.fill(box(0, KERB + 10, WIDTH, 2), "07081A")
    picture.paint[(Y // 2 == 126) & ((X + 12) % 64 < 26)] += GOLD * 0.2


def lamp(picture, x, side):
    head = x + side * 12
    cone = np.clip(1.2 - np.abs(X - head) / np.maximum((Y - 140) * 0.36, 1), 0, 1) * (Y > 150) * (Y < KERB + 9)
    picture.paint += (cone * np.clip(1 - (Y - 150) / 110, 0, 1))[..., None] * GOLD * 0.2
    picture.fill(limb((x, 217), (x, 152), 1.6, 0.8) | limb((x, 152), (x + side * 5, 147), 0.8, 0.8)
                 | limb((x + side * 5, 147), (head + side * 2, 148), 0.8, 1.8), "05060F")
    picture.fill(box(head - 3, 150, 6, 2), "FFF0C0", 4)


def fighter(picture, x, facing, bob, build, rim, ponytail):
    """A silhouette on guard, rim-lit by the signs."""
    def part(a, b, radius_a, radius_b):
        a, b = ((x + facing * px, 244 - py + (bob if py > 30 else 0)) for px, py in (a, b))
        return limb(a, b, radius_a * build, radius_b * build)

    body = [((-2, 39), (-10, 22), 5.8, 4), ((-10, 22), (-18, 4), 4.2, 2.6), ((-19, 2), (-14, 1), 2.6, 2),
            ((1, 39), (12, 24), 5.8, 4), ((12, 24), (12, 4), 4.2, 2.6), ((12, 2), (19, 1), 2.6, 2),
            ((0, 41), (1, 56), 5.5, 8), ((2, 62), (3, 68), 2.8, 2.8), ((4, 72), (5, 69), 4.6, 3.8),
            ((5, 59), (15, 52), 4, 3), ((15, 52), (22, 61), 3, 2.2), ((23, 63), (23, 63), 3.2, 3.2),
            ((-5, 59), (-12, 48), 4.4, 3), ((-12, 48), (-2, 46), 3, 2.4)]
    if ponytail:
        body += [((0, 76), (-5, 75), 1.5, 3), ((-5, 75), (-11, 62 + bob), 3, 0.7)]
    else:
        body += [((2, 74), (-3, 80), 3, 0.4), ((4, 75), (3, 82), 3, 0.4), ((6, 74), (9, 80), 3, 0.4)]
    mask = np.any([part(*p) for p in body], axis=0)
    picture.paint[((X - x) / 27) ** 2 + ((Y - 246) / 3.5) ** 2 < 1] *= 0.35
    picture.fill(mask, "06061A")
    picture.fill(mask & ~np.roll(mask, (1, -facing), (0, 1)), rim, 0.55)
    picture.fill(mask & ~np.roll(mask, facing, 1), rgb("5A48A8"))
    band = part((0, 73), (8, 73), 0.8, 0.8) | part((-5, 43), (5, 43), 1, 1)
    picture.fill(band, rim * 0.9, 0.4)


def frame(phase, fighters=True, rain=True):
    """The picture at `phase`, from 0 to 1, as RGB bytes."""
    picture, random = Picture(), np.random.default_rng(11)
    sky(picture, phase, random)
    skyline(picture, phase, random)
    railway(picture, phase)
    tenement(picture, random, 56, 84, 62, "221A4C", CYAN)
    tenement(picture, random, -8, 24, 66, "2C1642", MAGENTA)
    tenement(picture, random, 362, 92, 62, "2C1642", MAGENTA)
    tenement(picture, random, 422, 32, 66, "181C4A", GOLD)
    fire_escape(picture, 12, 75)
    fire_escape(picture, 441, 83)
    picture.sign(57, 96, "HOTEL", MAGENTA, upright=True, lit=int(phase * 96) not in (20, 22, 23, 70))
    picture.sign(80, 155, "BAR", CYAN)
    picture.sign(8, 155, "JAZZ", GOLD)
    picture.sign(365, 155, "ARCADE", MAGENTA)
    picture.sign(409, 98, "24H", GREEN, upright=True, lit=phase * 4 % 1 < 0.8)
    street(picture, phase, random)
    lamp(picture, 121, 1)
    lamp(picture, 359, -1)
    if fighters:
        fighter(picture, 143, 1, round(np.sin(16 * np.pi * phase)), 1.08, CYAN, ponytail=False)
        fighter(picture, 337, -1, round(np.cos(16 * np.pi * phase)), 0.85, MAGENTA, ponytail=True)
    image = picture.paint + blur(picture.light, 2) * 0.45 + blur(picture.light, 11) * 1.1
    if rain:
        for x, y, laps in zip(random.integers(0, WIDTH, 70), random.random(70), random.integers(8, 12, 70)):
            ys = int((y + phase * laps) % 1 * HEIGHT) + np.arange(7)
            image[ys % HEIGHT, (x - ys // 5) % WIDTH] += 0.09
    image *= (1 - 0.35 * (((X - 240) / 300) ** 2 + ((Y - 150) / 220) ** 2))[..., None]
    return (np.clip(image, 0, 1) * 255).astype(np.uint8)
