"""The cast's voices, all made by one synthesiser from voices that are fetched by name."""

import math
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
VOICES = {"narrator": ("en_GB-cori-high", 1.0), "mira": ("en_GB-cori-high", 1.3), "friend": ("en_US-ljspeech-medium", 1.3)}
# A laugh or a cry goes no higher than this in all, voice and syllable together, or it turns into a cartoon.
HIGHEST_LIFT = 1.35
# Small children follow about three words a second, so a line is spoken that slowly, or as slowly as its limit allows.
# Slower than the slowest pace, the voice drawls and words run together.
CHILD_PACE = 3.0  # words a second
EASY_PACE = 0.94
SLOWEST_PACE = 0.82
FASTEST_PACE = 1.25
PACE_STEP = 0.04
SENTENCE_PAUSE = 0.25  # s
# A call leaps up at once and falls away; a child's cry draws its vowel out and falls further.
CALL_LEAP = 300  # cents
CRY_SLOWNESS = 1.25
CRY_FALL = 900  # cents
SEED = 17
# Phonemes for words that the voices would say wrongly. Mira is MEE-ra, which the voices would say as "mirror".
PRONUNCIATIONS = {"ow": "ˈaʊ", "mira": "mˈiːɹˌa", "mira's": "mˈiːɹˌaz"}
BREATH_LEVEL = 0.2  # of a laugh's loudest syllable


@cache
def voice_files(name):
    """Fetches a voice by name, such as en_GB-cori-high, unless it was fetched before: its model and its settings."""
    from huggingface_hub import hf_hub_download  # pylint: disable=import-outside-toplevel

    language, speaker, quality = name.split("-")
    path = f"{language.split('_')[0]}/{language}/{speaker}/{quality}/{name}.onnx"
    folder = os.environ.get(CACHE_VARIABLE, CACHE)
    return tuple(hf_hub_download(VOICE_REPOSITORY, file, cache_dir=folder) for file in (path, path + ".json"))


def spoken_as(words):
    """The words, with phonemes in place of the words that the voices would say wrongly."""
    def respelt(match):
        word = match[1].lower()
        return f"[[{PRONUNCIATIONS[word]}{match[2]}]]" if word in PRONUNCIATIONS else match[0]
    return re.sub(r"([A-Za-z]+(?:'s)?)([!?.,]?)", respelt, words)


def sentences(words):
    # The synthesiser would run the words after a phoneme block into its sentence, without the pause.
    return re.split(r"(?<=[!?.])\s+", words) if "[[" in words else [words]


def synthesise(name, words, slowness, take=0):
    """The one place that knows the synthesiser: each sentence, with a pause after it. Each take of the same words
    sounds a little different; the same take always sounds the same."""
    import onnxruntime  # pylint: disable=import-outside-toplevel
    from piper import PiperVoice, SynthesisConfig  # pylint: disable=import-outside-toplevel

    # The voice's randomness starts afresh for each line, so that an unchanged line gives the same file.
    onnxruntime.set_seed(SEED + take)
    speaker = PiperVoice.load(*voice_files(name))
    settings = SynthesisConfig(length_scale=speaker.config.length_scale * slowness, normalize_audio=False)
    pause = [0.0] * round(SENTENCE_PAUSE * speaker.config.sample_rate)
    samples = []
    for text in sentences(spoken_as(words)):
        for sentence in speaker.synthesize(text, settings):
            samples += [*(pause if samples else []), *sentence.audio_float_array]
    return audio.sox(["-t", "f32", "-r", str(speaker.config.sample_rate), "-c", "1", "-"],
                     data=array("f", samples).tobytes())


def breath(seconds):
    """The effects that make a laugh's breath in: a soft rush of air that swells and fades."""
    return ["synth", f"{seconds:.3f}", "pinknoise", "bandpass", "1700", "0.7q",
            "fade", "q", f"{seconds * 0.5:.3f}", f"{seconds:.3f}", f"{seconds * 0.5:.3f}"]


def raised(speaker, semitones=0.0):
    """How much a speaker's voice is raised, with a syllable's own pitch on top; never more than a laugh allows."""
    lift = VOICES[speaker][1] * 2 ** (semitones / 12)
    if semitones > 0 and lift > HIGHEST_LIFT + 0.005:
        raise ValueError(f"{speaker} raised {lift:.2f} times would squeak; at most {HIGHEST_LIFT} is allowed")
    return lift


