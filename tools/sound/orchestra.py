"""Plays the ABC scores of content/audio/scores through FluidSynth.

Each voice is rendered alone and dry, then placed by the `% mix:` line under its name: `level` is its
loudness while it plays, against the other voices; `pan` runs from -1 to 1; `hall` is its share of reverb.
"""

import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np

import dsp

SCORES = Path(__file__).resolve().parents[2] / "content/audio/scores"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
HALL_SECONDS = 2.2


def _run(*command):
    """abc2midi and fluidsynth report success whatever happens, so their words are checked too."""
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=True)
    if re.search("error|warning", result.stdout, re.IGNORECASE):
        raise RuntimeError(f"{command[0]}: {result.stdout}")


def _find_tune(title):
    for path in sorted(SCORES.glob("*.abc")):
        for tune in re.split(r"^(?=X:)", path.read_text(), flags=re.MULTILINE):
            if f"\nT:{title}\n" in tune:
                return re.sub(r"\n+", "\n", tune)
    raise LookupError(f'no score is titled "{title}"')


def _count_bars(voice):
    notes = re.sub(r"%.*|^V:.*", "", voice, flags=re.MULTILINE)
    return notes.count("|") + sum(int(rest) - 1 for rest in re.findall(r"Z(\d+)", notes))


def _play_voice(header, voice):
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, raw = (f"{folder}/voice.{kind}" for kind in ("abc", "mid", "raw"))
        Path(abc).write_text(header + re.sub(r"^V:.*\n", "", voice))
        _run("abc2midi", abc, "-o", midi)
        _run("fluidsynth", "-niq", "-R0", "-C0", "-r", str(dsp.RATE), "-o", "synth.dynamic-sample-loading=1",
             "-o", "synth.lock-memory=0", "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi)
        return dsp.fade(np.fromfile(raw, np.float32).reshape(-1, 2).astype(float), 0, 0.3)


def _seat(stem, pan):
    """The samples fill the whole stage. Narrowed, they can be placed, and survive a single speaker."""
    return (stem + stem.mean(axis=1, keepdims=True)) * np.sqrt([1 - pan, 1 + pan])


def perform(title):
    """The tune in stereo with its reverb ringing on, and its written length in seconds. Tunes are in 4/4."""
    header, *voices = re.split(r"^(?=V:)", _find_tune(title), flags=re.MULTILINE)
    bars = {_count_bars(voice) for voice in voices}
    if len(bars) != 1:
        raise ValueError(f'the voices of "{title}" differ in length: {sorted(bars)} bars')

    dry, sent = [], []
    for voice in voices:
        level, pan, hall = map(float, re.search(r"% mix: level (.+), pan (.+), hall (.+)", voice).groups())
        stem = _seat(_play_voice(header, voice), pan)
        stem *= dsp.gain(level - dsp.loudness(stem))
        dry.append((0, 0, stem))
        sent.append((0, 0, stem * hall))

    sound = dsp.mix(*dry, (0, 0, dsp.echo_of(dsp.mix(*sent), HALL_SECONDS)))
    sound = dsp.brighten(sound, 5000, 6)  # the sound font is a little dull
    tempo = int(re.search(r"Q:1/4=(\d+)", header).group(1))
    return dsp.unit(dsp.highpass(sound, 35)), bars.pop() * 4 * 60 / tempo


def phrase(title):
    """A short tune in mono, to layer into an effect."""
    return dsp.unit(perform(title)[0].mean(axis=1))
