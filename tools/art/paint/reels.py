"""The strips of the turning reels."""

from machine.deck import DEPTH_SCALE, REEL_STEP_DEGREES, reel_top_centre
from machine.layout import deck
from paint.canvas import Canvas, Type
from paint.picture import denoised, over, rgb, strip, tinted

# The supply reel makes a whole turn, so that its print loops. The take-up reel is blank, and makes two thirds.
REELS = {"left": ("L", deck.leftReel, 90), "right": ("R", deck.rightReel, 60)}


def _printed(picture, area, formula, degrees):
    """Letters the spokes. The ink takes its shading from the metal under it."""
    x, y = reel_top_centre(area)
    canvas = Canvas(area.size)

    for spoke, text, style in (
        (0, formula, Type(76, "Extra Bold", 0.02)),
        (120, "KVT", Type(46, "Bold", 0.16)),
        (240, "TAPE", Type(46, "Bold", 0.16)),
    ):
        with canvas.placed((x - area.x, y - area.y), (1, DEPTH_SCALE), spoke - degrees):
            canvas.text(text, (0, 208), style)

    shading = 0.76 + 0.24 * picture[..., :3].max(axis=2, keepdims=True)
    return over(picture, tinted(canvas.coverage() * 0.92, rgb("#fbf7ec") * shading))


def _frames(darkroom, side, formula):
    _, area, count = REELS[side]
    poses = [denoised(pose, 0.04) for pose in darkroom.frames("deck_shots.reel", side, formula)]

    for frame in range(count):
        picture = poses[frame % len(poses)]
        yield _printed(picture, area, formula, frame * REEL_STEP_DEGREES) if side == "left" else picture


def images(darkroom):
    for side, (letter, _, _) in REELS.items():
        for formula in ("900", "456"):
            yield f"Q570_TAPE_reel_{letter}_{formula}_still", strip(_frames(darkroom, side, formula))
