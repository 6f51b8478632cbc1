#!/usr/bin/python3
"""Renders the game's music and effects into content/audio. The same sources always give the same files."""

import argparse
import subprocess
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

import dsp
import orchestra
from effects import EFFECTS

AUDIO = orchestra.SCORES.parent
THEMES = {"music/menu": -19, "music/battle": -20}  # LUFS; the battle's leaves room for the fighting


def render_theme(name):
    sound, seconds = orchestra.perform(Path(name).name)
    return dsp.master(dsp.wrap(sound, seconds), dsp.loudness, THEMES[name])


def render_effect(name):
    effect = EFFECTS[name]
    sound = effect.make()
    if not effect.loops:
        sound = dsp.trim(dsp.highpass(sound, 30))
    return dsp.master(sound, dsp.punch, effect.loudness)


def encode(sound, path):
    path.parent.mkdir(exist_ok=True)
    subprocess.run(["oggenc", "--quiet", "--quality=5", "--serial=1", "--raw", f"--raw-chan={sound.ndim}",
                    f"--raw-rate={dsp.RATE}", f"--output={path}", "-"],
                   input=np.round(sound * 32767).astype("<i2").tobytes(), check=True)


def decode(path, channels):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", path], capture_output=True, check=True)
    return np.frombuffer(raw.stdout, "<i2").reshape(-1, channels) / 32768


def build(name):
    """Writes one sound, and returns a line of figures measured on the file as the game will hear it."""
    dsp.seed(name)
    sound = render_theme(name) if name in THEMES else render_effect(name)
    path = AUDIO / f"{name}.ogg"
    encode(sound, path)

    heard = decode(path, sound.ndim)
    meter = dsp.loudness if name in THEMES else dsp.punch
    return (f"{name:22} {len(heard) / dsp.RATE:6.2f} s {meter(heard):6.1f} LUFS"
            f"   peak {20 * np.log10(np.abs(heard).max()):5.1f} dB"
            f"   seam {np.abs(heard[0] - heard[-1]).max():.4f} {path.stat().st_size // 1024:6} kB")


def main():
    names = [*THEMES, *EFFECTS]
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help="such as sfx/click; all of them by default")
    chosen = parser.parse_args().names
    if unknown := set(chosen) - set(names):
        parser.error(f"no such sound: {', '.join(sorted(unknown))}")
    with ProcessPoolExecutor(3) as pool:
        for line in pool.map(build, chosen or names):
            print(line, flush=True)


if __name__ == "__main__":
    main()
