"""Blender's entry point: takes one shot, described in JSON as the last argument, and saves its frames."""

import importlib
import json
import sys

import numpy as np


def main():
    order = json.loads(sys.argv[-1])
    shot = getattr(importlib.import_module("studio." + order["module"]), order["shot"])
    np.save(order["output"], np.stack(list(shot(order["draft"], *order["arguments"]))))


main()
