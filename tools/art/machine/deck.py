"""The deck, seen from the front and above.

Its parts are placed on a plan of the deck plate: x as in the picture, y towards the viewer and not yet
foreshortened, z up from the plate.
"""

from math import cos, radians, sin

from machine.geometry import Area
from machine.layout import deck

ELEVATION = radians(33)
DEPTH_SCALE = sin(ELEVATION)
HEIGHT_SCALE = cos(ELEVATION)

REEL_RADIUS = 284
REEL_TOP = 50

# Reels and drum look the same after a third of a turn, so only that much is rendered.
SYMMETRY = 3
REEL_STEP_DEGREES = 4
DRUM_STEP_DEGREES = 12

LAMP_HEIGHT = 7
LAMP_WINDOWS = {
    "POWER": (deck.powerLamp, Area.between(220, 526, 338, 588)),
    "30 IPS": (deck.speedLamp, Area.between(346, 526, 431, 554)),
    "SYNC": (deck.syncLamp, Area.between(439, 526, 514, 554)),
    "PRE": (deck.preLamp, Area.between(439, 562, 514, 588)),
    "LOAD": (deck.loadLamp, Area.between(1141, 526, 1220, 554)),
    "RECORD": (deck.recordLamp, Area.between(1034, 562, 1133, 588)),
    "STOP": (deck.stopLamp, Area.between(1141, 562, 1220, 588)),
    "PLAY": (deck.playLamp, Area.between(1229, 562, 1328, 588)),
}


def plan(x, y, z=0):
    """The point of the plan that shows at (x, y) of the picture when it is z above the plate."""
    return x, (y + z * HEIGHT_SCALE) / DEPTH_SCALE


def plan_area(area, z=0):
    return Area(*plan(area.x, area.y, z), area.width, area.height / DEPTH_SCALE)


def reel_top_centre(area):
    """Where the middle of a reel's upper flange shows in the picture."""
    return area.centre[0], area.y + REEL_RADIUS * DEPTH_SCALE + 3


def reel_axis(area):
    return plan(*reel_top_centre(area), REEL_TOP)


def poses(step_degrees):
    """The angles, anticlockwise, of the frames that differ."""
    return range(0, 360 // SYMMETRY, step_degrees)
