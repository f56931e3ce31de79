"""The meters: their faces, lit and unlit, their needles and their overload glow."""

import numpy as np

from machine.front import METER_FACE, meter_part
from machine.geometry import Area, polar
from machine.layout import main_panel, meter
from machine.scales import signed
from paint.canvas import Canvas, Type
from paint.picture import alpha_of, blurred, distance_from, gradient, over, resized, rgb, strip, tinted
from paint.style import NUMERAL, POSITION

SIZE = main_panel.meterL.size
NEEDLE_FRAMES = 140
NEEDLE_FRAME_SIZE = (269, 122)

# The pivot lies below the face, so that the needle's whole swing fits its frames.
PIVOT = (METER_FACE.centre[0], 270)
SWING_DEGREES = 36.5
NEEDLE_LENGTH = 206
SCALE_RADIUS = 192
SHROUD_RADIUS = 116

FLOOR_DB = -60
RED_FROM_DB = -3
NUMBERED_DB = (-60, -30, -20, -10, -6, -3, 0)
TICKED_DB = (-50, -40, -35, -25, *range(-20, 1))

# Degrees by which the first numeral makes way for the second.
FLOOR_NUMERAL_SHIFT = 3.5

BLACK = "#17120c"
RED = "#c4200f"


def _angle(deflection):
    return SWING_DEGREES * (2 * deflection - 1)


def _angle_of_level(db):
    """The editor's law for choosing a needle frame."""
    return _angle((1 - db / FLOOR_DB) ** 3.1)


def _window(margin=0.5):
    return Canvas(SIZE).box(METER_FACE.inset(margin), corner=6).coverage()


def _shroud():
    """Hides the movement, and with it the lower edge of the needle's frames."""
    return Canvas(SIZE).circle(PIVOT, SHROUD_RADIUS).coverage()


def _draw_scale(canvas):
    start, red, end = map(_angle_of_level, (FLOOR_DB, RED_FROM_DB, 0))
    canvas.ink(BLACK).arc(PIVOT, SCALE_RADIUS, start, red, 2)
    canvas.ink(RED).arc(PIVOT, SCALE_RADIUS - 3, red - 0.3, end + 0.3, 8, square_ends=True)

    for db in {*TICKED_DB, *NUMBERED_DB}:
        angle, numbered = _angle_of_level(db), db in NUMBERED_DB
        tick = [polar(SCALE_RADIUS + reach, angle, PIVOT) for reach in (0.3, 14 if numbered else 8)]
        canvas.ink(RED if db >= RED_FROM_DB else BLACK).line(tick, 2.2 if numbered else 1.3)

        if numbered:
            angle -= FLOOR_NUMERAL_SHIFT if db == FLOOR_DB else 0
            with canvas.placed(polar(SCALE_RADIUS + 26, angle, PIVOT), degrees=angle):
                canvas.text(signed(db), (0, 0), NUMERAL._replace(size=16.5, tracking=-0.03))


def _print(channel):
    canvas = Canvas(SIZE)
    _draw_scale(canvas)
    # Inside the red end of the scale, where the needles go only when the level is too high.
    canvas.ink(BLACK).text("dB", polar(SCALE_RADIUS - 34, _angle_of_level(-1.5) - 2, PIVOT), Type(22, "Medium"))
    canvas.text(channel, (METER_FACE.x + 16, METER_FACE.y + 24), NUMERAL._replace(tracking=0.1), anchor=0)

    # Each readout's mark has the colour of its needle.
    for text, colour, readout in (("IN", BLACK, meter.inputReadout), ("OUT", RED, meter.outputReadout)):
        canvas.ink(colour).text(text, (meter_part(readout).centre[0], METER_FACE.bottom - 12), POSITION)

    return canvas.picture()


def _backlight():
    """Two lamps behind the lower edge of the dial."""
    lamps = [(PIVOT[0] + side * 78, METER_FACE.bottom - 26) for side in (-1, 1)]
    brightness = sum(np.exp(-distance_from(lamp, (135, 170), SIZE) ** 2) for lamp in lamps)
    return gradient(brightness, [(0.1, "#b9792f"), (0.45, "#eab765"), (0.9, "#fbdf9f"), (1.4, "#fff3cd")])


