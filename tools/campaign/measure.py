#!/usr/bin/python3
"""Measures the campaign with the bot, and rewrites the figures and the plot of docs/balance.md.

    tools/campaign/measure.py [--seeds N] [--jobs N]

Needs the release build (./play --build-only); it installs what else it needs.
"""
import argparse
import json
import os
import subprocess
from collections import Counter, defaultdict
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from math import sqrt
from pathlib import Path
from statistics import mean, median, stdev


ROOT = Path(__file__).resolve().parents[2]
DOCUMENT = ROOT / "docs/balance.md"
MARKER = "<!-- Everything below is written by tools/campaign/measure.py. -->\n"

LEVELS = range(61)
BOSS_LEVELS = range(10, 61, 5)
ARMY_LEVELS = range(9, 61, 3)
FIGHTERS = ["Warrior", "Ranger", "Knight", "Mage", "Giant"]
# A staged fight is short and its luck is large, so there are this many for each seed.
TRIALS_PER_SEED = 4


@dataclass
class Run:
    lines: list = field(default_factory=list)
    seconds: float = 0  # Of processor time.
    memory: dict = field(default_factory=dict)  # Resident megabytes as each level's last battle ends.

    def tries(self):
        return Counter(line["level"] for line in self.lines)

    def cleared(self):
        return max((line["level"] for line in self.lines if line["won"]), default=-1)


def play(*options):
    """Any logged error makes the bot fail, and so ends the measurement."""
    command = [ROOT / "build/campaign", *map(str, options)]
    run = Run()
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as bot:
        for text in bot.stdout:
            line = json.loads(text)
            run.lines.append(line)
            pages = int(Path(f"/proc/{bot.pid}/statm").read_text().split()[1])
            run.memory[line.get("level")] = pages * os.sysconf("SC_PAGESIZE") / 2**20
        _, status, usage = os.wait4(bot.pid, 0)
    if status != 0:
        raise SystemExit(f"failed: {' '.join(map(str, command))}")
    run.seconds = usage.ru_utime + usage.ru_stime
    return run


def one_battle(level, seed, *options):
    return play("--from", level, "--to", level, "--tries", 1, "--seed", seed, *options).lines[0]


def table(head, rows):
    lines = [head, ["---"] * len(head), *rows]
    return "".join("| " + " | ".join(map(str, line)) + " |\n" for line in lines)


def span(values, form="{:.0f}"):
    low, high = form.format(min(values)), form.format(max(values))
    return low if low == high else f"{low} to {high}"


