"""A small sequencer: a song is a chord a bar, with tunes, figures and drums laid over the chords.

    song = Song(tempo=120, chords="Am F C G")
    song.tune(LEAD, "A4:4 C5 E5:8 | F5:8 r | ...")   note:length in sixteenths; the length carries on; r rests
    song.figure(BASS, "1:2 1 5 8", octave=2)         chord degrees, repeated through every bar
    song.drums(kick="x...x...", hat="..x...o.")      one sign a sixteenth: x hard, o soft
    song.render().encoded("mp3")                     in stereo, looping without a seam
"""
import re
from dataclasses import dataclass
from functools import lru_cache
from typing import Callable

import numpy as np

from .sound import RATE, Sound, pitch

LOUDNESS = 0.085  # root mean square of every song, which leaves room for the effects
THIRD_FIFTH_SEVENTH = {"": (4, 7, 11), "m": (3, 7, 10), "7": (4, 7, 10), "sus": (5, 7, 10), "dim": (3, 6, 9)}


def _time(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def _partials(amplitude_of, damping=0.0):
    """A wave summed from its harmonics, so that it does not alias; `damping` lets the high ones die first."""

    def wave(phase, t, frequency):
        harmonics = range(1, min(24, int(9000 / frequency)) + 1)
        return sum(amplitude_of(n) * np.sin(n * phase) * np.exp(-damping * n * t) for n in harmonics)

    return wave


def _pulse(duty):
    return _partials(lambda n: np.sin(np.pi * n * duty) / n)


def _modulated(ratio, depth, decay):
    return lambda phase, t, _: np.sin(phase + depth * np.exp(-decay * t) * np.sin(ratio * phase))


@dataclass(frozen=True)
class Instrument:
    wave: Callable
    gain: float
    attack: float = 0.004  # seconds
    decay: float = 3.0  # a second, towards `sustain`
    sustain: float = 0.6
    release: float = 0.05  # seconds
    vibrato: float = 0.0  # share of the frequency
    echo: float = 0.0
    pan: float = 0.0


LEAD = Instrument(_pulse(0.25), 0.30, vibrato=0.007, echo=0.3)
HORN = Instrument(_partials(lambda n: n**-1.25), 0.27, attack=0.025, sustain=0.8, vibrato=0.006, echo=0.25)
FLUTE = Instrument(_partials(lambda n: n**-2.6), 0.30, attack=0.03, sustain=0.8, release=0.1, vibrato=0.009, echo=0.4)
BELL = Instrument(_modulated(3.0, 1.8, 5), 0.30, decay=3.5, sustain=0, release=0.7, echo=0.5)
PLUCK = Instrument(_partials(lambda n: n**-1.1, damping=3.0), 0.15, sustain=0, release=0.2, echo=0.4, pan=-0.45)
CHIP = Instrument(_pulse(0.125), 0.13, decay=14, sustain=0.15, release=0.02, echo=0.3, pan=0.45)
PAD = Instrument(_partials(lambda n: n**-1.9), 0.055, attack=0.3, sustain=1, release=0.4, vibrato=0.003, echo=0.5)
BASS = Instrument(_partials(lambda n: n**-1.7), 0.33, decay=5, release=0.02)
GROWL = Instrument(_modulated(1.0, 3.5, 7), 0.30, decay=6, release=0.02)


@lru_cache(maxsize=None)
def _note(instrument, frequency, seconds):
    t = _time(seconds + instrument.release)
    wobble = instrument.vibrato * np.sin(2 * np.pi * 5.5 * t) * np.clip((t - 0.15) * 4, 0, 1)
    phase = 2 * np.pi * frequency * np.cumsum(1 + wobble) / RATE
    envelope = instrument.sustain + (1 - instrument.sustain) * np.exp(-instrument.decay * t)
    envelope *= np.clip(t / instrument.attack, 0, 1) * np.clip((t[-1] - t) / instrument.release, 0, 1)
    return instrument.gain * envelope * instrument.wave(phase, t, frequency)


def _drum(seconds, gain, fall=None, hiss=0.0, brightness=0, metal=()):
    """A falling tone (`fall` is from and to), noise and ringing partials, all dying within `seconds`."""
    t = _time(seconds)
    noise = np.random.RandomState(1).uniform(-1, 1, len(t) + brightness)
    sound = hiss * np.diff(noise, brightness) / 2**brightness
    if fall:
        sound += np.sin(2 * np.pi * np.cumsum(fall[1] + (fall[0] - fall[1]) * np.exp(-35 * t)) / RATE)
    sound += sum(np.sin(2 * np.pi * frequency * t) / len(metal) for frequency in metal)
    return gain * sound * np.exp(-5 * t / seconds) * (1 - t / seconds)


DRUMS = {
    "kick": _drum(0.35, 0.65, fall=(160, 48)),
    "snare": _drum(0.22, 0.22, fall=(260, 180), hiss=1.6),
    "hat": _drum(0.07, 0.22, hiss=1, brightness=2),
    "crash": _drum(1.6, 0.2, hiss=1, brightness=1),
    "taiko": _drum(0.7, 0.5, fall=(140, 72), hiss=0.08),
    "block": _drum(0.08, 0.2, fall=(1100, 880)),
    "anvil": _drum(0.45, 0.25, hiss=0.2, metal=(823, 1319, 2141, 3190)),
    "sleigh": _drum(0.2, 0.1, hiss=1.2, brightness=2, metal=(5200, 6350, 7900)),
}


def _chord_pitch(chord, degree, octave):
    root, kind = re.fullmatch(r"([A-G][#b]?)(\w*)", chord).groups()
    third, fifth, seventh = THIRD_FIFTH_SEVENTH[kind]
    intervals = {1: 0, 3: third, 5: fifth, 7: seventh, 8: 12, 9: 14, 10: third + 12, 12: fifth + 12}
    return pitch(f"{root}{octave}") * 2 ** (intervals[degree] / 12)


def _timed(bar, length=None):
    """The (name, length) of each "name:length" in the text."""
    for word in bar.split():
        name, _, given = word.partition(":")
        length = int(given) if given else length
        yield name, length


class Song:
    def __init__(self, tempo, chords, steps_per_bar=16):
        self.chords = chords.split()
        self.steps_per_bar = steps_per_bar
        self.step_seconds = 15 / tempo
        samples = round(len(self.chords) * steps_per_bar * self.step_seconds * RATE)
        self.dry = np.zeros((samples, 2))
        self.echoing = np.zeros(samples)

    def tune(self, instrument, notes, first_bar=0):
        length = None
        for number, bar in enumerate(notes.split("|"), first_bar):
            step = 0
            for name, length in _timed(bar, length):
                if name != "r":
                    self._play(instrument, pitch(name), number, step, length)
                step += length
            assert step == self.steps_per_bar, f"bar {number} is {step} sixteenths long: {bar}"

    def figure(self, instrument, degrees, octave, bars=None):
        pattern = list(_timed(degrees))
        for bar in bars or range(len(self.chords)):
            step = 0
            while step < self.steps_per_bar:
                for degree, length in pattern:
                    if degree != "r":
                        frequency = _chord_pitch(self.chords[bar], int(degree), octave)
                        self._play(instrument, frequency, bar, step, length)
                    step += length

    def pad(self, octave=3, bars=None):
        for degree in (3, 5, 8):
            self.figure(PAD, f"{degree}:{self.steps_per_bar}", octave, bars)

    def drums(self, bars=None, **patterns):
        for bar in bars or range(len(self.chords)):
            for name, pattern in patterns.items():
                for step in range(self.steps_per_bar):
                    sign = pattern[step % len(pattern)]
                    if sign != ".":
                        self._mix(DRUMS[name] * (1 if sign == "x" else 0.45), bar, step)

    def render(self):
        mix = self.dry.copy()
        delay = round(3 * self.step_seconds * RATE)
        echo = self.echoing
        for repeat in range(4):
            echo = np.roll(sum(np.roll(echo, blur) for blur in range(4)) / 4, delay) * 0.55
            mix[:, repeat % 2] += echo
        mix -= mix.mean(axis=0)
        return Sound(np.tanh(mix * LOUDNESS / np.sqrt(np.mean(mix**2))))

    def _play(self, instrument, frequency, bar, step, length):
        sound = _note(instrument, frequency, length * self.step_seconds * 0.9)
        self._mix(sound, bar, step, instrument.pan, instrument.echo)

    def _mix(self, sound, bar, step, pan=0.0, echo=0.0):
        start = round((bar * self.steps_per_bar + step) * self.step_seconds * RATE)
        # What rings past the end is heard at the start, so the loop has no seam.
        where = (start + np.arange(len(sound))) % len(self.dry)
        self.dry[where] += np.outer(sound, (1 - pan, 1 + pan))
        self.echoing[where] += sound * echo
