"""The cast's voices, all made by one synthesiser from voices that are fetched by name."""

import math
import os
import re
import zlib
from functools import cache
from pathlib import Path

import numpy

import audio

VOICE_REPOSITORY = "rhasspy/piper-voices"
CACHE_VARIABLE = "MIRA_VOICES"
CACHE = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "mira-voices"

# Each speaker's voice, and how much it is raised. Playing faster lifts pitch and formants together, as a
# smaller throat does, so Mira and her friend are grown-up voices played a little faster, and spoken slower to match.
VOICES = {"narrator": ("en_GB-cori-high", 1.0), "mira": ("en_GB-cori-high", 1.3), "friend": ("en_US-ljspeech-medium", 1.3)}
# A laugh goes no higher than this in all, voice and syllable together, or it turns into a cartoon.
HIGHEST_LIFT = 1.35
# Small children follow about three words a second. The voice speaks at one clear pace, and a line is slowed to a
# child's pace by pauses where a reader takes a breath: after a comma, and a little longer between sentences. Slowing
# the voice itself would blur its words. Where the limit is short the pauses shrink first, and then the voice hurries.
CHILD_PACE = 3.0  # words a second
VOICE_PACE = 0.9
SLOWEST_PACE = 0.82
SHORT_LINE = 5  # words
FASTEST_PACE = 1.25
PACE_STEP = 0.04
COMMA_PAUSE = (0.03, 0.6)  # s, the shortest and the longest
SENTENCE_PAUSE = (0.25, 0.7)
# A call leaps up at once and falls away. A child's cry draws its vowel out, and its own leap and fall are kept in a
# child's register, above the grown-up narrator's own voice of about 220 Hz.
CALL_LEAP = 300  # cents
CALL_RISE = 0.01  # s
CRY_SLOWNESS = 1.25
CRY_TOP = 340  # Hz
CRY_FLOOR = 255
CRY_MEASURE = 5  # hundredths of a second between the measures of a cry's pitch
CRY_STRETCH = 2  # at most, of the word's own fall
CRY_KEEP = 6  # hundredths of a second from the start of its voice
SEED = 17
# Phonemes for words that the voices would say wrongly. Mira is MEE-ra, which the voices would say as "mirror". "Her"
# keeps its own vowel and a little stress, where the voices would swallow it: "her knee" would sound as "honey".
# "Oh!" is a rounded "oh", where the British voice's own would be heard as "bye".
PRONUNCIATIONS = {"oh": "ˈoʊ", "mira": "mˈiːɹˌa", "mira's": "mˈiːɹˌaz", "her": "hˌɜː"}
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


def aligned_voice(name):
    """A voice's model that also tells how long each of its sounds lasts, made once from the voice and kept beside
    it, and its settings."""
    model, settings = voice_files(name)
    aligned = Path(os.environ.get(CACHE_VARIABLE, CACHE)) / f"{name}.aligned.onnx"
    if not aligned.exists():
        import onnx  # pylint: disable=import-outside-toplevel
        from piper.patch_voice_with_alignment import add_alignment_output  # pylint: disable=import-outside-toplevel

        patched = onnx.load(model)
        add_alignment_output(patched)
        unfinished = aligned.with_suffix(f".{os.getpid()}")
        onnx.save(patched, unfinished)
        unfinished.rename(aligned)
    return str(aligned), settings


def breaths(words):
    """The pauses of a line where a reader takes a breath, each as its shortest and longest: after each comma, and a
    little longer between sentences."""
    return [COMMA_PAUSE if mark == "," else SENTENCE_PAUSE for mark in re.findall(r"[,.!?](?=\s)", words.strip())]


