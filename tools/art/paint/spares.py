"""Plain pictures for the image sets that load, but that no visible control wears."""

from functools import partial

from machine.geometry import Area
from paint import icons
from paint.canvas import Type
from paint.icons import BLUE, GREEN, GREY, ORANGE, RED, WHITE, icon, toggle
from paint.style import NUMERAL

VALUE_BAR = Area.around((0, 0), 134, 34)
VALUE_BAR_FRAMES = 135
VALUE_BARS = {
    "ICON_53_wow": ("WOW", "%"),
    "ICON_54_flutter": ("FLUTR", "%"),
    "ICON_61_fdbk": ("FDBK", "%"),
    "ICON_62_ofst": ("OFST", "ms"),
    "ICON_63_mix": ("MIX", "wet"),
}

# Frame size, then the word of each frame.
WORDS = {
    "BTN_RMS_PK_switch": ((270, 65), "RMS", "PEAK"),
    "ICON_BTM_01_onoff": ((60, 38), "OFF", "ON"),
    "J74_DISP_MIX_POS_mode": ((49, 19), "PRE", "POST"),
    "ICON_19_LMTR": ((75, 38), "LMTR", "LMTR"),
    "ICON_55_delay": ((80, 38), "DELAY", "DELAY"),
    "ICON_52_lofi": ((78, 38), "LO-FI", "LO-FI"),
    "ICON_51_WF": ((72, 38), "W&F", "W&F"),
}


def _word(text):
    return lambda canvas: canvas.text(text, (0, 0), Type(17))


def _ends(canvas, left, right, width):
    canvas.text(left, (6 - width / 2, 0), NUMERAL, anchor=0).text(right, (width / 2 - 6, 0), NUMERAL, anchor=1)


def _value_bar(canvas, name, unit, filled):
    _ends(canvas, name, unit, VALUE_BAR.width)
    canvas.ink(BLUE).box(Area(VALUE_BAR.x, VALUE_BAR.bottom - 4, filled, 4))


def _doubled(draw):
    def drawing(canvas):
        with canvas.placed((0, 0), (2, 2)):
            draw(canvas)

    return drawing


def images(_darkroom):
    for name, (size, off, on) in WORDS.items():
        yield name, icon(size, (_word(off), GREY), (_word(on), WHITE))

    for name, (text, unit) in VALUE_BARS.items():
        frames = ((partial(_value_bar, name=text, unit=unit, filled=n), GREY) for n in range(VALUE_BAR_FRAMES))
        yield name, icon(VALUE_BAR.size, *frames)

    arrows = ((_doubled(partial(icons.chevrons, degrees=degrees)), BLUE) for degrees in (0, 180))
    yield "direction", icon((70, 72), *arrows)
    yield "BTN_RED_power", toggle((64, 64), _doubled(icons.power), RED, "#6b211b")
    yield "ICON_04_stereo", toggle((58, 38), icons.width, BLUE)
    yield "ICON_51_WF_SLDR", icon((72, 38), (_word("W&F"), GREY), (_word("W&F"), GREEN), (_word("FX"), ORANGE))
    yield "ICON_21_LMTR_GR", icon((104, 34), (partial(_ends, left="GR", right="dB", width=104), GREY))
