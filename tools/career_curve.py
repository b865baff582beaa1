#!/usr/bin/env python3
"""Plays a new player's career on several seeds with the pilot, and prints the curve: for each map, the tries, the
minutes and the player's level at the win, as the median and the range over the seeds.

    tools/career_curve.py [--pilot build/release/brimwald-pilot] [--seeds 1-10] [--jobs 3] [--plan "career 150"]
                          [--picks] [--log DIR] [--arming "WEAPON, WEAPON"]

With --picks it also weighs the weapons and the power-ups: for each, the battles that had it, the share of them that
were won, and how far that share lies above or below what the same maps gave every battle ("lift"). A power-up that
is taken often with a large lift is always right; one with a low lift is close to useless. --log keeps the pilot's
output of each seed in DIR.

With --arming it plays the plan once for each weapon named, taking it up as soon as it can, and compares them: the map
from which the careers fought with it, the maps won, the battles, the tries that a map took with it in hand, the
minutes of a won battle with it, the last map won, and the battles that the maps won with it in hand took against
those that the first weapon named took on the same maps.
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
    return f"{text} ({min(values):.3g}-{max(values):.3g})"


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


def weigh_weapons(pilot, plan, seeds, jobs, weapons, log):
    """Plays the plan arming each weapon in turn and prints, for each, how far and how fast its careers went from the
    map where they took it up. The first weapon named is the yardstick: the last column weighs the battles that each
    took on the maps where it was in hand against those that the first one's careers took on the same maps."""
    print(f"\n`{plan} arming WEAPON`, seeds {seeds.start}-{seeds.stop - 1}\n")
    print("| Weapon | From map | Maps won | Battles | Tries a map after taking it | Minutes a won battle | "
          "Last map won | Battles against the first |")
    print("|---|---|---|---|---|---|---|---|")
    yardstick = None
    for weapon in weapons:
        folder = log / weapon.replace(" ", "_") if log else None
        if folder:
            folder.mkdir(parents=True, exist_ok=True)
        with ThreadPoolExecutor(jobs) as pool:
            careers = list(pool.map(lambda seed: play(pilot, f"{plan} arming {weapon}", seed, folder), seeds))
        yardstick = yardstick or careers
        starts, tries, minutes, won, last = [], [], [], [], []
        armedBattles = theirBattles = 0
        for battles, theirs in zip(careers, yardstick):
            armed = [battle for battle in battles if battle[4] == weapon]
            maps = maps_of(battles)
            won.append(sum(1 for _, minute, _ in maps.values() if minute is not None))
            last.append(max((number for number, (_, minute, _) in maps.items() if minute is not None), default=0))
            if not armed:
                continue
            starts.append(armed[0][0])
            wins = [battle for battle in armed if battle[1]]
            if wins:
                tries.append(len(armed) / len(wins))
            minutes.extend(battle[2] for battle in wins)
            # Only the maps that both careers won count, so that neither is weighed on a map the other never left.
            mapsArmed = {battle[0] for battle in wins} & {battle[0] for battle in theirs if battle[1]}
            armedBattles += sum(1 for battle in armed if battle[0] in mapsArmed)
            theirBattles += sum(1 for battle in theirs if battle[0] in mapsArmed)
        against = f"{armedBattles / theirBattles:.2f}" if theirBattles else "-"
        print(f"| {weapon} | {spread(starts)} | {spread(won)} | {spread([len(battles) for battles in careers])} | "
              f"{spread(tries)} | {spread(minutes)} | {spread(last)} | {against} |")

def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--pilot", default="build/release/brimwald-pilot")
    parser.add_argument("--seeds", type=seed_range, default=seed_range("1-10"))
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--plan", default="career 150")
    parser.add_argument("--picks", action="store_true")
    parser.add_argument("--log", type=Path)
    parser.add_argument("--arming", help="weapons, joined by commas")
    args = parser.parse_args()

    pilot = str(Path(args.pilot).resolve())
    if args.log:
        args.log.mkdir(parents=True, exist_ok=True)
    if args.arming:
        weigh_weapons(pilot, args.plan, args.seeds, args.jobs, [name.strip() for name in args.arming.split(",")],
                      args.log)
        return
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
