#!/usr/bin/env python3
"""Synthesises the game's music loops and sound effects as small WAV files.

    python3 tools/synth_audio.py [assets_dir]

Writes assets/Music/bgm_*.wav and assets/SFX/sfx_*.wav: 22050 Hz, mono, 16-bit PCM. Only the
standard library is used and the noise comes from a fixed-seed generator, so every run writes
the same bytes. Music loops last a whole number of bars and every note dies out before the
loop's end, so a looping source wraps without a click.
"""

import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
PEAK = 0.8  # of full scale, after mixing


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note(name):
    """'C4', 'F#3', 'Bb5' to a MIDI number."""
    pitch = NOTE_NAMES[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        pitch, rest = pitch + 1, rest[1:]
    elif rest[0] == "b":
        pitch, rest = pitch - 1, rest[1:]
    return 12 * (int(rest) + 1) + pitch


# --- oscillators: phase in cycles -> -1..1 ---

def square(phase, duty=0.5):
    return 1.0 if phase % 1.0 < duty else -1.0


def pulse25(phase):
    return square(phase, 0.25)


def sine(phase):
    return math.sin(2.0 * math.pi * phase)


def triangle(phase):
    p = phase % 1.0
    return 4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p


class Noise:
    """A 32-bit linear congruential generator: the same hiss on every run."""

    def __init__(self, seed=12345):
        self.state = seed

    def __call__(self, _phase):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def envelope(t, length, attack=0.005, release=0.05):
    """Linear attack, exponential body, linear release to exactly 0 at `length`."""
    if t < 0.0 or t >= length:
        return 0.0
    level = min(1.0, t / attack) if attack > 0.0 else 1.0
    level *= math.exp(-1.5 * t / max(length, 1e-6))
    tail = length - t
    if tail < release:
        level *= tail / release
    return level


def render(buffer, start, length, freq, wave_fn, gain, glide_to=None, vibrato=0.0, attack=0.005, release=0.05):
    """Adds one note to the buffer: `start` and `length` in seconds, optional pitch glide."""
    first = int(round(start * RATE))
    count = int(round(length * RATE))
    phase = 0.0
    for i in range(count):
        t = i / RATE
        f = freq if glide_to is None else freq + (glide_to - freq) * (t / length)
        if vibrato:
            f *= 1.0 + 0.012 * math.sin(2.0 * math.pi * vibrato * t)
        phase += f / RATE
        index = first + i
        if index < len(buffer):
            buffer[index] += gain * envelope(t, length, attack, release) * wave_fn(phase)


def normalised(buffer):
    peak = max((abs(s) for s in buffer), default=0.0)
    scale = PEAK / peak if peak > 0.0 else 0.0
    return [s * scale for s in buffer]


def write_wav(path, buffer):
    path.parent.mkdir(parents=True, exist_ok=True)
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32767))) for s in normalised(buffer))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


# --- music ---

class Song:
    """Notes placed on a beat grid; the buffer holds exactly `bars` bars of 4/4."""

    def __init__(self, bpm, bars):
        self.beat = 60.0 / bpm
        self.buffer = [0.0] * int(round(bars * 4 * self.beat * RATE))

    def play(self, beat, beats, name, wave_fn, gain, **shape):
        render(self.buffer, beat * self.beat, beats * self.beat, midi_hz(note(name)), wave_fn, gain, **shape)

    def drum(self, beat, beats, wave_fn, gain, freq=1.0, **shape):
        render(self.buffer, beat * self.beat, beats * self.beat, freq, wave_fn, gain, **shape)


def bgm_kitchen():
    """Bouncy 4-bar loop at 132 bpm: C, Am, F, G with a pulse lead and a walking bass."""
    song = Song(bpm=132, bars=4)
    chords = [("C3", "E4", "G4"), ("A2", "C4", "E4"), ("F2", "A3", "C4"), ("G2", "B3", "D4")]
    melody = [
        ["E5", "G5", "C6", "G5", "A5", "G5", "E5", "D5"],
        ["C5", "E5", "A5", "E5", "G5", "E5", "C5", "B4"],
        ["A4", "C5", "F5", "C5", "E5", "D5", "C5", "A4"],
        ["B4", "D5", "G5", "D5", "F5", "E5", "D5", "B4"],
    ]
    hats = Noise(seed=7)
    for bar, (root, third, fifth) in enumerate(chords):
        base = bar * 4
        for step, pitch in enumerate(melody[bar]):
            song.play(base + step * 0.5, 0.45, pitch, pulse25, 0.20)
        for beat in range(4):
            bass = root if beat % 2 == 0 else fifth[:-1] + str(int(fifth[-1]) - 1)
            song.play(base + beat, 0.9, bass, triangle, 0.45, release=0.08)
            song.play(base + beat + 0.5, 0.4, third, square, 0.05)
            song.drum(base + beat + 0.5, 0.08, hats, 0.10, attack=0.001, release=0.04)
            if beat % 2 == 0:
                song.drum(base + beat, 0.2, sine, 0.55, freq=110.0, glide_to=45.0, attack=0.001)
    return song.buffer


