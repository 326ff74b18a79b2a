"""Has a speech recogniser write down a recording, to find lines that come out as something else."""

import re
from difflib import SequenceMatcher
from functools import cache

import numpy

import audio
import speech

RECOGNISER = "openai/whisper-small"
RATE = 16000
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


def heard(path):
    decoded = audio.run(["lame", "--quiet", "--decode", str(path), "-"])
    samples = audio.run(["sox", "-t", "wav", "-", "-t", "f32", "-r", str(RATE), "-c", "1", "-"], decoded)
    return recogniser()({"raw": numpy.frombuffer(samples, numpy.float32), "sampling_rate": RATE},
                        generate_kwargs={"language": "en", "task": "transcribe"})["text"]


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
