"""Has Blender take the shots of the studio package, keeps them under build/, and develops them into pictures."""

import ast
import hashlib
import json
import os
import re
import subprocess
import time

import numpy as np

from machine.layout import HEADER, ROOT
from paint.picture import alpha_of, tinted

SOURCES = ROOT / "tools" / "art"
CACHE = ROOT / "build" / "art" / "shots"

# Linear light above this is compressed towards white instead of clipped.
SHOULDER = 0.55


def _sources_of(module, found):
    """The text of a module of ours and of all that it imports."""
    path = SOURCES / (module.replace(".", "/") + ".py")
    if module not in found and path.exists():
        found[module] = path.read_text(encoding="utf-8")
        for package, names in re.findall(r"^from ([\w.]+) import (.*)", found[module], re.MULTILINE):
            for imported in (package, *(package + "." + name for name in re.findall(r"\w+", names))):
                _sources_of(imported, found)
    return found


def _fingerprint(order):
    """Changes with the scene's code, and with the entries of the layout that the code names."""
    code = "".join(ast.dump(ast.parse(text)) for text in _sources_of("studio." + order["module"], {}).values())
    entries = re.findall(r"DesignArea (\w+) (\{.*\})", HEADER.read_text(encoding="utf-8"))
    positions = [numbers for name, numbers in entries if f"attr='{name}'" in code]
    return hashlib.sha256(json.dumps([order, code, positions]).encode()).hexdigest()[:12]


def _develop(light):
    light = light.astype(np.float32)
    alpha = alpha_of(light).clip(0, 1)
    linear = np.maximum(light[..., :3], 0) / np.maximum(alpha, 1e-4)
    headroom = 1 - SHOULDER
    linear = np.where(linear < SHOULDER, linear, SHOULDER + headroom * np.tanh((linear - SHOULDER) / headroom))
    return tinted(alpha, np.where(linear < 0.0031308, 12.92 * linear, 1.055 * linear ** (1 / 2.4) - 0.055))


class Darkroom:
    """A shot is taken again only when its sources or the layout have changed."""

    def __init__(self, draft, threads):
        self.draft = draft
        self.threads = threads

    def frames(self, name, *arguments):
        """The pictures that the function `name` ("module.function") of the studio package yields."""
        module, shot = name.split(".")
        order = {"module": module, "shot": shot, "arguments": arguments, "draft": self.draft}
        path = CACHE / f"{shot}-{_fingerprint(order)}.npy"

        if not path.exists():
            self._shoot({**order, "output": str(path)})
        return [_develop(frame) for frame in np.load(path)]

    def still(self, name, *arguments):
        return self.frames(name, *arguments)[0]

    def _shoot(self, order):
        CACHE.mkdir(parents=True, exist_ok=True)
        started = time.monotonic()
        command = ["blender", "--background", "--factory-startup", "--threads", str(self.threads)]
        command += ["--python-use-system-env", "--python-exit-code", "1", "--python", SOURCES / "studio" / "shoot.py"]
        subprocess.run(
            [*command, "--", json.dumps(order)],
            env={**os.environ, "PYTHONPATH": str(SOURCES)},
            stdout=subprocess.DEVNULL,
            check=True,
        )
        print("rendered", order["shot"], *order["arguments"], f"in {time.monotonic() - started:.0f} s", flush=True)
