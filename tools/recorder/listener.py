"""Has a speech recogniser write down a recording, to find lines that come out as something else."""

import re
import tempfile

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


def mishearing(sound, path):
    """Describes how a sound's words were misheard, if they were."""
    lines = [layer for layer in sound.layers if layer.source in speech.VOICES]
    if not lines:
        return None
    said = " ".join(layer.body for layer in lines)
    words = words_of(heard(path, lines[0].source))
    return None if words == words_of(said) else f'"{said}" was heard as "{" ".join(words)}"'
