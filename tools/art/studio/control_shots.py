"""Each control by itself, on a transparent ground. Its shadow is part of the panel's picture."""

from machine.front import KNOB_SWEEP, LARGE_KNOB_RADIUS, LED_RADIUS, SMALL_KNOB_RADIUS
from machine.geometry import Area
from studio import controls, materials
from studio.shapes import rectangle, slab, turn
from studio.stage import Stage, hide_from_camera

# The colour of the plastic, then of the light in it at the middle, half way out and at the rim.
LENSES = {
    "dark": ((0.025, 0.027, 0.027), 0.0, 0.0, 0.0),
    "red": ((0.1, 0.004, 0.004), (0.75, 0.04, 0.02), (0.36, 0.006, 0.004), (0.08, 0, 0)),
    "green": ((0.01, 0.15, 0.02), (0.8, 1.8, 0.6), (0.08, 1.0, 0.08), (0, 0.3, 0.01)),
    "orange": ((0.2, 0.06, 0.004), (2.4, 1.1, 0.25), (1.3, 0.3, 0.01), (0.5, 0.07, 0)),
    "magenta": ((0.06, 0.004, 0.05), (0.42, 0.02, 0.34), (0.2, 0.004, 0.16), (0.05, 0, 0.04)),
    "cyan": ((0.02, 0.15, 0.18), (1.2, 2, 2), (0.2, 1.1, 1.3), (0, 0.45, 0.6)),
}
CAPS = {
    "amber": ((0.24, 0.125, 0.035), (2.0, 1.0, 0.24), (1.1, 0.38, 0.025), (0.42, 0.08, 0.002)),
    "ivory": ((0.27, 0.25, 0.2), (1.8, 1.4, 0.8), (0.85, 0.57, 0.24), (0.33, 0.17, 0.04)),
    "green": ((0.1, 0.19, 0.11), (0.8, 1.3, 0.4), (0.17, 0.62, 0.09), (0.012, 0.19, 0.02)),
    "red": ((0.3, 0.07, 0.05), (2.4, 0.46, 0.18), (1.1, 0.08, 0.025), (0.36, 0.004, 0.002)),
}


def _stage_on_panel(draft):
    stage = Stage(draft)
    hide_from_camera([slab(rectangle(Area.around((0, 0), 900, 900)), -8, 0, materials.matte(0.4))])
    return stage


def _frame(width, height=None):
    return Area.around((0, 0), width, height or width)


def _glow(colours):
    return list(zip((0.08, 0.55, 1.0), colours))


def _sweep(stage, parts, frames, size, samples):
    for frame in range(frames):
        turn(parts, KNOB_SWEEP * (2 * frame / (frames - 1) - 1))
        yield stage.photograph(_frame(size), samples)


def large_knob(draft, frames):
    stage = _stage_on_panel(draft)
    return _sweep(stage, controls.large_knob(LARGE_KNOB_RADIUS), frames, 2 * LARGE_KNOB_RADIUS + 4, 28)


def silver_knob(draft, frames):
    stage = _stage_on_panel(draft)
    parts = controls.large_knob(LARGE_KNOB_RADIUS, body=materials.metal(0.6, 0.4))
    return _sweep(stage, parts, frames, 2 * LARGE_KNOB_RADIUS + 4, 8)


def small_knob(draft, frames):
    stage = _stage_on_panel(draft)
    return _sweep(stage, controls.small_knob(SMALL_KNOB_RADIUS), frames, 2 * SMALL_KNOB_RADIUS + 4, 40)


def trimmer(draft, frames):
    stage = _stage_on_panel(draft)
    return _sweep(stage, controls.trimmer(), frames, 34, 48)


def trimmer_off(draft):
    stage = _stage_on_panel(draft)
    turn(controls.trimmer(mark=materials.plastic((0.7, 0.06, 0.03), 0.6)), -KNOB_SWEEP)
    yield stage.photograph(_frame(34), 48)


def lever(draft):
    for up in (False, True):
        stage = _stage_on_panel(draft)
        controls.lever_nut()
        controls.lever(up)
        yield stage.photograph(_frame(30, 38), 256)


def led(draft, colour):
    stage = _stage_on_panel(draft)
    plastic, *light = LENSES[colour]
    controls.led(lens=materials.translucent(plastic, _glow(light), (LED_RADIUS - 3,) * 2, roughness=0.12))
    yield stage.photograph(_frame(2 * LED_RADIUS + 2), 256)


def cap(draft, colour, width, height):
    """Unlit, then lit."""
    plastic, *light = CAPS[colour]
    for glow in ([(0, 0.0)], _glow(light)):
        stage = Stage(draft)
        controls.cap((width, height), materials.translucent(plastic, glow, (width * 0.68, height * 0.68), 0.33))
        yield stage.photograph(_frame(width + 2, height + 2), 96)
