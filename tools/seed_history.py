#!/usr/bin/env python3
"""Fills a data folder's history of finished runs with a few weeks of made-up play, to look at
the grown-ups' progress page (and its CSV export) as a family would see it after a while. A tool
for developers and screenshots, not a game feature: the game itself only ever records real runs.

    tools/seed_history.py DATA_DIR [--weeks N] [--seed N]

The game makes the file with its schema on its first start, so start it once on the folder
first (for example: build/fraction-sprint --headless --seconds 0.1 --data-dir DATA_DIR).
"""
import argparse
import pathlib
import random
import sqlite3
import sys
import time

SCHEMA_VERSION = 1
DAY = 86400
# What a child might practise: a kind, its variant, the countdown, and how fast they improve.
PLAN = [
    ("SUMA_Y_RESTA", 0, 120, 6.0),
    ("REPRESENTA", 1, 90, 4.0),
    ("SIMPLIFICA", 0, 120, 3.0),
    ("MULTIPLICA", 1, 90, 5.0),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("data_dir", type=pathlib.Path)
    parser.add_argument("--weeks", type=int, default=4)
    parser.add_argument("--seed", type=int, default=17)
    args = parser.parse_args()
    path = args.data_dir / "history.sqlite3"
    if not path.is_file():
        sys.exit(f"seed_history.py: {path} is missing; start the game once on {args.data_dir}")
    rng = random.Random(args.seed)
    with sqlite3.connect(path) as db:
        version = db.execute("PRAGMA user_version").fetchone()[0]
        if version != SCHEMA_VERSION:
            sys.exit(f"seed_history.py: {path} has schema version {version}, "
                     f"this tool writes {SCHEMA_VERSION}")
        now = int(time.time())
        start = now - args.weeks * 7 * DAY
        rows = []
        for day in range(args.weeks * 7):
            if rng.random() < 0.35:
                continue
            for kind, variant, seconds, growth in PLAN:
                if rng.random() < 0.5:
                    continue
                rights = max(0, int(3 + growth * day / 7 + rng.gauss(0, 2)))
                wrongs = max(0, int(6 - day / 7 + rng.gauss(0, 1.5)))
                score = rights * 10 + rng.randrange(0, 4) * 10
                skips = rng.randrange(0, 4) if variant == 0 else 0
                played = start + day * DAY + rng.randrange(15 * 3600, 19 * 3600)
                rows.append((kind, variant, played, score, rights, wrongs, skips, seconds))
        db.executemany(
            "INSERT INTO runs (kind, variant, played_at, score, right_answers, wrong_answers, "
            "skips_used, length_seconds) VALUES (?, ?, ?, ?, ?, ?, ?, ?)", rows)
    print(f"seed_history.py: {len(rows)} runs added to {path}")


if __name__ == "__main__":
    main()
