#!/usr/bin/python3
"""Writes the on-screen controls in both styles, their name lists and the help's gamepad beside this script."""
import pathlib

NIGHT, PANEL, RAISED, WHITE, DIM = "#0B0D21", "#161A3A", "#252B5C", "#F4F6FF", "#9AA3D0"
CYAN, MAGENTA, GOLD, GREEN, BLUE, VIOLET = "#35E0F2", "#FF3D7F", "#FFC933", "#2FBF71", "#3FA3F8", "#A67CFF"
HERE = pathlib.Path(__file__).parent


def mix(a, b, share):
    channels = [round(int(a[i:i + 2], 16) * (1 - share) + int(b[i:i + 2], 16) * share) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(channels)


def shape(path, fill="none", stroke=None, width=0, opacity=1):
    outline = f' stroke="{stroke}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"'
    return f'<path d="{path}" fill="{fill}" fill-opacity="{opacity}"{outline if stroke else ""}/>'


def disc(r, x=0, y=0):
    return f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0z"


def pill(w, h):
    r = h / 2
    return f"M{r - w / 2} {-r}h{w - h}a{r} {r} 0 0 1 0 {h}h{h - w}a{r} {r} 0 0 1 0 {-h}z"


def place(body, x=0, y=0, scale=1, turn=0):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{body}</g>'


def write(name, width, height, body):
    """The origin is in the middle of the picture."""
    path = HERE / f"{name}.svg"
    path.parent.mkdir(exist_ok=True)
    path.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                    f'viewBox="0 0 {width} {height}">'
                    f'{place(body, width / 2, height / 2)}</svg>\n')


# The image loader draws no text, so letters are strokes, 20 units high.
LETTERS = {
    "A": "M-8 10L0-10L8 10M-5 4H5", "B": "M-6-10V10H2a5.5 5.5 0 0 0 0-11H-6H1a4.5 4.5 0 0 0 0-9z",
    "C": "M7-6.5A8.5 10 0 1 0 7 6.5", "X": "M-7-10L7 10M7-10L-7 10", "Y": "M-7-10L0 1L7-10M0 1V10",
    "Z": "M-7-10H7L-7 10H7", "L": "M-5-10V10H6", "R": "M-6 10V-10H1a5.5 5.5 0 0 1 0 11H-6M0 1L7 10",
    "S": "M6-7C3-12-7-11-6-5C-5 0 6-1 6.5 5C7 11-4 12-7 7", "T": "M-7-10H7M0-10V10",
    "+": "M-4 0H4M0-4V4", "1": "M-4-6L1-10V10", "2": "M-6-6C-4-12 7-11 6-4C5 1-6 5-6 10H6",
}


def word(text, color, width=4):
    return "".join(place(shape(LETTERS[letter], stroke=color, width=width), 19 * (i - (len(text) - 1) / 2))
                   for i, letter in enumerate(text))


def icon(button, color):
    """What the console button does in the game, about 60 units across."""
    def soft(path):
        return shape(path, color, color, 4)
    if button == "A":
        return soft("M8-29L-19 5H-3L-8 29L19-6H3z")
    if button == "B":
        fingers = "".join(shape(f"M{x} {top}V-6", stroke=color, width=12) for x, top in
                          [(-21, -17), (-7, -21), (7, -21), (21, -16)])
        return fingers + soft("M-25 5H25V10L14 22V28H-14V22L-25 12z")
    if button == "C":
        return soft("M0-28L23-3H9V12H-9V-3H-23z") + shape("M-19 25H19", stroke=color, width=7)
    if len(button) == 2:
        return "".join(place(icon(one, color), x, 0, 0.72) for one, x in zip(button, (-24, 24)))
    return place(word(button, color), scale=2.4)


def face(button, color):
    if button not in ("X", "Y", "Z"):
        return place(icon(button, color), 0, -10, 1.1) + place(word("+".join(button), color), 0, 42, 0.9)
    return icon(button, color)


def modern_button(outline, label, color, pressed):
    if pressed:
        return shape(outline, color, WHITE, 6) + label(NIGHT)
    return shape(outline, NIGHT, color, 5, 0.62) + label(WHITE)


def arcade_button(label, color, pressed):
    """A plunger in its bezel; pressed, it sinks and lights up."""
    top = 2 if pressed else -5
    cap = mix(color, WHITE, 0.55) if pressed else color
    return (shape(disc(74), PANEL, WHITE if pressed else mix(RAISED, DIM, 0.4), 4)
            + shape(disc(63, 0, 4), mix(color, NIGHT, 0.55)) + shape(disc(62, 0, top), cap)
            + ("" if pressed else shape("M-47-28A52 52 0 0 1-22-52", stroke=mix(color, WHITE, 0.7), width=6))
            + place(label(NIGHT), 0, top, 0.92))


