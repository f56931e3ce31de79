"""Puts the renders of the knobs, levers, lamps and push buttons into their frames."""

import numpy as np

from machine import front
from machine.geometry import Area
from paint.canvas import Canvas, Type
from paint.picture import alpha_of, blurred, framed, over, rgb, strip, tinted

# Shot, number of frames, and the frame size of each strip that is made from it.
KNOBS = (
    ("large_knob", 151, {"Q570_KNBIG_IN": (160, 161), "Q570_KNBIG_OUT": (160, 161)}),
    ("silver_knob", 151, {"KNB_main": (151, 151)}),
    ("trimmer", 140, {"Q570_KNsml_SCREW": (34, 34)}),
    (
        "small_knob",
        121,
        {
            "Q570_KNsml_LO": (93, 91),
            "Q570_KNsml_HI": (92, 90),
            "Q570_KNsmlFX1": (91, 90),
            "Q570_KNsmlFX2": (90, 90),
            "Q570_KNsmlFX3": (89, 90),
            "Q570_KNsmlFX4": (91, 90),
        },
    ),
)

WORD = Type(25, "Bold", 0.06)
NUMBER = Type(31, "Bold")
UNIT = Type(15.5, "Bold", 0.1)

# Frame size, colour, and each line of the legend with its style and its distance below the middle.
PUSH_BUTTONS = {
    "Q570_BTN_TAPE": ((118, 93), "green", [("TAPE", WORD, 0)]),
    "Q570_BTN_THRU": ((118, 93), "red", [("THRU", WORD, 0)]),
    "Q570_BTN_900": ((101, 101), "amber", [("900", NUMBER, 0)]),
    "Q570_BTN_456": ((102, 101), "amber", [("456", NUMBER, 0)]),
    "Q570_BTN_15": ((101, 101), "ivory", [("15", NUMBER, -8), ("IPS", UNIT, 18)]),
    "Q570_BTN_30": ((102, 101), "ivory", [("30", NUMBER, -8), ("IPS", UNIT, 18)]),
    "Q570_BTN_FX": ((102, 102), "amber", [("FX", NUMBER, 0)]),
}

# The colour of each frame's lens.
NARROW_LEDS = {
    "Q570_LED_M_BTN": ("red", "green"),
    "Q570_LED_M_CB_BTN": ("magenta", "cyan"),
    "Q570_LED_M_BTN_OFF": ("dark",),
    "Q570_LED_BTN_orange": ("orange",),
}
WIDE_LEDS = {
    "Q570_LED_L_BTN": ("red", "green"),
    "Q570_LED_L_CB_BTN": ("magenta", "cyan"),
    "Q570_LED_L_BTN_OFF": ("dark",),
}


def _knobs(darkroom):
    for shot, count, strips in KNOBS:
        sprites = darkroom.frames("control_shots." + shot, count)
        for name, size in strips.items():
            yield name, strip(framed(sprite, size, (size[0] / 2, size[0] / 2)) for sprite in sprites)

    yield "Q570_KNsml_SCREW_OVERLAP", framed(darkroom.still("control_shots.trimmer_off"), (34, 34))


def _with_shadow(sprite):
    """Sets the bright tip of a lever off from the panel. This shadow moves, so the panel cannot carry it."""
    shadow = blurred(np.roll(alpha_of(sprite), 1, axis=0), 1.7)
    return over(tinted((1.5 * shadow).clip(0, 0.85), rgb("#000000")), sprite)


def _levers(darkroom):
    sprites = [_with_shadow(sprite) for sprite in darkroom.frames("control_shots.lever")]
    for name, size in (("Q570_SWITCH", (29, 36)), ("Q570_SWITCH_FX", (28, 36))):
        yield name, strip(framed(sprite, size) for sprite in sprites)


def _leds(darkroom):
    height = front.LED_FRAME_HEIGHT
    for strips, width, x in ((NARROW_LEDS, 120, 60), (WIDE_LEDS, front.WIDE_LED_FRAME.size[0], front.WIDE_LED_X)):
        for name, colours in strips.items():
            sprites = (darkroom.still("control_shots.led", colour) for colour in colours)
            yield name, strip(framed(sprite, (width, height), (x, height / 2)) for sprite in sprites)


def _spill(cap):
    """Light from a lit cap that falls on its surround, gone by the edge of the frame."""
    glow = blurred(cap, 3.2) * 0.8
    return glow * (alpha_of(glow) * 12).clip(0, 1)


def _push_button(darkroom, size, colour, lines):
    frame = Area(0, 0, *size)
    sprites = darkroom.frames("control_shots.cap", colour, *frame.inset(front.CAP_MARGIN).size)
    unlit, lit = (framed(sprite, size) for sprite in sprites)

    legend = Canvas(size)
    for text, style, drop in lines:
        legend.text(text, (frame.centre[0], frame.centre[1] + drop), style)

    # The lamp shines a little through the ink, which so takes on the colour of the cap.
    return strip(
        over(cap, tinted(legend.coverage(), cap[..., :3] ** 2 * 0.17)) for cap in (unlit, over(_spill(lit), lit))
    )


def images(darkroom):
    yield from _knobs(darkroom)
    yield from _levers(darkroom)
    yield from _leds(darkroom)

    for name, design in PUSH_BUTTONS.items():
        yield name, _push_button(darkroom, *design)
