#!/usr/bin/python3
"""Synthesises the sounds beside this script. Needs numpy and ffmpeg."""
import pathlib
import subprocess

import numpy as np

RATE = 44100
HERE = pathlib.Path(__file__).parent
random = np.random.default_rng(2)


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def envelope(t, decay, attack=0.003, release=0.015):
    return np.exp(-t * decay) * np.minimum(1, t / attack) * np.minimum(1, (t[-1] - t) / release)


def fm(note, seconds, ratio=1.0, index=2.0, index_decay=6.0, decay=4.0, attack=0.003, release=0.015, vibrato=0.0):
    """A two-operator voice: the timbre of a 16-bit sound chip."""
    t = times(seconds)
    wobble = 1 + vibrato * np.sin(2 * np.pi * 5.5 * t) * np.minimum(1, t * 2.5)
    phase = 2 * np.pi * np.cumsum(hertz(note) * wobble) / RATE
    return np.sin(phase + index * np.exp(-t * index_decay) * np.sin(ratio * phase)) * envelope(t, decay, attack, release)


def sweep(start, end, seconds, decay, speed, index=0.0):
    t = times(seconds)
    phase = 2 * np.pi * np.cumsum(end + (start - end) * np.exp(-t * speed)) / RATE
    return np.sin(phase + index * np.sin(2 * phase)) * envelope(t, decay, 0.001)


def noise(seconds, low, high, decay, attack=0.001):
    t = times(seconds)
    frequency = np.fft.rfftfreq(len(t), 1 / RATE) + 1
    band = 1 / (1 + (low / frequency) ** 4) / (1 + (frequency / high) ** 4)
    wave = np.fft.irfft(np.fft.rfft(random.normal(size=len(t))) * band, len(t))
    return wave / np.abs(wave).max() * envelope(t, decay, attack)


def mix(*parts):
    """Sums (start in seconds, gain, wave) parts."""
    out = np.zeros(max(int(start * RATE) + len(wave) for start, _, wave in parts))
    for start, gain, wave in parts:
        out[int(start * RATE):][:len(wave)] += gain * wave
    return out


def save(name, wave, peak):
    wave = (wave / np.abs(wave).max() * peak).astype("<f4")
    codec = ["-c:a", "libvorbis", "-q:a", "2"] if name.endswith(".ogg") else ["-ar", "22050", "-c:a", "pcm_s16le"]
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "f32le", "-ar", str(RATE), "-ac", str(wave.ndim), "-i", "-",
                    *codec, "-bitexact", HERE / name], input=wave.tobytes(), check=True)


def effects():
    def blips(notes, gap):
        return mix(*[(i * gap, 1, fm(n, 0.16, ratio=2, index=1.6, index_decay=25, decay=26)) for i, n in enumerate(notes)])

    save("Select.wav", blips([81, 88], 0.05), 0.45)
    save("Cancel.wav", blips([69, 64], 0.07), 0.45)
    save("Open.wav", blips([69, 76, 81, 84], 0.04), 0.45)
    save("Close.wav", blips([81, 76, 69], 0.04), 0.4)
    save("Pop.wav", sweep(300, 1000, 0.09, 35, 40), 0.5)
    save("Fly.wav", noise(0.45, 700, 4500, 5, attack=0.3), 0.35)
    save("Stamp.wav", mix((0, 1, sweep(220, 48, 0.45, 9, 28, 0.8)), (0, 0.6, noise(0.3, 300, 5000, 18))), 0.7)
    save("Rewind.wav", mix(*((0.09 * n, 1, sweep(1500 - 70 * n, 260, 0.16, 8, 16, 0.6)) for n in range(14))), 0.3)
    save("Rise.wav", mix((0, 0.5, sweep(220, 900, 0.3, 9, 9, 0.7)), (0.12, 0.5, fm(93, 0.3, 3, 1, 12, 14))), 0.3)


def jingle():
    chord = [(0.9 + i * 0.03, 0.3, fm(n, 1.5, 1, 1.8, 2, 2.2, release=0.4)) for i, n in enumerate([50, 62, 69, 73, 76, 81])]
    steps = [(0.25 + i * 0.16, 0.3, fm(n, 0.4, 3, 1.2, 9, 8)) for i, n in enumerate([62, 66, 69, 74])]
    save("LogoJingle.ogg", mix(*steps, *chord, (0.9, 0.5, sweep(140, 45, 0.6, 6, 22))), 0.55)