ARM = "M-40-46V-128a18 18 0 0 1 18-18H22a18 18 0 0 1 18 18V-46L0-8z"
CROSS = ("M-46-46V-128a24 24 0 0 1 24-24H22a24 24 0 0 1 24 24V-46H128a24 24 0 0 1 24 24V22a24 24 0 0 1-24 24H46V128"
         "a24 24 0 0 1-24 24H-22a24 24 0 0 1-24-24V46H-128a24 24 0 0 1-24-24V-22a24 24 0 0 1 24-24z")
TURNS = {"Up": 0, "Right": 90, "Down": 180, "Left": 270}


def arrow(color, y):
    return place(shape("M0-12L17 10H-17z", color, color, 6), 0, y)


def cross(held):
    arms = "".join(place(shape(ARM, CYAN) + arrow(NIGHT, -106) if side in held else arrow(WHITE, -106), turn=turn)
                   for side, turn in TURNS.items())
    return shape(CROSS, NIGHT, CYAN, 5, 0.62) + arms + shape(disc(20), RAISED)


def ring(held=()):
    arrows = "".join(place(place(arrow(GOLD if side in held else DIM, 0), 0, -126, 0.7), turn=turn)
                     for side, turn in TURNS.items())
    return shape(disc(152), PANEL, mix(RAISED, DIM, 0.4), 5, 0.85) + shape(disc(100), NIGHT, RAISED, 6) + arrows


def knob():
    return (shape(disc(66), mix(MAGENTA, NIGHT, 0.5)) + shape(disc(58, -3, -5), MAGENTA)
            + shape(disc(15, -22, -27), mix(MAGENTA, WHITE, 0.75)))


def gamepad():
    body = ("M-150-92H150C205-92 222-50 240 20C256 85 250 128 212 132C178 135 160 100 135 74H-135C-160 100-178 135"
            "-212 132C-250 128-256 85-240 20C-222-50-205-92-150-92z")
    shoulders = "".join(place(shape(pill(w, 30), RAISED, DIM, 3) + place(word(name, WHITE), 0, -1, 0.75), x, y)
                        for name, x, y, w in [("L2", -146, -138, 64), ("R2", 146, -138, 64),
                                              ("L1", -146, -107, 100), ("R1", 146, -107, 100)])
    buttons = "".join(place(shape(disc(21), color) + word(name, NIGHT), 152 + x, -14 + y) for name, color, x, y in
                      [("A", GREEN, 0, 40), ("B", MAGENTA, 40, 0), ("X", BLUE, -40, 0), ("Y", GOLD, 0, -40)])
    sticks = "".join(shape(disc(29, x, 32), NIGHT, DIM, 3) + shape(disc(19, x, 32), RAISED) for x in (-58, 58))
    menu = "".join(place(shape(pill(34, 14), DIM), x, -42) for x in (-30, 30))
    return place(shoulders + shape(body, PANEL, CYAN, 5) + place(cross(()), -152, -14, 0.36) + buttons + sticks + menu,
                 y=10)


# In the order of ControlLayoutManager::ControllerStyle.
DIRECTIONS = ["", "Up", "Down", "Left", "Right", "Up_Left", "Up_Right", "Down_Left", "Down_Right"]
BUTTONS = [("A", "A", GOLD), ("B", "B", MAGENTA), ("C", "C", CYAN), ("X", "X", BLUE), ("Y", "Y", BLUE),
           ("Z", "Z", BLUE), ("Start", None, DIM), ("C1", "BC", VIOLET), ("C2", "AB", VIOLET), ("C3", "AC", VIOLET)]


def button_picture(style, keys, color, pressed):
    if keys is None:
        # The layout enlarges this one by half in the arcade style.
        if style == "Modern":
            return 124, 52, modern_button(pill(116, 44), lambda ink: place(word("START", ink), scale=0.8), color, pressed)
        body = shape(pill(116, 44), WHITE if pressed else GOLD, PANEL, 6) + place(word("START", NIGHT), scale=0.8)
        return 84, 36, place(body, scale=2 / 3)
    if style == "Modern":
        return 160, 160, modern_button(disc(73), lambda ink: face(keys, ink), color, pressed)
    return 160, 160, arcade_button(lambda ink: face(keys, ink), color, pressed)


def write_set(folder, pictures):
    for name, picture in pictures.items():
        write(f"{folder}/{name}", *picture)
    (HERE / f"PathString{folder}.txt").write_text("".join(f"{name}\n" for name in pictures))


for style, pad in [("Modern", cross), ("Arcade", lambda held: ring(held) + knob())]:
    pictures = {f"dPad_{way}".rstrip("_"): (320, 320, pad(way.split("_"))) for way in DIRECTIONS}
    for name, keys, color in BUTTONS:
        pictures[f"button{name}"] = button_picture(style, keys, color, False)
        pictures[f"button{name}_Pressed"] = button_picture(style, keys, color, True)
    write_set(style, pictures)
write_set("Joy", {"stickRing": (320, 320, ring()), "stickKnob": (136, 136, knob())})
write("gamepad", 520, 300, gamepad())
