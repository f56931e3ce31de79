"""Fittings used all over the machine."""

from machine.front import CHEEK_WIDTH, WIDTH
from machine.geometry import Area, polar
from studio import materials, walnut
from studio.shapes import cylinder, lathe, rectangle, slab


def screw(at, z=0, radius=7.5, colour=0.66):
    """A button-head screw with a hexagon socket."""
    socket = radius * 0.42
    top = z + radius * 0.5
    profile = [(radius, z), (radius, z + radius * 0.18), (radius * 0.7, top), (socket * 0.8, top)]
    tightened_to = (at[0] * 7 + at[1] * 13) % 60
    hexagon = [polar(socket, tightened_to + 60 * i) for i in range(6)]
    return [
        cylinder(radius + 0.7, z, z + 0.3, materials.matte(0.04), at, fillet=0.1),
        lathe(profile, materials.metal(colour, 0.42), at, fillet=radius),
        slab(hexagon, z, top + 0.1, materials.matte(0.008), bevel=0, at=at),
    ]


def cheeks(top, bottom, seed):
    """The two walnut sides, between two values of y."""
    for side, x in enumerate((0, WIDTH - CHEEK_WIDTH)):
        area = Area.between(x, top, x + CHEEK_WIDTH, bottom)
        slab(rectangle(area), -90, 16, walnut.board(area, seed + side), bevel=9)