def called_out(words):
    """A line of one word and "!", such as "Go!" or "Ouch!", is called out rather than read."""
    return re.fullmatch(r"\w+!", words)


def say(speaker, words, pace, take=0):
    name, lift = VOICES[speaker]
    call = called_out(words)
    # The children's voices are the raised ones, and a child's call is a cry.
    cry = call and lift > 1
    slowness = lift / pace * (CRY_SLOWNESS if cry else 1)
    clip = audio.trimmed(audio.processed(synthesise(name, words, slowness, take), "speed", str(lift), "highpass", "90"))
    if cry:
        return cried(speaker, clip)
    if call:
        # A call leaps up at once and falls away, where a word read out would stay level.
        length = audio.seconds(clip)
        return audio.processed(clip, "bend", f"0,{CALL_LEAP},0.01", f"0.01,-{CALL_LEAP},{length - 0.02:.3f}")
    return clip


def cried(speaker, clip):
    """A cry leaps up at once and falls far over its vowel. It leaps from below where need be, so that its top is no
    higher than a laugh's."""
    below = max(0.0, CALL_LEAP - 1200 * math.log2(HIGHEST_LIFT / raised(speaker)))
    vowel_end = max(0.1, audio.seconds(clip[:audio.loud_end(clip)]))
    bends = [f"0.001,{CALL_LEAP},0.03", f"0.03,-{CRY_FALL},{vowel_end:.3f}"]
    return audio.processed(clip, "bend", *([f"0,-{below:.0f},0.001"] if below else []), *bends)


def words_a_second(words, clip):
    return len(re.findall(r"[\w'-]+", words)) / audio.seconds(clip)


def line(speaker, words, limit):
    """Speaks at a small child's pace, or as much faster as the time limit needs."""
    pace = EASY_PACE
    clip = say(speaker, words, pace)
    if limit is not None and audio.seconds(clip) > limit:
        while audio.seconds(clip) > limit:
            pace += PACE_STEP
            if pace > FASTEST_PACE:
                raise ValueError(f'"{words}" takes {audio.seconds(clip):.2f} s even when hurried; {limit:.2f} s are allowed')
            clip = say(speaker, words, pace)
    elif not called_out(words):
        for slower in range(1, round((EASY_PACE - SLOWEST_PACE) / PACE_STEP) + 1):
            if words_a_second(words, clip) <= CHILD_PACE:
                break
            slow = say(speaker, words, EASY_PACE - slower * PACE_STEP)
            if limit is not None and audio.seconds(slow) > limit:
                break
            clip = slow
    return audio.faded(clip, 0.004, 0.015)


def giggle(body, step):
    """A laugh is a short syllable on a run of pitches, each said afresh: "mira ha 0 -1:2 - -2". A pitch is in
    semitones, and may say for how many steps it lasts; "-" breathes in."""
    speaker, syllable, *beats = body.split()
    pulses, breaths, at = [], [], 0.0
    for beat in beats:
        pitch, _, steps = beat.partition(":")
        length = step * float(steps or 1)
        if pitch == "-":
            breaths.append((at, audio.sox(["-r", str(audio.RATE), "-n"], breath(length))))
        else:
            clip = say(speaker, syllable, FASTEST_PACE, take=len(pulses))
            vowel = clip.index(max(clip))
            clip = clip[max(0, vowel - audio.frames(step / 3)):]
            # A higher syllable is played faster, as a smaller throat would say it.
            clip = audio.processed(clip, "speed", f"{raised(speaker, float(pitch)) / raised(speaker):.4f}")
            pulse = audio.faded(clip[:audio.frames(length * 0.95)], 0.01, length * 0.4)
            pulses.append((at, audio.scaled(pulse, 0.95 ** len(pulses))))
        at += length
    loudest = max(audio.peak(pulse) for _, pulse in pulses)
    return audio.mixed(pulses + [(start, audio.scaled(air, BREATH_LEVEL * loudest / audio.peak(air)))
                                 for start, air in breaths])
