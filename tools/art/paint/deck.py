"""The deck's background, its lamps, the overlay without tape, and the head."""

from machine import deck as measures
from machine.geometry import Area
from machine.layout import deck
from paint import logo
from paint.canvas import Canvas, Type
from paint.picture import alpha_of, blurred, crop, distance_from, gradient, over, resized, rgb, strip, tinted

HEAD_FRAMES = 90

# From the middle of a lit lens to its corners.
GREEN = ("#dcffb8", "#7fe55c", "#1f8a2a")
AMBER = ("#fff0b4", "#ffb63a", "#c2620a")
WHITE = ("#fffbea", "#f5e3b4", "#b08c4e")
RED = ("#ffb08c", "#ff4d30", "#a80f0a")

LAMP_COLOURS = {
    "POWER": AMBER,
    "30 IPS": WHITE,
    "SYNC": GREEN,
    "PRE": RED,
    "LOAD": AMBER,
    "RECORD": RED,
    "STOP": WHITE,
    "PLAY": GREEN,
}


def _draw_lamp_legend(canvas, text, window):
    """A little wider than tall, as lettering looks that lies on the deck."""
    with canvas.placed(window.centre, (1.06, 0.96)):
        canvas.text(text, (0, 0), Type(22 if window.height > 40 else 17, "Bold", 0.05))
    return canvas


def _print():
    canvas = Canvas(deck.section.size, "#96999e")
    for text, (_, window) in measures.LAMP_WINDOWS.items():
        _draw_lamp_legend(canvas, text, window)

    lying = (1, 0.72)
    with canvas.placed((deck.head.centre[0], 100), lying):
        logo.draw_signature(canvas.ink("#c9cbcf", 0.9), (0, 0), 32)
    with canvas.placed((deck.head.centre[0], 384), lying):
        canvas.ink("#141518", 0.9).text("Q570", (0, 0), Type(40, "Extra Bold", 0.03))

    return canvas.picture()


def _lit_lamp(text):
    area, window = measures.LAMP_WINDOWS[text]
    lens, colours = window.within(area), LAMP_COLOURS[text]
    light = distance_from(lens.centre, (lens.width * 0.66, lens.height * 0.95), area.size)

    face = Canvas(area.size).box(lens, corner=4).coverage()
    body = Canvas(area.size).box(lens._replace(height=lens.height + 3.5), corner=4).coverage()
    margin = Canvas(area.size).box(Area(0, 0, *area.size).inset(2)).coverage()
    legend = _draw_lamp_legend(Canvas(area.size), text, lens).coverage()

    return over(
        tinted(blurred(body, 2.5) * blurred(margin, 1) * 0.7, rgb(colours[2])),
        tinted(body, rgb(colours[2]) * 0.8),
        tinted(face, gradient(light, list(zip((0.1, 0.62, 1.1), colours)))),
        tinted(legend * 0.94, rgb(colours[2]) * 0.16),
    )


# A machine that passes its input through does not record, so the picture of it covers that lamp, unlit.
DARK_IN_THRU = ("RECORD",)


def _lamp_holes():
    """Where the editor's lit lamps show through the picture without tape, but not where a lamp that stays dark
    overlaps its neighbour."""
    holes, dark = Canvas(deck.section.size), Canvas(deck.section.size)
    for text, (area, _) in measures.LAMP_WINDOWS.items():
        if text in DARK_IN_THRU:
            dark.box(area)
        else:
            holes.box(area.inset(-1))
    return holes.coverage() * (1 - dark.coverage())


def _without_lamps(picture):
    """The editor paints this over the lit lamps."""
    return picture * (1 - _lamp_holes())


def images(darkroom):
    printed = _print()
    threaded, empty = (
        over(resized(darkroom.still("deck_shots." + shot), deck.section.size), printed)
        for shot in ("threaded", "empty")
    )
    outline = alpha_of(resized(darkroom.still("deck_shots.head_block_outline"), deck.headModule.size))
    drum = [resized(frame, deck.head.size) for frame in darkroom.frames("deck_shots.drum")]

    yield "_Q570_background_fx", threaded
    yield "Q570_TAPE_THRU_overlay", _without_lamps(empty)
    yield "Q570_TAPE_head_module", crop(threaded, deck.headModule) * outline
    yield "Q570_TAPE_head_still", strip(drum[frame % len(drum)] for frame in range(HEAD_FRAMES))

    for text in measures.LAMP_WINDOWS:
        yield "Q570_LED_panel_" + text.replace(" ", "_"), _lit_lamp(text)
