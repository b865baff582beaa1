#!/usr/bin/env python3
"""Kills the pilot at random moments of a career, and checks that each restart finds the last completed save.

Usage: tools/kill_career.py PILOT [KILLS] [SEED]

Every victory is saved at once, before the pilot prints its line, so a restart must count at least the maps that
were printed as won, never fewer than the restart before, and set no damaged save aside.
"""
import json
import random
import subprocess
import sys
import tempfile
import time
from pathlib import Path


def run(pilot, data, script, timeout=None):
    return subprocess.run(["stdbuf", "-oL", pilot, "--data", str(data)], input=script, text=True,
                          capture_output=True, timeout=timeout)


def state(pilot, data):
    done = run(pilot, data, "wait 1\nstate\n", timeout=120)
    if done.returncode != 0:
        sys.exit(f"The game did not restart:\n{done.stdout}{done.stderr}")
    return json.loads(done.stdout.strip().splitlines()[-1])


def main():
    pilot = sys.argv[1]
    kills = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    dice = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    with tempfile.TemporaryDirectory() as folder:
        data = Path(folder)
        won = 0
        last = state(pilot, data)
        for kill in range(1, kills + 1):
            with tempfile.TemporaryFile("w+") as out:
                game = subprocess.Popen(["stdbuf", "-oL", pilot, "--data", str(data)], stdin=subprocess.PIPE,
                                        stdout=out, stderr=subprocess.DEVNULL, text=True)
                game.stdin.write("career 30\n")
                game.stdin.close()
                delay = dice.uniform(0.1, 8.0)
                time.sleep(delay)
                finished = game.poll() is not None
                game.kill()
                ended = game.wait()
                out.seek(0)
                lines = out.read().splitlines()
            won += sum(1 for line in lines if line.startswith("battle ") and " won " in line)
            now = state(pilot, data)
            damaged = sorted(path.name for path in data.glob("*.damaged*"))
            print(f"kill {kill} after {delay:.1f} s: maps {now['mapsCompleted']}, level {now['playerLevel']}, "
                  f"printed wins {won}, scene {now['scene']}{' (had ended)' if finished else ''}", flush=True)
            problems = []
            if finished and ended != 0:
                problems.append(f"the career failed ({ended}): " + " / ".join(lines[-5:]))
            if now["faults"]:
                problems.append(f"{now['faults']} faults")
            if damaged:
                problems.append("damaged: " + ", ".join(damaged))
            if now["mapsCompleted"] < max(won, last["mapsCompleted"]):
                problems.append("a completed battle was lost")
            if now["playerLevel"] < last["playerLevel"]:
                problems.append("the player's level went down")
            if problems:
                sys.exit("; ".join(problems))
            last = now
            if finished:
                # The career ended by itself, with the last map won: begin again, so that every kill lands in play.
                for path in data.iterdir():
                    path.unlink() if path.is_file() else None
                won = 0
                last = state(pilot, data)
    print(f"{kills} kills, and every restart had its last completed save")


main()