def bgm_menu():
    """Calm 4-bar loop at 96 bpm: F, C, Dm, Bb as sine arpeggios over soft pads."""
    song = Song(bpm=96, bars=4)
    chords = [("F3", "A3", "C4", "F4"), ("C3", "E3", "G3", "C4"), ("D3", "F3", "A3", "D4"), ("Bb2", "D3", "F3", "Bb3")]
    tune = ["A5", "G5", "F5", "E5"]
    for bar, tones in enumerate(chords):
        base = bar * 4
        for step in range(8):
            pitch = tones[step % 4]
            octave_up = pitch[:-1] + str(int(pitch[-1]) + 1)
            song.play(base + step * 0.5, 0.48, octave_up, sine, 0.22, release=0.06)
        song.play(base, 3.9, tones[0], triangle, 0.30, attack=0.05, release=0.3)
        song.play(base, 3.9, tones[2], sine, 0.12, attack=0.2, release=0.3)
        song.play(base + 2, 1.9, tune[bar], sine, 0.18, attack=0.03, release=0.2, vibrato=5.0)
    return song.buffer


# --- sound effects ---

def sequence(notes, wave_fn, gain=0.5, **shape):
    """Back-to-back notes: (name, seconds) pairs."""
    buffer = [0.0] * int(round(sum(seconds for _, seconds in notes) * RATE))
    start = 0.0
    for name, seconds in notes:
        render(buffer, start, seconds, midi_hz(note(name)), wave_fn, gain, **shape)
        start += seconds
    return buffer


def mixed(*buffers):
    out = [0.0] * max(len(b) for b in buffers)
    for b in buffers:
        for i, s in enumerate(b):
            out[i] += s
    return out


def sfx_pickup():
    """A bright upward chirp: the right ingredient joined the stack."""
    buffer = [0.0] * int(0.16 * RATE)
    render(buffer, 0.0, 0.16, midi_hz(note("E6")), pulse25, 0.5, glide_to=midi_hz(note("B6")), release=0.04)
    return buffer


def sfx_wrong_pickup():
    """A low falling buzz: an ingredient of another recipe."""
    buffer = [0.0] * int(0.4 * RATE)
    render(buffer, 0.0, 0.4, midi_hz(note("A3")), square, 0.5, glide_to=midi_hz(note("D3")), release=0.08)
    render(buffer, 0.0, 0.4, midi_hz(note("A3")) * 1.06, square, 0.25, glide_to=midi_hz(note("D3")) * 1.06)
    return buffer


def sfx_finish():
    """A quick rising arpeggio as the finish line is crossed."""
    return sequence([("C5", 0.09), ("E5", 0.09), ("G5", 0.09), ("C6", 0.3)], pulse25, release=0.06)


def sfx_win():
    """A short fanfare ending on a held major chord."""
    lead = sequence([("G4", 0.12), ("C5", 0.12), ("E5", 0.12), ("G5", 0.24), ("E5", 0.12), ("G5", 0.8)], square, 0.3)
    chord = [0.0] * len(lead)
    for name in ("C4", "E4", "G4"):
        render(chord, 0.72, 0.8, midi_hz(note(name)), triangle, 0.3, attack=0.02, release=0.2)
    return mixed(lead, chord)


def sfx_lose():
    """The falling 'wah wah' of a dish gone wrong."""
    notes = [("G3", 0.3), ("F#3", 0.3), ("F3", 0.3), ("E3", 0.8)]
    return sequence(notes, square, 0.35, vibrato=6.0, attack=0.02, release=0.1)


def sfx_coin():
    """The two-note ring of a coin."""
    return sequence([("B5", 0.07), ("E6", 0.3)], square, 0.4, release=0.15)


def sfx_click():
    """A short soft tick of a pressed button."""
    buffer = [0.0] * int(0.05 * RATE)
    render(buffer, 0.0, 0.05, midi_hz(note("A5")), triangle, 0.5, glide_to=midi_hz(note("E5")), attack=0.001, release=0.03)
    return buffer


CLIPS = {
    "Music/bgm_kitchen": bgm_kitchen,
    "Music/bgm_menu": bgm_menu,
    "SFX/sfx_pickup": sfx_pickup,
    "SFX/sfx_wrong_pickup": sfx_wrong_pickup,
    "SFX/sfx_finish": sfx_finish,
    "SFX/sfx_win": sfx_win,
    "SFX/sfx_lose": sfx_lose,
    "SFX/sfx_coin": sfx_coin,
    "SFX/sfx_click": sfx_click,
}


def main():
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets"
    for name, make in CLIPS.items():
        path = assets / (name + ".wav")
        buffer = make()
        write_wav(path, buffer)
        print(f"{path}: {len(buffer) / RATE:.3f} s")


if __name__ == "__main__":
    main()
