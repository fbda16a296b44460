#!/usr/bin/env python3
"""Plays the game headless in the given languages and saves a screenshot of every screen a
child meets: the start-up chain every 0.1 s (in the first language only), the main menu with
its settings, credits and language panels, the grown-ups' gate and progress page over weeks of
made-up runs, the activity selector in one- and two-player mode scrolled to the top and to the
bottom (in the first language also a picture every 0.1 s through its first visit's introduction
and through the start of an activity or of a match), and in an activity the intro, each kind's
tutorial, the exercise, the right-answer and combo messages, the end display (a new best, a
score, nothing scored) and the review prompt over the selector; for the multiple-choice variant
of each kind its tutorial, the exercise, and the options lit after a right and after a wrong
choice; and of a two-player match: the countdown, the race with a wrong answer marked and a skip
used, and the winner display (player 1 winning in the first language, player 2 in the others).

    tools/screen_tour.py [--out DIR] [--only startup|menu|progress|selector|activity|match]
                         [LANG ...]                              (default: en fr ru cs)

The pictures are for a person to look at: text cut, overflowing its box or drawn as empty
boxes shows at a glance. The game is driven in lockstep through its script on standard input,
and the answers are worked out from the labels it dumps, as a child would read them.
"""
import argparse
import json
import math
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
BINARY = ROOT / "build" / "fraction-sprint"
KINDS = ["REPRESENTA", "FRACCIONES_EQUIVALENTES", "SIMPLIFICA", "SUMA_Y_RESTA",
         "SUMA_Y_RESTA_DISTINTO_DEMOM", "MULTIPLICA", "DIVIDE"]
# The intro and the tutorial's fade: the exercise is on screen and taking answers by then.
PLAYING_AT = 8.2
# The countdown of the typed variant ends 120 s after the intro and the tutorial (tapped away at
# 4.7 s, gone one second later, then 1.5 s of the intro's last fades). The answer left in the
# boxes is judged then, and its message blocks taps for 1.5 s more.
ENDS_AT = 4.7 + 1 + 1.5 + 120
SETTLED = 1.6
# The middle of the grown-ups' gate's hold button.
HOLD_X, HOLD_Y = 540, 1030


class Game:
    def __init__(self, data_dir, arguments):
        self.data_dir = pathlib.Path(data_dir)
        self.dumps = 0
        self.process = subprocess.Popen(
            [str(BINARY), "--headless", "--script", "-", "--data-dir", str(data_dir)] + arguments,
            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            text=True)

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def wait_for(self, path):
        deadline = time.monotonic() + 60
        while not path.exists() and time.monotonic() < deadline:
            time.sleep(0.005)
        # The file may still be being written when it first appears.
        time.sleep(0.05)

    def screenshot(self, at, path):
        self.send(f"at {at:.3f} screenshot {path}")
        self.wait_for(path)

    def objects(self, at):
        path = self.data_dir / f"dump{self.dumps}.json"
        self.dumps += 1
        self.send(f"at {at:.3f} dump {path}")
        self.wait_for(path)
        shown = {}
        for line in path.read_text(encoding="utf-8").splitlines():
            try:
                entry = json.loads(line.rstrip(","))
            except json.JSONDecodeError:
                continue
            if isinstance(entry, dict) and "path" in entry:
                shown[entry["path"]] = entry
        return shown

    def read(self, at):
        """The paths of the active objects and the texts of the active labels, by path."""
        objects = self.objects(at)
        active = {path for path, entry in objects.items() if entry.get("active")}
        return active, {path: entry["text"] for path, entry in objects.items()
                        if path in active and "text" in entry}

    def labels(self, at):
        return self.read(at)[1]

    def finish(self):
        self.process.stdin.close()
        return self.process.wait(timeout=120)


def number(labels, suffix):
    for path, text in labels.items():
        if path.endswith(suffix) and text.strip().isdigit():
            return int(text)
    raise RuntimeError(f"nothing shown at {suffix}")


def solve_operation(labels):
    a, b = number(labels, "frac1/numerador"), number(labels, "frac1/denominador")
    c, d = number(labels, "frac2/numerador"), number(labels, "frac2/denominador")
    sign = next(text for path, text in labels.items() if path.endswith("/signo"))
    top = a * d + c * b if sign == "+" else a * d - c * b
    common = math.gcd(top, b * d)
    return top // common, b * d // common


