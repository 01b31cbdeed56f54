#!/usr/bin/env python3
"""Synthesises the game's music and sound effects.

    python3 tools/synth_audio.py [assets_dir]

The clip names come from assets/SoundClips.json, the table the game reads too: each music role
becomes Music/<name>.ogg (Ogg Vorbis, encoded by sox) and each effect role SFX/<name>.wav
(16-bit PCM). Everything is 44100 Hz mono. Oscillators are band-limited wave tables (no partial
above 18 kHz), every clip is DC-free, and each is set to its place in the mix by loudness
(K-weighted and gated, as broadcast meters measure it), not by its peak. The tunes and the noise
come from a generator with a fixed seed, so every run writes the same bytes.

Music tracks have two 8-bar sections and loop: every note dies out before the loop's end and the
DC filter runs round the loop, so a looping source wraps without a click.
"""

import array
import json
import math
import shutil
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

RATE = 44100
SEED = 20261229
HIGHEST_PARTIAL = 18000.0  # Hz: the wave tables stop below this, well under half the rate
TABLE_SIZE = 2048
OGG_QUALITY = "1"  # Vorbis quality: plenty for synthesised tones

# Loudness of each clip (dB of K-weighted mean square, gated) and its highest peak (of full
# scale), as heard at volume 1; the game plays the music at 0.9 (-0.9 dB). Effects sit 6 to 8 dB
# over the music; the win is the loudest moment, the coin ticks, which come in bursts, and the
# click the quietest effects. The peaks leave the mix room: the music with any one effect, or
# with two coin ticks, stays under full scale, and so the engine's headroom rule seldom acts.
LEVELS = {
    "menu": (-21.0, 0.45),
    "run": (-21.0, 0.45),
    "pickup": (-15.0, 0.5),
    "wrong_pickup": (-15.0, 0.5),
    "finish": (-14.5, 0.5),
    "win": (-12.0, 0.75),
    "lose": (-14.5, 0.5),
    "coin": (-18.0, 0.3),
    "click": (-18.5, 0.4),
}


