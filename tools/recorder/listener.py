"""Has a speech recogniser write down a recording, to find lines that come out as something else."""

import re
import tempfile
from difflib import SequenceMatcher

import audio
import speech

RECOGNISER = "pocketsphinx_continuous"


def words_of(text):
    return re.findall(r"[a-z']+", text.lower())


def heard(path, speaker):
    # The recogniser knows grown-up voices only, so the children are lowered again for it.
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        decoded = audio.run(["lame", "--quiet", "--decode", str(path), "-"])
        audio.run(["sox", "-R", "-t", "wav", "-", "-r", "16000", "-b", "16", wave.name,
                   "speed", str(1 / speech.VOICES[speaker]), "pad", "0.4", "0.4"], decoded)
        return audio.run([RECOGNISER, "-infile", wave.name]).decode()


def words_matched(said, understood):
    """How many of the words said were understood, in order. "eye shadow" and "eyeshadow" count as the same."""
    if "".join(said) == "".join(understood):
        return len(said)
    return sum(block.size for block in SequenceMatcher(None, said, understood, autojunk=False).get_matching_blocks())


def hearing(sound, path):
    """Returns (words said, words understood, how they were misheard or None), or None for a sound without words."""
    lines = [layer for layer in sound.layers if layer.source in speech.VOICES]
    if not lines:
        return None
    said_text = " ".join(layer.body for layer in lines)
    said, understood = words_of(said_text), words_of(heard(path, lines[0].source))
    matched = words_matched(said, understood)
    wrong = matched < len(said) or len(understood) > len(said)
    return len(said), matched, f'"{said_text}" was heard as "{" ".join(understood)}"' if wrong else None
