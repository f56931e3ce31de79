"""The camera and the one light, which are the same for every picture.

One unit is one pixel. The camera looks down the z axis, without perspective, so that a control looks the same
wherever the editor draws it.
"""

import tempfile
from pathlib import Path

import bpy
import numpy as np
from mathutils import Vector

from studio import materials

TOWARDS_LIGHT = Vector((-0.33, 0.64, 0.69)).normalized()
LIGHT_DISTANCE = 2600
SOFTBOX_SIZE = (1900, 1200)
SOFTBOX_RADIANCE = 8.2
CAMERA_DISTANCE = 1000


class Stage:
    """An empty, lit scene. `focus` is the point of the picture at which the light is aimed."""

    def __init__(self, draft, focus=(0, 0)):
        bpy.ops.wm.read_factory_settings(use_empty=True)
        self.draft = draft
        self.scene = bpy.context.scene
        self._set_up_cycles()
        self._add_room()
        self._add_softbox(Vector((focus[0], -focus[1], 0)))
        self._add_camera()

    def photograph(self, area, samples, oversampling=2):
        """Returns linear light with premultiplied alpha, top row first."""
        width, height = (side * oversampling for side in area.size)
        self.scene.render.resolution_x, self.scene.render.resolution_y = width, height
        self.scene.cycles.samples = max(4, samples // 8) if self.draft else samples
        self.scene.cycles.filter_width = 1.5 if oversampling > 1 else 1.25
        self.scene.camera.data.ortho_scale = max(area.size)
        self.scene.camera.location = (area.centre[0], -area.centre[1], CAMERA_DISTANCE)

        # Without a window, Blender hands over a render's pixels only by way of a file.
        with tempfile.TemporaryDirectory() as folder:
            self.scene.render.filepath = str(Path(folder) / "frame.exr")
            bpy.ops.render.render(write_still=True)
            image = bpy.data.images.load(self.scene.render.filepath)
            pixels = np.empty(width * height * 4, np.float32)
            image.pixels.foreach_get(pixels)
            bpy.data.images.remove(image)

        return pixels.reshape(height, width, 4)[::-1].astype(np.float16)

    def _set_up_cycles(self):
        render, cycles = self.scene.render, self.scene.cycles
        render.engine = "CYCLES"
        render.film_transparent = True
        render.use_persistent_data = True
        render.image_settings.file_format = "OPEN_EXR"
        render.image_settings.color_mode = "RGBA"
        cycles.use_denoising = False
        cycles.use_adaptive_sampling = False
        cycles.max_bounces = 4
        cycles.diffuse_bounces = 2
        cycles.caustics_reflective = cycles.caustics_refractive = False
        cycles.sample_clamp_indirect = 2.5

    def _add_room(self):
        self.scene.world = bpy.data.worlds.new("room")
        self.scene.world.cycles.sampling_method = "NONE"
        materials.shade_room(self.scene.world)

    def _add_softbox(self, target):
        light = bpy.data.lights.new("softbox", "AREA")
        light.shape = "RECTANGLE"
        light.size, light.size_y = SOFTBOX_SIZE
        light.energy = SOFTBOX_RADIANCE * 4 * light.size * light.size_y
        softbox = bpy.data.objects.new("softbox", light)
        softbox.location = target + TOWARDS_LIGHT * LIGHT_DISTANCE
        softbox.rotation_euler = TOWARDS_LIGHT.to_track_quat("Z", "Y").to_euler()
        self.scene.collection.objects.link(softbox)

    def _add_camera(self):
        camera = bpy.data.cameras.new("camera")
        camera.type = "ORTHO"
        camera.clip_end = 4 * CAMERA_DISTANCE
        self.scene.camera = bpy.data.objects.new("camera", camera)
        self.scene.collection.objects.link(self.scene.camera)


def hide_from_camera(parts):
    """The parts still cast shadows and show in reflections."""
    for part in parts:
        part.visible_camera = False


def isolate(parts):
    """Everything else still lights, shades and covers the parts, but comes out transparent."""
    for thing in bpy.context.scene.objects:
        thing.is_holdout = thing not in parts