class Rng:
    """A 32-bit linear congruential generator: the same tunes and hiss on every run."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state

    def uniform(self):
        return self.next() / 4294967296.0

    def choice(self, items):
        return items[self.next() % len(items)]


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


# --- band-limited oscillators: one wave table per wave shape and octave ---

def _square(k):
    return 4.0 / (math.pi * k) if k % 2 else 0.0


def _triangle(k):
    return 8.0 / (math.pi * k) ** 2 * (1 if k % 4 == 1 else -1) if k % 2 else 0.0


def _saw(k):
    return 2.0 / (math.pi * k) * (1 if k % 2 else -1)


def _pulse25(k):
    # A quarter-duty pulse without its DC, as a sine series shifted a quarter cycle.
    return 2.0 / (math.pi * k) * math.sin(math.pi * k * 0.25) * 2.0


SHAPES = {"sine": None, "square": _square, "triangle": _triangle, "saw": _saw, "pulse25": _pulse25}
_tables = {}


def wave_table(shape, top_hz):
    """The table of `shape` holding only the partials that stay below HIGHEST_PARTIAL when the
    table plays at up to `top_hz` (rounded up to the octave)."""
    octave = max(0, math.ceil(math.log2(max(top_hz, 20.0) / 20.0)))
    key = (shape, octave)
    if key in _tables:
        return _tables[key]
    partials = max(1, int(HIGHEST_PARTIAL / (20.0 * 2.0 ** octave)))
    amplitude = SHAPES[shape]
    table = [0.0] * TABLE_SIZE
    if amplitude is None:
        partials = 1
    for k in range(1, partials + 1):
        a = 1.0 if amplitude is None else amplitude(k)
        if a == 0.0:
            continue
        step = 2.0 * math.pi * k / TABLE_SIZE
        # The pulse's partials are cosines: a quarter-cycle shift of a sine series.
        shift = 0.5 * math.pi if shape == "pulse25" else 0.0
        for i in range(TABLE_SIZE):
            table[i] += a * math.sin(step * i + shift)
    table.append(table[0])  # for interpolation across the wrap
    _tables[key] = table
    return table


def envelope_at(t, length, attack, release, decay):
    if t >= length:
        return 0.0
    level = min(1.0, t / attack) if attack > 0.0 else 1.0
    level *= math.exp(-decay * t / length)
    tail = length - t
    if tail < release:
        level *= tail / release
    return level


_notes = {}


def tone(freq, length, shape, glide_to=None, vibrato=0.0, attack=0.005, release=0.05, decay=1.5):
    """One note at gain 1 as a list of samples; the same note is rendered once."""
    key = (freq, length, shape, glide_to, vibrato, attack, release, decay)
    if key in _notes:
        return _notes[key]
    count = int(round(length * RATE))
    table = wave_table(shape, max(freq, glide_to or freq) * (1.012 if vibrato else 1.0))
    out = [0.0] * count
    phase = 0.0
    for i in range(count):
        t = i / RATE
        f = freq if glide_to is None else freq + (glide_to - freq) * (t / length)
        if vibrato:
            f *= 1.0 + 0.012 * math.sin(2.0 * math.pi * vibrato * t)
        phase = (phase + f / RATE) % 1.0
        position = phase * TABLE_SIZE
        index = int(position)
        frac = position - index
        sample = table[index] + (table[index + 1] - table[index]) * frac
        out[i] = sample * envelope_at(t, length, attack, release, decay)
    _notes[key] = out
    return out


def noise_burst(rng, length, attack=0.001, release=0.03, decay=4.0, brightness=0.85):
    """Hiss through a first-order high-pass: hats and snares."""
    count = int(round(length * RATE))
    out = [0.0] * count
    last_in = 0.0
    last_out = 0.0
    for i in range(count):
        white = rng.uniform() * 2.0 - 1.0
        last_out = brightness * (last_out + white - last_in)
        last_in = white
        out[i] = last_out * envelope_at(i / RATE, length, attack, release, decay)
    return out


def add(buffer, start_seconds, samples, gain, wrap=False):
    first = int(round(start_seconds * RATE))
    size = len(buffer)
    for i, s in enumerate(samples):
        index = first + i
        if index >= size:
            if not wrap:
                break
            index -= size
        buffer[index] += gain * s


# --- levels ---

def dc_blocked(samples, loop):
    """A 10 Hz high-pass; round a loop its state carries over from the loop's end to its start."""
    r = 1.0 - 2.0 * math.pi * 10.0 / RATE
    last_in = 0.0
    last_out = 0.0
    if loop:
        for s in samples:
            last_out = s - last_in + r * last_out
            last_in = s
    out = [0.0] * len(samples)
    for i, s in enumerate(samples):
        last_out = s - last_in + r * last_out
        last_in = s
        out[i] = last_out
    if not loop:
        fade = min(len(out), int(0.004 * RATE))  # the filter's tail ends at 0 with the clip
        for i in range(fade):
            out[len(out) - 1 - i] *= i / fade
    return out


def biquad(samples, b0, b1, b2, a1, a2):
    x1 = x2 = y1 = y2 = 0.0
    out = [0.0] * len(samples)
    for i, x in enumerate(samples):
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out[i] = y
    return out


