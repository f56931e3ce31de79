"""Compares pictures of the window in the Windows host with pictures of it in the Linux host, pixel by pixel.

What moves (the reels, the tape, the meters' needles and figures) is found as what changes between one system's own
pictures, and is left out. It has to move on Windows much as it moves on Linux. Of everything else, few pixels may
differ by more than a few levels.

usage: compare-windows.py LINUX.png... -- WINDOWS.png...
"""

import sys

import numpy as np
from PIL import Image, ImageFilter

# A change of more than this many levels, of 255, in any colour counts.
changed_levels = 8
# The moving parts' outlines blur as they move, and are masked this many pixels beyond what was seen to change.
mask_margin = 4
# At most this share of the still pixels may differ by more than `different_levels`.
different_levels = 16
different_share_bound = 0.001
# The parts that move on Linux have to move on Windows, and few others.
shared_motion_bound = 0.5
extra_motion_bound = 0.1


def load(path):
    return np.asarray(Image.open(path).convert("RGB")).astype(np.int16)


def difference(a, b):
    return np.abs(a - b).max(axis=2)


def motion(pictures):
    moving = np.zeros(pictures[0].shape[:2], bool)

    for picture in pictures[1:]:
        moving |= difference(picture, pictures[0]) > changed_levels

    return moving


def widen(mask, margin):
    picture = Image.fromarray(mask.astype(np.uint8) * 255)
    return np.asarray(picture.filter(ImageFilter.MaxFilter(2 * margin + 1))) > 0


def main(arguments):
    if "--" not in arguments:
        sys.exit(__doc__)

    split = arguments.index("--")
    linux = [load(path) for path in arguments[:split]]
    windows = [load(path) for path in arguments[split + 1 :]]

    if len(linux) < 2 or len(windows) < 2:
        sys.exit("Each system needs two pictures or more, to tell what moves")

    if {picture.shape for picture in linux + windows} != {linux[0].shape}:
        sys.exit("The pictures differ in size: " + ", ".join(sorted({str(p.shape[1::-1]) for p in linux + windows})))

    linux_motion, windows_motion = motion(linux), motion(windows)
    moving_on_linux = max(int(linux_motion.sum()), 1)
    shared = (linux_motion & windows_motion).sum() / moving_on_linux
    extra = (windows_motion & ~widen(linux_motion, mask_margin)).sum() / moving_on_linux

    still = ~widen(linux_motion | windows_motion, mask_margin)
    differences = difference(linux[0], windows[0])[still]
    different_share = (differences > different_levels).mean()

    print(f"moving on Linux: {moving_on_linux} pixels, of which {shared:.0%} move on Windows too; "
          f"moving only on Windows: {extra:.1%} as many")
    print(f"still: {still.mean():.1%} of the window, of which {different_share:.4%} differ by more than "
          f"{different_levels} levels (at most {different_share_bound:.1%}); the mean difference is "
          f"{differences.mean():.2f} levels")

    failures = []

    if shared < shared_motion_bound:
        failures.append("the window does not move on Windows as it moves on Linux")

    if extra > extra_motion_bound:
        failures.append("parts move on Windows that stand still on Linux")

    if different_share > different_share_bound:
        failures.append("the still parts differ")

    for failure in failures:
        print(failure, file=sys.stderr)

    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