def shown_fraction(labels, prefix):
    return number(labels, f"{prefix}/numerador"), number(labels, f"{prefix}/denominador")


def solve_choice(kind, active, labels):
    """The value of the right answer to the multiple-choice question on screen."""
    if kind == "REPRESENTA":
        division = re.compile(r".*activity_representaV2/fractionBar/division\d+(/fill)?$")
        matches = [division.match(path) for path in active]
        filled = sum(1 for m in matches if m and m.group(1))
        parts = sum(1 for m in matches if m and not m.group(1))
        return filled, parts
    if kind == "FRACCIONES_EQUIVALENTES":
        return shown_fraction(labels, "activity_fracciones_equivalentesV2/fraction")
    if kind == "SIMPLIFICA":
        return shown_fraction(labels, "activity_simplificaV2/frac")
    (a, b), (c, d) = (shown_fraction(labels, "activity_operacionV2/frac1"),
                      shown_fraction(labels, "activity_operacionV2/frac2"))
    sign = next(text for path, text in labels.items() if path.endswith("V2/signo"))
    if sign == "\u00d7":
        return a * c, b * d
    if sign == "\u00f7":
        return a * d, b * c
    return (a * d + c * b if sign == "+" else a * d - c * b), b * d


def option_worth(labels, value):
    for i in range(4):
        num, den = shown_fraction(labels, f"op_manager/option{i}/fraction")
        if num * value[1] == value[0] * den:
            return i
    raise RuntimeError(f"no option is worth {value[0]}/{value[1]}")


def tour_choice(out, lang, kind, work):
    game = Game(work / f"{lang}-{kind}-v2", ["--seed", "3", "--scene", "Actividad", "--kind", kind,
                                             "--variant", "1", "--lang", lang])
    prefix = out / f"{lang}-{kind.lower()}-v2"
    # The hand has tapped the right answer and every answer shows what it is.
    game.screenshot(3.6, pathlib.Path(f"{prefix}-tutorial.png"))
    game.send("at 4.7 tap 540 960")
    game.screenshot(PLAYING_AT, pathlib.Path(f"{prefix}-playing.png"))
    t = PLAYING_AT
    for name, right in (("right", True), ("wrong", False)):
        active, labels = game.read(t)
        chosen = option_worth(labels, solve_choice(kind, active, labels))
        game.send(f"at {t + 0.1:.3f} tapobj op_manager/option{chosen if right else (chosen + 1) % 4}")
        game.screenshot(t + 0.45, pathlib.Path(f"{prefix}-{name}.png"))
        t += 1.7
    game.send(f"at {t:.3f} quit")
    return game.finish()


def answer(game, t, fraction):
    def tap(path):
        nonlocal t
        t += 0.1
        game.send(f"at {t:.3f} tapobj {path}")
    tap("numeradorUser/background")
    for digit in str(fraction[0]):
        tap(f"Keypad/button{digit}")
    tap("denominadorUser/background")
    for digit in str(fraction[1]):
        tap(f"Keypad/button{digit}")
    tap("Keypad/buttonCheck")
    return t


def tour_startup(out, lang, work):
    """From launch to the menu, every 0.1 s: the turning loading indicator, the maker's logo
    animation and the menu's first frames, to see that the motion reads as smooth."""
    game = Game(work / f"{lang}-startup", ["--seed", "3", "--lang", lang])
    for frame in range(46):
        game.screenshot(frame / 10, out / f"{lang}-startup-{frame:02d}.png")
    game.send("at 4.6 quit")
    return game.finish()


def tour_menu(out, lang, work):
    """The home screen and each of its panels, opened by their buttons and closed again with
    the back key, which at last quits the game."""
    game = Game(work / f"{lang}-menu", ["--seed", "3", "--scene", "Menu", "--lang", lang])
    prefix = out / f"{lang}-menu"
    game.screenshot(1.0, pathlib.Path(f"{prefix}.png"))
    game.send("at 1.1 tapobj settingsButton")
    # One switch turned off, so both states of a check show.
    game.send("at 1.6 tapobj showTutorialsButton")
    game.screenshot(2.0, pathlib.Path(f"{prefix}-settings.png"))
    game.send("at 2.1 tapobj creditsButton")
    game.screenshot(3.0, pathlib.Path(f"{prefix}-credits.png"))
    game.send("at 3.1 key escape")
    game.send("at 3.6 key escape")
    game.send("at 4.2 tapobj languageButton")
    game.screenshot(5.0, pathlib.Path(f"{prefix}-languages.png"))
    game.send("at 5.1 key escape")
    game.send("at 5.7 key escape")
    return game.finish()


