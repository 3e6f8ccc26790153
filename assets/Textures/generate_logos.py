#!/usr/bin/python3
"""Draws logo.svg and the console's logo_quiltan.svg from outlines, as the app's SVG loader has no text or filters."""
import pathlib

HERE = pathlib.Path(__file__).parent
SLANT = 0.22

# Width and outlines of each letter, on a body 100 high. A second outline is a hole.
TITLE = [
    (88, ["-16,-14 90,-14 90,12 38,72 88,72 88,100 -4,100 -4,74 47,14 -2,14"]),
    (80, ["0,100 0,24 24,0 80,0 80,100 54,100 54,72 26,72 26,100", "26,50 54,50 54,23 36,23 26,33"]),
    (80, ["0,0 62,0 80,18 80,46 66,59 84,100 55,100 41,66 26,66 26,100 0,100", "26,22 26,45 49,45 54,40 54,27 49,22"]),
    (82, ["0,0 27,0 56,48 56,0 82,0 82,100 56,100 26,52 26,100 0,100"]),
    (80, ["18,0 62,0 80,18 80,82 62,100 18,100 0,82 0,18", "31,23 26,28 26,72 31,77 49,77 54,72 54,28 49,23"]),
    (84, ["0,0 26,0 26,36 55,0 87,0 49,48 96,114 62,114 26,62 26,100 0,100"]),
]
TWO = ["0,20 20,0 68,0 86,18 86,44 36,76 88,76 80,100 0,100 0,69 58,33 58,24 29,24 29,36 0,36"]


def path(outlines, left, top, scale):
    def point(text):
        x, y = map(float, text.split(","))
        return f"{left + (x + (100 - y) * SLANT) * scale:.0f} {top + y * scale:.0f}"

    return "".join("M" + " ".join(map(point, outline.split())) + "z" for outline in outlines)


def gradient(name, x1, y1, x2, y2, stops):
    stops = "".join(f'<stop offset="{at}" stop-color="{color}"/>' for at, color in stops)
    return f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{stops}</linearGradient>'


def layer(d, fill, stroke=0, drop=0, opacity=1, line=None):
    return (f'<path d="{d}" fill="{fill}" fill-rule="evenodd" stroke="{line or fill}" stroke-width="{stroke}" '
            f'stroke-linejoin="round" opacity="{opacity}" transform="translate({drop * 0.5} {drop})"/>')


def relief(d, face, side, rim, edge):
    """A glowing rim, a dark plate, the extruded sides and the chrome face."""
    glow = [layer(d, rim, width, 6, 0.09) for width in (66, 58, 50)]
    return (glow + [layer(d, rim, 36, drop) for drop in (0, 6, 12)] + [layer(d, "#0B0D21", 27, drop) for drop in (0, 6, 12)]
            + [layer(d, side, 3, drop) for drop in (12, 9, 6, 3)] + [layer(d, f"url(#{face})", 2.5, line=edge)])


def sparkle(x, y, r):
    return f'<path d="M{x} {y - r}Q{x} {y} {x + r} {y}Q{x} {y} {x} {y + r}Q{x} {y} {x - r} {y}Q{x} {y} {x} {y - r}z" fill="#fff"/>'


def write(name, width, height, parts, scale=1.0):
    width, height, body = round(width * scale), round(height * scale), "\n".join(parts)
    (HERE / name).write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                             f'viewBox="0 0 {width} {height}"><g transform="scale({scale})">\n{body}\n</g></svg>\n')


def title():
    word, left = "", 44
    for width, outlines in TITLE:
        word += path(outlines, left, 88, 1.3)
        left += (width + 8) * 1.3
    defs = (gradient("gold", 0, 76, 0, 226, [(0, "#FFFBE0"), (0.3, "#FFE066"), (0.52, "#FFB020"), (0.53, "#E8421F"),
                                             (0.75, "#FF7A2F"), (1, "#FFD25A")])
            + gradient("ice", 0, 44, 0, 274, [(0, "#FFFFFF"), (0.3, "#A6F6FF"), (0.5, "#35E0F2"), (0.51, "#1F6FE0"),
                                              (0.78, "#35B8F2"), (1, "#C8FAFF")]))
    streaks = ['<path d="M40 266L730 258L724 284z" fill="#FF3D7F"/>', '<path d="M300 296L722 292L719 304z" fill="#35E0F2"/>']
    write("logo.svg", 1060, 340, [f"<defs>{defs}</defs>", *streaks, *relief(word, "gold", "#8A1450", "#FF3D7F", "#FFF3C4"),
                                  *relief(path(TWO, 772, 44, 2.3), "ice", "#1B2C8F", "#35E0F2", "#FFFFFF"),
                                  sparkle(58, 70, 28), sparkle(974, 46, 34), sparkle(630, 218, 16)], scale=0.75)


def console():
    strokes = ["M6 0h14l6 6v20l-6 6H6l-6-6V6zM16 23l12 12", "M0 0v26l6 6h14l6-6V0", "M0 0v32", "M0 0v32h22",
               "M0 0h26M13 0v32", "M0 32V8l8-8h18v32M0 19h26", "M0 32V0l26 32V0"]
    parts, left = [], 84
    for d, width in zip(strokes, (26, 26, 0, 16, 24, 26, 26)):
        parts.append(f'<path d="{d}" transform="translate({left} 16)" fill="none" stroke="#F4F6FF" stroke-width="6" '
                     'stroke-linecap="round" stroke-linejoin="round"/>')
        left += width + 14
    for (x, y), color in zip([(32, 2), (48, 18), (32, 34), (16, 18)], ["#35E0F2", "#FF3D7F", "#FFC933", "#2FBF71"]):
        parts.append(f'<path d="M{x} {y}l14 14l-14 14l-14-14z" fill="{color}"/>')
    write("logo_quiltan.svg", 320, 64, parts)


title()
console()
