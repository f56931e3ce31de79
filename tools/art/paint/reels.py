"""The strips of the turning reels."""

import numpy as np

from machine.deck import DEPTH_SCALE, REEL_RADIUS, REEL_STEP_DEGREES, reel_top_centre
from machine.layout import deck
from paint.canvas import Canvas, Type
from paint.picture import denoised, over, rgb, strip, tinted

# The supply reel makes a whole turn, so that its print loops. The take-up reel is blank, and makes two thirds.
REELS = {"left": ("L", deck.leftReel, 90), "right": ("R", deck.rightReel, 60)}

CLAMP_RADIUS = 80

# How far to the left of the front the light's reflection lies.
HIGHLIGHT_RADIANS = 0.25


def _lathe_finish(area):
    """A gain for each pixel: grooves finer than denoising spares, and deeper shade between the highlights."""
    x, y = reel_top_centre(area)
    rows, columns = np.mgrid[: area.size[1], : area.size[0]] + 0.5
    across, along = columns - (x - area.x), (rows - (y - area.y)) / DEPTH_SCALE
    radius = np.hypot(across, along)

    depths = np.random.default_rng(570).standard_normal(REEL_RADIUS // 2)
    grooves = 0.017 * np.interp(radius / 2, np.arange(len(depths)), depths)
    fan = 0.11 * np.cos(2 * (np.arctan2(across, along) + HIGHLIGHT_RADIANS)) - 0.04
    on_flange = np.interp(radius, (CLAMP_RADIUS, CLAMP_RADIUS + 12, REEL_RADIUS - 5, REEL_RADIUS - 2), (0, 1, 1, 0))

    gain = 1 + (grooves + fan) * on_flange
    return np.dstack([gain, gain, gain, np.ones_like(gain)]).astype(np.float32)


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
    finish = _lathe_finish(area)
    poses = [denoised(pose, 0.04) * finish for pose in darkroom.frames("deck_shots.reel", side, formula)]

    for frame in range(count):
        picture = poses[frame % len(poses)]
        yield _printed(picture, area, formula, frame * REEL_STEP_DEGREES) if side == "left" else picture


def images(darkroom):
    for side, (letter, _, _) in REELS.items():
        for formula in ("900", "456"):
            yield f"Q570_TAPE_reel_{letter}_{formula}_still", strip(_frames(darkroom, side, formula))
