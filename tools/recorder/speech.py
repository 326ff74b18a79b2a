"""The cast's voices, all made by one synthesiser from voices that are fetched by name."""

import os
import re
from array import array
from functools import cache
from pathlib import Path

import audio

VOICE_REPOSITORY = "rhasspy/piper-voices"
CACHE_VARIABLE = "MIRA_VOICES"
CACHE = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "mira-voices"

# Each speaker's voice, and how much it is raised. Playing faster lifts pitch and formants together, as a
# smaller throat does, so Mira and her friend are grown-up voices played a little faster, and spoken slower to match.
VOICES = {"narrator": ("en_GB-cori-high", 1.0), "mira": ("en_GB-cori-high", 1.3), "friend": ("en_US-ljspeech-medium", 1.16)}
EASY_PACE = 0.94
FASTEST_PACE = 1.25
SENTENCE_PAUSE = 0.25  # s
CALL_LEAP = 300  # cents
SEED = 17
# Phonemes for words that the voices would say wrongly.
PRONUNCIATIONS = {"ow": "ˈaʊ"}


@cache
def voice_files(name):
    """Fetches a voice by name, such as en_GB-cori-high, unless it was fetched before: its model and its settings."""
    from huggingface_hub import hf_hub_download  # pylint: disable=import-outside-toplevel

    language, speaker, quality = name.split("-")
    path = f"{language.split('_')[0]}/{language}/{speaker}/{quality}/{name}.onnx"
    folder = os.environ.get(CACHE_VARIABLE, CACHE)
    return tuple(hf_hub_download(VOICE_REPOSITORY, file, cache_dir=folder) for file in (path, path + ".json"))


def synthesise(name, words, slowness):
    """The one place that knows the synthesiser: each sentence, with a pause after it."""
    import onnxruntime  # pylint: disable=import-outside-toplevel
    from piper import PiperVoice, SynthesisConfig  # pylint: disable=import-outside-toplevel

    words = re.sub(r"([A-Za-z]+)([!?.,]?)", lambda match: f"[[{PRONUNCIATIONS[match[1].lower()]}{match[2]}]]"
                   if match[1].lower() in PRONUNCIATIONS else match[0], words)
    # The voice's randomness starts afresh for each line, so that an unchanged line gives the same file.
    onnxruntime.set_seed(SEED)
    speaker = PiperVoice.load(*voice_files(name))
    settings = SynthesisConfig(length_scale=speaker.config.length_scale * slowness, normalize_audio=False)
    pause = [0.0] * round(SENTENCE_PAUSE * speaker.config.sample_rate)
    samples = []
    for sentence in speaker.synthesize(words, settings):
        samples += [*(pause if samples else []), *sentence.audio_float_array]
    return audio.sox(["-t", "f32", "-r", str(speaker.config.sample_rate), "-c", "1", "-"],
                     data=array("f", samples).tobytes())


def say(speaker, words, pace):
    name, lift = VOICES[speaker]
    clip = audio.trimmed(audio.processed(synthesise(name, words, lift / pace), "speed", str(lift), "highpass", "90"))
    if re.fullmatch(r"\w+!", words):
        # A call or a cry leaps up at once and falls away, where a word read out would stay level.
        length = audio.seconds(clip)
        clip = audio.processed(clip, "bend", f"0,{CALL_LEAP},0.01", f"0.01,-{CALL_LEAP},{length - 0.02:.3f}")
    return clip


def line(speaker, words, limit):
    """Speaks at an easy pace, or as much faster as the time limit needs."""
    pace = EASY_PACE
    while pace <= FASTEST_PACE:
        clip = say(speaker, words, pace)
        if limit is None or audio.seconds(clip) <= limit:
            return audio.faded(clip, 0.004, 0.015)
        pace += 0.04
    raise ValueError(f'"{words}" takes {audio.seconds(clip):.2f} s even when hurried; {limit:.2f} s are allowed')


def giggle(body, step):
    """A laugh is one short syllable, repeated on a run of pitches: "mira ha 4 3 1"."""
    speaker, syllable, *semitones = body.split()
    clip = say(speaker, syllable, FASTEST_PACE)
    vowel = clip.index(max(clip))
    clip = clip[max(0, vowel - audio.frames(step / 3)):]
    pulses = []
    for i, semitone in enumerate(semitones):
        if semitone != "-":
            pulse = audio.processed(clip, "speed", f"{int(semitone) * 100}c")[:audio.frames(step * 0.95)]
            pulses.append((i * step, audio.scaled(audio.faded(pulse, 0.01, step * 0.4), 0.95 ** i)))
    return audio.mixed(pulses)
