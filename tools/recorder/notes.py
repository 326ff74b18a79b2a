"""Plays written notes on a General MIDI instrument, through FluidSynth."""

import re
import struct
import tempfile
from pathlib import Path

import audio

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "music-box": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "guitar": 24, "bass": 32, "pizzicato": 45, "harp": 46, "strings": 48, "trumpet": 56, "bassoon": 70,
    "clarinet": 71, "flute": 73, "woodblock": 115, "drums": 0,
}
DRUMS = {"kick": 36, "stick": 37, "tambourine": 54, "shaker": 70, "claves": 75, "triangle": 81}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
DRUM_CHANNEL = 9
TICKS_PER_SECOND = 1000
RING_OUT = 2.0


def key_number(note):
    if note in DRUMS:
        return DRUMS[note]
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", note)
    if not match:
        raise ValueError(f"not a note: {note}")
    return 12 * (int(match[3]) + 1) + SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]]


def read_score(score):
    """Returns (first step, steps, key, velocity) for each note. Bars, where marked, must be of one length."""
    notes, position, bar_lengths = [], 0, []
    for bar in score.split("|"):
        bar_start = position
        for token in bar.split():
            chord, _, length = token.partition(":")
            steps = int(length or 1)
            velocity = 92 if position == bar_start else 80
            if chord != "-":
                notes += [(position, steps, key_number(note), velocity) for note in chord.split("+")]
            position += steps
        bar_lengths.append(position - bar_start)
    if len(set(bar_lengths)) > 1:
        raise ValueError(f"bars of different lengths: {bar_lengths}")
    return notes


def variable_length(number):
    encoded = [number & 0x7F]
    while number := number >> 7:
        encoded.insert(0, number & 0x7F | 0x80)
    return bytes(encoded)


def midi_file(instrument, step, notes):
    channel = DRUM_CHANNEL if instrument == "drums" else 0
    events = [(0, bytes([0xC0 | channel, INSTRUMENTS[instrument]]))]
    for first, steps, key, velocity in notes:
        events.append((first * step, bytes([0x90 | channel, key, velocity])))
        events.append(((first + steps - 0.05) * step, bytes([0x80 | channel, key, 0])))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + RING_OUT, b"\xff\x2f\x00"))

    track, now = b"", 0
    for time, message in events:
        tick = round(time * TICKS_PER_SECOND)
        track += variable_length(tick - now) + message
        now = tick
    ticks_per_beat = TICKS_PER_SECOND // 2  # a file that names no tempo has two beats a second
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, ticks_per_beat, b"MTrk", len(track)) + track


def play(instrument, step, score):
    with tempfile.TemporaryDirectory() as folder:
        midi, wave = Path(folder, "notes.mid"), Path(folder, "notes.wav")
        midi.write_bytes(midi_file(instrument, step, read_score(score)))
        audio.run(["fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-C", "0", "-g", "0.5", "-O", "float",
                   "-r", str(audio.RATE), "-F", str(wave), SOUND_FONT, str(midi)])
        return audio.sox([str(wave)], ["highpass", "50"])