class Measurement:
    def __init__(self, seeds, pool):
        self.seeds = range(1, seeds + 1)
        self.trial_seeds = range(1, seeds * TRIALS_PER_SEED + 1)
        self.map = lambda function, cases: list(pool.map(function, cases))
        self.targets = []
        self.sections = []

    def target(self, wanted, measured, met):
        self.targets.append([wanted, measured, "yes" if met else "**no**"])

    def careful(self):
        runs = self.map(lambda seed: play("--style", "careful", "--seed", seed), self.seeds)
        battles = [len(run.lines) for run in runs]
        tries = max(max(run.tries().values()) for run in runs)
        finished = all(run.cleared() == LEVELS[-1] for run in runs)
        self.target("`careful` clears level 60 in 70 to 120 battles", ", ".join(map(str, battles)),
                    finished and 70 <= min(battles) and max(battles) <= 120)
        self.target("It needs at most five tries at any level", f"at most {tries}", finished)

        lines = [line for run in runs for line in run.lines]
        won = [line["seconds"] for line in lines if line["won"]]
        typical = mean(120 <= seconds <= 300 for seconds in won)
        longest = max(line["seconds"] for line in lines)
        self.target("A won battle typically lasts two to five minutes",
                    f"median {median(won):.0f} s; {typical:.0%} of {len(won)} do", typical > 2 / 3)
        self.target("No battle runs past fifteen minutes", f"at most {longest:.0f} s", longest <= 900)

        seconds = [run.seconds for run in runs]
        self.target("A campaign simulates in five minutes, with no logged error",
                    f"{span(seconds)} s of processor time", max(seconds) <= 300)
        growth = [100 * (run.memory[run.cleared()] / run.memory[10] - 1) for run in runs]
        self.target("Memory at its end is within 10 % of that after level 10",
                    f"{span(growth, '{:+.1f}')} % of {mean(run.memory[10] for run in runs):.0f} MB",
                    max(map(abs, growth)) <= 10)
        return runs

    def frugal(self):
        runs = self.map(lambda seed: play("--style", "frugal", "--seed", seed), self.seeds)
        stuck = [run.cleared() + 1 for run in runs]
        self.target("`frugal` clears level 7, and is stuck before level 25",
                    "stuck at " + ", ".join(map(str, stuck)), 7 < min(stuck) and max(stuck) < 25)

    def idle(self):
        cases = [(level, seed) for level in LEVELS[3:] for seed in self.seeds]
        lines = self.map(lambda case: one_battle(*case, "--style", "idle"), cases)
        lost = [line["seconds"] for line in lines if not line["won"]]
        self.target("`idle` loses every level from 3 on, within ten minutes",
                    f"lost {len(lost)} of {len(lines)}, in {span(lost)} s",
                    len(lost) == len(lines) and max(lost) <= 600)

    def armies(self):
        def fight(army):
            # These coins are about what `careful` has earned by then.
            return self.map(lambda case: one_battle(*case, "--coins", 150 * case[0] ** 2, "--army", army), cases)

        cases = [(level, seed) for level in ARMY_LEVELS for seed in self.seeds]
        wins = {army: sum(line["won"] for line in fight(army)) for army in ["mixed", *FIGHTERS]}
        best = max(FIGHTERS, key=wins.get)
        self.target("No army of one class does as well as the mixed one",
                    f"mixed won {wins['mixed']} of {len(cases)}; the best other, {best}, {wins[best]}",
                    wins["mixed"] > wins[best])
        self.sections.append(
            f"### Armies\n\nFirst tries won, of {len(cases)}: every third level from 9 on, with the same save for "
            "every army (`--from L --coins 150L² --army CLASS`).\n\n" + table(list(wins), [wins.values()]))

    def trials(self, what):
        runs = self.map(lambda seed: play("--compare", what, "--seed", seed), self.trial_seeds)
        return [line for run in runs for line in run.lines]

    def classes(self):
        margins = defaultdict(lambda: defaultdict(list))
        for line in self.trials("classes"):
            margins[line["enemy"]][line["class"]].append(line["margin"])
        rows, best_buys = [], set()
        for enemy, by_class in margins.items():
            means = {name: mean(by_class[name]) for name in FIGHTERS}
            best = max(means, key=means.get)
            best_buys.add(best)
            rows.append([enemy, *(f"**{m:+.2f}**" if name == best else f"{m:+.2f}" for name, m in means.items())])
        self.target("Each class is the best buy against some enemy", f"{len(best_buys)} of {len(FIGHTERS)} are",
                    len(best_buys) == len(FIGHTERS))
        self.sections.append(
            "### Classes\n\n2400 crystals of one class meet as much of an enemy class, or one boss "
            "(`--compare classes`). +1 is a win without a scratch, and -1 such a defeat. "
            f"Means of {len(self.trial_seeds)} fights.\n\n" + table(["Against", *FIGHTERS], rows))

    def spells(self):
        measures = {"destroyed": "{:+.0%}", "tower": "{:+.0%}", "crystals": "{:+.0f}"}
        results = defaultdict(list)
        for line in self.trials("spells"):
            results[line["spell"]].append(line)
        without = results.pop("Null")
        rows = [["(no spell)", *(form.format(mean(line[key] for line in without)).lstrip("+")
                                 for key, form in measures.items())]]
        telling = 0
        for spell, lines in results.items():
            cells = []
            for key, form in measures.items():
                gains = [cast[key] - plain[key] for cast, plain in zip(lines, without)]
                is_clear = mean(gains) > 3 * stdev(gains) / sqrt(len(gains))
                cells.append(("**{}**" if is_clear else "{}").format(form.format(mean(gains))))
            telling += any("*" in cell for cell in cells)
            rows.append([spell, *cells])
        self.target("Every spell measurably changes a battle", f"{telling} of {len(results)} do",
                    telling == len(results))
        self.sections.append(
            "### Spells\n\nWhat one charge adds to a defence against a stronger army (`--compare spells`). "
            f"Means of {len(self.trial_seeds)} fights; a gain in bold is more than three standard errors.\n\n" +
            table(["Spell", "Attackers destroyed", "Tower left", "Crystals"], rows))


def plot(runs):
    from matplotlib.figure import Figure  # Installed by main() when missing.

    figure = Figure(figsize=(11, 6), layout="constrained")
    tries, length = figure.subplots(2, sharex=True)
    counts = [[run.tries()[level] for run in runs] for level in LEVELS]
    colours = ["#c8442f" if level in BOSS_LEVELS else "#3f7fbf" for level in LEVELS]
    tries.bar(LEVELS, [mean(each) for each in counts], color=colours)
    tries.plot(LEVELS, [max(each) for each in counts], "k_", label="most on any seed")
    tries.set(ylabel="Tries (mean; bosses in red)", ylim=(0, 5.4), title=f"The careful bot over {len(runs)} seeds")
    tries.legend(loc="upper left")

    length.axhspan(2, 5, color="#e4f0dc")
    for won, style, label in [(False, "x", "lost"), (True, "o", "won")]:
        lines = [line for run in runs for line in run.lines if line["won"] == won]
        length.plot([line["level"] for line in lines], [line["seconds"] / 60 for line in lines], style,
                    color="#3f7fbf" if won else "#c8442f", markersize=4, alpha=0.7, label=label)
    length.set(xlabel="Level", ylabel="Minutes of game time", xlim=(-1, 61), ylim=(0, None), xticks=LEVELS[::5])
    length.legend(loc="upper left", ncols=2)
    figure.savefig(DOCUMENT.with_suffix(".png"), dpi=90)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seeds", type=int, default=5)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()
    subprocess.run([ROOT / "tools/install-packages", "--tools"], check=True)
    with ThreadPoolExecutor(options.jobs) as pool:
        measurement = Measurement(options.seeds, pool)
        plot(measurement.careful())
        for part in [measurement.frugal, measurement.idle, measurement.armies, measurement.classes,
                     measurement.spells]:
            part()
    targets = table(["Target", f"Measured over {options.seeds} seeds", "Met"], measurement.targets)
    figures = "\n".join([targets, "![Tries and battle length by level](balance.png)\n", *measurement.sections])
    DOCUMENT.write_text(DOCUMENT.read_text().split(MARKER)[0] + MARKER + "\n" + figures)
    print(targets)


if __name__ == "__main__":
    main()
