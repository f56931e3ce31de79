"""Outlines, and the solids made from them.

Outlines are lists of (x, y) with y pointing down, as in the pictures; Blender's y points up.
"""

from math import cos, pi, radians, sin

import bpy
import numpy as np
from mathutils import Vector

from machine.geometry import polar


def arc(radius, start, end, centre=(0, 0), step=2):
    count = max(1, round(abs(end - start) / step))
    return [polar(radius, start + (end - start) * i / count, centre) for i in range(count + 1)]


def circle(radius, centre=(0, 0)):
    return arc(radius, 0, 360, centre)[:-1]


def turned(outline, degrees):
    c, s = cos(radians(degrees)), sin(radians(degrees))
    return [(x * c - y * s, x * s + y * c) for x, y in outline]


def _corner(before, point, after, reach, steps=8):
    """A curve that cuts the corner at `point`, leaving the edges at most `reach` away from it."""
    before, point, after = Vector(before), Vector(point), Vector(after)
    start, end = (point.lerp(other, min(0.49, reach / (other - point).length)) for other in (before, after))
    return [tuple(start.lerp(point, i / steps).lerp(point.lerp(end, i / steps), i / steps)) for i in range(steps + 1)]


def rounded(polygon, reach):
    following = polygon[1:] + polygon[:1]
    return [p for i, point in enumerate(polygon) for p in _corner(polygon[i - 1], point, following[i], reach)]


def softened(outline, reach):
    """Rounds the corners of an outline that has curved sides, over about `reach` to either side."""
    points = np.array([*outline, outline[0]])
    along = np.concatenate([[0], np.hypot(*np.diff(points, axis=0).T).cumsum()])
    stations = np.linspace(0, along[-1], round(along[-1] / 3), endpoint=False)
    window = stations[:, None] + np.linspace(-reach, reach, 25)
    return list(zip(*(np.interp(window % along[-1], along, axis).mean(axis=1) for axis in points.T)))


def rectangle(area, corner=0):
    points = [(area.x, area.y), (area.right, area.y), (area.right, area.bottom), (area.x, area.bottom)]
    return rounded(points, corner) if corner else points


def _place(data, material, at):
    data.materials.append(material)
    thing = bpy.data.objects.new("part", data)
    thing.location = (at[0], -at[1], 0)
    bpy.context.scene.collection.objects.link(thing)
    return thing


def slab(outline, bottom, top, material, bevel=1.0, holes=(), at=(0, 0)):
    """A plate between two heights, its edges rounded."""
    curve = bpy.data.curves.new("slab", "CURVE")
    curve.dimensions = "2D"
    curve.fill_mode = "BOTH"
    curve.extrude = (top - bottom) / 2 - bevel
    curve.bevel_depth = bevel
    curve.offset = -bevel

    for loop in (outline, *holes):
        spline = curve.splines.new("POLY")
        spline.use_cyclic_u = True
        spline.points.add(len(loop) - 1)
        for point, (x, y) in zip(spline.points, loop):
            point.co = (x, -y, 0, 1)

    thing = _place(curve, material, at)
    thing.location.z = (top + bottom) / 2
    return thing


def skin(rings, material, at=(0, 0), closed=True):
    """A smooth surface through equally long rows of (x, y, z)."""
    count = len(rings[0])
    faces = [
        (row * count + i, (row + 1) * count + i, (row + 1) * count + (i + 1) % count, row * count + (i + 1) % count)
        for row in range(len(rings) - 1)
        for i in range(count if closed else count - 1)
    ]
    mesh = bpy.data.meshes.new("skin")
    mesh.from_pydata([(x, -y, z) for ring in rings for x, y, z in ring], [], faces)
    mesh.polygons.foreach_set("use_smooth", [True] * len(faces))
    mesh.use_auto_smooth = True
    mesh.auto_smooth_angle = radians(50)

    thing = _place(mesh, material, at)
    thing.modifiers.new("flat faces stay flat", "WEIGHTED_NORMAL").keep_sharp = True
    return thing


def lathe(profile, material, at=(0, 0), fillet=0.8, flutes=0, flute_depth=0.0):
    """A turned part. `profile` lists (radius, z) from the foot, over the top, towards the axis."""
    corners = [p for i in range(1, len(profile) - 1) for p in _corner(*profile[i - 1 : i + 2], fillet, steps=4)]
    widest = max(radius for radius, _ in profile)
    count = flutes * 12 if flutes else 180

    def point(radius, z, i):
        # Flutes die away towards the axis, leaving the top round.
        cut = flute_depth * abs(sin(pi * i / 12)) * (radius / widest) ** 3
        return (*polar(max(radius - cut, 0.001), 360 * i / count), z)

    rings = [[point(radius, z, i) for i in range(count)] for radius, z in (profile[0], *corners, profile[-1])]
    return skin(rings, material, at)


def cylinder(radius, bottom, top, material, at=(0, 0), fillet=1.0):
    return lathe([(radius, bottom), (radius, top), (0, top)], material, at, fillet)


def dome(radius, bottom, height, material, at=(0, 0)):
    profile = [(radius * cos(i * pi / 16), bottom + height * sin(i * pi / 16)) for i in range(9)]
    return lathe(profile, material, at, fillet=radius)


def turn(parts, degrees):
    """Sets each part's clockwise angle about its own axis."""
    for part in parts:
        part.rotation_euler.z = -radians(degrees)
