"""Plays stepped sines through the plug-in and prints the machines' frequency responses as an SVG.

usage: plot.py HOST SCRATCH_FOLDER
"""

import subprocess
import sys
import wave
from pathlib import Path

import numpy as np

RATE = 48000
FREQUENCIES = np.unique(np.round(np.geomspace(20, 20000, 64) / 2) * 2)  # whole cycles in half a second
LEVELS_DB = (-30, -12)
MACHINES = (("900", "15", "#1f6fb2"), ("900", "30", "#62b6e8"), ("456", "15", "#a8480f"), ("456", "30", "#eb9b34"))

WIDTH, PANEL_HEIGHT, LEFT, RIGHT, TOP, BOTTOM = 784, 260, 52, 20, 34, 30
RANGE_DB = 6


def measure(host, scratch, formula, speed, level_db):
    """The gain in dB at each frequency, over the second half of a second of it."""
    amplitude = 10 ** (level_db / 20) * np.sqrt(2)
    phases = 2 * np.pi * np.outer(FREQUENCIES, np.arange(RATE)) / RATE
    source, result = scratch / "in.wav", scratch / "out.wav"

    with wave.open(str(source), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(np.round(32768 * amplitude * np.sin(phases)).astype("<i2").tobytes())

    settings = (f"Formula SW={formula}", f"IPS SW={speed}", "Modulation SW=OFF")
    subprocess.run([host, source, result, *(word for text in settings for word in ("--set", text))], check=True)

    # The samples are the last chunk of the host's file.
    output = np.frombuffer(result.read_bytes()[-4 * phases.size :], "<f4").reshape(phases.shape)
    components = (output * np.exp(-1j * phases))[:, RATE // 2 :].mean(axis=1)
    return 20 * np.log10(2 * np.abs(components) / amplitude)


def x_of(hz):
    return LEFT + (WIDTH - LEFT - RIGHT) * np.log10(hz / 20) / 3


def y_of(db):
    return TOP + (PANEL_HEIGHT - TOP - BOTTOM) * (RANGE_DB - db) / (2 * RANGE_DB)


def text(x, y, words, anchor="middle", colour="#444"):
    return f'<text x="{x:.1f}" y="{y:.1f}" text-anchor="{anchor}" fill="{colour}">{words}</text>'


def line(points, colour, width=1):
    path = " ".join(f"{x_of(hz):.1f},{y_of(db):.1f}" for hz, db in points)
    return f'<polyline points="{path}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def draw_panel(host, scratch, level_db):
    yield text(LEFT, 22, f"Sine at {level_db} dBFS RMS", "start")

    for hz in (20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000):
        yield line(((hz, -RANGE_DB), (hz, RANGE_DB)), "#e2e2e2")
        yield text(x_of(hz), PANEL_HEIGHT - 12, f"{hz // 1000}k" if hz >= 1000 else hz)

    for db in range(-RANGE_DB, RANGE_DB + 1, 2):
        yield line(((20, db), (20000, db)), "#e2e2e2" if db else "#999")
        yield text(LEFT - 6, y_of(db) + 4, f"{db:+} dB" if db else "0 dB", "end")

    for index, (formula, speed, colour) in enumerate(MACHINES):
        yield line(zip(FREQUENCIES, measure(host, scratch, formula, speed, level_db)), colour, 2)
        yield text(WIDTH - RIGHT - 105 * (3 - index), 22, f"{formula} at {speed} ips", "end", colour)


def main(host, scratch):
    size = f'width="{WIDTH}" height="{PANEL_HEIGHT * len(LEVELS_DB)}"'
    print(f'<svg xmlns="http://www.w3.org/2000/svg" {size} font-family="sans-serif" font-size="13">')
    print(f'<rect {size} fill="white"/>')

    for index, level_db in enumerate(LEVELS_DB):
        print(f'<g transform="translate(0 {index * PANEL_HEIGHT})">')
        print(*draw_panel(host, Path(scratch), level_db), "</g>", sep="\n")

    print("</svg>")


if __name__ == "__main__":
    main(*sys.argv[1:])
