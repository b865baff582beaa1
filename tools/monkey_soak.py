#!/usr/bin/env python3
"""Runs the pilot's monkey over many seeds and saves, a few games at a time, and reports every run that failed.

Usage: tools/monkey_soak.py PILOT [SECONDS] [SEEDS] [JOBS] [SAVE...]

SEEDS is a count from 1 (6 unless told), or a range such as 7-20; the saves are "new", "level_25" and "level_50"
unless told.

Each run starts a new game on its own data folder: a new player plays from the first battle, any other save is the
debug console's test player of that name ("level_25"). Build the pilot with the sanitize preset to catch faults and
leaks as well.
"""
import itertools
import os
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SUPPRESSIONS = Path(__file__).resolve().parent / "leaks.supp"


def play(pilot, seed, save, seconds):
    opening = "until scene SceneBattle\n" if save == "new" else f"wait 3\noption {save}\nuntil scene SceneHome\n"
    script = opening + f"monkey {seconds}\nstate\n"
    env = dict(os.environ, LSAN_OPTIONS=f"suppressions={SUPPRESSIONS}:print_suppressions=0")
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as data:
        done = subprocess.run(["nice", pilot, "--seed", str(seed), "--data", data], input=script, text=True,
                              capture_output=True, env=env)
    return seed, save, done, time.monotonic() - started


def main():
    pilot = sys.argv[1]
    seconds = int(sys.argv[2]) if len(sys.argv) > 2 else 180
    first, _, last = (sys.argv[3] if len(sys.argv) > 3 else "6").rpartition("-")
    seeds = range(int(first or 1), int(last) + 1)
    jobs = int(sys.argv[4]) if len(sys.argv) > 4 else 3
    saves = sys.argv[5:] or ["new", "level_25", "level_50"]
    runs = list(itertools.product(seeds, saves))
    failed = 0
    with ThreadPoolExecutor(jobs) as pool:
        for seed, save, done, took in pool.map(lambda run: play(pilot, run[0], run[1], seconds), runs):
            verdict = "ok" if done.returncode == 0 else f"FAILED ({done.returncode})"
            print(f"seed {seed} {save}: {seconds} s of play in {took:.0f} s, {verdict}", flush=True)
            if done.returncode != 0:
                failed += 1
                print(done.stdout[-4000:] + done.stderr[-8000:], flush=True)
    print(f"{len(runs) - failed} of {len(runs)} runs ({len(runs) * seconds / 3600:.1f} hours of play) passed")
    sys.exit(1 if failed else 0)


main()
