"""A small mono synthesiser. A "curve" is a number, a tuple of values swept through evenly, or one value a sample."""
import io
import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

RATE = 44100
_LEVEL = 0.066  # RMS of a mastered sound from its start to its end, a little under the music's
_TRIM = 4.0  # decibels that a sound may be set from the common level: further, it is lost or shouts the rest down
_LEVELLING_PASSES = 3  # rounding off the peaks lowers the level a little, so it is measured again
_KNEE = 0.6  # peaks above this are rounded off
_EDGE_FADE = 0.002  # seconds
_QUIET_WINDOW = 0.005  # seconds: a loop starts in its quietest stretch this long
_REST = 0.01  # of full scale: a step this small is never heard as a click
_SEAM_SLACK = 2.0  # how much a loop's step from its end round to its start may outdo the steps beside it
_STEPS_BESIDE_SEAM = 16  # on each side
_SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
_WAVES = {
    "sine": lambda phase, duty: np.sin(2 * np.pi * phase),
    "triangle": lambda phase, duty: 4 * np.abs((phase - 0.25) % 1 - 0.5) - 1,
    "saw": lambda phase, duty: 2 * ((phase + 0.5) % 1) - 1,
    "square": lambda phase, duty: np.where(phase % 1 < duty, 1.0, -1.0) - (2 * duty - 1),
}


def _count(seconds):
    return round(seconds * RATE)


def pitch(note):
    """Hertz of a note such as "A4", "F#3" or "Bb5"; a number stays as it is."""
    if not isinstance(note, str):
        return note
    semitone = _SEMITONES[note[0]] + note.count("#") - note[1:].count("b") + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** (semitone / 12)


def _curve(values, count):
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, len(values) - 1, count), np.arange(len(values)), values)


def _hertz(values, count):
    """A curve of frequencies, swept evenly in pitch."""
    values = [pitch(value) for value in values] if isinstance(values, (tuple, list)) else pitch(values)
    return np.exp(_curve(np.log(values), count))


