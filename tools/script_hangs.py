#!/usr/bin/env python3
"""Runs the real game headless on COUNT fuzzed scripts and counts the runs that do not end.

Each script is a kept input of the script fuzzer (fuzz/corpus/script/) with a few lines added
at random, many of them at the edges of what a script may say (times and drags of a day or
beyond, 1e308, NaN, points far off the canvas, lines out of order), run with a frame time and a
--seconds drawn the same way. A run that has not ended after TIMEOUT seconds of wall time is a
hang; one ended by a signal is a crash. Prints the count of each outcome and the first hangs'
command lines, and fails when any run hung or crashed.

Usage: tools/script_hangs.py [--count N] [--timeout S] [--jobs J] [--binary PATH] [--seed N]
"""

import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile

EDGE_TIMES = ["86400", "86399.999", "86400.001", "1e308", "1e18", "-1", "inf", "nan", "1e-320",
              "0"]
VERBS = ["tap", "down", "up", "drag", "tapobj", "key", "keydown", "keyup", "tap", "key",
         "quit"]
KEYS = ["return", "kp7", "3", "backspace", "escape", "left"]
DTS = [None] * 16 + ["0.001", "1", "1e-7", "0"]
SECONDS = [None] * 12 + ["5", "30", "86400", "1e18", "-1"]


def number(r, edge, low=0.0, high=20.0):
    if r.random() < edge:
        return r.choice(EDGE_TIMES)
    return "%.3f" % r.uniform(low, high)


def command(r, at):
    verb = r.choice(VERBS)
    text = "at %s %s" % (at, verb)
    if verb in ("tap", "down", "up"):
        return text + " %s %s" % (number(r, 0.01, 0, 1080), number(r, 0.01, 0, 1920))
    if verb == "drag":
        return text + " 100 1500 %s 900 %s" % (number(r, 0.01, 0, 1080), number(r, 0.1, 0, 2))
    if verb == "tapobj":
        return text + " Keypad/button7"
    if verb.startswith("key"):
        return text + " " + r.choice(KEYS)
    return text


def played(r):
    """A script a driver could have written: commands in time order over a minute or so."""
    times = sorted(r.uniform(0, 60) for _ in range(r.randint(3, 30)))
    lines = [command(r, "%.3f" % t) for t in times]
    if r.random() < 0.5:
        lines.append("at %.3f quit" % (times[-1] + 1))
    return lines


def scripts(corpus, count, seed):
    r = random.Random(seed)
    kept = sorted(os.path.join(corpus, name) for name in os.listdir(corpus))
    for index in range(count):
        if r.random() < 0.3:
            with open(kept[index % len(kept)], "rb") as f:
                lines = f.read().decode("utf-8", "replace").splitlines()
        else:
            lines = played(r)
        for _ in range(r.randint(1, 3)):
            # Mostly at its place in time, sometimes anywhere.
            lines.insert(r.randint(0, len(lines)), command(r, number(r, 0.1, 0, 60)))
        # Most scripts keep their lines in time order; the others check that order is enforced.
        if r.random() < 0.8:
            lines.sort(key=sort_key)
        options = []
        dt = r.choice(DTS)
        if dt:
            options += ["--dt", dt]
        seconds = r.choice(SECONDS)
        if seconds:
            options += ["--seconds", seconds]
        yield index, "\n".join(lines) + "\n", options


def sort_key(text):
    words = text.split()
    try:
        return float(words[1]) if len(words) > 1 and words[0] == "at" else 0.0
    except ValueError:
        return 0.0


def run(binary, folder, index, text, options, timeout):
    script = os.path.join(folder, "script-%d.txt" % index)
    with open(script, "w") as f:
        f.write(text)
    data = os.path.join(folder, "data-%d" % index)
    command = [binary, "--headless", "--script", script, "--data-dir", data] + options
    try:
        # Screenshots and dumps the scripts ask for land in the scratch folder.
        code = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              cwd=folder, timeout=timeout).returncode
        outcome = "crash" if code < 0 else "exit %d" % code
    except subprocess.TimeoutExpired:
        outcome = "hang"
    shutil.rmtree(data, ignore_errors=True)
    return outcome, command


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--count", type=int, default=5100)
    parser.add_argument("--timeout", type=float, default=300)
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--binary", default=os.path.join(root, "build", "fraction-sprint"))
    parser.add_argument("--seed", type=int, default=5100)
    args = parser.parse_args()

    os.makedirs(os.path.join(root, "build"), exist_ok=True)
    folder = tempfile.mkdtemp(prefix="script-hangs-", dir=os.path.join(root, "build"))
    counts = {}
    stuck = []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = [pool.submit(run, args.binary, folder, index, text, options, args.timeout)
                for index, text, options in
                scripts(os.path.join(root, "fuzz", "corpus", "script"), args.count, args.seed)]
        for done in concurrent.futures.as_completed(runs):
            outcome, command = done.result()
            counts[outcome] = counts.get(outcome, 0) + 1
            if outcome in ("hang", "crash"):
                stuck.append((outcome, command))
    print("%d scripts: %s" % (args.count, ", ".join(
        "%s %d" % (outcome, n) for outcome, n in sorted(counts.items()))))
    for outcome, command in stuck[:10]:
        print("%s: %s" % (outcome, " ".join(command)))
    if not stuck:
        shutil.rmtree(folder, ignore_errors=True)
        return 0
    # The scripts of hangs and crashes stay for a person to replay.
    kept = {argument for _, command in stuck for argument in command}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if path not in kept:
            shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)
    print("their scripts are in " + folder)
    return 1


if __name__ == "__main__":
    sys.exit(main())
