#!/usr/bin/env python3
"""Records the sounds of assets/sounds/script.txt as MP3 files."""

import argparse
import fnmatch
import os
import shutil
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import audio
import listener
import notes
import script
import speech

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
RECORDINGS = SOUNDS / "recordings"
PROGRAMS = ["fluidsynth", "sox", "lame"]

VOICE_LEVEL = -14  # dB
EFFECT_LEVEL = -20
CEILING = 0.8  # leaves room for the overshoot of MP3 coding


def render_layer(sound, layer):
    if layer.source in speech.VOICES:
        limit = sound.limit and sound.limit - layer.start
        clip, level = speech.line(layer.source, layer.body, limit, layer.take), VOICE_LEVEL
    elif layer.source == "giggle":
        clip, level = speech.giggle(layer.body, layer.step, speech.first_take(sound.name)), VOICE_LEVEL
    elif layer.source == "synth":
        clip, level = audio.sox(["-r", str(audio.RATE), "-n"], ["synth", *layer.body.split()]), EFFECT_LEVEL
    elif layer.source in notes.INSTRUMENTS:
        clip, level = notes.play(layer.source, layer.step, layer.body), EFFECT_LEVEL
    else:
        raise ValueError(f"no such voice or instrument: {layer.source}")
    return audio.levelled(clip, level + layer.gain)


def render(sound):
    clip = audio.mixed([(layer.start, render_layer(sound, layer)) for layer in sound.layers])
    if sound.loops:
        clip = audio.looped(clip, sound.limit)
    else:
        clip = audio.trimmed(clip)
        # Words have been fitted already; only an effect can still be ringing at the limit.
        rings_on = sound.limit is not None and audio.seconds(clip) > sound.limit
        if rings_on:
            clip = clip[:audio.frames(sound.limit)]
        clip = audio.faded(clip, 0.003, sound.limit / 4 if rings_on else 0.01)
    return audio.scaled(clip, min(1, CEILING / audio.peak(clip)))


def record(sound):
    """Returns what went wrong, if anything."""
    try:
        audio.write_mp3(render(sound), RECORDINGS / sound.name)
    except ValueError as error:
        return str(error)
    return None


def listen(sound):
    return listener.hearing(sound, RECORDINGS / sound.name)


def report_hearing(sounds, results):
    heard = [(sound, result) for sound, result in zip(sounds, results) if result]
    for sound, (_, _, mishearing) in heard:
        if mishearing:
            print(f"{sound.name}: {mishearing}")
    said, matched = (sum(result[i] for _, result in heard) for i in (0, 1))
    word_for_word = sum(not result[2] for _, result in heard)
    print(f"{word_for_word} of {len(heard)} spoken sounds heard word for word; {matched} of {said} words heard")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="*", default=["*"], help="the sounds to take, such as 'Girl_*' (default: all)")
    parser.add_argument("--listen", action="store_true", help="record nothing; list the lines that a recogniser mishears")
    parser.add_argument("--jobs", type=int, default=2, help="how many sounds to record at once")
    parser.add_argument("--voices", type=Path, help=f"the folder that keeps downloaded voices (default: {speech.CACHE})")
    options = parser.parse_args()
    if options.voices:
        os.environ[speech.CACHE_VARIABLE] = str(options.voices.resolve())

    needed = ["sox", "lame"] if options.listen else PROGRAMS
    if missing := [program for program in needed if not shutil.which(program)]:
        return f"not installed: {', '.join(missing)} (see tools/recorder/README.md)"
    try:
        sounds = script.read_script(SOUNDS / "script.txt")
    except ValueError as error:
        return str(error)
    sounds = [sound for sound in sounds if any(fnmatch.fnmatchcase(sound.name, p) for p in options.patterns)]
    if not sounds:
        return "no sound in the script has such a name"

    if options.listen:
        # One recogniser, which uses every core by itself.
        return report_hearing(sounds, [listen(sound) for sound in sounds])
    with ProcessPoolExecutor(options.jobs) as pool:
        results = pool.map(record, sounds)
        problems = [f"{sound.name}: {problem}" for sound, problem in zip(sounds, results) if problem]
    print(*problems, f"{len(sounds) - len(problems)} of {len(sounds)} sounds are fine", sep="\n")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
