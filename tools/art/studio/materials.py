"""What the machine is made of. Colours are linear."""

import bpy
import numpy as np


def _rgba(colour):
    return (colour, colour, colour, 1) if isinstance(colour, float) else (*colour, 1)


class _Graph:
    """Builds shader nodes. Inputs are given by name or index, as values or as other nodes' outputs."""

    def __init__(self, owner):
        owner.use_nodes = True
        self.tree = owner.node_tree

    def connect(self, node, inputs):
        for key, value in inputs.items():
            if isinstance(value, bpy.types.NodeSocket):
                self.tree.links.new(value, node.inputs[key])
            else:
                node.inputs[key].default_value = value

    def add(self, kind, inputs=None, **settings):
        node = self.tree.nodes.new("ShaderNode" + kind)
        for name, value in settings.items():
            setattr(node, name, value)
        self.connect(node, inputs or {})
        return node

    def vector(self, operation, *operands):
        node = self.add("VectorMath", dict(enumerate(operands)), operation=operation)
        return node.outputs["Value" if operation in ("LENGTH", "DOT_PRODUCT") else "Vector"]

    def position(self, scale=(1, 1, 1)):
        return self.vector("MULTIPLY", self.add("TexCoord").outputs["Object"], scale)

    def ramp(self, value, stops):
        node = self.add("ValToRGB", {0: value})
        elements = node.color_ramp.elements
        elements.remove(elements[1])
        elements[0].position, elements[0].color = stops[0][0], _rgba(stops[0][1])
        for position, colour in stops[1:]:
            elements.new(position).color = _rgba(colour)
        return node.outputs[0]

    def varied(self, colour, noise, amount):
        darker, lighter = (tuple(c * (1 + sign * amount) for c in _rgba(colour)[:3]) for sign in (-1, 1))
        return self.ramp(noise.outputs["Fac"], [(0.2, darker), (0.8, lighter)])

    def direction(self, vector):
        return self.add("VectorTransform", {0: vector}, convert_from="OBJECT", convert_to="WORLD").outputs[0]


class _Surface(_Graph):
    def __init__(self, colour, roughness, metallic=0.0):
        self.material = bpy.data.materials.new("surface")
        super().__init__(self.material)
        self.set({"Base Color": _rgba(colour), "Roughness": roughness, "Metallic": metallic})

    def set(self, inputs):
        self.connect(self.tree.nodes["Principled BSDF"], inputs)
        return self.material


def shade_room(world):
    """A pale ceiling over a dark floor, which gives polished metal a horizon to reflect."""
    graph = _Graph(world)
    upness = graph.vector("DOT_PRODUCT", graph.add("TexCoord").outputs["Generated"], (-0.1, 0.49, 0.05))
    height = graph.add("Math", {0: upness, 1: 0.5}).outputs[0]
    stops = [(0.0, 0.03), (0.4, 0.06), (0.55, (0.2, 0.205, 0.22)), (1.0, (0.36, 0.37, 0.39))]
    graph.connect(graph.tree.nodes["Background"], {"Color": graph.ramp(height, stops)})


def plastic(colour=0.008, roughness=0.36, specular=0.5):
    return _Surface(colour, roughness).set({"Specular": specular})


def matte(colour=0.002):
    return plastic(colour, 1.0, specular=0.0)


def metal(colour=0.75, roughness=0.2):
    return _Surface(colour, roughness, metallic=1.0).material


def satin(colour, roughness=0.45):
    """Bead-blasted metal, which stays bright on the side that faces away from the light."""
    return _Surface(colour, roughness, metallic=0.55).material


def brushed(colour, roughness=0.5, metallic=0.8, grain=0.1, lean=0.0):
    """Sheet metal with a grain that runs from left to right. `lean` moves its band of sheen sideways."""
    surface = _Surface(colour, roughness, metallic)
    streaks = surface.add("TexNoise", {"Vector": surface.position((0.005, 0.55, 0.55)), "Scale": 1, "Roughness": 0.8})
    return surface.set(
        {
            "Base Color": surface.varied(colour, streaks, grain),
            "Anisotropic": 0.8,
            "Tangent": surface.direction((lean, 1, 0)),
        }
    )


def gauze(opacity):
    return _Surface(0.2, 1.0).set({"Alpha": opacity, "Specular": 0})


def spun(colour, roughness=0.42, grain=0.1):
    """Metal faced on a lathe: its highlight fans out from the axis, and stays put while the part turns."""
    surface = _Surface(colour, roughness, metallic=1.0)
    outwards = surface.position((1, 1, 0))
    grooves = surface.add("TexNoise", {"W": surface.vector("LENGTH", outwards), "Scale": 0.3}, noise_dimensions="1D")
    return surface.set(
        {
            "Base Color": surface.varied(colour, grooves, grain),
            "Anisotropic": 0.85,
            "Tangent": surface.direction(outwards),
        }
    )


def wound_tape(colour):
    surface = _Surface(colour, 0.42)
    outwards = surface.position((1, 1, 0))
    layers = surface.add("TexNoise", {"W": surface.vector("LENGTH", outwards), "Scale": 0.16}, noise_dimensions="1D")
    return surface.set(
        {
            "Base Color": surface.varied(colour, layers, 0.45),
            "Specular": 0.16,
            "Anisotropic": 0.8,
            "Tangent": surface.direction(outwards),
        }
    )


def lacquered(texture, area):
    """`texture` (rows of linear RGB, top first) lies over `area` of the part's own x and y."""
    height, width = texture.shape[:2]
    image = bpy.data.images.new("veneer", width, height, float_buffer=True)
    image.pixels.foreach_set(np.dstack([texture, np.ones((height, width))])[::-1].astype(np.float32).ravel())
    image.pack()

    surface = _Surface(0.1, 0.27)
    offset = (-area.x / area.width, area.bottom / area.height, 0)
    place = surface.vector("ADD", surface.position((1 / area.width, 1 / area.height, 0)), offset)
    colour = surface.add("TexImage", {"Vector": place}, image=image, extension="EXTEND").outputs["Color"]
    return surface.set({"Base Color": colour, "Specular": 0.2})


def translucent(colour, glow, reach, roughness=0.22):
    """Plastic with a lamp behind it.

    `glow` lists (distance, colour) from the middle, at 0, to the ellipse of half-axes `reach`, at 1.
    """
    surface = _Surface(colour, roughness)
    distance = surface.vector("LENGTH", surface.position((1 / reach[0], 1 / reach[1], 0)))
    flatness = surface.vector("DOT_PRODUCT", surface.add("NewGeometry").outputs["Normal"], (0, 0, 1))
    thinness = surface.ramp(flatness, [(0.0, 0.75), (0.55, 0.4), (0.85, 0.62), (0.97, 1.0)])
    surface.material.cycles.sample_as_light = False
    return surface.set({"Emission": surface.vector("MULTIPLY", surface.ramp(distance, glow), thinness)})


def luminous(colour, brightness, metallic=0.0):
    """Keeps some of its brightness in the shade, as whatever shows a control's position has to."""
    surface = _Surface(colour, 0.3 if metallic else 0.6, metallic)
    surface.material.cycles.sample_as_light = False
    return surface.set({"Emission": _rgba(brightness)})
