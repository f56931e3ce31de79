"""The scales round the knobs. Ranges and skews repeat those of the plug-in's parameters."""

from math import copysign
from typing import NamedTuple

from machine.front import KNOB_SWEEP
from machine.geometry import polar
from paint.canvas import CAP_HEIGHT, text_width
from paint.style import signed


class Scale(NamedTuple):
    """`labels` maps values to their numerals; `major` and `minor` list the values that get a tick."""

    lowest: float
    highest: float
    labels: dict
    major: tuple
    minor: tuple = ()
    skew: float = 1.0
    symmetric: bool = False

    def angle(self, value):
        """Where the pointer stands at `value`."""
        proportion = (value - self.lowest) / (self.highest - self.lowest)
        if self.symmetric:
            return KNOB_SWEEP * copysign(abs(2 * proportion - 1) ** self.skew, value)
        return KNOB_SWEEP * (2 * proportion**self.skew - 1)


def _linear(lowest, highest, numeral=str):
    """Eleven ticks, with numerals at the ends and in the middle."""
    values = range(lowest, highest + 1, (highest - lowest) // 10)
    return Scale(lowest, highest, {value: numeral(value) for value in values[::5]}, values[::5], values)


_LEVEL_MARKS = range(-18, 19, 6)

LEVEL = Scale(-18, 18, {db: signed(db) for db in _LEVEL_MARKS}, _LEVEL_MARKS, range(-18, 19), 0.8, symmetric=True)
BIPOLAR = _linear(-10, 10, signed)
PERCENT = _linear(0, 100)
OFFSET = _linear(0, 10)
HISS = Scale(0, 100, {0: "OFF", 50: "50", 100: "100"}, (0, 50, 100), (60, 70, 80, 90), skew=2)
HIGH_PASS = Scale(1, 2000, {1: "1", 1000: "1k", 2000: "2k"}, (1, 1000, 2000), range(250, 2000, 250))
LOW_PASS = Scale(500, 21000, {500: "500", 10000: "10k", 21000: "21k"}, (500, 10000, 21000), range(2500, 20000, 2500))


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
