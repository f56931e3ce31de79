"""The reels, the clamps that hold them and the tables on which they lie."""

from machine.deck import REEL_RADIUS, REEL_TOP, SYMMETRY
from machine.geometry import polar
from studio import hardware, materials
from studio.shapes import arc, circle, cylinder, dome, lathe, slab, softened, turned

FLANGE_THICKNESS = 3.5
REEL_BOTTOM = 18
TAPE_BOTTOM = REEL_BOTTOM + FLANGE_THICKNESS + 1
TAPE_TOP = REEL_TOP - FLANGE_THICKNESS - 2
HUB_RADIUS = 112
OXIDE = (0.06, 0.022, 0.009)


def _sector(inner_angle, outer_angle, reach):
    """A window between two arcs, each given by its half-angle."""
    return softened(arc(258, -outer_angle, outer_angle) + arc(132, inner_angle, -inner_angle), reach)


def _triangle():
    return softened([polar(108, 0), *arc(258, -30, 30)], 26)


def _slots():
    """Far enough apart that, at full speed, none is taken for its neighbour running backwards."""
    slot = arc(36, -100, 100, (0, -222), step=5) + arc(21, 100, 260, (0, -144), step=5)
    return [turned(slot, angle) for angle in (-30, 30)]


# The colour of the flanges, and the windows in each third of them.
DESIGNS = {
    ("left", "900"): ((0.04, 0.17, 0.5), [_sector(25, 31, 18)]),
    ("left", "456"): ((0.46, 0.2, 0.075), [_sector(33, 24, 34)]),
    ("right", "900"): ((0.76, 0.77, 0.8), [_triangle()]),
    ("right", "456"): ((0.8, 0.77, 0.7), _slots()),
}


def _thirds():
    return [360 * i / SYMMETRY for i in range(SYMMETRY)]


def _clamp(at):
    black = materials.plastic(0.005, 0.3, specular=0.25)
    top = REEL_TOP + 30
    return [
        lathe([(80, REEL_TOP), (80, REEL_TOP + 5), (70, REEL_TOP + 8), (40, REEL_TOP + 8)], black, at, fillet=2),
        lathe([(60, REEL_TOP + 6), (57, top - 2), (40, top)], black, at, fillet=3, flutes=15, flute_depth=4),
        lathe([(45, top - 2), (43, top + 3), (0, top + 3)], materials.spun(0.85), at, fillet=1.5),
        cylinder(13, top, top + 3.4, materials.matte(), at, fillet=0.2),
        dome(11, top + 3, 5, materials.metal(0.8, 0.22), at),
    ]


def reel(side, formula, pack_radius, at):
    colour, windows = DESIGNS[side, formula]
    holes = [turned(window, angle) for angle in _thirds() for window in windows]
    holes += [circle(6, polar(98, angle + 60)) for angle in _thirds()]

    def flange(bottom, thickness, finish):
        return slab(circle(REEL_RADIUS), bottom, bottom + thickness, finish, min(1.2, thickness / 3), holes, at)

    # Polished faces between the flanges would mirror each other, which takes many samples to render cleanly.
    inside = materials.plastic(tuple(0.5 * c for c in colour), 0.6, specular=0.1)
    rim = [(REEL_RADIUS + 0.3, REEL_TOP - 3), (REEL_RADIUS, REEL_TOP + 0.4), (REEL_RADIUS - 3, REEL_TOP + 0.1)]
    return [
        flange(REEL_BOTTOM, FLANGE_THICKNESS, inside),
        flange(REEL_TOP - FLANGE_THICKNESS - 0.4, 0.6, inside),
        flange(REEL_TOP - FLANGE_THICKNESS, FLANGE_THICKNESS, materials.spun(colour, 0.42, grain=0.08)),
        lathe(rim, materials.metal(0.85, 0.36), at, fillet=1.5),
        cylinder(pack_radius, TAPE_BOTTOM, TAPE_TOP, materials.wound_tape(OXIDE), at, fillet=0.5),
        cylinder(HUB_RADIUS, TAPE_BOTTOM, TAPE_TOP + 1, materials.plastic(0.02), at),
        *_clamp(at),
    ]


def silhouette(pack_radius, at):
    """Stands in for a turning reel where its shadow has to keep still."""
    flange = materials.gauze(0.62)
    return [
        slab(circle(REEL_RADIUS), REEL_BOTTOM, REEL_BOTTOM + FLANGE_THICKNESS, flange, at=at),
        slab(circle(REEL_RADIUS), REEL_TOP - FLANGE_THICKNESS, REEL_TOP, flange, at=at),
        cylinder(pack_radius, TAPE_BOTTOM, TAPE_TOP, materials.matte(OXIDE), at),
    ]


def table(at):
    """The motor's platter with its rubber mat, on its mounting plate."""
    top = REEL_BOTTOM - 2
    lathe([(196, 0), (195, 2), (0, 2)], materials.spun(0.09, 0.45, grain=0.3), at, fillet=1.2)
    cylinder(128, 2, 2.6, materials.matte(0.004), at, fillet=0.2)
    lathe([(118, 4), (120, top - 2), (117, top), (0, top)], materials.spun(0.55), at)
    lathe([(106, top), (105, top + 1.5), (66, top + 1.5), (65, top)], materials.plastic(0.008, 0.6, specular=0.1), at)

    for angle in range(30, 360, 60):
        hardware.screw(polar(166, angle, at), 2, radius=8, colour=0.3)


def spindle(at):
    steel = materials.metal(0.75, 0.25)
    foot = REEL_BOTTOM - 2
    lathe([(44, foot), (43, foot + 9), (20, foot + 11), (0, foot + 11)], materials.spun(0.6), at, fillet=2)
    lathe([(11, foot), (11, foot + 60), (6, foot + 68), (0, foot + 68)], steel, at, fillet=3)

    for angle in _thirds():
        key = turned([(-2, -8), (-2, -22), (2, -22), (2, -8)], angle + 20)
        slab(key, foot, foot + 36, steel, at=at)
