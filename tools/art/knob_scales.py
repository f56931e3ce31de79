"""Prints where each knob's printed scale puts its ticks, for the plug-in's tests to hold against its pointers.

One line for the sweep, "sweep DEGREES", then one to a tick: the parameter's name, the value and the angle in degrees
clockwise from straight up, separated by tabs. Needs nothing beyond Python.
"""

from machine.front import KNOB_SWEEP
from machine.scales import SCALES

print(f"sweep\t{KNOB_SWEEP}")

for name, scale in SCALES.items():
    for value in sorted({*scale.major, *scale.minor}):
        print(f"{name}\t{value}\t{scale.angle(value):.4f}")
