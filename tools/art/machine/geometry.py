"""Points and rectangles in pixels of the backgrounds, y pointing down."""

from math import cos, radians, sin
from typing import NamedTuple


def polar(radius, degrees, centre=(0, 0)):
    """`degrees` runs clockwise from straight up."""
    return centre[0] + radius * sin(radians(degrees)), centre[1] - radius * cos(radians(degrees))


class Area(NamedTuple):
    x: float
    y: float
    width: float
    height: float

    @classmethod
    def between(cls, left, top, right, bottom):
        return cls(left, top, right - left, bottom - top)

    @classmethod
    def around(cls, centre, width, height):
        return cls(centre[0] - width / 2, centre[1] - height / 2, width, height)

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    @property
    def centre(self):
        return self.x + self.width / 2, self.y + self.height / 2

    @property
    def size(self):
        return round(self.width), round(self.height)

    def moved(self, dx, dy):
        return self._replace(x=self.x + dx, y=self.y + dy)

    def inset(self, margin):
        return Area.around(self.centre, self.width - 2 * margin, self.height - 2 * margin)

    def within(self, other):
        """This area as seen from the corner of `other`."""
        return self.moved(-other.x, -other.y)

    def joined(self, other):
        return Area.between(
            min(self.x, other.x), min(self.y, other.y), max(self.right, other.right), max(self.bottom, other.bottom)
        )
