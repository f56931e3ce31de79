"""Models of the controls. Each stands on z = 0 and returns its parts."""

from math import radians

import numpy as np

from machine.front import LED_RADIUS, TRIMMER_RADIUS
from machine.geometry import Area, polar
from studio import materials
from studio.shapes import circle, cylinder, dome, lathe, rectangle, skin, slab

LEVER_THROW_DEGREES = 33
CAP_HEIGHT = 17
CAP_CROWN_RADIUS = 400


def _pointer(path, width, material, at):
    """An inlaid line that runs through (radius, z) points, straight up from the axis."""
    return skin([[(side * width / 2, -radius, z) for side in (-1, 1)] for radius, z in path], material, at, False)


def _pointer_paint():
    return materials.luminous(0.7, 0.3)


def large_knob(radius, at=(0, 0), body=None):
    """A fluted grip on a skirt, with a spun cap in a bright ring."""
    body = body or materials.plastic(0.006, 0.33, specular=0.4)
    grip, cap, top = radius * 0.8, radius * 0.6, 48
    line = [(radius - 1, 5.5), (grip + 0.3, 10), (grip - 2, top), (cap, top + 1.4), (cap * 0.4, top + 1.4)]
    return [
        lathe([(radius, 1), (radius, 4), (grip - 3, 10)], body, at, fillet=2),
        lathe([(grip, 6), (grip - 2.5, top - 3), (cap, top)], body, at, fillet=4, flutes=18, flute_depth=3.2),
        lathe([(cap + 2, top - 3), (cap + 1, top + 1), (cap - 1.5, top)], materials.metal(0.8, 0.3), at),
        cylinder(cap - 1, top - 2, top + 0.4, materials.spun(0.05, 0.45, grain=0.2), at, fillet=0.2),
        _pointer(line, 4.2, _pointer_paint(), at),
    ]


def small_knob(radius, at=(0, 0)):
    body = materials.plastic(0.006, 0.33, specular=0.4)
    grip, cap, top = radius * 0.86, radius * 0.62, 30
    line = [(radius - 0.8, 4), (grip + 0.3, 6), (grip - 1.2, top), (cap, top + 1.2), (cap * 0.25, top + 1.2)]
    return [
        lathe([(radius, 1), (radius, 3), (grip - 2, 6)], body, at, fillet=1.5),
        lathe([(grip, 4), (grip - 1.5, top - 2), (cap, top)], body, at, fillet=2.5, flutes=14, flute_depth=2.1),
        lathe([(cap + 1, top - 2), (cap + 0.5, top + 0.8), (cap - 1, top)], materials.metal(0.6, 0.3), at),
        cylinder(cap - 0.6, top - 2, top + 0.4, materials.spun(0.05, 0.45, grain=0.2), at, fillet=0.2),
        _pointer(line, 3.4, _pointer_paint(), at),
    ]


def trimmer(at=(0, 0), mark=None):
    """A slotted black screw in a steel collar. Paint in one end of the slot is its pointer."""
    head = TRIMMER_RADIUS - 2.2
    slot = rectangle(Area.around((0, 0), 3.6, 2 * head - 2.6))
    return [
        lathe([(TRIMMER_RADIUS, 0), (TRIMMER_RADIUS - 1, 3), (head + 0.4, 2)], materials.metal(0.35, 0.28), at),
        cylinder(head + 0.5, 0, 2, materials.matte(), at),
        slab(circle(head), 1, 6, materials.plastic(0.008, 0.3), bevel=0.7, holes=[slot], at=at),
        _pointer([(head - 0.6, 6.1), (0.5, 6.1)], 3.8, mark or _pointer_paint(), at),
    ]


def lever_nut(at=(0, 0)):
    hexagon = [polar(14, 60 * i) for i in range(6)]
    return [
        slab(hexagon, 0, 4, materials.metal(0.04, 0.38), bevel=1.2, at=at),
        lathe([(9.5, 3), (9.5, 7), (7, 7), (7, 4)], materials.metal(0.1, 0.3), at),
        cylinder(7.2, 3, 4.5, materials.matte(), at),
    ]


def lever(up):
    profile = [(3.4, 0), (3.2, 6), (5.8, 22), (4.4, 26), (0, 27)]
    bat = lathe(profile, materials.luminous(0.55, 0.1, metallic=0.6), fillet=4)
    bat.location.z = 3
    bat.rotation_euler.x = radians(-LEVER_THROW_DEGREES if up else LEVER_THROW_DEGREES)
    return [bat]


def led(at=(0, 0), lens=None):
    """A lens that is also a push switch, in a black collar."""
    inner = LED_RADIUS - 3
    collar = [(LED_RADIUS, 0), (LED_RADIUS - 0.8, 4), (inner, 3.5), (inner, 0)]
    return [
        lathe(collar, materials.metal(0.1, 0.3), at, fillet=1.5),
        dome(inner + 0.2, 2, 5, lens or materials.plastic(), at),
    ]


def cap(size, material, at=(0, 0)):
    """A push button's cap, crowned a little towards its middle. A dished top would mirror the light from the upper
    left in its lower right."""

    def outline(margin):
        corners = rectangle(Area.around((0, 0), *size).inset(margin), corner=10 - margin / 2)
        return np.concatenate([np.linspace(a, b, 6, endpoint=False) for a, b in zip(corners, np.roll(corners, -1, 0))])

    def ring(points, drop=0):
        return [(x, y, CAP_HEIGHT - drop - (x * x + y * y) / (2 * CAP_CROWN_RADIUS)) for x, y in points]

    shoulder = ((0, 16), (0.2, 15), (1.6, 4), (2.4, 1.7), (3.8, 0.4), (5.5, 0))
    rings = [ring(outline(margin), drop) for margin, drop in shoulder]
    rings += [ring(outline(5.5) * fraction) for fraction in np.linspace(0.97, 0.001, 12)]
    return [skin(rings, material, at)]
