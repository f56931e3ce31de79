"""The 3D scenes. Everything in this package runs inside Blender."""
