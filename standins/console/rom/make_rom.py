#!/usr/bin/env python3
"""Writes assets/ROMs/R_EN, the level data of the game. Rom.cpp reads the format."""
import pathlib
import struct
import zlib

PUNK, RUNNER, BRUISER, BOSS = range(4)
LEFT, RIGHT = range(2)

# name, colours (sky above, sky below, neon), waves. A wave starts when the camera reaches its place; each of its
# enemies comes from one side, at a depth between 0 (the kerb) and 255 (the front).
STAGES = [
    ("NEON ROW", (0x0B0D21, 0x5A1E66, 0x35E0F2), [
        (120, [(PUNK, RIGHT, 90), (PUNK, RIGHT, 210)]),
        (420, [(PUNK, RIGHT, 40), (RUNNER, LEFT, 160), (PUNK, RIGHT, 230)]),
        (760, [(BRUISER, RIGHT, 128), (RUNNER, RIGHT, 30)]),
    ]),
    ("LANTERN MARKET", (0x140B21, 0x8A2A3C, 0xFFC933), [
        (160, [(RUNNER, RIGHT, 60), (RUNNER, LEFT, 200), (PUNK, RIGHT, 140)]),
        (500, [(BRUISER, RIGHT, 200), (PUNK, LEFT, 50), (PUNK, RIGHT, 80)]),
        (860, [(BRUISER, LEFT, 60), (BRUISER, RIGHT, 190), (RUNNER, RIGHT, 120)]),
    ]),
    ("ZARNOK PLAZA", (0x06121F, 0x14586A, 0xFF3D7F), [
        (160, [(PUNK, RIGHT, 30), (PUNK, LEFT, 110), (RUNNER, RIGHT, 170), (RUNNER, LEFT, 240)]),
        (520, [(BRUISER, RIGHT, 90), (RUNNER, LEFT, 40), (RUNNER, RIGHT, 220)]),
        (880, [(BOSS, RIGHT, 128), (PUNK, LEFT, 50), (PUNK, LEFT, 210)]),
    ]),
]

body = bytes([len(STAGES)])
for name, colours, waves in STAGES:
    body += struct.pack(">B", len(name)) + name.encode("ascii") + struct.pack(">3IB", *colours, len(waves))
    for place, enemies in waves:
        body += struct.pack(">HB", place, len(enemies)) + b"".join(bytes(enemy) for enemy in enemies)

rom = pathlib.Path(__file__).resolve().parents[3] / "assets/ROMs/R_EN"
rom.write_bytes(b"ZROM" + struct.pack(">I", zlib.crc32(body)) + body)
