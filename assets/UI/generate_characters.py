#!/usr/bin/python3
"""generate_characters.py LIBRARY: photographs the four fighters in the console stand-in. Needs ImageMagick."""
import ctypes
import pathlib
import subprocess
import sys

HERE = pathlib.Path(__file__).parent
START, CHARACTER_ADDRESS = 6, 0xFFEF0C

console = ctypes.CDLL(sys.argv[1])
rom = (HERE / "../ROMs/R_EN").read_bytes()
picture = ctypes.create_string_buffer(320 * 240 * 3)

for index, name in enumerate(["DORSK", "RHUNE", "VESNA", "QUIRN"]):
    console.StartGameOmbrix(rom, len(rom))
    console.WriteValueAtOmbrix(CHARACTER_ADDRESS, 2 * index, 1)
    console.UpdateInputP1Ombrix(bytes(key == START for key in range(13)))
    for _ in range(120):
        console.UpdateInMicroOmbrix(0)
    console.GetFrameBufferOmbrix(picture, 320, 240)
    subprocess.run(["convert", "-size", "320x240", "-depth", "8", "rgb:-", "-crop", "64x82+54+108", "+repage",
                    "-scale", "400%", "-strip", HERE / f"Character_{name}.png"], input=picture.raw, check=True)
