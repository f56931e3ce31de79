"""The front of the machine: the main panel with the lower bar under it, seen square on."""

from machine.geometry import Area
from machine.layout import drawn_size, lower_bar, main_panel, meter

WIDTH = main_panel.section.width
CHEEK_WIDTH = 0.05 * WIDTH

# The editor lets the bar cover the main panel's last two rows.
BAR_TOP = main_panel.section.height - 2
RAIL_TOP = BAR_TOP + 0.88 * lower_bar.section.height
WHOLE = Area(0, 0, WIDTH, BAR_TOP + lower_bar.section.height)

BAR_DIVIDERS = (274, 412, 738, 830)
BAR_VENT = Area.between(756, 48, 812, 266)

# Degrees to either side of straight up.
KNOB_SWEEP = 150

LARGE_KNOB_RADIUS = 57
SMALL_KNOB_RADIUS = 28
TRIMMER_RADIUS = 12.5
LED_RADIUS = 11

LED_FRAME_HEIGHT = 35
WIDE_LED_FRAME = Area(0, 0, 200, LED_FRAME_HEIGHT)
WIDE_LED_X = 26

# Between a push button's cap and the edge of its frame.
CAP_MARGIN = 7

METER_FACE = Area.between(12, 10, 380, 198)


def knob_centre(bounds):
    """Knob frames are about square, and drawn at the top of their bounds."""
    return bounds.centre[0], bounds.y + bounds.width / 2


def trimmer_centre(bounds):
    return bounds.centre[0], bounds.y + drawn_size.screw.height / 2


def lever_centre(bounds):
    return bounds.centre[0], bounds.y + drawn_size.lever.height


def wide_led_centre(bounds):
    return bounds.x + bounds.width * WIDE_LED_X / WIDE_LED_FRAME.width, bounds.centre[1]


def rows(bounds, count):
    height = bounds.height / count
    return [Area(bounds.x, bounds.y + i * height, bounds.width, height) for i in range(count)]


def columns(bounds, count):
    width = bounds.width / count
    return [Area(bounds.x + i * width, bounds.y, width, bounds.height) for i in range(count)]


def meter_face(bounds):
    return METER_FACE.moved(bounds.x, bounds.y)


def meter_part(part):
    """An entry of the meter's own grid, in pixels from the meter's corner."""
    across = main_panel.meterL.width / meter.section.width
    down = main_panel.meterL.height / meter.section.height
    return Area(part.x * across, part.y * down, part.width * across, part.height * down)
