"""Has a speech recogniser write down a recording, to find lines that come out as something else."""

import hashlib
import json
import os
import re
from difflib import SequenceMatcher
from functools import cache
from pathlib import Path

import numpy

import audio
import speech

RECOGNISER = "openai/whisper-small"
RATE = 16000
# The game plays a line after a moment's quiet, but a recording starts on its first sound; the recogniser, which
# was taught on longer speech, tends to lose a first word that comes without any silence before it.
LEAD = 0.5  # s
NUMBERS = "zero one two three four five six seven eight nine ten".split()
SPELLINGS = {"colour": "color", "favourite": "favorite", "okay": "ok"}


def words_of(text):
    """Lower case, with the recogniser's digits and British spellings written as the script writes them."""
    words = re.findall(r"[a-z0-9']+", text.lower().replace("’", "'").replace("-", ""))
    return [SPELLINGS.get(word, NUMBERS[int(word)] if word.isdigit() and int(word) <= 10 else word) for word in words]


@cache
def recogniser():
    from transformers import pipeline  # pylint: disable=import-outside-toplevel
    return pipeline("automatic-speech-recognition", model=RECOGNISER, device="cpu")


def transcribe(path):
    decoded = audio.run(["lame", "--quiet", "--decode", str(path), "-"])
    samples = audio.run(["sox", "-t", "wav", "-", "-t", "f32", "-r", str(RATE), "-c", "1", "-"], decoded)
    quiet = numpy.zeros(round(LEAD * RATE), numpy.float32)
    speech_samples = numpy.concatenate([quiet, numpy.frombuffer(samples, numpy.float32), quiet])
    # Told nothing of the words or names to expect, it hears a line as a child who has never heard it would.
    return recogniser()({"raw": speech_samples, "sampling_rate": RATE},
                        generate_kwargs={"language": "en", "task": "transcribe"})["text"]


def memory_file():
    return Path(os.environ.get(speech.CACHE_VARIABLE, speech.CACHE)) / "heard.json"


@cache
def memory():
    """What the recogniser heard in each recording before, by the recording's content, so that a second listen
    only has to wait for the sounds that were recorded again."""
    try:
        return json.loads(memory_file().read_text(encoding="utf-8"))
    except (OSError, ValueError):
        return {}


def heard(path):
    key = f"{RECOGNISER} {LEAD} {hashlib.sha256(Path(path).read_bytes()).hexdigest()}"
    if key not in memory():
        memory()[key] = transcribe(path)
        memory_file().parent.mkdir(parents=True, exist_ok=True)
        memory_file().write_text(json.dumps(memory(), indent=0, sort_keys=True), encoding="utf-8")
    return memory()[key]


def words_matched(said, understood):
    """How many of the words said were understood, in order. "eye shadow" and "eyeshadow" count as the same."""
    matched = 0
    for tag, said_from, said_to, heard_from, heard_to in SequenceMatcher(None, said, understood,
                                                                        autojunk=False).get_opcodes():
        same = "".join(said[said_from:said_to]) == "".join(understood[heard_from:heard_to])
        matched += said_to - said_from if tag == "equal" or same else 0
    return matched


def hearing(sound, path):
    """Returns (words said, words understood, how they were misheard or None), or None for a sound without words."""
    lines = [layer for layer in sound.layers if layer.source in speech.VOICES]
    if not lines:
        return None
    said_text = " ".join(layer.body for layer in lines)
    heard_text = heard(path)
    said, understood = words_of(said_text), words_of(heard_text)
    matched = words_matched(said, understood)
    wrong = matched < len(said) or "".join(said) != "".join(understood)
    return len(said), matched, f'"{said_text}" was heard as "{heard_text.strip()}"' if wrong else None