def tour_progress(out, lang, work):
    """The grown-ups' gate (refusing a tap, then held) and the progress page over six weeks of
    made-up runs, scrolled, and after its export."""
    data = work / f"{lang}-progress"
    game = Game(data, ["--seed", "3", "--scene", "Menu", "--lang", lang])
    prefix = out / f"{lang}-progress"
    # The game has made the history by its first frame; the page reads it when it opens.
    game.screenshot(1.0, pathlib.Path(f"{prefix}-menu.png"))
    subprocess.run([sys.executable, str(ROOT / "tools" / "seed_history.py"), str(data),
                    "--weeks", "6"], check=True, stdout=subprocess.DEVNULL)
    game.send("at 1.1 tapobj progressButton")
    game.send("at 1.6 tapobj holdButton")
    game.screenshot(2.0, pathlib.Path(f"{prefix}-gate.png"))
    game.send(f"at 2.1 down {HOLD_X} {HOLD_Y}")
    game.send(f"at 4.3 up {HOLD_X} {HOLD_Y}")
    game.screenshot(5.0, pathlib.Path(f"{prefix}.png"))
    game.send("at 5.1 drag 540 1300 540 500 0.3")
    game.screenshot(7.0, pathlib.Path(f"{prefix}-scrolled.png"))
    game.send("at 7.1 tapobj exportButton")
    game.screenshot(7.6, pathlib.Path(f"{prefix}-exported.png"))
    game.send("at 7.7 key escape")
    game.send("at 8.3 key escape")
    return game.finish()


# The first visit's introduction holds the selector for 4.75 s (a few frames more for its pauses).
INTRO_ENDS = 4.9
# A one-player start: the emblem's flight, its burst, the wave of cards and the curtains closing.
START_LASTS = 4.5


def sequence(game, prefix, start, end):
    """A picture every 0.1 s from start to end, for looking at motion frame by frame."""
    for step in range(round((end - start) * 10) + 1):
        game.screenshot(start + step / 10, pathlib.Path(f"{prefix}-{step:02d}.png"))


def tour_selector(out, lang, what, work):
    mode, sequences = what
    arguments = ["--seed", "3", "--scene", "ActivitySelector", "--lang", lang]
    arguments += ["--multiplayer"] if mode == "2p" else []
    game = Game(work / f"{lang}-selector-{mode}", arguments)
    prefix = out / f"{lang}-selector-{mode}"
    if sequences:
        sequence(game, f"{prefix}-intro", 0.1, INTRO_ENDS)
    # Settled: the highlight shown, the start button at the top of its pulse.
    t = INTRO_ENDS + 1.0
    game.screenshot(t, pathlib.Path(f"{prefix}-top.png"))
    # Two long swipes up reach the end of either list; then its spring settles.
    game.send(f"at {t + 0.4:.3f} drag 540 1450 540 350 0.4")
    game.send(f"at {t + 1.4:.3f} drag 540 1450 540 350 0.4")
    t += 4.4
    game.screenshot(t, pathlib.Path(f"{prefix}-bottom.png"))
    if sequences:
        game.send(f"at {t + 0.1:.3f} tapobj startButtonUI")
        sequence(game, f"{prefix}-start", t + 0.2, t + 0.2 + (START_LASTS if mode == "1p" else 1.2))
        t += START_LASTS + 0.5
    game.send(f"at {t + 0.5:.3f} quit")
    return game.finish()


