"""The main panel and the lower bar, without their lettering and with only the shadows of their controls."""

from machine import front
from machine.geometry import Area
from machine.layout import lower_bar, main_panel
from studio import controls, hardware, materials, walnut
from studio.shapes import cylinder, rectangle, slab
from studio.stage import Stage, hide_from_camera

PLATE_LEFT = front.CHEEK_WIDTH + 0.6
PLATE_RIGHT = front.WIDTH - PLATE_LEFT
METER_DEPTH = 14


def _on_bar(area):
    return area.moved(0, front.BAR_TOP)


def _knob_shadow(model, radius, bounds):
    at = front.knob_centre(bounds)
    hide_from_camera(model(radius, at))

    # A deactivated knob is drawn half transparent, and should turn grey rather than show its own shadow.
    patch = cylinder(radius - 3, 0, 0.2, materials.luminous(0.0, 0.35), at, fillet=0.1)
    patch.visible_diffuse = patch.visible_glossy = False


def _button_bank(cells):
    """A black surround with a well for each cap."""
    wells = [rectangle(cell.inset(front.CAP_MARGIN - 2), corner=11) for cell in cells]
    whole = cells[0].joined(cells[-1])
    slab(rectangle(whole.inset(-2), corner=13), -4, 5, materials.plastic(0.005, 0.34, 0.3), bevel=2, holes=wells)
    slab(rectangle(whole.inset(2), corner=10), -4, 0.5, materials.matte())

    for cell in cells:
        hide_from_camera(controls.cap(cell.inset(front.CAP_MARGIN).size, materials.matte(0.2), cell.centre))


def _meter(face):
    window = [rectangle(face, corner=8)]
    slab(rectangle(face.inset(-12), 17), -METER_DEPTH - 6, 9, materials.plastic(0.005, 0.3, 0.3), 4.5, window)
    slab(rectangle(face.inset(-14.5), 20), -4, 4, materials.satin(0.8, 0.3), 2, [rectangle(face.inset(-8), 13)])
    slab(rectangle(face.inset(-4)), -METER_DEPTH - 4, -METER_DEPTH, materials.matte(0.6))


def _main_panel():
    panel = main_panel
    faces = [front.meter_face(bounds) for bounds in (panel.meterL, panel.meterR)]
    plate = Area.between(PLATE_LEFT, 0, PLATE_RIGHT, front.BAR_TOP - 0.5)
    openings = [rectangle(face.inset(-6), corner=8) for face in faces]
    aluminium = materials.brushed((0.44, 0.44, 0.435), roughness=0.54, metallic=0.6, grain=0.1, lean=-0.5)
    slab(rectangle(plate, corner=3), -6, 0, aluminium, bevel=2, holes=openings)

    for face in faces:
        _meter(face)

    for x in (plate.x + 21, plate.right - 21):
        for y in (plate.y + 22, plate.bottom - 22):
            hardware.screw((x, y))

    for bounds in (panel.inputKnob, panel.outputKnob):
        _knob_shadow(controls.large_knob, front.LARGE_KNOB_RADIUS, bounds)
    for bounds in (panel.lsGainKnob, panel.hsGainKnob, panel.biasLoKnob, panel.biasHiKnob):
        _knob_shadow(controls.small_knob, front.SMALL_KNOB_RADIUS, bounds)
    for bounds in (panel.lsButton, panel.hsButton, panel.biasLoButton, panel.biasHiButton):
        hide_from_camera(controls.led(bounds.centre))

    hide_from_camera(controls.lever_nut(front.lever_centre(panel.shelfPosSwitch)))
    hide_from_camera(controls.trimmer(front.trimmer_centre(panel.hissKnob)))
    _button_bank(front.rows(panel.tapeModeSwitch, 2))
    _button_bank(front.columns(panel.tapeFormulaSwitch, 2))
    _button_bank(front.columns(panel.tapeSpeedSwitch, 2))


def _bar_plates():
    """One plate to each group of controls, and one with louvres."""
    aluminium = materials.brushed((0.385, 0.39, 0.395), roughness=0.54, metallic=0.6, grain=0.1, lean=-0.42)
    edges = (PLATE_LEFT - 0.7, *front.BAR_DIVIDERS, PLATE_RIGHT + 0.7)
    vent = _on_bar(front.BAR_VENT)
    louvres = [rectangle(Area.around(row.centre, row.width, 8), corner=4) for row in front.rows(vent, 13)]

    for left, right in zip(edges, edges[1:]):
        plate = Area.between(left + 0.7, front.BAR_TOP + 1, right - 0.7, front.RAIL_TOP)
        slab(rectangle(plate, 3), -6, 0, aluminium, bevel=1.6, holes=louvres if left < vent.x < right else ())

        columns = (plate.centre[0],) if plate.width < 150 else (plate.x + 21, plate.right - 21)
        for x in columns:
            for y in (plate.y + 19, plate.bottom - 20):
                hardware.screw((x, y), radius=6)


def _bar_controls():
    bar = lower_bar
    knobs = (bar.lofiRangeKnob, bar.wowKnob, bar.flutterKnob, bar.dlyFeedbackKnob, bar.dlyOffsetKnob, bar.dlyBlendKnob)

    for bounds in knobs:
        _knob_shadow(controls.small_knob, front.SMALL_KNOB_RADIUS, _on_bar(bounds))
    for bounds in (bar.lofiButton, bar.wfButton, bar.dlyButton, *front.rows(bar.dlyRateSwitch, 3)):
        hide_from_camera(controls.led(front.wide_led_centre(_on_bar(bounds))))
    for bounds in (bar.dlyHighPassKnob, bar.dlyLowPassKnob):
        hide_from_camera(controls.trimmer(front.trimmer_centre(_on_bar(bounds))))

    hide_from_camera(controls.lever_nut(front.lever_centre(_on_bar(bar.modModeSwitch))))
    _button_bank([_on_bar(bar.flangeButton)])


def _cabinet():
    rail = Area.between(-6, front.RAIL_TOP, front.WIDTH + 6, front.WHOLE.bottom + 1)
    slab(rectangle(rail), -90, 18, walnut.board(rail, seed=5), bevel=7)
    hardware.cheeks(-3, front.RAIL_TOP + 8, seed=11)
    slab(rectangle(front.WHOLE.inset(-20)), -60, -40, materials.matte())


def panels(draft):
    stage = Stage(draft, focus=(front.WIDTH / 2, main_panel.section.centre[1]))
    _cabinet()
    _main_panel()
    _bar_plates()
    _bar_controls()
    yield stage.photograph(front.WHOLE, 40)
