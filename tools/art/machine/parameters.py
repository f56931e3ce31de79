"""The ranges of the plug-in's knobs, read from the code that makes its parameters."""

import re
from typing import NamedTuple

from machine.layout import ROOT

SOURCE = ROOT / "core" / "parameters" / "ParameterLayout.cpp"


class Range(NamedTuple):
    """A parameter's range, which maps values to proportions of the knob's sweep as the plug-in does."""

    lowest: float
    highest: float
    skew: float = 1.0
    symmetric: bool = False

    def proportion(self, value):
        linear = (value - self.lowest) / (self.highest - self.lowest)
        if self.skew == 1.0:
            return linear
        if not self.symmetric:
            return linear**self.skew
        from_middle = 2 * linear - 1
        return (1 + abs(from_middle) ** self.skew * (1 if from_middle >= 0 else -1)) / 2


def _number(text):
    return float(text.strip().removesuffix("f"))


def _read():
    source = SOURCE.read_text(encoding="utf-8")
    ranges = {}

    # Start, end, step and, if given, skew and whether it is symmetric.
    for name, arguments in re.findall(r"const Range (\w+) \{([^}]*)\};", source):
        words = [word.strip() for word in arguments.split(",")]
        skew = _number(words[3]) if len(words) > 3 else 1.0
        ranges[name] = Range(_number(words[0]), _number(words[1]), skew, len(words) > 4 and words[4] == "symmetricSkew")

    return {name: ranges[kind] for name, kind in re.findall(r'knob\s*\(Param::\w+,\s*"([^"]+)",\s*(\w+),', source)}


# By the names that the host shows.
KNOBS = _read()
