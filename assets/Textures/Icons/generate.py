#!/usr/bin/python3
"""Writes the white 64x64 icons beside this script; the app tints them."""
import math
import pathlib


def line(path, width=5):
    return (f'<path d="{path}" fill="none" stroke="#fff" stroke-width="{width}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def solid(path):
    """Overlapping sub-paths cut holes."""
    return f'<path d="{path}" fill="#fff" fill-rule="evenodd"/>'


def soft(path):
    """A solid shape with rounded corners."""
    return f'<path d="{path}" fill="#fff" stroke="#fff" stroke-width="4" stroke-linejoin="round"/>'


def circle(x, y, r):
    return f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0z"


def box(x, y, w, h, r=3):
    arc = f"a{r} {r} 0 0 1 "
    return (f"M{x + r} {y}h{w - 2 * r}{arc}{r} {r}v{h - 2 * r}{arc}{-r} {r}h{2 * r - w}{arc}{-r} {-r}"
            f"v{2 * r - h}{arc}{r} {-r}z")


def polar(points, x=32, y=32):
    return "M" + "L".join(f"{x + r * math.sin(math.radians(a)):.1f} {y - r * math.cos(math.radians(a)):.1f}"
                          for a, r in points) + "z"


GEAR = polar([(tooth * 45 + a, r) for tooth in range(8) for a, r in [(-15, 20), (-9, 28), (9, 28), (15, 20)]])
RING = line(circle(32, 32, 25))
SLASH = line("M9 9L55 55")
SPEAKER = soft("M8 25h9l14-12v38L17 39H8z")
BELL = "M32 7c-10 0-16 8-16 17c0 13-3 16-7 20v3h46v-3c-4-4-7-7-7-20c0-9-6-17-16-17z"
CLAPPER = solid("M25 51a7 7 0 0 0 14 0z")
CLOUD = "M18 50a13 13 0 0 1-2-25.8A17 17 0 0 1 49 27a11.6 11.6 0 0 1-1 23z"
SCREEN = line(box(6, 10, 52, 35, 4)) + line("M22 55h20M32 46v8")
WIFI = line("M6 25a37 37 0 0 1 52 0M14.5 34a25 25 0 0 1 35 0M23 43a13 13 0 0 1 18 0") + solid(circle(32, 52, 4.5))
PERSON = solid(circle(32, 19, 12) + "M9 57c0-15 10-21 23-21s23 6 23 21z")

ICONS = {
    "play": soft("M18 10L54 32L18 54z"),
    "pause": solid(box(14, 10, 13, 44) + box(37, 10, 13, 44)),
    "rewind": soft("M30 16L6 32L30 48zM56 16L32 32L56 48z"),
    "home": soft("M32 9L6 32h8v22h11V39h14v15h11V32h8z"),
    "back": line("M40 11L19 32l21 21", 7),
    "forward": line("M24 11L45 32l-21 21", 7),
    "down": line("M12 23L32 43l20-20", 7),
    "top": line("M13 12h38M12 49L32 29l20 20", 7),
    "plus": line("M32 12v40M12 32h40", 7),
    "minus": line("M12 32h40", 7),
    "settings": solid(GEAR + circle(32, 32, 9)),
    "save": solid("M12 8h34l10 10v34a4 4 0 0 1-4 4H12a4 4 0 0 1-4-4V12a4 4 0 0 1 4-4z" + box(16, 13, 25, 12, 2)
                  + circle(32, 41, 8)),
    "load": solid("M5 44V14a3 3 0 0 1 3-3h15l6 7h20a3 3 0 0 1 3 3v4H14z") + soft("M18 31h41l-9 21H9z"),
    "cloud": solid(CLOUD),
    "trash": line("M10 16h44M25 15V8h14v7") + solid("M14 23h36l-3 31a4 4 0 0 1-4 3H21a4 4 0 0 1-4-3z"
                                                  + box(24, 29, 5, 21, 2) + box(35, 29, 5, 21, 2)),
    "sound": SPEAKER + line("M40 24a11 11 0 0 1 0 16M48 15a24 24 0 0 1 0 34"),
    "sound_off": SPEAKER + line("M42 25l14 14M56 25L42 39"),
    "bell": solid(BELL) + CLAPPER,
    "bell_off": line(BELL, 4) + CLAPPER + SLASH,
    "vibration": line(box(21, 9, 22, 46, 4)) + line("M13 20v24M51 20v24M5 26v12M59 26v12", 4),
    "graphics": SCREEN + solid("M13 39l12-16l8 10l6-6l12 12z" + circle(45, 20, 3.5)),
    "scanlines": SCREEN + line("M15 20h34M15 28h34M15 36h34", 3),
    "pixels": solid("".join(box(8 + 16 * x, 8 + 16 * y, 16, 16, 1) for x in range(3) for y in range(3) if (x + y) % 2 == 0)),
    "gamepad": solid("M19 15h26c9 0 13 8 16 26c2 11-8 14-13 6l-4-6H20l-4 6c-5 8-15 5-13-6c3-18 7-26 16-26z"
                     "M17 21h5v5h5v5h-5v5h-5v-5h-5v-5h5z" + circle(47, 24.5, 3.3) + circle(41, 32, 3.3)),
    "touch": solid("M23 19a5 5 0 0 1 10 0v14l16 3c4 1 6 4 5 8l-3 15H26L12 43c-3-5 3-9 7-5l4 4z")
             + line("M16 24a13 13 0 1 1 24 0", 4),
    "move": line("M32 7v50M7 32h50M25 14l7-7l7 7M25 50l7 7l7-7M14 25l-7 7l7 7M50 25l7 7l-7 7", 4.5),
    "info": RING + line("M32 30v15", 6) + solid(circle(32, 20, 4)),
    "help": RING + line("M24 25a8 8 0 1 1 12 7c-3 2-4 3-4 5") + solid(circle(32, 46, 3.4)),
    "warning": line("M32 9L58 54H6zM32 26v12") + solid(circle(32, 46, 3)),
    "shop": line("M5 10h8l8 31h28M15 18h42l-7 22") + soft("M17 19h38l-6 20H22z") + solid(circle(24, 52, 5) + circle(46, 52, 5)),
    "mail": line(box(6, 13, 52, 38, 4) + "M8 17l24 19l24-19"),
    "chat": solid("M12 9h40a6 6 0 0 1 6 6v24a6 6 0 0 1-6 6H30L16 57V45h-4a6 6 0 0 1-6-6V15a6 6 0 0 1 6-6z"
                  + circle(20, 27, 3.6) + circle(32, 27, 3.6) + circle(44, 27, 3.6)),
    "news": solid(box(14, 10, 45, 44, 4) + box(20, 17, 14, 13, 1) + box(39, 17, 14, 4, 1) + box(39, 26, 14, 4, 1)
                  + box(20, 35, 33, 4, 1) + box(20, 43, 33, 4, 1)) + line("M7 22v25a5 5 0 0 0 5 5h6", 4),
    "document": solid("M15 6h22l15 15v33a4 4 0 0 1-4 4H15a4 4 0 0 1-4-4V10a4 4 0 0 1 4-4z" + box(19, 26, 25, 4, 1)
                      + box(19, 35, 25, 4, 1) + box(19, 44, 16, 4, 1)),
    "shield": solid("M32 5l23 8v17c0 15-10 25-23 30C19 55 9 45 9 30V13zM19 32l4-4l6 6l13-13l4 4l-17 17z"),
    "lock": line("M21 27v-8a11 11 0 0 1 22 0v8", 6) + solid(box(11, 27, 42, 31, 5) + box(29, 35, 6, 15)),
    "megaphone": soft("M8 25h14L46 11v40L22 38H8zM16 40l4 14h5l-2-14z") + line("M55 25v12"),
    "trophy": solid("M17 7h30v17c0 9-5 14-11 16v8h7a3 3 0 0 1 3 3v6H18v-6a3 3 0 0 1 3-3h7v-8c-6-2-11-7-11-16z")
              + line("M17 13H7c0 11 4 17 13 18M47 13h10c0 11-4 17-13 18", 4),
    "star": soft(polar([(i * 36, 12 if i % 2 else 27) for i in range(10)], y=34)),
    "gift": solid(box(7, 20, 22, 11, 2) + box(35, 20, 22, 11, 2) + box(11, 34, 18, 23, 2) + box(35, 34, 18, 23, 2))
            + line("M32 18C26 2 10 10 21 18zM32 18C38 2 54 10 43 18z", 4),
    "bolt": soft("M37 6L14 36h15l-3 22l24-31H35z"),
    "person": PERSON,
    "people": solid(circle(23, 21, 10) + "M3 54c0-13 8-19 20-19s20 6 20 19z" + circle(45, 23, 8)
                    + "M48 54c0-8-2-14-7-18c12-2 20 4 20 18z"),
    "share": line("M47 14L17 32l30 18", 4) + solid(circle(47, 14, 9) + circle(16, 32, 9) + circle(47, 50, 9)),
    "globe": RING + line("M32 7c-16 13-16 37 0 50c16-13 16-37 0-50zM10 23h44M10 41h44", 3.5),
    "wifi": WIFI,
    "search": line(circle(27, 27, 18)) + line("M41 41l14 14", 7),
    "calendar": line(box(9, 13, 46, 43, 4) + "M21 7v10M43 7v10M10 26h44") + solid(box(18, 34, 11, 10, 1)),
}

for name, shapes in ICONS.items():
    pathlib.Path(__file__).with_name(f"{name}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">{shapes}</svg>\n')