def breath_cuts(sounds):
    """Where a sentence said in one go is cut into phrases: in the middle of each comma's own little silence, from
    the (phoneme, samples) that the voice says it spent on each of its sounds, in order."""
    cuts, at = [], 0
    for phoneme, samples in sounds:
        if phoneme == ",":
            cuts.append(at + samples // 2)
        at += samples
    return cuts


def synthesise(name, words, slowness, take=0):
    """The one place that knows the synthesiser. Gives the words in the voice `name`, at `slowness` times its own
    length, as a list of clips: one clip for each phrase, cut at each comma and at each sentence's end, so a line
    with two commas in one sentence gives three clips, and "Oh no. Let's help her!" gives two. Each sentence is said
    in one go, as a reader would say it, and only then cut, so that each phrase keeps the voice's own flow. Each take
    of the same words sounds a little different; the same take always sounds the same."""
    import onnxruntime  # pylint: disable=import-outside-toplevel
    from piper import PiperVoice, SynthesisConfig  # pylint: disable=import-outside-toplevel

    # The voice's randomness starts afresh for each line, so that an unchanged line gives the same file.
    onnxruntime.set_seed(SEED + take)
    speaker = PiperVoice.load(*aligned_voice(name))
    settings = SynthesisConfig(length_scale=speaker.config.length_scale * slowness, normalize_audio=False)
    phrases = []
    # Each sentence by itself, since the synthesiser would run the words after a phoneme block into its sentence.
    for text in re.split(r"(?<=[!?.])\s+", words.strip()):
        for sentence in speaker.synthesize(spoken_as(text), settings, include_alignments=True):
            samples = sentence.audio_float_array
            cuts = breath_cuts((sound.phoneme, sound.num_samples) for sound in sentence.phoneme_alignments or [])
            phrases += [samples[start:end] for start, end in zip([0, *cuts], [*cuts, len(samples)])]
    return [audio.sox(["-t", "f32", "-r", str(speaker.config.sample_rate), "-c", "1", "-"],
                      data=numpy.asarray(phrase, numpy.float32).tobytes()) for phrase in phrases]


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


def spoken(speaker, words, pace, take=0):
    """The phrases of the words in a speaker's voice, at a pace where 1 is the voice's own."""
    name, lift = VOICES[speaker]
    # Played faster to be raised, so spoken slower to keep its pace.
    return [audio.trimmed(audio.processed(clip, "speed", str(lift), "highpass", "90"))
            for clip in synthesise(name, words, lift / pace, take)]


def say(speaker, words, pace, take=0):
    """Words said in one breath, such as a call or a laugh's syllable."""
    phrase, *_ = spoken(speaker, words, pace, take)
    return phrase


def called(clip):
    """A call leaps up at once and falls away, where a word read out would stay level."""
    # The leap starts with the voice: what comes before it, such as the "t" of "Two!", has no pitch to raise, and
    # raising or bending it would only smear it. SoX's pitch effect would blur the whole word, so it is only bent.
    voiced = [i for i, pitch in enumerate(audio.pitches(clip)) if pitch]
    onset = voiced[0] / 100 if voiced else 0.0
    return audio.bent(clip, [(onset, CALL_LEAP, CALL_RISE), (0.0, -CALL_LEAP, audio.seconds(clip) - onset - 2 * CALL_RISE)])


def cried(clip):
    """Moves a word's own leap and fall into a child's register, from CRY_TOP down to CRY_FLOOR, whatever pitch it
    was said at. Its pitch is measured along its voice, and bent smoothly from one measure to the next."""
    found = audio.pitches(clip)
    voiced = [i for i, pitch in enumerate(found) if pitch]
    if len(voiced) < 3:
        raise ValueError("a cry has no voice to bend")
    first, last = voiced[0], voiced[-1]

    def steady(i):
        # The median of the voice around a moment, so that one wavering reading doesn't make the bends warble.
        near = sorted(found[j] for j in range(max(first, i - 2), min(last, i + 2) + 1) if found[j])
        return near[len(near) // 2] if near else None

    moments = sorted({*range(first, last, CRY_MEASURE), last})
    heard = [(i, pitch) for i in moments if (pitch := steady(i))]
    lowest, highest = min(pitch for _, pitch in heard), max(pitch for _, pitch in heard)
    # The word's own fall is stretched or squeezed to span the register, but a word said almost level is not made
    # to warble.
    stretch = min(CRY_STRETCH, math.log2(CRY_TOP / CRY_FLOOR) / max(math.log2(highest / lowest), 1e-6))
    bent = [(i / 100, round(1200 * (math.log2(CRY_FLOOR / lowest) + math.log2(pitch / lowest) * (stretch - 1))))
            for i, pitch in heard]
    # The start of the word, its consonant and the top of its leap, is only moved, not bent.
    kept = (first + CRY_KEEP) / 100
    bent = [(kept, bent[0][1]), *((time, cents) for time, cents in bent if time > kept)]
    # The word is moved into its register as a whole, and then bent from one measure to the next. SoX refuses a bend
    # by nothing.
    (_, moved), bends, ended = bent[0], [], 0.0
    for (start, before), (end, after) in zip(bent, bent[1:]):
        if after != before:
            bends.append((start - ended, after - before, end - start))
            ended = end
    return audio.bent(audio.processed(clip, "pitch", str(moved)), bends)


def words_a_second(words, clip):
    return len(re.findall(r"[\w'-]+", words)) / audio.seconds(clip)


def paused(clips, pauses, words, limit):
    """The pauses between spoken phrases that bring a line nearest a child's pace within its limit, each as far
    between its shortest and longest as the others; or None if the line can't fit at this pace."""
    spoken = sum(audio.seconds(clip) for clip in clips)
    shortest, longest = (sum(pause[end] for pause in pauses) for end in (0, 1))
    count = len(re.findall(r"[\w'-]+", words))
    wanted = count / CHILD_PACE
    if limit is not None:
        if spoken + shortest > limit:
            return None
        wanted = min(wanted, limit)
    share = min(1, max(0, (wanted - spoken - shortest) / (longest - shortest))) if longest > shortest else 0
    return [low + share * (high - low) for low, high in pauses]


def line(speaker, words, limit, take=0):
    """Speaks at a small child's pace, or as much faster as the time limit needs. Another take says the same words a
    little differently, for a line that the first take says unclearly."""
    if called_out(words):
        return called_line(speaker, words, limit, take)
    between = breaths(words)
    pace = VOICE_PACE
    while True:
        clips = spoken(speaker, words, pace, take)
        if len(clips) != len(between) + 1:
            raise ValueError(f'the voice says "{words}" in {len(clips)} breaths, where its marks ask for '
                             f'{len(between) + 1}')
        pauses = paused(clips, between, words, limit)
        if pauses is not None:
            break
        pace += PACE_STEP
        if pace > FASTEST_PACE + 1e-9:
            shortest = sum(map(audio.seconds, clips)) + sum(low for low, _ in between)
            raise ValueError(f'"{words}" takes {shortest:.2f} s even when hurried; {limit:.2f} s are allowed')
    # A short line has nowhere to breathe, and a short line said quickly loses its first sound: it is said slower
    # instead, but no slower than the voice stays clear.
    while not between and len(words.split()) < SHORT_LINE and words_a_second(words, clips[0]) > CHILD_PACE:
        pace -= PACE_STEP
        slower = spoken(speaker, words, pace, take) if pace >= SLOWEST_PACE - 1e-9 else None
        if not slower or limit is not None and audio.seconds(slower[0]) > limit:
            break
        clips, pauses = slower, []
    placed, at = [], 0.0
    for clip, pause in zip(clips, pauses + [0]):
        placed.append((at, clip))
        at += audio.seconds(clip) + pause
    return audio.faded(audio.mixed(placed), 0.004, 0.015)


def called_line(speaker, words, limit, take=0):
    """A one-word call, or from a child a cry, hurried only if its limit needs it."""
    cry = VOICES[speaker][1] > 1
    pace = VOICE_PACE
    while True:
        clip = say(speaker, words, pace / (CRY_SLOWNESS if cry else 1), take)
        if limit is None or audio.seconds(clip) <= limit:
            break
        pace += PACE_STEP
        if pace > FASTEST_PACE + 1e-9:
            raise ValueError(f'"{words}" takes {audio.seconds(clip):.2f} s even when hurried; {limit:.2f} s are allowed')
    return audio.faded(cried(clip) if cry else called(clip), 0.004, 0.015)
def first_take(name):
    """Where a sound's own takes begin, so that no two sounds share a take: apart by more syllables than a laugh has."""
    return zlib.crc32(name.encode()) * 256


def giggle(body, step, takes=0):
    """A laugh is a short syllable on a run of pitches, each said afresh: "mira ha 0 -1:2 - -2". A pitch is in
    semitones, and may say for how many steps it lasts; "-" breathes in. Its syllables are the takes from `takes` on,
    which another laugh doesn't use."""
    speaker, syllable, *beats = body.split()
    pulses, breaths, at = [], [], 0.0
    for beat in beats:
        pitch, _, steps = beat.partition(":")
        length = step * float(steps or 1)
        if pitch == "-":
            breaths.append((at, audio.sox(["-r", str(audio.RATE), "-n"], breath(length))))
        else:
            clip = say(speaker, syllable, FASTEST_PACE, take=takes + len(pulses))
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
