#!/usr/bin/env python3
"""Writes each vector icon that an asset names ("icon:crossbow") to Icons/<name>.svg, in white so that it can be tinted."""
import json
import re
import sys
from pathlib import Path

MENTION = re.compile(r'"icon:([a-z0-9-]+)')


def main():
    source, generated = map(Path, sys.argv[1:])
    collection = json.loads((source / "node_modules/@iconify-json/game-icons/icons.json").read_text())
    names = {name for path in (source / "assets").rglob("*.json") for name in MENTION.findall(path.read_text())}
    # An unknown name is left for the game to report, with the file and field that hold it.
    names &= collection["icons"].keys()

    folder = generated / "Icons"
    folder.mkdir(exist_ok=True)
    for stale in folder.iterdir():
        if stale.stem not in names:
            stale.unlink()
    for name in names:
        icon = collection["icons"][name]
        width, height = (icon.get(side, collection[side]) for side in ("width", "height"))
        body = icon["body"].replace("currentColor", "#fff")
        (folder / f"{name}.svg").write_text(f'<svg width="{width}" height="{height}">{body}</svg>\n')


main()
