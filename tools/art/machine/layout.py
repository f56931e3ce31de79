"""The editor's table of positions, read from editor/Layout.h."""

import re
from pathlib import Path
from types import SimpleNamespace

from machine.geometry import Area

ROOT = Path(__file__).resolve().parents[3]
HEADER = ROOT / "editor" / "Layout.h"


def _section(name):
    header = HEADER.read_text(encoding="utf-8")
    body = re.search(r"namespace %s\s*\{(.*?)^\}" % name, header, re.DOTALL | re.MULTILINE).group(1)
    entries = re.findall(r"DesignArea (\w+)\s*\{([-\d\s.,f]+)\}", body)
    return SimpleNamespace(**{key: Area(*map(float, numbers.replace("f", "").split(","))) for key, numbers in entries})


top_bar = _section("topBar")
preset_panel = _section("presetPanel")
deck = _section("deck")
main_panel = _section("mainPanel")
meter = _section("meter")
lower_bar = _section("lowerBar")
bottom_rail = _section("bottomRail")
drawn_size = _section("drawnSize")
