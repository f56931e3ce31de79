"""Renders the plug-in's pictures into resources/."""

import argparse
import importlib
import subprocess
from pathlib import Path

from machine.layout import ROOT
from paint.darkroom import Darkroom
from paint.picture import to_image

# Modules of the paint package. Each has images(darkroom), which yields (file name, picture).
GROUPS = ("icons", "spares", "logo", "meters", "controls", "panels", "deck", "reels")

# Filmstrips taller than this get a palette, which halves their size and the time it takes to decode them.
TALLEST_IN_FULL_COLOUR = 4000
PALETTE_COLOURS = 160


def save(picture, path):
    image = to_image(picture)

    if image.getcolors(4):
        image.convert("RGB").quantize(4).save(path, bits=2)
    elif image.height > TALLEST_IN_FULL_COLOUR:
        image.save(path, compress_level=1)
        options = ["--force", "--strip", "--nofs", "--output", path]
        subprocess.run(["pngquant", *options, str(PALETTE_COLOURS), path], check=True)
    else:
        opaque = image.getextrema()[3][0] == 255
        image.convert("RGB" if opaque else "RGBA").save(path, optimize=True)


def main():
    parser = argparse.ArgumentParser(prog="tools/art/render", description=__doc__)
    parser.add_argument("groups", nargs="*", metavar="GROUP", help="only these: " + ", ".join(GROUPS))
    parser.add_argument("--draft", action="store_true", help="few samples, and reels that do not turn")
    parser.add_argument("--into", type=Path, default=ROOT / "resources", help="another folder for the pictures")
    parser.add_argument("--threads", type=int, default=0, help="how many Blender may use (default: all)")
    options = parser.parse_args()

    if not set(options.groups) <= set(GROUPS):
        parser.error("the groups are " + ", ".join(GROUPS))

    darkroom = Darkroom(options.draft, options.threads)
    options.into.mkdir(parents=True, exist_ok=True)

    for group in options.groups or GROUPS:
        for name, picture in importlib.import_module("paint." + group).images(darkroom):
            save(picture, options.into / f"{name}.png")


if __name__ == "__main__":
    main()
