#!/usr/bin/env python3
"""Turns each keyed source in assets/Localization/ into five files of texts in key order, one for each table."""
import json
import re
import sys
from pathlib import Path


def read_tables(source):
    """The keys of each table, in the order that the game was compiled with."""
    tables = {}
    for header in sorted((source / "src/localization").glob("Localization*.h")):
        for name, keys in re.findall(r'BW_TEXT_KEYS\(\w+, "(\w+)",(.*?)\);', header.read_text(), re.DOTALL):
            tables[name] = re.findall(r"\w+", keys)
    return tables


def read_texts(path):
    def refuse_repeats(pairs):
        texts = {}
        for key, text in pairs:
            if key in texts:
                sys.exit(f"{path}: {key} is given twice")
            texts[key] = text
        return texts

    without_comments = re.sub(r"^\s*//.*$", "", path.read_text(encoding="utf-8"), flags=re.MULTILINE)
    try:
        return json.loads(without_comments, object_pairs_hook=refuse_repeats)
    except json.JSONDecodeError as error:
        sys.exit(f"{path}:{error.lineno}: {error.msg}")


def main():
    source, generated = map(Path, sys.argv[1:])
    tables = read_tables(source)
    # Reserved keys only hold a place, and have no text.
    wanted = {key for keys in tables.values() for key in keys if not key.startswith("RESERVED_")}
    (generated / "Data").mkdir(parents=True, exist_ok=True)

    for path in sorted((source / "assets/Localization").glob("*.json")):
        texts = read_texts(path)
        problems = [f"{path}: {key} is missing" for key in sorted(wanted - texts.keys())]
        problems += [f"{path}: {key} is not a key" for key in sorted(texts.keys() - wanted)]
        if problems:
            sys.exit("\n".join(problems))
        for table, keys in tables.items():
            in_order = json.dumps([texts.get(key, "") for key in keys], ensure_ascii=False, indent=0)
            (generated / f"Data/{table}_{path.stem}.json").write_text(in_order, encoding="utf-8")


main()
