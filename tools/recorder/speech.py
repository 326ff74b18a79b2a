"""The cast's voices, all made from one synthesiser."""

import tempfile

import audio

# How much each speaker is raised. Playing faster lifts pitch and formants together, as a smaller throat does.
VOICES = {"narrator": 1.04, "mira": 1.3, "friend": 1.16}
EASY_PACE = 0.94
FASTEST_PACE = 1.25
PRONUNCIATIONS = {"mira": "((m iy) 1) ((r ax) 0)", "ow": "((aw) 1)"}


def synthesise(words, pace):
    """The one place that knows the synthesiser."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        audio.run(["festival", "--batch", "(voice_cmu_us_slt_arctic_hts)",
                   *(f"(lex.add.entry '(\"{word}\" nil ({sounds})))" for word, sounds in PRONUNCIATIONS.items()),
                   f"(set! hts_engine_params (cons '(\"-r\" {pace}) hts_engine_params))",
                   f'(utt.save.wave (utt.synth (Utterance Text "{words}")) "{wave.name}" \'riff)'])
        return audio.sox([wave.name], ["gain", "-6"])


def say(speaker, words, pace):
    lift = VOICES[speaker]
    clip = synthesise(words, pace / lift)
    return audio.trimmed(audio.processed(clip, "speed", str(lift), "highpass", "110", "treble", "3"))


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