def _glass():
    """The light's reflection, which crosses the pane from its upper left corner."""
    y, x = np.mgrid[: SIZE[1], : SIZE[0]]
    past_edge = y - (118 - 0.2 * x - 0.00022 * x * x)
    sheen = np.clip(0.5 - past_edge / 5, 0, 1) * (0.07 + 0.16 * np.clip(-past_edge / 120, 0, 1))
    return tinted(sheen, rgb("#f4f8ff"))


def face(recess, channel, lit):
    """`recess` is the render of the blank dial, which brings the shadow of the bezel with it."""
    daylight = recess[..., :3] / np.median(recess[..., :3][_window()[..., 0] > 0.99], axis=0)
    paper = _backlight() * (0.3 + 0.7 * daylight.clip(0, 1.03)) if lit else rgb("#7b7566") * daylight

    shroud = _shroud()
    shade = gradient(distance_from(PIVOT, (SHROUD_RADIUS,) * 2, SIZE), [(0.6, "#0c0c0d"), (1, "#232325")])
    rim = Canvas(SIZE).ink("#ffffff", 0.25).arc(PIVOT, SHROUD_RADIUS - 2, -60, 60, 1.2)
    rim.ink("#8d8d8a").text("KVT", (PIVOT[0] + 1, METER_FACE.bottom - 19), NUMERAL._replace(tracking=0.25))

    dial = over(
        tinted(np.ones_like(shroud), paper),
        _print(channel) * (0.94 if lit else (0.55, 0.55, 0.55, 0.94)),
        tinted(blurred(shroud, 4) * 0.45, rgb("#3a1c00")),
        tinted(shroud, shade),
        rim.picture(),
        _glass(),
    )

    # The unlit dial is painted over the lit one, and must not leave a bright seam.
    return dial * _window(0.5 if lit else -0.5)


def _needle_frames(colour):
    area = meter_part(meter.needleArea)
    stretch = (NEEDLE_FRAME_SIZE[0] / area.width, NEEDLE_FRAME_SIZE[1] / area.height)
    uncovered = resized(tinted(1 - _shroud(), rgb(BLACK)), NEEDLE_FRAME_SIZE, (area.x, area.y, area.right, area.bottom))

    def needle(frame, offset):
        canvas = Canvas(NEEDLE_FRAME_SIZE)
        pivot = [(PIVOT[i] - area[i] + offset[i]) * stretch[i] for i in (0, 1)]
        with canvas.placed(pivot, stretch, _angle(frame / (NEEDLE_FRAMES - 1))):
            canvas.polygon([(-2.2, 0), (-0.9, -NEEDLE_LENGTH), (0.9, -NEEDLE_LENGTH), (2.2, 0)])
        return canvas.coverage()

    for frame in range(NEEDLE_FRAMES):
        shadow = tinted(blurred(needle(frame, (2, 7)), 1.8) * 0.26, rgb("#3a1c00"))
        yield over(shadow, tinted(needle(frame, (0, 0)), rgb(colour))) * alpha_of(uncovered)


def _glow(spread, strength, colour):
    """Light that creeps in from the edges of the dial."""
    window = _window()
    return tinted(np.clip(2 * (1 - blurred(window, spread)), 0, 1) * strength * window * (1 - _shroud()), rgb(colour))


def _input_tap_label():
    """Drawn at its size in the window, then squeezed into frames that the editor stretches back."""
    area = Area(0, 0, *meter_part(meter.inputTapButton).size)
    for opacity in (0.36, 0.94):
        canvas = Canvas((50, 35)).ink(BLACK, opacity)
        with canvas.placed((0, 0), (50 / area.width, 35 / area.height)):
            canvas.text("RAW", (area.centre[0] - 1, 11), NUMERAL._replace(weight="Bold"))
            canvas.text("+IN", (area.centre[0] - 1, 26.5), NUMERAL._replace(weight="Bold"))
        yield canvas.picture()


def images(_darkroom):
    yield "Q570_VU_needle_BLK", strip(_needle_frames(BLACK))
    yield "Q570_VU_needle_RED", strip(_needle_frames(RED))
    yield "Q570_BTN_rawIN", strip(_input_tap_label())

    for level, glow in (("mid", _glow(30, 0.42, "#ff7a14")), ("high", _glow(9, 0.7, "#f5280c"))):
        yield f"Q570_VU_overload_L_{level}", glow
        yield f"Q570_VU_overload_R_{level}", resized(glow, (SIZE[0] - 1, SIZE[1]))
