#!/usr/bin/env python3
"""Soaks the headless game: random taps, drags and keys on every activity kind and variant at once,
one game process each, fed in lockstep through standard input for MINUTES of wall time. Samples
each process's resident memory every second and prints, once a minute, the peak of that minute
for each process, their largest, and the largest peak since the start (VmHWM, which also counts
short-lived spikes), so memory that grows with play shows as a rising curve. Any process that
ends early fails the soak.

Usage: tools/soak.py [--minutes N] [--binary PATH] [--out DIR] [--seed N]
Works with the release build (build/) and the sanitizer build (build-sanitize/) alike; the
processes run at the lowest priority so a soak can go on beside other work.
"""

import argparse
import os
import random
import shutil
import subprocess
import sys
import threading
import time

KINDS = [
    "REPRESENTA",
    "FRACCIONES_EQUIVALENTES",
    "SIMPLIFICA",
    "SUMA_Y_RESTA",
    "SUMA_Y_RESTA_DISTINTO_DEMOM",
    "MULTIPLICA",
    "DIVIDE",
]
KEYS = [str(d) for d in range(10)] + ["kp%d" % d for d in range(10)] + [
    "return", "backspace", "escape", "up", "down", "left", "right"]
# The keypad's rows and the answer boxes, where most of a child's taps land.
KEYPAD_TOP = 1100


class Run:
    def __init__(self, binary, kind, variant, folder, seed):
        self.name = "%s/%d" % (kind, variant)
        self.random = random.Random(seed)
        self.commands = 0
        self.failure = None
        data = os.path.join(folder, "%s-%d" % (kind, variant))
        shutil.rmtree(data, ignore_errors=True)
        os.makedirs(data)
        self.process = subprocess.Popen(
            ["nice", "-n", "19", binary, "--headless", "--script", "-", "--scene", "Actividad",
             "--kind", kind,
             "--variant", str(variant), "--seed", str(seed), "--data-dir", data],
            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            text=True, bufsize=1 << 16)
        self.time = 0.0

    def line(self):
        r = self.random
        self.time += r.uniform(0.02, 0.4)
        at = "at %.3f " % self.time
        choice = r.random()
        if choice < 0.55:
            y = r.uniform(KEYPAD_TOP, 1920) if r.random() < 0.7 else r.uniform(0, 1920)
            return at + "tap %.0f %.0f" % (r.uniform(0, 1080), y)
        if choice < 0.65:
            return at + "drag %.0f %.0f %.0f %.0f %.2f" % (
                r.uniform(0, 1080), r.uniform(0, 1920), r.uniform(0, 1080),
                r.uniform(0, 1920), r.uniform(0, 0.5))
        return at + "key " + r.choice(KEYS)

    def feed(self, deadline):
        try:
            while time.monotonic() < deadline and self.process.poll() is None:
                self.process.stdin.write("\n".join(self.line() for _ in range(64)) + "\n")
                self.commands += 64
        except (BrokenPipeError, OSError) as error:
            self.failure = "stopped taking commands: %s" % error

    def memory_mb(self, field):
        try:
            with open("/proc/%d/status" % self.process.pid) as status:
                for line in status:
                    if line.startswith(field + ":"):
                        return int(line.split()[1]) / 1024
        except OSError:
            pass
        return 0.0

    def finish(self):
        try:
            self.process.stdin.write("at %.3f quit\n" % (self.time + 1))
            self.process.stdin.close()
        except (BrokenPipeError, OSError):
            pass
        code = self.process.wait(timeout=120)
        if code != 0 and not self.failure:
            self.failure = "exit code %d" % code


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--minutes", type=float, default=10)
    parser.add_argument("--binary", default=os.path.join(root, "build", "fraction-sprint"))
    parser.add_argument("--out", default=os.path.join(root, "build", "soak"))
    parser.add_argument("--seed", type=int, default=20261224)
    args = parser.parse_args()

    runs = [Run(args.binary, kind, variant, args.out, args.seed + 10 * i + variant)
            for i, kind in enumerate(KINDS) for variant in (0, 1)]
    start = time.monotonic()
    deadline = start + args.minutes * 60
    feeders = [threading.Thread(target=run.feed, args=(deadline,), daemon=True) for run in runs]
    for feeder in feeders:
        feeder.start()
    print("minute  largest-peak-MB  largest-VmHWM-MB  commands  peak-MB per run (%s)" %
          " ".join(run.name for run in runs), flush=True)
    minute = 0
    while time.monotonic() < deadline and all(run.process.poll() is None for run in runs):
        minute += 1
        peaks = [0.0] * len(runs)
        while time.monotonic() < min(start + 60 * minute, deadline):
            peaks = [max(p, run.memory_mb("VmRSS")) for p, run in zip(peaks, runs)]
            time.sleep(1)
        lifetime = max(run.memory_mb("VmHWM") for run in runs)
        print("%6d  %15.1f  %16.1f  %8d  %s" % (
            minute, max(peaks), lifetime, sum(run.commands for run in runs),
            " ".join("%.1f" % p for p in peaks)), flush=True)
    for feeder in feeders:
        feeder.join()
    for run in runs:
        run.finish()
    failed = [run for run in runs if run.failure or run.process.returncode != 0]
    for run in failed:
        print("%s: %s" % (run.name, run.failure or "ended early"), file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
