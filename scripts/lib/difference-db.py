"""Prints the RMS level of the difference between two WAV files, in dB of full scale, or -inf where they are the same.

The samples are compared as the files hold them, so that a difference above full scale counts in full. The shorter
file is taken to go on in silence, and with SECONDS only the files' first SECONDS are compared.

usage: difference-db.py A.wav B.wav [SECONDS]
"""

import struct
import sys

import numpy as np

pcm, ieee_float, extensible = 1, 3, 0xFFFE


def read_wav(path):
    """The samples as floats of full scale 1, one row a frame, and the sample rate."""
    with open(path, "rb") as file:
        data = file.read()

    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        sys.exit(f"{path} is not a WAV file")

    chunks, offset = {}, 12
    while offset + 8 <= len(data):
        name, size = struct.unpack_from("<4sI", data, offset)
        chunks.setdefault(name, data[offset + 8 : offset + 8 + size])
        offset += 8 + size + (size & 1)

    if b"fmt " not in chunks or b"data" not in chunks:
        sys.exit(f"{path} has no format or no samples")

    fmt = chunks[b"fmt "]
    tag, channels, rate = struct.unpack_from("<HHI", fmt)
    bits = struct.unpack_from("<H", fmt, 14)[0]
    if tag == extensible:
        tag = struct.unpack_from("<H", fmt, 24)[0]

    raw = chunks[b"data"]
    raw = raw[: len(raw) - len(raw) % (channels * bits // 8)]

    if tag == ieee_float and bits in (32, 64):
        samples = np.frombuffer(raw, dtype=f"<f{bits // 8}").astype(np.float64)
    elif tag == pcm and bits == 8:
        samples = (np.frombuffer(raw, dtype=np.uint8).astype(np.float64) - 128) / 128
    elif tag == pcm and bits in (16, 32):
        samples = np.frombuffer(raw, dtype=f"<i{bits // 8}").astype(np.float64) / 2 ** (bits - 1)
    elif tag == pcm and bits == 24:
        bytes_ = np.frombuffer(raw, dtype=np.uint8).reshape(-1, 3).astype(np.int32)
        values = bytes_[:, 0] | bytes_[:, 1] << 8 | bytes_[:, 2] << 16
        samples = (values - ((values & 0x800000) << 1)).astype(np.float64) / 2**23
    else:
        sys.exit(f"{path} holds samples of format {tag} with {bits} bits, which this does not read")

    return samples.reshape(-1, channels), rate


def difference_db(path_a, path_b, seconds=None):
    """The level of the difference, as a float, which is -inf where the files are the same."""
    (a, rate_a), (b, rate_b) = read_wav(path_a), read_wav(path_b)
    if rate_a != rate_b or a.shape[1] != b.shape[1]:
        sys.exit("the files differ in their rates or their channels")

    frames = max(len(a), len(b))
    if seconds is not None:
        frames = min(frames, round(seconds * rate_a))

    def padded(x):
        x = x[:frames]
        return np.pad(x, ((0, frames - len(x)), (0, 0)))

    difference = padded(a) - padded(b)
    mean_square = np.mean(difference**2) if difference.size else 0.0
    return -np.inf if mean_square == 0 else 10 * np.log10(mean_square)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__.strip())

    depth = difference_db(sys.argv[1], sys.argv[2], float(sys.argv[3]) if len(sys.argv) == 4 else None)
    print("-inf" if depth == -np.inf else f"{depth:.2f}")


if __name__ == "__main__":
    main()
