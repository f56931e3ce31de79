"""Puts the pictures together as the editor does, and saves the window in several states under build/art/."""

import argparse
from functools import cache
from pathlib import Path
from typing import NamedTuple

from PIL import Image

from machine import front
from machine.geometry import Area
from machine.layout import ROOT, bottom_rail, deck, drawn_size, lower_bar, main_panel, meter, preset_panel, top_bar
from machine.deck import LAMP_WINDOWS
from paint.canvas import Canvas, Type
from paint.picture import to_image

Image.MAX_IMAGE_PIXELS = None


class State(NamedTuple):
    formula: str = "900"
    thru: bool = False
    bypassed: bool = False
    deck_shown: bool = True
    bar_shown: bool = True
    switched_on: bool = True
    knobs: float = 0.5
    colour_blind: bool = False


STATES = {
    "tape-900": State(),
    "tape-456": State(formula="456", switched_on=False, knobs=0.2),
    "thru": State(thru=True, knobs=1),
    "bypassed": State(bypassed=True, bar_shown=False, knobs=0),
    "collapsed": State(deck_shown=False, bar_shown=False),
    "colour-blind": State(colour_blind=True),
}


@cache
def _load(path):
    return Image.open(path).convert("RGBA")


class Window:
    """The window at its largest design size. Areas are measured from `top`."""

    def __init__(self, folder, height):
        self.folder = folder
        self.image = Image.new("RGBA", (int(front.WIDTH), int(height)), "black")
        self.top = 0

    def put(self, image, area):
        self.image.alpha_composite(image.resize(area.size, Image.BILINEAR), (int(area.x), int(area.y + self.top)))

    def draw(self, name, area, frame=0, frames=1):
        image = _load(self.folder / f"{name}.png")
        height = image.height // frames
        self.put(image.crop((0, int(frame) * height, image.width, (int(frame) + 1) * height)), area)

    def knob(self, name, bounds, position, frames=121):
        image = _load(self.folder / f"{name}.png")
        height = bounds.width * (image.height // frames) / image.width
        self.draw(name, bounds._replace(height=height), round(position * (frames - 1)), frames)

    def trimmer(self, bounds, position):
        area = Area.around(front.trimmer_centre(bounds), *drawn_size.screw.size)
        self.draw("Q570_KNsml_SCREW", area, round(position * 139), 140)

    def lever(self, name, bounds, up):
        self.draw(name, Area.around(front.lever_centre(bounds), *drawn_size.lever.size), up, 2)

    def led(self, name, bounds, on, inactive, colour_blind):
        if inactive:
            self.draw(name + "_BTN_OFF", bounds)
        else:
            self.draw(name + ("_CB_BTN" if colour_blind else "_BTN"), bounds, on, 2)

    def text(self, text, area, colour, opacity=1.0):
        canvas = Canvas(area.size).ink(colour, opacity)
        self.put(to_image(canvas.text(text, (area.width / 2, area.height / 2), Type(21)).picture()), area)


def _top_bar(window, state):
    window.draw("_Q570_background_lowfx", top_bar.section)
    window.draw("ICON_01_bypass", top_bar.bypassButton, state.bypassed, 2)
    window.draw("SLD_04_stereo", top_bar.widenerKnob, 2, 3)
    window.draw("ICON_12_state_copy", top_bar.copyButton, 0, 4)
    window.put(Image.new("RGBA", (1, 1), "#c9c9c9"), preset_panel.presetBox.moved(*top_bar.presetPanel[:2]))

    for name, area in (
        ("ICON_02_phase", top_bar.polarityButton),
        ("ICON_04_center", top_bar.widenerStageButton),
        ("ICON_11_state_switch", top_bar.abButton),
        ("ICON_15_menu", top_bar.menuButton),
        ("ICON_06_save", preset_panel.saveButton.moved(*top_bar.presetPanel[:2])),
        ("ICON_07_arrow_LEFT", preset_panel.previousButton.moved(*top_bar.presetPanel[:2])),
        ("ICON_09_arrow_RIGHT", preset_panel.nextButton.moved(*top_bar.presetPanel[:2])),
        ("ICON_10_save_as", preset_panel.saveAsButton.moved(*top_bar.presetPanel[:2])),
    ):
        window.draw(name, area, 0, 2)


def _deck(window, state):
    window.draw("_Q570_background_fx", deck.section)
    lit = ("POWER", "LOAD", "PRE", "STOP") if state.thru else ("POWER", "30 IPS", "SYNC", "PLAY", "RECORD")
    for lamp in () if state.bypassed else lit:
        window.draw("Q570_LED_panel_" + lamp.replace(" ", "_"), LAMP_WINDOWS[lamp][0])

    window.draw(f"Q570_TAPE_reel_L_{state.formula}_still", deck.leftReel, 0, 90)
    window.draw(f"Q570_TAPE_reel_R_{state.formula}_still", deck.rightReel, 0, 60)
    window.draw("Q570_TAPE_head_module", deck.headModule)
    window.draw("Q570_TAPE_head_still", deck.head, 0, 90)
    if state.thru:
        window.draw("Q570_TAPE_THRU_overlay", deck.section)


def _meter(window, bounds, input_db, output_db):
    def part(area):
        return front.meter_part(area).moved(bounds.x, bounds.y)

    for colour, db, readout in (("RED", output_db, meter.outputReadout), ("BLK", input_db, meter.inputReadout)):
        window.draw("Q570_VU_needle_" + colour, part(meter.needleArea), round(139 * (1 + db / 60) ** 3.1), 140)
        window.text(f"{db:.2f}", part(readout), "#8b0000" if db >= -3 else "#000000", 0.7)
    window.draw("Q570_BTN_rawIN", part(meter.inputTapButton), 1, 2)


def _main_panel(window, state):
    panel, running = main_panel, not (state.thru or state.bypassed)
    window.draw("_Q570_background_main", panel.section)
    if state.bypassed:
        window.draw("Q570_X_overlay_VU_pwr_OFF", panel.section)

    _meter(window, panel.meterL, *((-60, -60) if state.bypassed else (-10, -6)))
    _meter(window, panel.meterR, *((-60, -60) if state.bypassed else (-20, -3)))
    if running and not state.switched_on:
        window.draw("Q570_VU_overload_R_mid", panel.meterR)
        window.draw("Q570_VU_overload_R_high", panel.meterR)

    window.knob("Q570_KNBIG_IN", panel.inputKnob, state.knobs, 151)
    window.knob("Q570_KNBIG_OUT", panel.outputKnob, 1 - state.knobs, 151)
    for side, knobs in (("LO", (panel.lsGainKnob, panel.biasLoKnob)), ("HI", (panel.hsGainKnob, panel.biasHiKnob))):
        for bounds in knobs:
            window.knob("Q570_KNsml_" + side, bounds, state.knobs)
    for bounds in (panel.lsButton, panel.hsButton, panel.biasLoButton, panel.biasHiButton):
        window.led("Q570_LED_M", bounds, state.switched_on, state.bypassed, state.colour_blind)

    for names, cells, chosen in (
        (("TAPE", "THRU"), front.rows(panel.tapeModeSwitch, 2), "THRU" if state.thru else running and "TAPE"),
        (("900", "456"), front.columns(panel.tapeFormulaSwitch, 2), running and state.formula),
        (("15", "30"), front.columns(panel.tapeSpeedSwitch, 2), running and "30"),
    ):
        for name, cell in zip(names, cells):
            window.draw("Q570_BTN_" + name, cell, name == chosen, 2)

    window.lever("Q570_SWITCH", panel.shelfPosSwitch, state.switched_on)
    window.draw("Q570_LED_BTN_lock_IO", panel.linkButton, not state.bypassed, 2)
    window.draw("Q570_XPND_REELS", Area(776, 6, 39, 30), state.deck_shown, 2)
    window.trimmer(panel.hissKnob, state.knobs)
    if state.knobs:
        window.draw("Q570_X_overlay_HISS", panel.hissLamp)


def _lower_bar(window, state):
    bar = lower_bar
    window.draw("_Q570_background_bar", bar.section)
    window.draw("Q570_BTN_FX", bar.flangeButton, state.switched_on and not state.thru, 2)
    window.lever("Q570_SWITCH_FX", bar.modModeSwitch, state.switched_on)

    knobs = (bar.lofiRangeKnob, bar.wowKnob, bar.flutterKnob, bar.dlyFeedbackKnob, bar.dlyOffsetKnob, bar.dlyBlendKnob)
    for number, bounds in zip("122334", knobs):
        window.knob("Q570_KNsmlFX" + number, bounds, state.knobs)
    for bounds in (bar.dlyHighPassKnob, bar.dlyLowPassKnob):
        window.trimmer(bounds, state.knobs)
    for index, bounds in enumerate((bar.lofiButton, bar.wfButton, bar.dlyButton, *front.rows(bar.dlyRateSwitch, 3))):
        window.led("Q570_LED_L", bounds, state.switched_on and index < 4, state.thru, state.colour_blind)

    if state.thru:
        metal = Area.between(front.CHEEK_WIDTH, 0, front.WIDTH - front.CHEEK_WIDTH, front.RAIL_TOP - front.BAR_TOP)
        window.put(Image.new("RGBA", (1, 1), "#00000066"), metal)


def compose(folder, state):
    main_top = top_bar.section.height + (deck.section.height if state.deck_shown else 0) + 2
    bottom = lower_bar.section if state.bar_shown else bottom_rail.section
    window = Window(folder, main_top + front.BAR_TOP + bottom.height)
    _top_bar(window, state)

    window.top = top_bar.section.height
    if state.deck_shown:
        _deck(window, state)

    window.top = main_top + front.BAR_TOP
    window.draw("_Q570_background_main_woodbar", bottom_rail.section)
    window.top = main_top
    _main_panel(window, state)

    window.top = main_top + front.BAR_TOP
    if state.bar_shown:
        _lower_bar(window, state)

    window.top = window.image.height - bottom_rail.section.height
    window.draw("Q570_XPND_FX", Area(776, 6, 39, 30), state.bar_shown, 2)
    window.draw("S_button", bottom_rail.sizeButton, 0, 2)
    return window.image.convert("RGB")


def main():
    parser = argparse.ArgumentParser(prog="tools/art/preview", description=__doc__)
    parser.add_argument("folder", nargs="?", type=Path, default=ROOT / "resources", help="where the pictures are")
    folder = parser.parse_args().folder

    output = ROOT / "build" / "art"
    output.mkdir(parents=True, exist_ok=True)
    for name, state in STATES.items():
        window = compose(folder, state)
        window.save(output / f"{name}-1568.png")
        window.reduce(2).save(output / f"{name}-784.png")


if __name__ == "__main__":
    main()
