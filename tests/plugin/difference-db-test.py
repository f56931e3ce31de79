"""Checks the level that scripts/lib/difference-db.py gives the difference of two WAV files, on files made here.

usage: difference-db-test.py
"""

import importlib.util
import math
import pathlib
import struct
import sys
import tempfile

import numpy as np

script = pathlib.Path(__file__).resolve().parents[2] / "scripts/lib/difference-db.py"
module_spec = importlib.util.spec_from_file_location("difference_db", script)
difference = importlib.util.module_from_spec(module_spec)
module_spec.loader.exec_module(difference)

rate = 48000


def write_wav(path, samples, tag=3, bits=32):
    """Writes stereo samples of full scale 1 as IEEE floats (tag 3) or integers (tag 1)."""
    frames = np.repeat(np.asarray(samples, dtype=np.float64)[:, None], 2, axis=1)
    if tag == 3:
        data = frames.astype("<f4").tobytes()
    else:
        data = np.round(frames * (2 ** (bits - 1) - 1)).astype("<i4").tobytes()
        data = b"".join(data[i : i + bits // 8] for i in range(0, len(data), 4))

    fmt = struct.pack("<HHIIHH", tag, 2, rate, rate * 2 * bits // 8, 2 * bits // 8, bits)
    chunks = b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    path.write_bytes(b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks)


def sine(amplitude, seconds=1.0):
    return amplitude * np.sin(2 * np.pi * 1000 * np.arange(round(seconds * rate)) / rate)


def level_db(amplitude):
    """The RMS level of a sine."""
    return 20 * math.log10(amplitude / math.sqrt(2))


with tempfile.TemporaryDirectory() as folder:
    folder = pathlib.Path(folder)
    files = {
        "1.5": (sine(1.5),),
        "3": (sine(3.0),),
        "0.5": (sine(0.5),),
        "0.5 in 24 bits": (sine(0.5), 1, 24),
        "0.5 for half as long": (sine(0.5, 0.5),),
    }
    for name, arguments in files.items():
        write_wav(folder / f"{name}.wav", *arguments)

    # A, B, SECONDS, the expected level and how close it must be
    cases = [
        ("1.5", "3", None, level_db(1.5), 0.01),  # both beyond full scale
        ("3", "3", None, -math.inf, 0),
        ("0.5", "0.5 in 24 bits", None, level_db(2**-24), 6),  # the integers' rounding
        ("0.5", "0.5 for half as long", None, level_db(0.5) - 3.01, 0.01),  # the shorter goes on in silence
        ("0.5", "0.5 for half as long", 0.5, -math.inf, 0),
    ]

    failures = 0
    for a, b, seconds, expected, tolerance in cases:
        depth = difference.difference_db(folder / f"{a}.wav", folder / f"{b}.wav", seconds)
        if not (depth == expected or abs(depth - expected) <= tolerance):
            print(f"{a} against {b} over {seconds or 'all'} s: {depth:.2f} dB, not {expected:.2f} dB")
            failures += 1

sys.exit(1 if failures else 0)
