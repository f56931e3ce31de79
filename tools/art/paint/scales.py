"""Draws the scales round the knobs."""

from machine.geometry import polar
from machine.scales import SCALES
from paint.canvas import CAP_HEIGHT, text_width


def of(parameter):
    return SCALES[parameter]


def _numeral_place(centre, radius, angle, text, style):
    """The middle of a numeral that stands just outside `radius`, however wide it is."""
    across, up = text_width(text, style) / 2, style.size * CAP_HEIGHT / 2
    return polar(radius + across, angle, centre)[0], polar(radius + up, angle, centre)[1]


def draw_ticks(canvas, scale, centre, radius, length):
    for values, reach, width in ((scale.minor, length * 0.55, 1.5), (scale.major, length, 2.3)):
        for angle in map(scale.angle, values):
            canvas.line([polar(radius, angle, centre), polar(radius + reach, angle, centre)], width)


def draw_numerals(canvas, scale, centre, radius, style):
    for value, text in scale.labels.items():
        canvas.text(text, _numeral_place(centre, radius, scale.angle(value), text, style), style)
