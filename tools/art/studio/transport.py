"""The tape's path: the rollers, the head block, the drum, and the tape that runs over them."""

from math import acos, atan2, cos, degrees, dist, hypot, sin
from typing import NamedTuple

from machine.deck import SYMMETRY, plan, reel_axis
from machine.geometry import Area, polar
from machine.layout import deck
from studio import hardware, materials
from studio.reels import OXIDE, TAPE_BOTTOM, TAPE_TOP
from studio.shapes import arc, circle, cylinder, dome, lathe, rectangle, rounded, skin, slab, turn

MIDDLE = deck.head.centre[0]
BASE_TOP = 6

# Far thicker than real tape, so that its top edge shows as a bright line.
TAPE_THICKNESS = 3


class Wheel(NamedTuple):
    """Something that the tape wraps: in front where `wrap` is 1, behind where it is -1."""

    at: tuple
    radius: float
    wrap: int = 1


def _pair(offset, y, radius, wrap=1):
    return [Wheel(plan(MIDDLE + side * offset, y), radius, wrap) for side in (-1, 1)]


PACKS = {"left": Wheel(reel_axis(deck.leftReel), 232), "right": Wheel(reel_axis(deck.rightReel), 164)}
ROLLERS = _pair(200, 508, 27)
# The guides stand in front of the drum, so that the tape runs back from them and round the drum's far side.
GUIDES = _pair(119, 542, 10)
DRUM = Wheel(plan(MIDDLE, 531), 45, wrap=-1)
PATH = [PACKS["left"], ROLLERS[0], GUIDES[0], DRUM, GUIDES[1], ROLLERS[1], PACKS["right"]]


def _contact_angle(first, second):
    """The direction, from either axis, in which the tape between two wheels lies (before `wrap`)."""
    heading = atan2(second.at[1] - first.at[1], second.at[0] - first.at[0])
    return heading + acos((first.radius * first.wrap - second.radius * second.wrap) / dist(first.at, second.at))


def _contact(wheel, angle):
    """Where the middle of the tape's thickness lies, on the line from the axis at `angle`."""
    reach = (wheel.radius + TAPE_THICKNESS / 2 + 0.2) * wheel.wrap
    return wheel.at[0] + reach * cos(angle), wheel.at[1] + reach * sin(angle)


def _ribbon(points):
    """A band of TAPE_THICKNESS along the points, a little rounded, whose top edge is lighter than its faces."""
    half, bevel = TAPE_THICKNESS / 2, 0.6
    top = [(-half, TAPE_TOP - bevel), (-half + bevel, TAPE_TOP), (half - bevel, TAPE_TOP), (half, TAPE_TOP - bevel)]
    rest = [
        (half, TAPE_TOP - bevel),
        (half, TAPE_BOTTOM + bevel),
        (half - bevel, TAPE_BOTTOM),
        (-half + bevel, TAPE_BOTTOM),
        (-half, TAPE_BOTTOM + bevel),
        (-half, TAPE_TOP - bevel),
    ]
    across = []
    for i in range(len(points)):
        (x0, y0), (x1, y1) = points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)]
        length = hypot(x1 - x0, y1 - y0)
        across.append(((y0 - y1) / length, (x1 - x0) / length))

    def rows(section):
        return [[(x + off * dx, y + off * dy, z) for (x, y), (dx, dy) in zip(points, across)] for off, z in section]

    return [
        skin(rows(rest), materials.satin(tuple(5 * c for c in OXIDE), 0.5), closed=False),
        skin(rows(top), materials.satin(tuple(9 * c for c in OXIDE), 0.4), closed=False),
    ]


def tape():
    """Returns the parts of the stretch that leaves each reel, which shows between and through its flanges."""
    angles = [_contact_angle(first, second) for first, second in zip(PATH, PATH[1:])]
    points = [
        _contact(wheel, arriving + (leaving - arriving) * i / 24)
        for wheel, arriving, leaving in zip(PATH[1:], angles, angles[1:])
        for i in range(25)
    ]
    _ribbon(points)
    return {
        "left": _ribbon([_contact(PATH[0], angles[0]), points[0]]),
        "right": _ribbon([points[-1], _contact(PATH[-1], angles[-1])]),
    }


