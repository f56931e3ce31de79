"""Lines, shapes and lettering."""

from contextlib import contextmanager
from functools import cache
from math import pi, radians
from typing import NamedTuple

import cairo
import numpy as np
from PIL import ImageFont

from paint.picture import rgb

OVERSAMPLING = 3
CAP_HEIGHT = 0.727


class Type(NamedTuple):
    """A style of lettering. `tracking` is in ems."""

    size: float
    weight: str = "Semi Bold"
    tracking: float = 0.0


@cache
def _metrics(weight):
    return ImageFont.truetype(f"Inter-{weight.replace(' ', '')}.otf", 1000)


def _letter_positions(text, style):
    """Kerned, which Cairo's own text is not. The last entry is the width of the whole."""
    length = _metrics(style.weight).getlength
    ems = [(length(text[: i + 1]) - length(letter)) / 1000 + i * style.tracking for i, letter in enumerate(text)]
    return [style.size * em for em in (*ems, ems[-1] + length(text[-1]) / 1000)]


def text_width(text, style):
    return _letter_positions(text, style)[-1]


class Canvas:
    """A transparent sheet, drawn on in the current ink. Angles are degrees clockwise from straight up."""

    def __init__(self, size, ink="#ffffff"):
        self.size = size
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size[0] * OVERSAMPLING, size[1] * OVERSAMPLING)
        self.pen = cairo.Context(self.surface)
        self.pen.scale(OVERSAMPLING, OVERSAMPLING)
        self.pen.set_line_cap(cairo.LINE_CAP_ROUND)
        self.pen.set_line_join(cairo.LINE_JOIN_ROUND)
        self.ink(ink)

    def ink(self, colour, opacity=1.0):
        self.pen.set_source_rgba(*rgb(colour), opacity)
        return self

    @contextmanager
    def placed(self, origin, stretch=(1, 1), degrees=0):
        """What is drawn inside is turned, then stretched, then moved to `origin`."""
        self.pen.save()
        self.pen.translate(*origin)
        self.pen.scale(*stretch)
        self.pen.rotate(radians(degrees))
        yield
        self.pen.restore()

    def line(self, points, width, closed=False):
        for point in points:
            self.pen.line_to(*point)
        if closed:
            self.pen.close_path()
        return self._finish(width)

    def polygon(self, points):
        return self.line(points, width=0, closed=True)

    def arc(self, centre, radius, start, end, width, square_ends=False):
        self.pen.save()
        if square_ends:
            self.pen.set_line_cap(cairo.LINE_CAP_BUTT)
        self.pen.arc(*centre, radius, radians(start - 90), radians(end - 90))
        self._finish(width)
        self.pen.restore()
        return self

    def circle(self, centre, radius, width=0):
        return self.arc(centre, radius, 0, 360, width)

    def box(self, area, corner=0, width=0):
        inner = area.inset(corner)
        corners = ((inner.right, inner.bottom), (inner.x, inner.bottom), (inner.x, inner.y), (inner.right, inner.y))
        for quarter, point in enumerate(corners):
            self.pen.arc(*point, corner, quarter * pi / 2, (quarter + 1) * pi / 2)
        self.pen.close_path()
        return self._finish(width)

    def text(self, text, at, style, anchor=0.5):
        """`at` is half way up the capitals, and `anchor` of the way along the text."""
        *positions, width = _letter_positions(text, style)
        self.pen.select_font_face("Inter " + style.weight)
        if style.weight == "Bold":
            self.pen.select_font_face("Inter", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        self.pen.set_font_size(style.size)
        self.pen.set_font_options(_unhinted())

        for letter, x in zip(text, positions):
            self.pen.move_to(at[0] - anchor * width + x, at[1] + style.size * CAP_HEIGHT / 2)
            self.pen.text_path(letter)
        return self._finish(0)

    def picture(self):
        width, height = self.size
        pixels = np.frombuffer(self.surface.get_data(), np.uint8).reshape(height, OVERSAMPLING, width, OVERSAMPLING, 4)
        return pixels.mean(axis=(1, 3), dtype=np.float32)[..., (2, 1, 0, 3)] / 255

    def coverage(self):
        return self.picture()[..., 3:]

    def _finish(self, width):
        """Strokes the path, or fills it when `width` is 0."""
        self.pen.set_line_width(width)
        if width:
            self.pen.stroke()
        else:
            self.pen.fill()
        return self


def _unhinted():
    options = cairo.FontOptions()
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    return options