def tour_kind(out, lang, kind, work):
    game = Game(work / f"{lang}-{kind}", ["--seed", "3", "--scene", "Actividad", "--kind", kind,
                                          "--variant", "0", "--lang", lang])
    prefix = out / f"{lang}-{kind.lower()}"
    if kind == "SUMA_Y_RESTA":
        game.screenshot(0.7, pathlib.Path(f"{prefix}-intro.png"))
    # The hand is then on the demonstration's keys, clear of the texts.
    game.screenshot(4.6, pathlib.Path(f"{prefix}-tutorial.png"))
    game.send("at 4.7 tap 540 960")
    game.screenshot(PLAYING_AT, pathlib.Path(f"{prefix}-playing.png"))
    quit_at = PLAYING_AT + 0.5
    if kind == "SUMA_Y_RESTA":
        quit_at = tour_messages_and_end(game, prefix) + 0.5
    else:
        if kind == "SUMA_Y_RESTA_DISTINTO_DEMOM":
            # Left unanswered to its end: what the end display says when nothing was scored.
            game.screenshot(ENDS_AT + SETTLED, pathlib.Path(f"{prefix}-end-no-score.png"))
        else:
            game.send(f"at {PLAYING_AT + 0.2:.3f} tapobj buttonSkip")
        quit_at = tour_see_how(game, prefix, ENDS_AT + SETTLED + 0.1) + 0.5
    game.send(f"at {quit_at:.3f} quit")
    return game.finish()


def tour_see_how(game, prefix, at):
    """Opens the worked solutions of the finished run, looks at the top of the list and, for a
    long one, further down; closes them with Escape. The time it is done."""
    game.send(f"at {at:.3f} tapobj endOfActivityDisplay/card/seeHowButton")
    game.screenshot(at + 0.6, pathlib.Path(f"{prefix}-see-how.png"))
    game.send(f"at {at + 0.7:.3f} drag 540 1500 540 400 0.3")
    game.screenshot(at + 2.5, pathlib.Path(f"{prefix}-see-how-scrolled.png"))
    game.send(f"at {at + 2.6:.3f} key escape")
    return at + 2.7


def tour_messages_and_end(game, prefix):
    t = PLAYING_AT
    for name in ("right", "combo"):
        t = answer(game, t, solve_operation(game.labels(t)))
        game.screenshot(t + 0.3, pathlib.Path(f"{prefix}-{name}.png"))
        t += 1.3
    t = answer(game, t, (1, 1))
    game.screenshot(t + 0.3, pathlib.Path(f"{prefix}-wrong.png"))
    game.screenshot(ENDS_AT + SETTLED, pathlib.Path(f"{prefix}-end-new-best.png"))
    # Again, with one right answer: the second finished activity scores, is not a best and
    # brings the prompt.
    retry = tour_see_how(game, prefix, ENDS_AT + SETTLED + 0.1) + 0.1
    game.send(f"at {retry:.3f} tapobj endOfActivityDisplay/card/buttonRetry")
    # The curtains, then the tutorial again: a few taps end it whenever it comes.
    for delay in (3.5, 4.5, 5.5):
        game.send(f"at {retry + delay:.3f} tap 540 960")
    t = retry + 10
    answer(game, t, solve_operation(game.labels(t)))
    second_end = retry + 10 + ENDS_AT
    game.screenshot(second_end, pathlib.Path(f"{prefix}-end-well-done.png"))
    game.send(f"at {second_end + 0.1:.3f} tapobj endOfActivityDisplay/card/buttonMenu")
    # The curtains open on the selector, under the prompt.
    game.screenshot(second_end + 4, pathlib.Path(f"{prefix}-review.png"))
    return second_end + 4


def solve_match(objects, half):
    """The answer to what the half shows: a bar, or two fractions and a sign."""
    def active(path):
        return objects.get(half + path, {}).get("active", False)
    if active("activity_representa"):
        parts = [path for path in objects if path.startswith(half + "activity_representa/fractionBar/division")
                 and path.count("/") == 3 and objects[path]["active"]]
        filled = [path for path in parts if objects[path + "/fill"]["active"]]
        return len(filled), len(parts)
    def value(path):
        return int(objects[half + "activity_operacion/" + path]["text"])
    a, b = value("frac1/numerador"), value("frac1/denominador")
    c, d = value("frac2/numerador"), value("frac2/denominador")
    sign = objects[half + "activity_operacion/signo"]["text"]
    top, bottom = {"+": (a * d + c * b, b * d), "\u2212": (a * d - c * b, b * d),
                   "\u00d7": (a * c, b * d), "\u00f7": (a * d, b * c)}[sign]
    common = math.gcd(top, bottom)
    return top // common, bottom // common


