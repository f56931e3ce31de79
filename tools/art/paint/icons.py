"""The line icons of the top strip, and the small buttons on the panels. Each is drawn about its own middle."""

from functools import partial

from machine.geometry import Area
from machine.layout import bottom_rail, main_panel, preset_panel, top_bar
from paint.canvas import Canvas, Type
from paint.picture import strip
from paint.style import AMBER, PANEL_INK

STROKE = 2.5
LETTER = Type(23, "Medium")

GREY = "#a3a6ac"
DIM = "#63666c"
WHITE = "#ffffff"
DIM_AMBER = "#b98a46"
BRASS = "#ecd9ae"


def icon(size, *frames, shown_at=None):
    """A strip of (drawing, colour) frames. The editor stretches each frame to `shown_at`, if that differs."""
    shown_at = shown_at or size

    def render(draw, colour):
        canvas = Canvas(size, colour)
        with canvas.placed((size[0] / 2, size[1] / 2), (size[0] / shown_at[0], size[1] / shown_at[1])):
            draw(canvas)
        return canvas.picture()

    return strip(render(*frame) for frame in frames)


def toggle(size, draw, lit=WHITE, unlit=GREY, shown_at=None):
    return icon(size, (draw, unlit), (draw, lit), shown_at=shown_at)


def power(canvas):
    canvas.arc((0, 1), 11.5, 38, 322, STROKE).line([(0, -13), (0, -1)], STROKE)


def _polarity(canvas):
    canvas.circle((0, 0), 10.5, STROKE).line([(-12, 12), (12, -12)], STROKE)


def width(canvas, waves=2):
    canvas.circle((0, 0), 3)
    for wave in range(waves + 1):
        for side in (90, 270):
            canvas.arc((0, 0), 8.5 + 6 * wave, side - 36, side + 36, STROKE)


def _rings(canvas):
    canvas.circle((-6, 0), 10.5, STROKE).circle((6, 0), 10.5, STROKE)


def _slots(canvas, active):
    canvas.ink(DIM).line([(3, -10), (-3, 10)], STROKE)
    for letter, x in (("A", -20), ("B", 20)):
        canvas.ink(AMBER if letter == active else DIM).text(letter, (x, 0), LETTER)


def _copy_to(canvas, slot):
    with canvas.placed((0, 0), (1 if slot == "B" else -1, 1)):
        canvas.line([(-23, 0), (-1, 0)], STROKE).line([(-8, -7), (-1, 0), (-8, 7)], STROKE)
    canvas.text(slot, (15 if slot == "B" else -15, 0), LETTER)


def _menu(canvas):
    for y in (-9, 0, 9):
        canvas.line([(-13, y), (13, y)], STROKE)


def _disk(canvas):
    canvas.line([(-12, -12), (6, -12), (12, -6), (12, 12), (-12, 12)], STROKE, closed=True)
    canvas.line([(-6, -12), (-6, -5), (3, -5), (3, -12)], STROKE).circle((0, 4), 3.2, STROKE)


def _new_disk(canvas):
    with canvas.placed((-9, 0)):
        _disk(canvas)
    canvas.line([(11, 0), (23, 0)], STROKE).line([(17, -6), (17, 6)], STROKE)


def chevrons(canvas, degrees, count=1):
    """They point up at 0 degrees."""
    with canvas.placed((0, 0), degrees=degrees):
        for index in range(count):
            y = 8 * index - 4 * (count - 1)
            canvas.line([(-9, y + 4), (0, y - 4), (9, y + 4)], STROKE)


def _store_size(canvas):
    """Off centre, to keep clear of the window's corner grip."""
    centre = (-15, -3)
    canvas.text("S", centre, Type(17, "Bold")).box(Area.around(centre, 28, 22), corner=5, width=1.8)


def _link(canvas):
    """A chain on a small black key."""
    key = Area.around((0, 0), 48, 26)
    canvas.pen.save()
    canvas.ink("#000000", 0.2).box(key.inset(-0.8).moved(0.8, 2), corner=13)
    canvas.ink("#4c4d50").box(key, corner=12).ink("#141416").box(key.inset(0.8).moved(0.2, 0.7), corner=11.5)
    canvas.pen.restore()

    for side in (-1, 1):
        canvas.box(Area.around((side * 9, 0), 14, 11), corner=5.4, width=2.2)
    canvas.line([(-6, 0), (6, 0)], STROKE)


def _top_strip():
    bar = top_bar
    # One accent, the amber of the lamps, for whatever is lit.
    stages = zip((GREY, DIM_AMBER, AMBER), range(3))
    arrows = [(partial(_copy_to, slot=slot), colour) for slot in "BA" for colour in (GREY, WHITE)]

    yield "ICON_01_bypass", toggle(bar.bypassButton.size, power, AMBER)
    yield "ICON_02_phase", toggle(bar.polarityButton.size, _polarity, AMBER)
    yield "SLD_04_stereo", icon(bar.widenerKnob.size, *((partial(width, waves=n), colour) for colour, n in stages))
    yield "ICON_04_center", toggle(bar.widenerStageButton.size, _rings, AMBER)
    yield "ICON_11_state_switch", icon(bar.abButton.size, *((partial(_slots, active=slot), GREY) for slot in "AB"))
    yield "ICON_12_state_copy", icon(bar.copyButton.size, *arrows)
    yield "ICON_15_menu", toggle((46, 38), _menu, shown_at=bar.menuButton.size)
    yield "ICON_06_save", toggle(preset_panel.saveButton.size, _disk)
    yield "ICON_10_save_as", toggle(preset_panel.saveAsButton.size, _new_disk)
    yield "ICON_07_arrow_LEFT", toggle(preset_panel.previousButton.size, partial(chevrons, degrees=270))
    yield "ICON_09_arrow_RIGHT", toggle(preset_panel.nextButton.size, partial(chevrons, degrees=90))


def _expander(opens_towards, colour):
    closed, opened = partial(chevrons, degrees=opens_towards, count=2), partial(chevrons, degrees=opens_towards + 180)
    return icon((33, 26), (closed, colour), (opened, colour))


def images(_darkroom):
    yield from _top_strip()
    yield "Q570_XPND_REELS", _expander(0, PANEL_INK)
    yield "Q570_XPND_FX", _expander(180, BRASS)
    yield "S_button", toggle((50, 24), _store_size, unlit=BRASS, shown_at=bottom_rail.sizeButton.size)
    yield "Q570_LED_BTN_lock_IO", toggle(main_panel.linkButton.size, _link, AMBER, "#77797e")
