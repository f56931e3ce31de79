"""What is printed on the main panel and the lower bar.

The lowest 35 pixels of each knob's bounds stay clear, for the value label that fades in there.
"""

from machine import front
from machine.layout import lower_bar, main_panel
from paint import logo, scales
from paint.canvas import Canvas, Type, text_width
from paint.style import ACCENT, HEADING, LARGE_NUMERAL, NAME, NUMERAL, PANEL_INK, POSITION

RULE_WIDTH = 1.6
TRIMMER_NUMERAL = NUMERAL._replace(size=18.5)
LED_CLEARANCE = front.LED_RADIUS + 8


def _ruled_heading(canvas, text, y, left, right, middle=None):
    middle = middle or (left + right) / 2
    clearance = text_width(text, HEADING) / 2 + 11
    canvas.text(text, (middle, y), HEADING)
    canvas.line([(left, y + 7), (left, y), (middle - clearance, y)], RULE_WIDTH)
    canvas.line([(right, y + 7), (right, y), (middle + clearance, y)], RULE_WIDTH)


def _small_scale(canvas, bounds, scale):
    centre = front.knob_centre(bounds)
    scales.draw_ticks(canvas, scale, centre, front.SMALL_KNOB_RADIUS + 4, 5)
    scales.draw_numerals(canvas, scale, centre, front.SMALL_KNOB_RADIUS + 14.5, NUMERAL)


def _trimmer_scale(canvas, bounds, scale):
    """Numerals at the ends stand to the sides, above the value label. They are larger than elsewhere, for the
    trimmers are small and their numerals stand alone."""
    x, y = centre = front.trimmer_centre(bounds)
    scales.draw_ticks(canvas, scale, centre, front.TRIMMER_RADIUS + 3, 3.5)
    (_, lowest), *between, (_, highest) = scale.labels.items()
    canvas.text(lowest, (x - 21, y + 10), TRIMMER_NUMERAL, anchor=1)
    canvas.text(highest, (x + 21, y + 10), TRIMMER_NUMERAL, anchor=0)
    scales.draw_numerals(
        canvas, scale._replace(labels=dict(between)), centre, front.TRIMMER_RADIUS + 11, TRIMMER_NUMERAL
    )


def _lever_positions(canvas, bounds, name, upper, lower):
    x, y = front.lever_centre(bounds)
    canvas.text(name, (x, y - 54), NUMERAL._replace(tracking=0.06))
    canvas.line([(x - 19, y - 41.5), (x + 19, y - 41.5)], RULE_WIDTH)
    # The lower position stands close under the lever, so that it reads above the row of the knobs' end numerals.
    canvas.text(upper, (x, y - 29), POSITION).text(lower, (x, y + 27), POSITION)


def _low_and_high(canvas, heading, buttons, knobs, ruled=True):
    """`knobs` pairs each knob's bounds with its parameter's name. Without rules the heading stands between the value
    labels of the knobs above it."""
    (left, y), (right, _) = (button.centre for button in buttons)
    middle = front.lever_centre(main_panel.shelfPosSwitch)[0] - 2
    if ruled:
        _ruled_heading(canvas, heading, y - 29, left - 14, right + 18, middle)
    else:
        canvas.text(heading, (middle, y - 29), HEADING._replace(tracking=0.04))
    canvas.text("LOW", (left + LED_CLEARANCE, y), NAME, anchor=0)
    canvas.text("HIGH", (right - LED_CLEARANCE, y), NAME, anchor=1)

    for bounds, parameter in knobs:
        _small_scale(canvas, bounds, scales.of(parameter))


def _levels(canvas):
    for name, bounds in (("INPUT", main_panel.inputKnob), ("OUTPUT", main_panel.outputKnob)):
        centre = front.knob_centre(bounds)
        scale = scales.of(name.capitalize())
        scales.draw_ticks(canvas, scale, centre, front.LARGE_KNOB_RADIUS + 4.5, 8)
        scales.draw_numerals(canvas, scale, centre, front.LARGE_KNOB_RADIUS + 18, LARGE_NUMERAL)
        canvas.text(name, (centre[0], bounds.bottom - 49), HEADING._replace(size=22))
        canvas.text("dB", (centre[0], centre[1] + front.LARGE_KNOB_RADIUS + 14), NUMERAL)

    link = main_panel.linkButton
    y = link.centre[1]
    canvas.text("GAIN", (link.x + 2, y), NAME, anchor=1).text("LINK", (link.right - 2, y), NAME, anchor=0)
    for start, side, bounds in ((link.x - 54, -1, main_panel.inputKnob), (link.right + 50, 1, main_panel.outputKnob)):
        name_y, end = bounds.bottom - 49, bounds.centre[0] - side * 62
        bend = end - side * 30
        canvas.line([(start, y), (bend - side * (y - name_y), y), (bend, name_y), (end, name_y)], RULE_WIDTH)


