"""The scales round the knobs, by the names of their parameters, whose ranges and skews they take from the code."""

from typing import NamedTuple

from machine.front import KNOB_SWEEP
from machine.parameters import KNOBS


def signed(number):
    return "0" if number == 0 else f"{number:+g}".replace("-", "\N{MINUS SIGN}")


class Scale(NamedTuple):
    """`labels` maps values to their numerals; `major` and `minor` list the values that get a tick."""

    parameter: str
    labels: dict
    major: tuple
    minor: tuple = ()

    def angle(self, value):
        """Where the pointer stands at `value`, in degrees clockwise from straight up."""
        return KNOB_SWEEP * (2 * KNOBS[self.parameter].proportion(value) - 1)


def _linear(parameter, numeral=str):
    """Eleven ticks, with numerals at the ends and in the middle."""
    lowest, highest = int(KNOBS[parameter].lowest), int(KNOBS[parameter].highest)
    values = range(lowest, highest + 1, (highest - lowest) // 10)
    return Scale(parameter, {value: numeral(value) for value in values[::5]}, values[::5], values)


_LEVEL_MARKS = range(-18, 19, 6)


def _level(parameter):
    return Scale(parameter, {db: signed(db) for db in _LEVEL_MARKS}, _LEVEL_MARKS, range(-18, 19))


SCALES = {
    scale.parameter: scale
    for scale in (
        _level("Input"),
        _level("Output"),
        *(_linear(name, signed) for name in ("LS Gain", "HS Gain", "Bias LO Range", "Bias HI Range", "Lo-fi Range")),
        *(_linear(name) for name in ("Wow", "Flutter", "DLY FB", "DLY Blend", "DLY Offset")),
        # A numeral at 50 would stand over OFF, and read with it; the hiss lamp leaves no room at the top.
        Scale("Hiss", {0: "OFF", 100: "100"}, (0, 50, 100), (60, 70, 80, 90)),
        Scale("DLY HP", {1: "1", 1000: "1k", 2000: "2k"}, (1, 1000, 2000), range(250, 2000, 250)),
        Scale("DLY LP", {500: "500", 10000: "10k", 21000: "21k"}, (500, 10000, 21000), range(2500, 20000, 2500)),
    )
}