class Touches:
    """Both children's fingers: each step touches one key per player, in the same frames."""

    def __init__(self, game, t):
        self.game, self.t = game, t

    def answer_steps(self, half, fraction):
        steps = []
        for box, number in (("numeradorUser", fraction[0]), ("denominadorUser", fraction[1])):
            steps += [f"{half}{box}/background", f"{half}keypad/buttonErase"]
            steps += [f"{half}keypad/button{digit}" for digit in str(number)]
        steps.append(f"{half}keypad/buttonCheck")
        return steps

    def play(self, objects, one, two):
        for i in range(max(len(one), len(two))):
            # Both fingers down, then both up: a script's lines go in time order.
            places = []
            for finger, steps in ((1, one), (2, two)):
                if i < len(steps):
                    x, y, w, h = objects[steps[i]]["rect"]
                    places.append(f"{finger} {x + w / 2:.1f} {y + h / 2:.1f}")
            for action, at in (("down", self.t), ("up", self.t + 0.05)):
                for where in places:
                    self.game.send(f"at {at:.3f} touch {action} {where}")
            self.t += 0.1
        self.t += 0.2


def tour_match(out, lang, player_one_wins, work):
    game = Game(work / f"{lang}-match", ["--seed", "4", "--scene", "1VS1", "--lang", lang,
                                         "--match-kinds", "REPRESENTA,SUMA_Y_RESTA,MULTIPLICA"])
    prefix = out / f"{lang}-match"
    game.screenshot(2.3, pathlib.Path(f"{prefix}-countdown.png"))
    touches = Touches(game, 5.3)
    # Two rounds each, player 2 with a wrong answer left marked and a skip on the first bar.
    for wrong in (False, True):
        shown = game.objects(touches.t)
        two = solve_match(shown, "player2/")
        if wrong:
            two = (two[0] + 1, two[1])
        steps_two = touches.answer_steps("player2/", two)
        if not wrong:
            steps_two = ["player2/skips/buttonSkip"]
        touches.play(shown, touches.answer_steps("player1/", solve_match(shown, "player1/")),
                     steps_two)
    game.screenshot(touches.t + 0.2, pathlib.Path(f"{prefix}-race.png"))
    touches.t += 0.3
    winner = "player1/" if player_one_wins else "player2/"
    for _ in range(6):
        shown = game.objects(touches.t)
        if shown["endOfActivity/winner"]["active"]:
            break
        steps = touches.answer_steps(winner, solve_match(shown, winner))
        touches.play(shown, steps if player_one_wins else [], [] if player_one_wins else steps)
    game.screenshot(touches.t + 1, pathlib.Path(f"{prefix}-winner.png"))
    game.send(f"at {touches.t + 1.1:.3f} quit")
    return game.finish()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=str(ROOT / "build" / "screens"))
    parser.add_argument("--only",
                        choices=["startup", "menu", "progress", "selector", "activity", "match"],
                        help="tour one part alone")
    parser.add_argument("languages", nargs="*", default=["en", "fr", "ru", "cs"])
    options = parser.parse_args()
    if not BINARY.exists():
        sys.exit(f"{BINARY} is missing: build the game first (./tools/build.sh)")
    out = pathlib.Path(options.out)
    out.mkdir(parents=True, exist_ok=True)
    failures = 0
    with tempfile.TemporaryDirectory(prefix="fraction-sprint-tour-") as work:
        for index, lang in enumerate(options.languages):
            runs = []
            if options.only in (None, "startup") and index == 0:
                runs.append(("start-up", tour_startup, None))
            if options.only in (None, "menu"):
                runs.append(("menu", tour_menu, None))
            if options.only in (None, "progress"):
                runs.append(("progress", tour_progress, None))
            if options.only in (None, "selector"):
                runs += [(f"selector {mode}", tour_selector, (mode, index == 0))
                         for mode in ("1p", "2p")]
            if options.only in (None, "activity"):
                runs += [(kind, tour_kind, kind) for kind in KINDS]
                runs += [(f"{kind} variant 2", tour_choice, kind) for kind in KINDS]
            if options.only in (None, "match"):
                runs.append(("match", tour_match, index == 0))
            for name, tour, what in runs:
                code = tour(out, lang, pathlib.Path(work)) if what is None else tour(
                    out, lang, what, pathlib.Path(work))
                if code != 0:
                    print(f"{lang} {name}: the game exited with {code}", file=sys.stderr)
                    failures += 1
    print(f"screens in {out}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