def _bobbin(wheel, lip, top):
    """A wheel with a lip above and below the tape."""
    waist, wide = wheel.radius, wheel.radius + lip
    low, high = TAPE_BOTTOM - 1.5, TAPE_TOP + 1.5
    side = [(waist * 0.7, 0), (waist * 0.7, low - 6), (wide, low - 6), (wide, low), (waist, low), (waist, high)]
    return [
        lathe(side + [(wide, high), (wide, top - 2), (wide - 2, top)], materials.metal(0.72, 0.3), wheel.at),
        cylinder(wide - 1.8, top - 2, top + 0.1, materials.spun(0.85), wheel.at, fillet=0.1),
    ]


def tension_rollers():
    for side, roller in zip((-1, 1), ROLLERS):
        pivot = (roller.at[0] + side * 104, roller.at[1] - 34)
        heading = degrees(atan2(pivot[0] - roller.at[0], roller.at[1] - pivot[1]))
        arm = arc(15, heading - 86, heading + 86, pivot, 8) + arc(23, heading + 86, heading + 274, roller.at, 8)
        slab(arm, 2, 9, materials.brushed(0.3, 0.5, grain=0.2), bevel=1.5)
        hardware.screw(pivot, 9, 8)
        _bobbin(roller, 3, 54)
        cylinder(15, 54, 55.5, materials.plastic(), roller.at)
        hardware.screw(roller.at, 55.5, 7)


def _head(first, second, fraction):
    """A head that touches the tape from behind, part of the way between two wheels."""
    angle = _contact_angle(first, second)
    at = [a + (b - a) * fraction for a, b in zip(_contact(first, angle), _contact(second, angle))]
    body = rounded([(-19, -40), (19, -40), (19, -7), (0, 0), (-19, -7)], 7)
    gap = rectangle(Area.between(-4, -8, 4, -0.8), corner=2)
    parts = [
        slab(body, BASE_TOP + 6, 62, materials.metal((0.9, 0.85, 0.74), 0.38), bevel=2, at=at),
        slab(body, BASE_TOP, BASE_TOP + 6, materials.plastic(), at=at),
        slab(gap, TAPE_BOTTOM - 6, TAPE_TOP + 10, materials.plastic(), bevel=0.5, at=at),
    ]
    turn(parts, degrees(angle) - 90)
    return parts


def _cover():
    """The housing behind the heads."""
    (left, back), (right, front) = plan(MIDDLE - 112, 416), plan(MIDDLE + 112, 488)
    outline = rounded([(left + 24, back), (right - 24, back), (right, front), (left, front)], 18)
    lid = rounded([(left + 29, back + 7), (right - 29, back + 7), (right - 8, front - 7), (left + 8, front - 7)], 14)
    parts = [
        slab(outline, BASE_TOP, 72, materials.plastic(0.008, 0.35, specular=0.35), bevel=4),
        slab(lid, 70, 75, materials.brushed(0.42, 0.5, metallic=0.9, grain=0.22, lean=0.3), bevel=1.5),
    ]
    for side in (-1, 1):
        parts += hardware.screw((MIDDLE + side * 83, front - 27), 75, 6)
    return parts


def head_block():
    base = [plan(MIDDLE + x, y) for x, y in ((-108, 440), (108, 440), (138, 500), (138, 556), (84, 580))]
    base += [(2 * MIDDLE - x, y) for x, y in base[:1:-1]]
    parts = [
        slab(rounded(base, 16), 0, BASE_TOP, materials.brushed(0.17, 0.5, metallic=0.9, grain=0.3, lean=0.3), bevel=2)
    ]

    for side, guide in zip((-1, 1), GUIDES):
        parts += _bobbin(guide, 3.5, 54)
        parts.append(dome(6, 54, 4, materials.metal(), guide.at))
        parts += hardware.screw(plan(MIDDLE + side * 104, 553), BASE_TOP, 7)

    return parts + _head(GUIDES[0], DRUM, 0.46) + _head(DRUM, GUIDES[1], 0.54) + _cover()


def drum():
    top = 58
    holes = [circle(9.5, polar(28, 360 * i / SYMMETRY)) for i in range(SYMMETRY)]
    return [
        *_bobbin(DRUM, 4, top),
        cylinder(DRUM.radius - 2, top, top + 0.6, materials.matte(0.006), DRUM.at, fillet=0.2),
        slab(circle(DRUM.radius - 1), top, top + 5, materials.spun(0.85), bevel=1.2, holes=holes, at=DRUM.at),
        cylinder(12, top, top + 7, materials.plastic(), DRUM.at),
        dome(8, top + 7, 4, materials.metal(), DRUM.at),
    ]