def k_weighted(samples):
    """The loudness meters' weighting: a shelf up 4 dB above 1.7 kHz, then a high-pass at 38 Hz."""
    k = math.tan(math.pi * 1681.974450955533 / RATE)
    vh = 10.0 ** (3.999843853973347 / 20.0)
    vb = vh ** 0.4996667741545416
    q = 0.7071752369554196
    a0 = 1.0 + k / q + k * k
    shelf = biquad(samples, (vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                   2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0)
    k = math.tan(math.pi * 38.13547087602444 / RATE)
    q = 0.5003270373238773
    a0 = 1.0 + k / q + k * k
    return biquad(shelf, 1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0)


def loudness(samples):
    """dB of the K-weighted mean square over 100 ms blocks (50 ms apart), leaving out blocks
    more than 10 dB under the ungated level; a clip shorter than a block is one block."""
    weighted = k_weighted(samples)
    size = int(0.1 * RATE)
    hop = size // 2
    blocks = []
    for start in range(0, max(1, len(weighted) - size + 1), hop):
        chunk = weighted[start:start + size]
        blocks.append(sum(s * s for s in chunk) / len(chunk))
    blocks = [b for b in blocks if b > 1e-7]
    ungated = sum(blocks) / len(blocks)
    gated = [b for b in blocks if b > ungated * 0.1]
    return 10.0 * math.log10(sum(gated) / len(gated))


def rms_db(samples):
    return 10.0 * math.log10(sum(s * s for s in samples) / len(samples))


def soft_limited(samples, ceiling):
    """Peaks above 70% of the ceiling are bent smoothly towards it, never past it."""
    knee = 0.7 * ceiling
    room = ceiling - knee
    out = [0.0] * len(samples)
    for i, s in enumerate(samples):
        size = abs(s)
        if size > knee:
            size = knee + room * math.tanh((size - knee) / room)
            s = math.copysign(size, s)
        out[i] = s
    return out


def levelled(samples, target, ceiling):
    """At the target loudness with no peak above the ceiling: the gain is found again after
    limiting, which takes a little loudness off the peaks."""
    gain = 10.0 ** ((target - loudness(samples)) / 20.0)
    for _ in range(3):
        out = soft_limited([s * gain for s in samples], ceiling)
        gain *= 10.0 ** ((target - loudness(out)) / 20.0)
    return soft_limited([s * gain for s in samples], ceiling)


# --- music ---

class Song:
    """Notes on a beat grid over `bars` bars of 4/4; notes that ring past the end wrap round."""

    def __init__(self, bpm, bars):
        self.beat = 60.0 / bpm
        self.buffer = [0.0] * int(round(bars * 4 * self.beat * RATE))

    def play(self, beat, beats, name, shape, gain, **shape_args):
        add(self.buffer, beat * self.beat, tone(midi_hz(note(name)), beats * self.beat, shape, **shape_args), gain,
            wrap=True)

    def hit(self, beat, samples, gain):
        add(self.buffer, beat * self.beat, samples, gain, wrap=True)


def scale_notes(tonic, steps, low, high):
    """The scale's MIDI notes between `low` and `high`."""
    root = pitch_class(tonic)
    return [n for n in range(note(low), note(high) + 1) if (n - root) % 12 in steps]


MAJOR = (0, 2, 4, 5, 7, 9, 11)


def melody_bar(rng, chord, scale, previous, rhythm, cadence):
    """One bar of a tune over `chord` (MIDI pitch classes): chord tones on the beats, steps of
    the scale between them; a cadence bar ends on the chord's root."""
    notes = []
    current = previous
    for i, (beat, beats) in enumerate(rhythm):
        on_beat = beat == int(beat)
        candidates = [n for n in scale if abs(n - current) <= 5]
        if on_beat or cadence:
            candidates = [n for n in candidates if n % 12 in chord] or [n for n in scale if n % 12 in chord]
        else:
            candidates = [n for n in candidates if 0 < abs(n - current) <= 2] or candidates
        if cadence and i == len(rhythm) - 1:
            candidates = [n for n in scale if n % 12 == chord[0]]
            candidates.sort(key=lambda n: abs(n - current))
            candidates = candidates[:1]
        current = rng.choice(candidates)
        notes.append((beat, beats, current))
    return notes, current


def pitch_class(name):
    return note(name + "4") % 12


def chord_of(root, quality):
    third = 3 if quality == "m" else 4
    r = pitch_class(root)
    return (r, (r + third) % 12, (r + 7) % 12)


def name_of(midi):
    names = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
    return names[midi % 12] + str(midi // 12 - 1)


def tune(song, rng, progression, scale, start, rhythms, shape, gain, **shape_args):
    previous = start
    for bar, (root, quality) in enumerate(progression):
        chord = chord_of(root, quality)
        cadence = bar % 8 == 7
        rhythm = rhythms[bar % len(rhythms)] if not cadence else [(0, 1), (1, 1), (2, 2)]
        notes, previous = melody_bar(rng, chord, scale, previous, rhythm, cadence)
        for beat, beats, pitch in notes:
            song.play(bar * 4 + beat, beats * 0.9, name_of(pitch), shape, gain, **shape_args)


EIGHTHS = [(i * 0.5, 0.5) for i in range(8)]
SKIPPING = [(0, 0.5), (0.5, 0.5), (1, 1), (2, 0.5), (2.5, 0.5), (3, 1)]
SYNCOPATED = [(0, 1), (1, 0.5), (1.5, 1), (2.5, 0.5), (3, 1)]
CALM = [(0, 1.5), (1.5, 0.5), (2, 2)]
FLOWING = [(0, 1), (1, 1), (2, 1), (3, 1)]


def music_run(rng):
    """The kitchen: a bouncy 132 bpm run in C. Section A (C Am F G twice) with a pulse lead, a
    walking bass, off-beat chords, hats and a kick; section B (F G Em Am, Dm G C C) lifts with a
    snare on 2 and 4 and a brighter lead."""
    song = Song(bpm=132, bars=16)
    a = [("C", ""), ("A", "m"), ("F", ""), ("G", "")] * 2
    b = [("F", ""), ("G", ""), ("E", "m"), ("A", "m"), ("D", "m"), ("G", ""), ("C", ""), ("C", "")]
    progression = a + b
    scale = scale_notes("C", MAJOR, "G4", "E6")
    tune(song, rng, a, scale, note("E5"), [EIGHTHS, SKIPPING], "pulse25", 0.16)
    tune_b = Song(bpm=132, bars=8)
    tune(tune_b, rng, b, scale_notes("C", MAJOR, "C5", "G6"), note("G5"), [SYNCOPATED, EIGHTHS], "square", 0.11)
    add(song.buffer, 8 * 4 * song.beat, tune_b.buffer, 1.0, wrap=True)
    hats = [noise_burst(rng, 0.06) for _ in range(4)]
    snare = noise_burst(rng, 0.16, decay=5.0, brightness=0.6)
    for bar, (root, quality) in enumerate(progression):
        base = bar * 4
        chord = chord_of(root, quality)
        bass_root = 36 + chord[0] if chord[0] <= 7 else 24 + chord[0]
        for beat in range(4):
            bass = bass_root if beat % 2 == 0 else bass_root + 7
            song.play(base + beat, 0.85, name_of(bass), "triangle", 0.42, release=0.06)
            for tone_class in chord[1:]:
                song.play(base + beat + 0.5, 0.3, name_of(60 + tone_class), "square", 0.035, release=0.05)
            song.hit(base + beat + 0.5, hats[(bar + beat) % 4], 0.12)
            if beat % 2 == 0:
                song.play(base + beat, 0.3, "A1", "sine", 0.6, glide_to=42.0, attack=0.001, decay=3.0)
            elif bar >= 8:
                song.hit(base + beat, snare, 0.3)
    return song.buffer


def music_menu(rng):
    """The menu: a calm 96 bpm tune in F. Section A (F C Dm Bb twice) as sine arpeggios over
    soft pads and a singing line; section B (Gm C F Dm, Bb C F F) moves the line up and adds a
    gentle pluck bass."""
    song = Song(bpm=96, bars=16)
    a = [("F", ""), ("C", ""), ("D", "m"), ("A#", "")] * 2
    b = [("G", "m"), ("C", ""), ("F", ""), ("D", "m"), ("A#", ""), ("C", ""), ("F", ""), ("F", "")]
    scale = scale_notes("F", MAJOR, "C5", "F6")
    tune(song, rng, a, scale, note("A5"), [CALM, FLOWING], "sine", 0.16, attack=0.03, release=0.2, vibrato=5.0)
    tune_b = Song(bpm=96, bars=8)
    tune(tune_b, rng, b, scale_notes("F", MAJOR, "F5", "C7"), note("C6"), [FLOWING, CALM], "triangle", 0.13,
         attack=0.02, release=0.2, vibrato=5.0)
    add(song.buffer, 8 * 4 * song.beat, tune_b.buffer, 1.0, wrap=True)
    for bar, (root, quality) in enumerate(a + b):
        base = bar * 4
        chord = chord_of(root, quality)
        tones = [48 + chord[0], 48 + chord[1] + (12 if chord[1] < chord[0] else 0),
                 48 + chord[2] + (12 if chord[2] < chord[0] else 0)]
        tones.append(tones[0] + 12)
        for step in range(8):
            song.play(base + step * 0.5, 0.48, name_of(tones[step % 4] + 12), "sine", 0.14, release=0.06)
        song.play(base, 3.9, name_of(tones[0] - 12), "triangle", 0.24, attack=0.05, release=0.3)
        song.play(base, 3.9, name_of(tones[2]), "sine", 0.08, attack=0.2, release=0.3)
        if bar >= 8:
            for beat in (0, 2.5):
                song.play(base + beat, 1.0, name_of(tones[0] - 12), "saw", 0.07, attack=0.002, decay=5.0)
    return song.buffer


# --- sound effects ---

def sequence(notes, shape, gain=0.5, **shape_args):
    """Back-to-back notes: (name, seconds) pairs."""
    buffer = [0.0] * int(round(sum(seconds for _, seconds in notes) * RATE))
    start = 0.0
    for name, seconds in notes:
        add(buffer, start, tone(midi_hz(note(name)), seconds, shape, **shape_args), gain)
        start += seconds
    return buffer


def mixed(*buffers):
    out = [0.0] * max(len(b) for b in buffers)
    for b in buffers:
        for i, s in enumerate(b):
            out[i] += s
    return out


def effect_pickup(_rng):
    """A bright upward pluck: the right ingredient joined the stack. The game raises its pitch
    along a run of right pickups, so it keeps below 5 kHz."""
    body = tone(midi_hz(note("E5")), 0.15, "triangle", glide_to=midi_hz(note("B5")), release=0.05, decay=3.0)
    shine = tone(midi_hz(note("E6")), 0.15, "sine", glide_to=midi_hz(note("B6")), release=0.05, decay=4.0)
    return mixed([0.6 * s for s in body], [0.4 * s for s in shine])


def effect_wrong_pickup(_rng):
    """A low falling buzz: an ingredient of another recipe."""
    low = tone(midi_hz(note("A3")), 0.35, "square", glide_to=midi_hz(note("D3")), release=0.08)
    rough = tone(midi_hz(note("A3")) * 1.06, 0.35, "saw", glide_to=midi_hz(note("D3")) * 1.06, release=0.08)
    return mixed([0.5 * s for s in low], [0.3 * s for s in rough])


def effect_finish(_rng):
    """A quick rising arpeggio as the finish line is crossed."""
    return sequence([("C5", 0.08), ("E5", 0.08), ("G5", 0.08), ("C6", 0.28)], "pulse25", release=0.06)


def effect_win(_rng):
    """A fanfare ending on a full held major chord: the loudest moment of the game."""
    lead = sequence([("G4", 0.11), ("C5", 0.11), ("E5", 0.11), ("G5", 0.22), ("E5", 0.11), ("G5", 0.9)], "square",
                    0.3, decay=0.8)
    chord = [0.0] * len(lead)
    for name in ("C4", "E4", "G4", "C5"):
        add(chord, 0.66, tone(midi_hz(note(name)), 0.9, "saw", attack=0.02, release=0.25, decay=1.0), 0.16)
    add(chord, 0.66, tone(midi_hz(note("C3")), 0.9, "triangle", attack=0.01, release=0.25, decay=1.0), 0.4)
    return mixed(lead, chord)


def effect_lose(_rng):
    """The falling 'wah wah' of a dish gone wrong."""
    notes = [("G3", 0.3), ("F#3", 0.3), ("F3", 0.3), ("E3", 0.75)]
    return sequence(notes, "square", 0.35, vibrato=6.0, attack=0.02, release=0.1)


def effect_coin(_rng):
    """A short bright tick of a coin; a burst plays it again and again, each a little higher."""
    ring = tone(midi_hz(note("B6")), 0.09, "sine", attack=0.001, release=0.04, decay=4.0)
    edge = tone(midi_hz(note("E7")), 0.09, "triangle", attack=0.001, release=0.04, decay=6.0)
    return mixed([0.6 * s for s in ring], [0.4 * s for s in edge])


def effect_click(_rng):
    """A short soft tick of a pressed button."""
    return tone(midi_hz(note("A5")), 0.05, "triangle", glide_to=midi_hz(note("E5")), attack=0.001, release=0.03)


MUSIC = {"menu": music_menu, "run": music_run}
EFFECTS = {
    "pickup": effect_pickup,
    "wrong_pickup": effect_wrong_pickup,
    "finish": effect_finish,
    "win": effect_win,
    "lose": effect_lose,
    "coin": effect_coin,
    "click": effect_click,
}


def pcm_bytes(samples):
    pcm = array.array("h", (int(round(max(-1.0, min(1.0, s)) * 32767)) for s in samples))
    if sys.byteorder == "big":
        pcm.byteswap()
    return pcm.tobytes()


def write_wav(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm_bytes(samples))


def write_ogg(path, samples):
    if not shutil.which("sox"):
        sys.exit("synth_audio.py: the music is encoded by sox (Debian's sox package), which is not installed")
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        source = Path(scratch) / "music.wav"
        write_wav(source, samples)
        # -R: repeatable, so the stream's serial number and every byte are the same each run.
        subprocess.run(["sox", "-R", str(source), "-C", OGG_QUALITY, str(path)], check=True)


def clip_names(assets):
    table = assets / "SoundClips.json"
    try:
        names = json.loads(table.read_text())
        return names["music"], names["effects"]
    except (OSError, ValueError, KeyError) as error:
        sys.exit(f"synth_audio.py: cannot read the clip names from {table}: {error}")


def report(path, samples):
    peak = max(abs(s) for s in samples)
    dc = sum(samples) / len(samples)
    print(f"{path}: {len(samples) / RATE:.3f} s, loudness {loudness(samples):.1f} dB, RMS {rms_db(samples):.1f} dBFS, "
          f"peak {20 * math.log10(peak):.1f} dBFS, DC {dc:+.5f}")


def main():
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets"
    music, effects = clip_names(assets)
    for roles, makers in ((music, MUSIC), (effects, EFFECTS)):
        unknown = sorted(set(roles) ^ set(makers))
        if unknown:
            sys.exit(f"synth_audio.py: {assets / 'SoundClips.json'} and this tool differ on the roles {unknown}")
    rng = Rng(SEED)
    for role, name in music.items():
        samples = levelled(dc_blocked(MUSIC[role](rng), loop=True), *LEVELS[role])
        path = assets / "Music" / (name + ".ogg")
        write_ogg(path, samples)
        report(path, samples)
    for role, name in effects.items():
        samples = levelled(dc_blocked(EFFECTS[role](rng), loop=False), *LEVELS[role])
        path = assets / "SFX" / (name + ".wav")
        write_wav(path, samples)
        report(path, samples)


if __name__ == "__main__":
    main()
