"""Boards of walnut, sawn from a simulated trunk."""

import numpy as np
from PIL import Image

from studio import materials

TEXELS_PER_PIXEL = 2

PALE = np.array((0.19, 0.078, 0.027))
MIDDLE = np.array((0.085, 0.03, 0.011))
DARK = np.array((0.016, 0.006, 0.003))


def _figure(length, width, seed):
    """Linear RGB, with the grain running down the rows."""
    random = np.random.default_rng(seed)
    size = (round(width * TEXELS_PER_PIXEL), round(length * TEXELS_PER_PIXEL))
    along, across = np.mgrid[: size[1], : size[0]] / TEXELS_PER_PIXEL

    def noise(cell_along, cell_across):
        cells = random.standard_normal((int(length / cell_along) + 2, int(width / cell_across) + 2))
        return np.asarray(Image.fromarray(cells.astype(np.float32)).resize(size, Image.BICUBIC))

    # The saw passes close by the pith, at a slight slant, which draws the rings out into arches.
    sideways = across - width * random.uniform(0.3, 0.7) + 7 * noise(260, 200) + 1.3 * noise(60, 24)
    depth = 26 + 0.075 * along + 4 * noise(230, 90) + 0.35 * noise(14, 2.5)
    age = np.hypot(sideways, depth) / 3.4
    age += 0.5 * np.sin(age * 1.3) + 0.6 * np.sin(age * 0.47 + seed)
    season = age % 1
    late_wood = season**2.5 * np.clip((1 - season) * 9, 0, 1)

    streaks = 0.11 * np.sin(age * 0.9 + seed) + 0.09 * noise(330, 13) + 0.06 * noise(110, 2.2)
    ripple = 0.022 * noise(7, 45)
    pores = np.clip(noise(7, 0.6) - 0.9, 0, 1)
    darkness = np.clip(0.33 + 0.42 * late_wood + streaks + ripple + 0.34 * pores, 0, 1)

    return np.dstack([np.interp(darkness, (0, 0.5, 1), shades) for shades in zip(PALE, MIDDLE, DARK)])


def board(area, seed):
    """A material for a board that covers `area`, its grain along the longer side."""
    if area.height > area.width:
        return materials.lacquered(_figure(area.height, area.width, seed), area)

    return materials.lacquered(_figure(area.width, area.height, seed).transpose(1, 0, 2), area)