class Sound:
    """Samples that never change. a + b mixes; a * 0.5 scales; a * b modulates."""

    def __init__(self, samples):
        self.samples = np.asarray(samples, float)

    def __len__(self):
        return len(self.samples)

    @property
    def seconds(self):
        return len(self) / RATE

    def __add__(self, other):
        return mix(self, other)

    def __mul__(self, other):
        return Sound(self.samples * (other.cut(self.seconds).samples if isinstance(other, Sound) else other))

    __rmul__ = __mul__

    def then(self, *others):
        return Sound(np.concatenate([self.samples, *(other.samples for other in others)]))

    def delayed(self, seconds):
        return silence(seconds).then(self)

    def repeated(self, times):
        return Sound(np.tile(self.samples, times))

    def reversed(self):
        return Sound(self.samples[::-1])

    def cut(self, seconds):
        """Exactly this long: shortened, or filled with silence."""
        return Sound(np.pad(self.samples, (0, max(0, _count(seconds) - len(self))))[:_count(seconds)])

    def shaped(self, *levels):
        """With its volume swept evenly through the levels."""
        return self * _curve(levels, len(self))

    def decay(self, power=2.0, attack=0.002):
        """Struck, then dying away by its end; a higher power is drier."""
        return (self * np.linspace(1, 0, len(self)) ** power).fade(attack, 0)

    def fade(self, attack, release):
        time = (np.arange(len(self)) + 0.5) / RATE
        return self * np.minimum(time / (attack or 1e-9), 1) * np.minimum(time[::-1] / (release or 1e-9), 1)

    def adsr(self, attack, decay, sustain, release):
        level = np.interp(np.arange(len(self)) / RATE, [attack, attack + decay], [1, sustain])
        return (self * level).fade(attack, release)

    def tremolo(self, hertz, depth=0.5):
        return self * (1 - depth * (0.5 + 0.5 * tone("sine", hertz, self.seconds).samples))

    def lowpass(self, hertz, q=0.707):
        return self._filtered(hertz, q, lambda s: 1)

    def highpass(self, hertz, q=0.707):
        return self._filtered(hertz, q, lambda s: s * s)

    def bandpass(self, hertz, q=2.0):
        return self._filtered(hertz, q, lambda s: s / q)

    def _filtered(self, hertz, q, numerator):
        """A two-pole filter. A sweep blends between fixed filters a third of an octave apart."""
        steps = np.log2(_hertz(hertz, len(self))) * 3
        spectrum, frequencies = np.fft.rfft(self.samples), np.fft.rfftfreq(len(self), 1 / RATE)
        result = np.zeros(len(self))
        for step in steps.min() + np.arange(np.ceil(np.ptp(steps)) + 1):
            s = 1j * frequencies / 2 ** (step / 3)
            filtered = np.fft.irfft(spectrum * numerator(s) / (s * s + s / q + 1), len(self))
            result += filtered * np.maximum(1 - np.abs(steps - step), 0)
        return Sound(result)

    def drive(self, amount=3.0):
        """Overdriven: fatter and rougher."""
        return Sound(np.tanh(amount * self.samples / (np.abs(self.samples).max() or 1)))

    def echo(self, delay=0.1, feedback=0.4, repeats=3):
        return mix(*((self * feedback ** i).delayed(delay * i) for i in range(repeats + 1)))

    def looped(self, overlap=0.05):
        """A steady sound whose end is blended into its start, so that it repeats without a click."""
        count = _count(overlap)
        angle = np.linspace(0, np.pi / 2, count)
        joint = self.samples[:count] * np.sin(angle) + self.samples[-count:] * np.cos(angle)
        return Sound(np.concatenate([joint, self.samples[count:-count]]))

    def wrapped(self, seconds):
        """A loop of exactly this length: what rings on past the end is heard at the start. For music."""
        count = _count(seconds)
        return Sound(np.pad(self.samples, (0, -len(self) % count)).reshape(-1, count).sum(axis=0))

    def mastered(self, loudness=0.0, loop=False):
        """At the common level, `loudness` decibels from it, its peaks rounded off, and starting at rest: a one-shot
        fades in and out, and a loop starts at a zero crossing in its quietest stretch, which keeps its joint."""
        if abs(loudness) > _TRIM:
            raise ValueError(f"a loudness of {loudness} dB is more than {_TRIM} dB from the common level")
        levelled, target = self.samples - self.samples.mean(), _LEVEL * 10 ** (loudness / 20)
        for _ in range(_LEVELLING_PASSES):
            levelled = _limited(levelled * target / (_rms(levelled) or 1))
        if not loop:
            return Sound(levelled).fade(_EDGE_FADE, _EDGE_FADE)
        if not Sound(levelled).goes_round():
            raise ValueError("a loop's end jumps to its start: end it with looped() or wrapped()")
        return Sound(levelled).started_quietly()

    def goes_round(self):
        """Whether the end runs into the start no more steeply than the sound moves on either side of that point."""
        around = np.concatenate([self.samples[-_STEPS_BESIDE_SEAM - 1:], self.samples[:_STEPS_BESIDE_SEAM + 1]])
        steps = np.abs(np.diff(around))
        seam = steps[_STEPS_BESIDE_SEAM]
        return seam <= max(_REST, _SEAM_SLACK * np.delete(steps, _STEPS_BESIDE_SEAM).max())

    def started_quietly(self):
        """The same loop, turned to start at the zero crossing nearest the middle of its quietest stretch."""
        window = _count(_QUIET_WINDOW)
        energy = np.cumsum(np.concatenate([self.samples, self.samples[:window]]) ** 2)
        middle = (np.argmin(energy[window:] - energy[:-window]) + window // 2) % len(self)
        crossings = np.flatnonzero(np.signbit(self.samples) != np.signbit(np.roll(self.samples, 1)))
        crossing = crossings[np.argmin(np.abs(crossings - middle))] if len(crossings) else middle
        start = min((crossing - 1) % len(self), crossing, key=lambda index: abs(self.samples[index]))
        return Sound(np.roll(self.samples, -start))

    def encoded(self, extension):
        return {"wav": self._wav, "mp3": self._mp3}[extension]()

    def _wav(self):
        data = io.BytesIO()
        with wave.open(data, "wb") as file:
            file.setparams((self.samples.ndim, 2, RATE, len(self), "NONE", ""))
            file.writeframes((self.samples * 32767).round().astype("<i2").tobytes())
        return data.getvalue()

    def _mp3(self):
        # Only when it writes to a file does lame add the header by which a decoder loops without a gap.
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "sound.mp3"
            subprocess.run(["lame", "--quiet", "-b", "96", "--resample", "44.1", "-", path], input=self._wav(), check=True)
            return path.read_bytes()


def _rms(samples):
    return np.sqrt(np.mean(samples ** 2))


def _limited(samples):
    """Peaks above the knee rounded off, never past full scale."""
    excess = np.maximum(np.abs(samples) - _KNEE, 0)
    return np.clip(samples, -_KNEE, _KNEE) + np.sign(samples) * (1 - _KNEE) * np.tanh(excess / (1 - _KNEE))


def silence(seconds):
    return Sound(np.zeros(_count(seconds)))


def tone(shape, hertz, seconds, duty=0.5, vibrato=(0, 0)):
    """A "sine", "triangle", "saw" or "square" along a curve of hertz or notes. `vibrato` is (hertz, semitones)."""
    count = _count(seconds)
    bend = vibrato[1] / 12 * np.sin(2 * np.pi * vibrato[0] * np.arange(count) / RATE)
    phase = np.cumsum(_hertz(hertz, count) * 2 ** bend) / RATE
    return Sound(_WAVES[shape](phase, _curve(duty, count)))


def noise(seconds, hertz=RATE, seed=0):
    """Random values, `hertz` (a curve) of them a second: hiss when high, crunch and rumble when low."""
    steps = np.cumsum(_hertz(hertz, _count(seconds)) / RATE).astype(int)
    return Sound(np.random.RandomState(seed).uniform(-1, 1, steps[-1] + 1)[steps])


def mix(*sounds):
    """Sounds together, each a sound or (start in seconds, sound)."""
    parts = [(_count(part[0]), part[1]) if isinstance(part, tuple) else (0, part) for part in sounds]
    samples = np.zeros(max(start + len(sound) for start, sound in parts))
    for start, sound in parts:
        samples[start:start + len(sound)] += sound.samples
    return Sound(samples)


def melody(score, step, voice=lambda hertz, seconds: tone("square", hertz, seconds).decay(1)):
    """Plays "C4 E4 - . C4+G4", one word a step of `step` seconds: "-" holds, "." rests, "+" joins a chord."""
    words = [word for word in score.split() if word != "|"]
    notes = [silence(len(words) * step)]
    for index, word in enumerate(words):
        if word not in ("-", "."):
            length = next((i for i, later in enumerate(words[index + 1:], 1) if later != "-"), len(words) - index)
            notes += [(index * step, voice(pitch(note), length * step)) for note in word.split("+")]
    return mix(*notes)
