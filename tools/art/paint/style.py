"""Inks and lettering. Nothing is set smaller than NUMERAL, which still reads at half size."""

from paint.canvas import Type

PANEL_INK = "#141518"
ACCENT = "#a8251b"
AMBER = "#ffb340"

HEADING = Type(20, "Bold", 0.12)
NAME = Type(17, "Bold", 0.07)
POSITION = Type(15.5, "Bold", 0.02)
NUMERAL = Type(15.5)
LARGE_NUMERAL = Type(17)

