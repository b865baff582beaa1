#!/usr/bin/env python3
"""Plays a new player's career on several seeds with the pilot, and prints the curve: for each map, the tries, the
minutes and the player's level at the win, as the median and the range over the seeds.

    tools/career_curve.py [--pilot build/release/brimwald-pilot] [--seeds 1-10] [--jobs 4] [--plan "career 150"]
"""

import argparse
import re
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

BATTLE = re.compile(r"^battle (\d+): map (\d+) (won|lost) in ([\d.]+) min, level (\d+)$")


def seed_range(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def play(pilot, plan, seed):
    """The maps of one career: map -> (tries, minutes, level), with minutes and level None when it was not won."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as script:
        script.write(plan + "\n")
        script.flush()
        run = subprocess.run([pilot, "--seed", str(seed), script.name], capture_output=True, text=True)
    # Counted from the lines of the battles, which come also from a career that stopped on a fault.
    maps, battles = {}, 0
    for line in run.stdout.splitlines():
        if not (match := BATTLE.match(line)):
            continue
        battles, number = int(match[1]), int(match[2])
        tries = maps.get(number, (0, None, None))[0] + 1
        maps[number] = (tries, float(match[4]), int(match[5])) if match[3] == "won" else (tries, None, None)
    if run.returncode != 0:
        reason = [line for line in (run.stdout + run.stderr).splitlines() if line.startswith("line ")]
        print(f"seed {seed}: the pilot failed after battle {battles}: {reason[-1:]}", file=sys.stderr)
    return maps, battles


def spread(values):
    values = [value for value in values if value is not None]
    if not values:
        return "-"
    middle = statistics.median(values)
    text = f"{middle:g}" if isinstance(middle, int) or middle == int(middle) else f"{middle:.1f}"
    return f"{text} ({min(values):g}-{max(values):g})"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--pilot", default="build/release/brimwald-pilot")
    parser.add_argument("--seeds", type=seed_range, default=seed_range("1-10"))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--plan", default="career 150")
    args = parser.parse_args()

    pilot = str(Path(args.pilot).resolve())
    with ThreadPoolExecutor(args.jobs) as pool:
        careers = list(pool.map(lambda seed: play(pilot, args.plan, seed), args.seeds))

    print(f"`{args.plan}`, seeds {args.seeds.start}-{args.seeds.stop - 1}\n")
    print("| Map | Won | Tries | Minutes | Level |")
    print("|---|---|---|---|---|")
    for number in sorted({number for maps, _ in careers for number in maps}):
        rows = [maps[number] for maps, _ in careers if number in maps]
        won = sum(1 for _, minutes, _ in rows if minutes is not None)
        # A map that was never won counts all of its tries.
        print(f"| {number} | {won}/{len(careers)} | {spread([tries for tries, _, _ in rows])} | "
              f"{spread([minutes for _, minutes, _ in rows])} | {spread([level for _, _, level in rows])} |")
    print(f"\nBattles played: {spread([battles for _, battles in careers])}")
    print("First tries won, maps 1 and 2: " + ", ".join(
        f"{sum(1 for maps, _ in careers if maps.get(number, (0,))[0] == 1 and maps[number][1] is not None)}"
        f"/{len(careers)}" for number in (1, 2)))


if __name__ == "__main__":
    main()
