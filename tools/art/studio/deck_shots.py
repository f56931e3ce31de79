"""The deck with and without tape, and the parts of it that the editor draws as layers of their own."""

from math import pi

import bpy
from mathutils import Matrix

from machine import deck as measures
from machine.deck import LAMP_HEIGHT, plan, plan_area
from machine.front import CHEEK_WIDTH, WIDTH, columns
from machine.geometry import Area
from machine.layout import deck
from studio import hardware, materials, reels, transport
from studio.shapes import rectangle, slab, turn
from studio.stage import Stage, hide_from_camera, isolate

REEL_AREAS = {"left": deck.leftReel, "right": deck.rightReel}


def _strip(top, bottom):
    """The part of the plan between the cheeks that shows between two rows of the picture."""
    return plan_area(Area.between(CHEEK_WIDTH + 0.6, top, WIDTH - CHEEK_WIDTH - 0.6, bottom))


def _plates():
    dark = materials.brushed((0.029, 0.03, 0.033), roughness=0.48, metallic=0.95, grain=0.42, lean=0.27)
    vents = columns(plan_area(Area.between(150, 19, WIDTH - 150, 40)), 64)
    louvres = [rectangle(Area.around(vent.centre, 9, vent.height), corner=4) for vent in vents]

    slab(rectangle(_strip(-20, 56)), -5, 2, materials.plastic(0.01, 0.5, specular=0.2), bevel=1.5, holes=louvres)
    slab(rectangle(_strip(57, 632), corner=3), -30, 0, dark, bevel=1.5)
    slab(rectangle(_strip(633, 644)), -40, 2, materials.satin(0.42, 0.35), bevel=4)
    slab(rectangle(plan_area(deck.section).inset(-200)), -120, -100, materials.matte())

    for x in (CHEEK_WIDTH + 30, WIDTH - CHEEK_WIDTH - 30):
        for y in (78, 612):
            hardware.screw(plan(x, y), radius=9, colour=0.45)


def _lamp_panel(windows):
    whole = windows[0]
    for window in windows:
        whole = whole.joined(window)

    surround = plan_area(whole.inset(-9).moved(0, -2), LAMP_HEIGHT)
    slab(rectangle(surround.inset(-2.5), 14), -2, 2, materials.metal(0.6, 0.3), bevel=1.5)
    slab(rectangle(surround, 12), -2, 3, materials.plastic(0.004, 0.5, specular=0.12), bevel=1.5)

    for window in windows:
        lens = materials.plastic(0.012, 0.3, specular=0.2)
        slab(rectangle(plan_area(window, LAMP_HEIGHT), 6), 0, LAMP_HEIGHT, lens, bevel=2)


def _fixed_parts():
    _plates()
    hardware.cheeks(plan(0, -30)[1], plan(0, 651)[1], seed=23)

    windows = [window for _, window in measures.LAMP_WINDOWS.values()]
    _lamp_panel([window for window in windows if window.x < WIDTH / 2])
    _lamp_panel([window for window in windows if window.x > WIDTH / 2])

    for pack in transport.PACKS.values():
        reels.table(pack.at)
    transport.tension_rollers()


class _Deck:
    """The deck without reels or tape. Whatever is added to it lies on the plan until `tilt`."""

    def __init__(self, draft):
        self.stage = Stage(draft, focus=deck.section.centre)
        _fixed_parts()
        self.head_block = transport.head_block()
        self.drum = transport.drum()

    def thread(self, leaving_out=None):
        for side, pack in transport.PACKS.items():
            if side != leaving_out:
                hide_from_camera(reels.silhouette(pack.radius, pack.at))
        return transport.tape()

    def tilt(self):
        """Lays the plan back, about the line that crosses the middle of the picture."""
        row = deck.section.centre[1]
        hinge = bpy.data.objects.new("hinge", None)
        hinge.matrix_world = (
            Matrix.Translation((0, -row, 0))
            @ Matrix.Rotation(measures.ELEVATION - pi / 2, 4, "X")
            @ Matrix.Translation((0, plan(0, row)[1], 0))
        )
        for thing in self.stage.scene.objects:
            if thing.type in ("MESH", "CURVE"):
                thing.parent = hinge
        self.stage.scene.collection.objects.link(hinge)


def threaded(draft):
    """With tape, and with the reels' shadows in place of the reels."""
    scene = _Deck(draft)
    scene.thread()
    scene.tilt()
    yield scene.stage.photograph(deck.section, 32)


def empty(draft):
    scene = _Deck(draft)
    for pack in transport.PACKS.values():
        reels.spindle(pack.at)
    scene.tilt()
    yield scene.stage.photograph(deck.section, 32)


def head_block_outline(draft):
    scene = _Deck(draft)
    scene.tilt()
    isolate(scene.head_block)
    yield scene.stage.photograph(deck.headModule, 8)


def drum(draft):
    scene = _Deck(draft)
    scene.thread()
    scene.tilt()
    isolate(scene.drum)

    for angle in measures.poses(measures.DRUM_STEP_DEGREES):
        turn(scene.drum, -angle)
        yield scene.stage.photograph(deck.head, 48)


def reel(draft, side, formula):
    scene = _Deck(draft)
    pack = transport.PACKS[side]
    stretch = scene.thread(leaving_out=side)[side]
    parts = reels.reel(side, formula, pack.radius, pack.at)
    scene.tilt()
    isolate([*parts, *stretch])

    for angle in measures.poses(measures.REEL_STEP_DEGREES)[: 1 if draft else None]:
        turn(parts, -angle)
        yield scene.stage.photograph(REEL_AREAS[side], 64, oversampling=1)
