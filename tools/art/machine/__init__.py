"""The machine's measurements, shared by the 3D scenes and the 2D painting."""