def menu_music():
    """Sixteen bars of night-club house in A minor. Tails wrap round, so the loop has no seam."""
    step = 60 / 118 / 4
    length = int(16 * 16 * step * RATE)
    dry, wet, drums = (np.zeros((length, 2)) for _ in range(3))

    def put(bus, at, wave, gain, pan=0.0):
        swing = 0.12 * (at % 2)
        bus[(int((at + swing) * step * RATE) + np.arange(len(wave))) % length] += np.outer(wave * gain, [1 - pan, 1 + pan])

    chords = [(33, [60, 64, 67, 71]), (33, [60, 64, 67, 71]), (29, [57, 60, 64, 67]), (31, [59, 62, 64, 69]),
              (33, [60, 64, 67, 71]), (36, [59, 64, 67, 74]), (38, [60, 64, 65, 69]), (28, [59, 62, 67, 68])]
    bass = [(0, 0, 2), (3, 0, 1), (4, 12, 1), (6, 0, 2), (8, 7, 1), (10, 0, 1), (11, 12, 1), (13, 10, 1), (14, 12, 2)]
    melody = [[(0, 76, 3), (3, 79, 3), (6, 81, 8)], [(2, 79, 2), (4, 81, 2), (6, 84, 3), (9, 83, 3), (12, 79, 4)],
              [(0, 81, 6), (6, 76, 8)], [(2, 74, 2), (4, 76, 2), (6, 79, 4), (10, 76, 2), (12, 74, 4)],
              [(0, 76, 3), (3, 79, 3), (6, 81, 8)], [(2, 83, 2), (4, 84, 2), (6, 88, 4), (10, 86, 2), (12, 83, 4)],
              [(0, 84, 3), (3, 81, 3), (6, 77, 4), (10, 81, 6)], [(0, 80, 6), (6, 83, 4), (10, 76, 6)]]

    for bar in range(16):
        start, (root, notes) = bar * 16, chords[bar % 8]
        for beat in range(0, 16, 4):
            put(drums, start + beat, sweep(170, 47, 0.26, 11, 34), 0.62)
            put(drums, start + beat + 2, noise(0.16, 6500, 14000, 20), 0.15, 0.25)
        for at in range(16):
            put(drums, start + at, noise(0.04, 8000, 15000, 90), 0.05 + 0.04 * (at % 2), -0.3)
        for at in [4, 12] + ([13, 14, 15] if bar % 8 == 7 else []):
            put(drums, start + at, mix((0, 1, noise(0.2, 900, 7000, 20)), (0, 0.4, sweep(300, 185, 0.1, 30, 50))), 0.33)
        for at, interval, steps in bass:
            put(dry, start + at, fm(root + interval, steps * step * 0.92, 1, 4.0, 13, 3), 0.34)
        for i, note in enumerate(notes):
            side = 0.45 * (-1) ** i
            for at in (0, 3, 6, 10) if bar % 2 == 0 else (2, 5, 8, 11, 14):
                put(wet, start + at, fm(note, step * 1.9, 1, 2.2, 9, 7), 0.06, side)
            for detune in (-0.07, 0.07):
                put(dry, start, fm(note - 12 + detune, step * 17, 2, 0.7, 0, 0, 0.4, 0.3), 0.022, detune * 9)
        if bar >= 8:
            for at, note, steps in melody[bar - 8]:
                put(wet, start + at, fm(note - 12, steps * step, 1, 2.4, 1.2, 1.0, 0.012, 0.05, 0.007), 0.17)
        elif bar >= 4:
            for at in range(16):
                put(wet, start + at, fm(notes[at * 3 % 4] + 12, step * 1.5, 3, 1.1, 20, 14), 0.05, 0.5 * (-1) ** at)

    delay = int(3 * step * RATE)
    echoes = sum(0.35 ** n * np.roll(wet[:, ::(-1) ** n], n * delay, axis=0) for n in range(4))
    duck = 1 - 0.45 * np.exp(-(np.arange(length) / RATE % (4 * step)) * 14)
    save("MenuMusic.ogg", np.tanh(drums + (dry + echoes) * duck[:, None]), 0.6)


effects()
jingle()
menu_music()
