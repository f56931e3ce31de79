"""Pictures as arrays of rows of (red, green, blue, alpha): sRGB from 0 to 1, with premultiplied alpha."""

import numpy as np
from PIL import Image


def rgb(code):
    return np.array([int(code[i : i + 2], 16) / 255 for i in (1, 3, 5)], np.float32)


def blank(size):
    return np.zeros((size[1], size[0], 4), np.float32)


def alpha_of(picture):
    return picture[..., 3:]


def tinted(coverage, colour):
    """`colour` (one RGB, or one to a pixel) wherever `coverage` is above 0."""
    coverage = np.atleast_3d(coverage)
    return np.dstack([coverage * colour, coverage]).astype(np.float32)


def over(*layers):
    """Stacks pictures of one size, the first at the bottom."""
    result = layers[0]
    for layer in layers[1:]:
        result = layer + result * (1 - alpha_of(layer))
    return result


def crop(picture, area):
    x, y = round(area.x), round(area.y)
    width, height = area.size
    return picture[y : y + height, x : x + width]


def paste(picture, layer, x, y):
    """Draws `layer` over `picture`, in place, with its corner at (x, y)."""
    below = picture[round(y) :, round(x) :][: layer.shape[0], : layer.shape[1]]
    below[:] = over(below, layer[: below.shape[0], : below.shape[1]])


def resized(picture, size, box=None):
    """Stretches the picture, or the `box` (left, top, right, bottom) of it, to `size`."""
    channels = [Image.fromarray(np.ascontiguousarray(picture[..., i], np.float32)) for i in range(4)]
    result = np.dstack([channel.resize(size, Image.LANCZOS, box) for channel in channels]).clip(0, 1)
    return np.minimum(result, alpha_of(result))


def framed(sprite, size, centre=None, oversampling=2):
    """A frame of `size` with the middle of an oversampled sprite at `centre`, or in its own middle."""
    x, y = centre or (size[0] / 2, size[1] / 2)
    margin = oversampling * max(size)
    padded = np.pad(sprite, ((margin, margin), (margin, margin), (0, 0)))
    left, top = padded.shape[1] / 2 - x * oversampling, padded.shape[0] / 2 - y * oversampling
    return resized(padded, size, (left, top, left + size[0] * oversampling, top + size[1] * oversampling))


def blurred(picture, sigma):
    offsets = np.arange(-int(3 * sigma) - 1, int(3 * sigma) + 2)
    kernel = np.exp(-0.5 * (offsets / sigma) ** 2)
    kernel /= kernel.sum()

    def smooth(line):
        return np.convolve(np.pad(line, offsets[-1]), kernel, "valid")

    for axis in (0, 1):
        picture = np.apply_along_axis(smooth, axis, picture)
    return picture.astype(np.float32)


def denoised(picture, tolerance, reach=2):
    """Averages each pixel with those of its neighbours that differ from it by about `tolerance` or less."""
    height, width = picture.shape[:2]
    padded = np.pad(picture, ((reach, reach), (reach, reach), (0, 0)), "edge")
    total, weights = 0, 0

    for y, x in np.ndindex(2 * reach + 1, 2 * reach + 1):
        neighbour = padded[y : y + height, x : x + width]
        unlikeness = np.square(neighbour - picture).sum(axis=2, keepdims=True) / (3 * tolerance**2)
        weight = np.exp(-unlikeness - ((y - reach) ** 2 + (x - reach) ** 2) / (1.5 * reach**2))
        total, weights = total + neighbour * weight, weights + weight
    return total / weights


def distance_from(centre, reach, size):
    """For each pixel, 0 at `centre` and 1 on the ellipse of half-axes `reach`."""
    y, x = np.mgrid[: size[1], : size[0]] + 0.5
    return np.hypot((x - centre[0]) / reach[0], (y - centre[1]) / reach[1])


def gradient(position, stops):
    """RGB for each value in `position`, from (position, colour code) stops."""
    places, colours = [stop[0] for stop in stops], np.array([rgb(stop[1]) for stop in stops])
    return np.dstack([np.interp(position, places, colours[:, i]) for i in range(3)])


def strip(frames):
    return np.concatenate(list(frames))


def to_image(picture):
    alpha = alpha_of(picture).clip(0, 1)
    straight = np.dstack([picture[..., :3] / np.maximum(alpha, 1e-6), alpha]).clip(0, 1)
    pixels = np.rint(straight * 255).astype(np.uint8)
    pixels[pixels[..., 3] == 0] = 0
    return Image.fromarray(pixels)


def from_image(image):
    pixels = np.asarray(image.convert("RGBA"), np.float32) / 255
    return tinted(alpha_of(pixels), pixels[..., :3])
