#!/usr/bin/python3
"""Synthesise zorvat.wav, the about box's looping tune.

usage: /usr/bin/python3 tools/sound/make_tune.py [OUTPUT.wav]
       (default: sample/zorvat.wav beside this repository's tools folder)

A calm piece in D dorian, 3/4, sixteen bars: a plucked double-course
lute-like melody over an arpeggiated lute accompaniment and a soft drone on
D and A. Everything is rendered into a circular buffer one loop long (note
tails and the reverb wrap around to the start), so the end joins the start
without a seam. No random generator of a library is used: the few "random"
touches come from a fixed linear congruential sequence, so every run writes
the same file.
"""

import math
import pathlib
import sys
import wave

import numpy as np

RATE = 22050
BEAT = 12600                      # samples per quarter note: about 105 per minute
BAR = 3 * BEAT
BARS = 16
LENGTH = BARS * BAR               # the loop: 604,800 samples, about 27.4 s

# D dorian: D E F G A B C
NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """'D4' -> 62."""
    return 12 * (int(name[-1]) + 1) + NOTE[name[0]]


def freq(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


class Lcg:
    """A small fixed pseudo-random sequence (numbers in [-1, 1))."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0

    def array(self, n):
        return np.array([self.next() for _ in range(n)])


# The melody: (note, beats) per bar; each bar adds up to three beats.
MELODY = [
    [("D4", 1), ("A4", 1), ("B4", .5), ("A4", .5)],
    [("G4", 1), ("F4", 1), ("E4", 1)],
    [("F4", .5), ("G4", .5), ("A4", 1), ("D5", 1)],
    [("C5", 2), ("A4", 1)],
    [("B4", 1), ("G4", 1), ("A4", .5), ("G4", .5)],
    [("F4", 1), ("E4", 1), ("C4", 1)],
    [("D4", .5), ("E4", .5), ("F4", 1), ("E4", 1)],
    [("D4", 3)],
    [("A4", 1), ("C5", 1), ("D5", 1)],
    [("E5", 1.5), ("D5", .5), ("C5", 1)],
    [("D5", 1), ("A4", 1), ("B4", .5), ("C5", .5)],
    [("A4", 2), ("G4", 1)],
    [("F4", 1), ("A4", 1), ("G4", .5), ("F4", .5)],
    [("E4", 1), ("C4", 1), ("E4", 1)],
    [("F4", .5), ("E4", .5), ("D4", 1), ("C4", 1)],
    [("D4", 2), ("A3", 1)],        # the A leads back into the first bar
]

# One chord per bar: root, fifth and octave of the accompaniment.
CHORDS = ["Dm", "C", "Dm", "F", "G", "C", "C", "Dm",
          "F", "C", "G", "Am", "Dm", "C", "G", "Dm"]
CHORD_TONES = {
    "Dm": ("D3", "A3", "F3"),
    "C": ("C3", "G3", "E3"),
    "F": ("F2", "C3", "A3"),
    "G": ("G2", "D3", "B3"),
    "Am": ("A2", "E3", "C4"),
}


def pluck(f, length, release_at, velocity, brightness, rng):
    """One plucked double course: decaying, slightly inharmonic partials,
    a short noise transient, and damping from release_at on."""
    n = int(length)
    t = np.arange(n) / RATE
    tau1 = 1.9 * (220.0 / f) ** 0.35            # low strings ring longer
    sig = np.zeros(n)
    pos = 0.17 + 0.03 * rng.next()              # where the string is plucked
    for course, detune, gain in ((0, 1.0, 1.0), (1, 1.0012, 0.55)):
        phase = math.pi * (0.5 + 0.5 * rng.next())
        for h in range(1, 16):
            fh = h * f * detune * math.sqrt(1.0 + 0.00006 * h * h)
            if fh > 0.42 * RATE:
                break
            # A plucked string's partials fall with the square of their
            # number; brightness lifts them a little, the body damps the top.
            amp = abs(math.sin(math.pi * h * pos)) / h ** (2.0 - 0.5 * brightness)
            amp /= math.sqrt(1.0 + (fh / 4000.0) ** 4)
            tau = tau1 / (1.0 + 0.7 * (h - 1))
            sig += gain * amp * np.exp(-t / tau) * np.sin(2 * math.pi * fh * t + phase * h)
    # The finger on the string: a few milliseconds of softened noise.
    burst = int(0.012 * RATE)
    noise = rng.array(burst)
    noise = np.convolve(noise, np.ones(6) / 6.0, mode="same")
    sig[:burst] += 0.08 * noise * np.exp(-np.arange(burst) / (0.003 * RATE))
    # A short rise removes the click of an instant onset.
    rise = int(0.004 * RATE)
    sig[:rise] *= 0.5 - 0.5 * np.cos(np.linspace(0.0, math.pi, rise))
    # Damping when the next note on the same string comes.
    r = int(release_at)
    if r < n:
        sig[r:] *= np.exp(-np.arange(n - r) / (0.07 * RATE))
    return velocity * sig


def add_circular(buf, start, sig):
    start %= len(buf)
    first = min(len(sig), len(buf) - start)
    buf[start:start + first] += sig[:first]
    rest = sig[first:]
    while len(rest):
        take = min(len(rest), len(buf))
        buf[:take] += rest[:take]
        rest = rest[take:]


def melody_voice(rng):
    buf = np.zeros(LENGTH)
    notes = []
    at = 0
    for bar in MELODY:
        for name, beats in bar:
            notes.append((at, name, beats))
            at += int(round(beats * BEAT))
    assert at == LENGTH, "the melody must fill the sixteen bars exactly"
    for i, (start, name, beats) in enumerate(notes):
        in_bar = (start % BAR) / BEAT
        accent = 1.0 if in_bar == 0 else (0.86 if in_bar in (1.0, 2.0) else 0.78)
        vel = accent * (0.94 + 0.05 * rng.next())
        sway = int(0.006 * RATE * rng.next()) if start else 0   # a little human timing
        dur = int(round(beats * BEAT))
        sig = pluck(freq(midi(name)), dur + 1.2 * RATE, dur + 0.02 * RATE - sway, vel, 0.8, rng)
        add_circular(buf, start + sway, sig)
    return buf


def accompaniment(rng):
    """Root on the first beat, fifth and third-or-octave on the others."""
    buf = np.zeros(LENGTH)
    for bar, chord in enumerate(CHORDS):
        root, fifth, colour = CHORD_TONES[chord]
        for beat, (name, vel) in enumerate(((root, 0.62), (fifth, 0.40), (colour, 0.36))):
            start = bar * BAR + beat * BEAT
            ring = (3 - beat) * BEAT if beat == 0 else BEAT * 1.6
            sig = pluck(freq(midi(name)), ring + 1.0 * RATE, ring, vel * (0.95 + 0.05 * rng.next()),
                        0.35, rng)
            add_circular(buf, start + int(0.004 * RATE * rng.next()), sig)
    return buf


def drone():
    """A soft bowed-sounding D and A whose partials and swells complete
    whole cycles within the loop."""
    t = np.arange(LENGTH)
    out = np.zeros(LENGTH)
    for name, swells, level in (("D2", 3, 1.0), ("A2", 2, 0.6), ("D3", 5, 0.25)):
        cycles = round(freq(midi(name)) * LENGTH / RATE)
        swell = 0.75 + 0.25 * np.cos(2 * math.pi * swells * t / LENGTH)
        tone = np.zeros(LENGTH)
        for h in range(1, 7):
            tone += np.sin(2 * math.pi * h * cycles * t / LENGTH + 0.7 * h) / h ** 1.8
        out += level * swell * tone
    return out


def reverb(signal, rng):
    """A small stone hall: circular convolution with a decaying, smoothed
    noise tail and a few early echoes."""
    n = int(1.6 * RATE)
    noise = rng.array(n)
    smooth = np.zeros(n)
    acc = 0.0
    for i in range(n):              # one-pole low-pass: darker late echoes
        acc += 0.35 * (noise[i] - acc)
        smooth[i] = acc
    ir = smooth * np.exp(-np.arange(n) / (0.42 * RATE))
    for delay, gain in ((0.023, 0.5), (0.041, 0.35), (0.067, 0.25)):
        ir[int(delay * RATE)] += gain
    ir[0] = 0.0
    full = np.zeros(LENGTH)
    full[:n] = ir
    wet = np.fft.irfft(np.fft.rfft(signal) * np.fft.rfft(full), LENGTH)
    return wet / np.max(np.abs(wet)) * np.max(np.abs(signal))


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else \
        pathlib.Path(__file__).resolve().parents[2] / "sample" / "zorvat.wav"
    rng = Lcg(0x5A3)
    dry = melody_voice(rng) + 0.55 * accompaniment(rng)
    dry /= np.max(np.abs(dry))
    mix = dry + 0.30 * reverb(dry, rng) + 0.10 * drone()
    mix *= 0.89 / np.max(np.abs(mix))          # about -1 dB at the peak
    pcm = np.round(mix * 32767.0).astype("<i2")
    with wave.open(str(out), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())
    print(f"{out}: {LENGTH / RATE:.2f} s, {out.stat().st_size} bytes")


if __name__ == "__main__":
    main()
