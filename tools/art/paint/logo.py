"""The maker's mark: a tape that runs between two rollers in the shape of a Z."""

from machine.geometry import Area
from paint.canvas import Canvas, Type, text_width
from paint.picture import distance_from, gradient, over, tinted
from paint.style import AMBER

MAKER = "ZENDRIK"


def _threaded_tape(canvas):
    """Fits inside a circle of radius 100 about the origin."""
    canvas.line([(-42, -46), (42, -46), (-42, 46), (42, 46)], 14)
    canvas.circle((-46, -6), 13, width=9).circle((46, 6), 13, width=9)


def draw_mark(canvas, centre, radius):
    with canvas.placed(centre, (radius / 100, radius / 100)):
        canvas.circle((0, 0), 94, width=12)
        _threaded_tape(canvas)


def draw_signature(canvas, centre, size):
    """The mark with the maker's name beside it."""
    style = Type(size, "Bold", 0.24)
    radius, gap = 0.85 * size, 0.55 * size
    left = centre[0] - (2 * radius + gap + text_width(MAKER, style)) / 2
    draw_mark(canvas, (left + radius, centre[1]), radius)
    canvas.text(MAKER, (left + 2 * radius + gap, centre[1]), style, anchor=0)


def images(_darkroom):
    whole = Area(0, 0, 512, 512)
    shade = gradient(distance_from((150, 40), (520, 520), whole.size), [(0, "#4a4d54"), (1, "#131417")])
    disc = tinted(Canvas(whole.size).circle(whole.centre, 246).coverage(), shade)

    canvas = Canvas(whole.size, "#e9e9e6").circle(whole.centre, 240, width=16)
    with canvas.placed(whole.centre, (2.4, 2.4)):
        _threaded_tape(canvas.ink(AMBER))

    yield "logo", over(disc, canvas.picture())
