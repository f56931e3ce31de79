"""The backgrounds of the main panel and the lower bar, the strips above and below them, and their overlays."""

import numpy as np

from machine import front
from machine.geometry import Area
from machine.layout import bottom_rail, lower_bar, main_panel, top_bar
from paint import legends, meters
from paint.canvas import Canvas
from paint.picture import blank, crop, distance_from, gradient, over, paste, resized, rgb, tinted

CHARCOAL = "#232427"
INK_OPACITY = 0.93


def _hiss_lamp(lit):
    frame = Area(0, 0, *main_panel.hissLamp.size)
    lens = frame.inset(3).moved(0, -2)
    colours = ("#fff0b0", "#ffa51f", "#d95b00") if lit else ("#5a4222", "#3b2a14", "#241a0d")
    light = gradient(distance_from(lens.centre, (14, 6), frame.size), list(zip((0.1, 0.6, 1), colours)))
    return over(
        Canvas(frame.size, "#0d0d0e").box(lens.inset(-1), corner=4.5).picture(),
        tinted(Canvas(frame.size).box(lens.inset(0.5), corner=3).coverage(), light),
    )


def _meter_faces(panel, lit):
    faces = blank(main_panel.section.size)
    for channel, bounds in (("LEFT", main_panel.meterL), ("RIGHT", main_panel.meterR)):
        paste(faces, meters.face(crop(panel, bounds), channel, lit), bounds.x, bounds.y)
    return faces


def _cheek_seam(bar):
    """The walnut is jointed where the bar meets the main panel, as it is at the deck: a dark gap, then the edge of the
    lower piece catching the light from above."""
    seamed = bar.copy()
    cheeks = (slice(0, int(front.CHEEK_WIDTH)), slice(int(front.WIDTH - front.CHEEK_WIDTH), int(front.WIDTH)))
    for row, factor in enumerate((0.05, 0.05, 1.55, 1.45, 1.25, 1.1)):
        for columns in cheeks:
            seamed[row, columns, :3] = np.minimum(seamed[row, columns, :3] * factor, seamed[row, columns, 3:])
    return seamed


def _rail(whole):
    """Squeezed a little, so that its top edge shows from under the main panel, which overlaps it."""
    return resized(whole, bottom_rail.section.size, (0, front.RAIL_TOP - 2, front.WIDTH, front.WHOLE.bottom))


def images(darkroom):
    whole = resized(darkroom.still("front_shots.panels"), front.WHOLE.size)
    panel = crop(whole, main_panel.section)
    bar = _cheek_seam(crop(whole, lower_bar.section.moved(0, front.BAR_TOP)))

    finished = over(panel, legends.on_main_panel() * INK_OPACITY, _meter_faces(panel, lit=True))
    paste(finished, _hiss_lamp(lit=False), main_panel.hissLamp.x, main_panel.hissLamp.y)

    # The last rows show only while the bar is hidden, so they must hold nothing of it.
    finished[int(front.BAR_TOP) :] = finished[int(front.BAR_TOP) - 1]

    yield "_Q570_background_main", finished
    yield "Q570_X_overlay_VU_pwr_OFF", _meter_faces(panel, lit=False)
    yield "Q570_X_overlay_HISS", _hiss_lamp(lit=True)
    yield "_Q570_background_bar", over(bar, legends.on_lower_bar() * INK_OPACITY)
    yield "_Q570_background_main_woodbar", _rail(whole)
    yield "_Q570_background_lowfx", tinted(np.ones(top_bar.section.size[::-1]), rgb(CHARCOAL))
