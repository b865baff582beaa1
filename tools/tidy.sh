#!/usr/bin/env bash
# Usage: tools/tidy.sh [FILE...]
# Runs clang-tidy, with the checks of .clang-tidy, over every translation unit of the release build (or the files
# given), eight at a time. Prints each finding once and fails if there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

[[ -f build/release/compile_commands.json ]] || cmake --preset release >/dev/null

# clang-tidy cannot read the compiler's precompiled header, so it includes the header itself.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$PWD" "$work" <<'EOF'
import json, shlex, sys
root, work = sys.argv[1:]
units, seen = [], set()
for unit in json.load(open(f"{root}/build/release/compile_commands.json")):
    if unit["file"] in seen or not unit["file"].startswith(f"{root}/") or unit["file"].startswith(f"{root}/build/"):
        continue
    seen.add(unit["file"])
    words, arguments = shlex.split(unit["command"]), []
    while words:
        word = words.pop(0)
        if word == "-Xclang" and words[0] in ("-include-pch", "-include"):
            # -Xclang -include-pch -Xclang FILE.pch, then -Xclang -include -Xclang FILE.hxx
            option = words[0]
            del words[:3]
            if option == "-include":
                arguments += ["-include", f"{root}/src/engine/Precompiled.h"]
        elif word == "-Xclang" and words[0] == "-fno-pch-timestamp":
            words.pop(0)
        elif word != "-Winvalid-pch":
            arguments.append(word)
    units.append({"directory": unit["directory"], "file": unit["file"], "arguments": arguments})
json.dump(units, open(f"{work}/compile_commands.json", "w"))
with open(f"{work}/files", "w") as files:
    files.write("\n".join(unit["file"] for unit in units) + "\n")
EOF

if (($#)); then printf '%s\n' "$@" >"$work/files"; fi

# Each file's findings go to a log of their own; a header's are then shown once, however many files include it.
mkdir "$work/logs"
status=0
xargs -a "$work/files" -P 8 -I '{}' sh -c \
    'clang-tidy-19 -p "$1" --quiet "$2" >"$1/logs/$(echo "$2" | md5sum | cut -c1-16)" 2>&1' _ "$work" '{}' ||
    status=$?

python3 - "$work/logs" <<'EOF'
import os, re, sys
finding = re.compile(r"^\S+:\d+:\d+: (error|warning): ")
shown, current = set(), None
for name in sorted(os.listdir(sys.argv[1])):
    for line in open(os.path.join(sys.argv[1], name), errors="replace"):
        if finding.match(line):
            current = line if line not in shown else None
            if current:
                shown.add(line)
        elif re.match(r"^(\d+ warnings?( and \d+ errors?)? generated|Suppressed \d+ warnings|Use -header-filter|\d+ warnings? treated as errors)", line):
            current = None
            continue
        if current:
            sys.stdout.write(line)
print(f"{len(shown)} findings")
EOF
exit "$status"