def _tape_choices(canvas):
    for heading, bounds in (("FORMULA", main_panel.tapeFormulaSwitch), ("SPEED", main_panel.tapeSpeedSwitch)):
        _ruled_heading(canvas, heading, bounds.y - 20, bounds.x + 1, bounds.right - 1)

    _trimmer_scale(canvas, main_panel.hissKnob, scales.of("Hiss"))
    lamp = main_panel.hissLamp
    canvas.text("HISS", (lamp.right + 8, lamp.centre[1] - 1.5), NAME, anchor=0)


def _names(canvas):
    middle = main_panel.tapeFormulaSwitch.centre[0]
    canvas.text("Q570", (middle, 47), Type(44, "Extra Bold", 0.01))
    canvas.ink(ACCENT).text("KVT TAPE", (middle, 82), Type(17, "Bold", 0.3))
    # Clear of the bias knobs' value labels, which reach down to 452.
    logo.draw_signature(canvas.ink(PANEL_INK), (220, 482), 19)


def on_main_panel():
    panel = main_panel
    canvas = Canvas(panel.section.size, PANEL_INK)
    shelves = ((panel.lsGainKnob, "LS Gain"), (panel.hsGainKnob, "HS Gain"))
    biases = ((panel.biasLoKnob, "Bias LO Range"), (panel.biasHiKnob, "Bias HI Range"))
    _low_and_high(canvas, "SHELF", (panel.lsButton, panel.hsButton), shelves)
    _low_and_high(canvas, "BIAS", (panel.biasLoButton, panel.biasHiButton), biases, ruled=False)
    _lever_positions(canvas, panel.shelfPosSwitch, "TAPE", "PRE", "POST")
    _levels(canvas)
    _tape_choices(canvas)
    _names(canvas)
    return canvas.picture()


def _beside_led(canvas, text, bounds, style):
    x, y = front.wide_led_centre(bounds)
    canvas.text(text, (x + LED_CLEARANCE + 1, y), style, anchor=0)


def on_lower_bar():
    bar = lower_bar
    canvas = Canvas(bar.section.size, PANEL_INK)
    heading_row, name_row = bar.lofiButton.centre[1], bar.lofiRangeKnob.y - 25

    for text, bounds in (("LO-FI", bar.lofiButton), ("WOW & FLUTTER", bar.wfButton), ("DELAY", bar.dlyButton)):
        _beside_led(canvas, text, bounds, HEADING)
    canvas.text("FLANGE", (bar.flangeButton.centre[0], heading_row), HEADING)

    for name, bounds, parameter in (
        ("RANGE", bar.lofiRangeKnob, "Lo-fi Range"),
        ("WOW", bar.wowKnob, "Wow"),
        ("FLUTTER", bar.flutterKnob, "Flutter"),
        ("FEEDBACK", bar.dlyFeedbackKnob, "DLY FB"),
        ("OFFSET", bar.dlyOffsetKnob, "DLY Offset"),
        ("BLEND", bar.dlyBlendKnob, "DLY Blend"),
    ):
        canvas.text(name, (bounds.centre[0], name_row), NAME)
        _small_scale(canvas, bounds, scales.of(parameter))

    for name, bounds, parameter in (
        ("HP", bar.dlyHighPassKnob, "DLY HP"),
        ("LP", bar.dlyLowPassKnob, "DLY LP"),
    ):
        _trimmer_scale(canvas, bounds, scales.of(parameter))
        canvas.text(name + " Hz", (bounds.centre[0] + 27, heading_row - 9), NAME, anchor=0)

    _lever_positions(canvas, bar.modModeSwitch, "MODE", "SLOW", "FAST")

    speeds = front.rows(bar.dlyRateSwitch, 3)
    canvas.text("SPEED", (front.wide_led_centre(speeds[0])[0] + 32, name_row), NAME)
    for text, bounds in zip(("7.5 IPS", "15 IPS", "30 IPS"), speeds):
        _beside_led(canvas, text, bounds, POSITION)

    return canvas.picture()
