#!/usr/bin/env python3
"""Fails when a folder of src/ includes a layer above it, or a library that belongs behind the engine."""
import re
import sys
from pathlib import Path

LAYERS = [["engine"], ["framework"], ["services"], ["localization"], ["data"], ["ui"],
          ["combat", "characters", "battle"], ["screens"], ["devtools"], ["app"]]
RANK = {folder: rank for rank, peers in enumerate(LAYERS) for folder in peers}
LIBRARY = re.compile(r"SDL|GLES|EGL|bt[A-Z]|Bullet|LinearMath|ft2build|freetype|hb[.-]|unicode/|fontconfig|AL/"
                     r"|sqlite3|nlohmann|curl/")


def problems(path, layer):
    for number, line in enumerate(path.read_text().splitlines(), 1):
        include = re.match(r'\s*#include ([<"])(.+?)[>"]', line)
        if not include:
            continue
        bracket, name = include.groups()
        if bracket == "<":
            if layer != "engine" and LIBRARY.match(name):
                yield f"{path}:{number}: {name} belongs behind the engine"
        elif RANK.get(name.split("/")[0], len(LAYERS)) > RANK[layer]:
            yield f"{path}:{number}: {layer} may not include {name}"


def main():
    source = Path(__file__).resolve().parent.parent / "src"
    files = sorted(path for path in source.rglob("*") if path.suffix in (".h", ".cpp"))
    found = [problem for path in files for problem in problems(path, path.relative_to(source).parts[0])]
    sys.exit("\n".join(found) if found else 0)


main()
