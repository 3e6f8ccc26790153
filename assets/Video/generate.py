#!/usr/bin/python3
"""Renders both videos, and the stills cut from the same street. Needs numpy, ffmpeg, rsvg-convert and the Play font."""
import pathlib
import subprocess
import sys

sys.dont_write_bytecode = True
import street

HERE = pathlib.Path(__file__).parent
H264 = ["-c:v", "libx264", "-preset", "slow", "-pix_fmt", "yuv420p", "-movflags", "+faststart"]
RAW_STREET = ["-f", "rawvideo", "-pix_fmt", "rgb24", "-s", f"{street.WIDTH}x{street.HEIGHT}", "-r", "20"]
DOUBLE = "scale=iw*2:ih*2:flags=neighbor"


def encode(frames, source, options, target):
    subprocess.run(["ffmpeg", "-v", "error", "-y", *source, "-i", "-", *options, "-bitexact", HERE / target],
                   input=b"".join(frames), check=True)


def rasterise(svg):
    return subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, check=True).stdout


def publisher_frame(time):
    """Four bars slide in to form the K, then the name lights up, on the beats of the jingle."""
    def ease(start, seconds):
        return 1 - (1 - min(max((time - start) / seconds, 0), 1)) ** 3

    bars = [("M0 0h34v62H0z", "#35E0F2", 0, -1), ("M0 68h34v62H0z", "#3FA3F8", 0, 1),
            ("M40 62L88 0h42L82 62z", "#FF3D7F", 1, -1), ("M40 68h42l48 62H88z", "#FFC933", 1, 1)]
    mark = ""
    for i, (path, color, dx, dy) in enumerate(bars):
        shown = ease(0.1 + i * 0.16, 0.3)
        mark += f'<path d="{path}" fill="{color}" opacity="{shown}" transform="translate({dx * 70 * (1 - shown)} {dy * 90 * (1 - shown)})"/>'
    name = ease(0.85, 0.6)
    return rasterise(f'''<svg xmlns="http://www.w3.org/2000/svg" width="960" height="540">
        <filter id="glow" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="22"/></filter>
        <rect width="960" height="540" fill="#0B0D21"/>
        <g opacity="{1 - ease(2.1, 0.4)}">
        <g transform="translate(415 145)"><g filter="url(#glow)" opacity="{name * (1.1 - 0.6 * ease(1.1, 0.8))}">{mark}</g>{mark}</g>
        <text x="{486 + 12 * (1 - name)}" y="372" text-anchor="middle" font-family="Play" font-weight="bold" font-size="76"
              letter-spacing="{12 + 24 * (1 - name)}" fill="#F4F6FF" opacity="{name}">KOLMAR</text></g></svg>''')


encode([street.frame(0.1, fighters=False, rain=False).tobytes()], RAW_STREET, ["-vf", DOUBLE, "-pred", "mixed"], "../Textures/backdrop.png")
encode((publisher_frame(i / 30) for i in range(75)), ["-f", "image2pipe", "-r", "30"], [*H264, "-crf", "22"], "LogoVideo.mp4")
encode((street.frame(i / 160).tobytes() for i in range(160)), RAW_STREET, ["-vf", DOUBLE, *H264, "-crf", "25"], "StartMenuVideo.mp4")
encode([rasterise((HERE / "../Textures/logo.svg").read_text())], ["-i", HERE / "StartMenuVideo.mp4"],
       ["-filter_complex", "[0]crop=480:540[street];[1]scale=456:-1[logo];[street][logo]overlay=12:56", "-frames:v", "1",
        "-pix_fmt", "rgb24", "-pred", "mixed"], "../Cover/Cover1.png")
