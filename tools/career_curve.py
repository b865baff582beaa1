#!/usr/bin/env python3
"""Plays a new player's career on several seeds with the pilot, and prints the curve: for each map, the tries, the
minutes and the player's level at the win, as the median and the range over the seeds.

    tools/career_curve.py [--pilot build/release/brimwald-pilot] [--seeds 1-10] [--jobs 3] [--plan "career 150"]
                          [--picks] [--log DIR]

With --picks it also weighs the weapons and the power-ups: for each, the battles that had it, the share of them that
were won, and how far that share lies above or below what the same maps gave every battle ("lift"). A power-up that
is taken often with a large lift is always right; one with a low lift is close to useless. --log keeps the pilot's
output of each seed in DIR.
"""

import argparse
import re
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

BATTLE = re.compile(
    r"^battle (\d+): map (\d+) (won|lost) in area \d+ of \d+ in ([\d.]+) min, level (\d+), with (.+), taking (.+)$")
STACKED = re.compile(r"^(.+) x(\d+)$")
WEAPON = re.compile(r"^(.+) \(rank \d+, level \d+\)$")


def seed_range(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def play(pilot, plan, seed, log):
    """The battles of one career, each as (map, won, minutes, level, weapon, power-ups)."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as script:
        script.write(plan + "\n")
        script.flush()
        run = subprocess.run([pilot, "--seed", str(seed), script.name], capture_output=True, text=True)
    if log:
        (log / f"seed{seed}.txt").write_text(run.stdout + run.stderr)
    # Counted from the lines of the battles, which come also from a career that stopped on a fault.
    battles = []
    for line in run.stdout.splitlines():
        if match := BATTLE.match(line):
            powerUps = [] if match[7] == "none" else [STACKED.sub(r"\1", name) for name in match[7].split("+")]
            battles.append((int(match[2]), match[3] == "won", float(match[4]), int(match[5]),
                            WEAPON.sub(r"\1", match[6]), powerUps))
    if run.returncode != 0:
        reason = [line for line in (run.stdout + run.stderr).splitlines() if line.startswith("line ")]
        print(f"seed {seed}: the pilot failed after battle {len(battles)}: {reason[-1:]}", file=sys.stderr)
    return battles


def maps_of(battles):
    """Map -> (tries, minutes, level), with minutes and level None while it is not won."""
    maps = {}
    for number, won, minutes, level, _, _ in battles:
        tries = maps.get(number, (0, None, None))[0] + 1
        if maps.get(number, (0, None))[1] is None:
            maps[number] = (tries, minutes, level) if won else (tries, None, None)
    return maps


def spread(values):
    values = [value for value in values if value is not None]
    if not values:
        return "-"
    middle = statistics.median(values)
    text = f"{middle:g}" if isinstance(middle, int) or middle == int(middle) else f"{middle:.1f}"
    return f"{text} ({min(values):g}-{max(values):g})"


def weigh(careers, title, kinds):
    """Prints, for each kind that `kinds` finds in a battle, its battles, its wins and its lift over the maps' own
    share of wins."""
    battles = [battle for career in careers for battle in career]
    played, won = {}, {}
    for number, victory, *_ in battles:
        played[number] = played.get(number, 0) + 1
        won[number] = won.get(number, 0) + victory
    rows = {}
    for battle in battles:
        number, victory = battle[0], battle[1]
        for kind in set(kinds(battle)):
            count, wins, expected = rows.get(kind, (0, 0, 0.0))
            rows[kind] = (count + 1, wins + victory, expected + won[number] / played[number])
    print(f"\n| {title} | Battles | Share of battles | Won | Lift |")
    print("|---|---|---|---|---|")
    for kind, (count, wins, expected) in sorted(rows.items(), key=lambda row: -row[1][0]):
        print(f"| {kind} | {count} | {count / len(battles):.0%} | {wins / count:.0%} | {(wins - expected) / count:+.0%} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--pilot", default="build/release/brimwald-pilot")
    parser.add_argument("--seeds", type=seed_range, default=seed_range("1-10"))
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--plan", default="career 150")
    parser.add_argument("--picks", action="store_true")
    parser.add_argument("--log", type=Path)
    args = parser.parse_args()

    pilot = str(Path(args.pilot).resolve())
    if args.log:
        args.log.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(args.jobs) as pool:
        played = list(pool.map(lambda seed: play(pilot, args.plan, seed, args.log), args.seeds))
    careers = [(maps_of(battles), len(battles)) for battles in played]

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
    if args.picks:
        weigh(played, "Weapon", lambda battle: [battle[4]])
        weigh(played, "Power-up", lambda battle: battle[5])


if __name__ == "__main__":
    main()
