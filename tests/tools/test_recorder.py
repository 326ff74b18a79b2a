"""The recorder's own logic, on short made-up clips instead of a voice. Usage: test_recorder.py RECORDER_FOLDER"""

import re
import sys
import unittest
from unittest import mock

import numpy

sys.path.insert(0, sys.argv.pop(1))
import audio  # noqa: E402  pylint: disable=wrong-import-position
import record  # noqa: E402  pylint: disable=wrong-import-position
import script  # noqa: E402  pylint: disable=wrong-import-position
import speech  # noqa: E402  pylint: disable=wrong-import-position

WORD = 0.27  # s, each word of the made-up voice at its own pace: 3.3 words a second at the voice's pace


def tone(seconds, *sweep, wave="sine"):
    return audio.sox(["-r", str(audio.RATE), "-n"], ["synth", f"{seconds:.3f}", wave, ":".join(map(str, sweep))])


class Voice:
    """Stands in for the synthesiser: a tone for each phrase, as long as its words at the pace asked, and notes what
    it was asked."""

    def __init__(self, pitch=(220, 220)):
        self.pitch, self.asked = pitch, []

    def __call__(self, name, words, slowness, take=0):
        self.asked.append((words, slowness, take))
        phrases = re.split(r"(?<=[,.!?])\s+", words)
        return [tone(len(re.findall(r"[\w'-]+", phrase)) * WORD * slowness, *self.pitch) for phrase in phrases]


def silences(clip, shortest=0.05):
    """The lengths of the quiet stretches inside a clip."""
    loud = numpy.abs(numpy.asarray(clip)) > 0.01 * audio.peak(clip)
    edges = numpy.flatnonzero(numpy.diff(loud.astype(int)))
    gaps = [(end - start) / audio.RATE for start, end in zip(edges[1::2], edges[2::2])]
    return [gap for gap in gaps if gap >= shortest]


def crossing_pitches(clip, window=0.04):
    """The pitch of a sine in each loud stretch, from the times of its upward zero crossings: a measure apart from
    the recorder's."""
    samples, step = numpy.asarray(clip), audio.frames(window)
    loud = 0.3 * audio.peak(clip)
    found = []
    for start in range(0, len(samples) - step, step):
        part = samples[start:start + step]
        rising = numpy.flatnonzero((part[:-1] < 0) & (part[1:] >= 0))
        if numpy.abs(part).max() > loud and len(rising) > 2:
            # Where between two samples each crossing lies.
            times = rising + part[rising] / (part[rising] - part[rising + 1])
            found.append((len(times) - 1) * audio.RATE / (times[-1] - times[0]))
    return found


class Pace(unittest.TestCase):
    def line(self, words, limit):
        voice = Voice()
        with mock.patch.object(speech, "synthesise", voice):
            clip = speech.line("narrator", words, limit)
        return clip, {slowness for _, slowness, _ in voice.asked}

    def test_a_line_is_slowed_by_pauses_where_a_reader_breathes_and_not_by_the_voice(self):
        # Eight words take 2.4 s at the voice's pace, and a child's pace wants 2.67 s.
        words = "Take the ice pack, and rub it well."
        for limit, pace in ((None, speech.CHILD_PACE), (2.55, 8 / 2.55)):
            with self.subTest(limit=limit):
                clip, slowness = self.line(words, limit)
                self.assertEqual(slowness, {1 / speech.VOICE_PACE})
                self.assertEqual(len(silences(clip)), 1)
                self.assertAlmostEqual(speech.words_a_second(words, clip), pace, delta=0.08)
        clip, _ = self.line("Take the ice pack. Now rub it, up and down.", None)
        sentence, comma = silences(clip)
        self.assertGreater(sentence, comma + 0.08)

    def test_a_short_limit_shortens_the_pauses_then_hurries_the_voice_and_refuses_what_cannot_fit(self):
        words = "Take the ice pack, and rub it well."
        clip, slowness = self.line(words, 2.3)
        self.assertLessEqual(audio.seconds(clip), 2.3)
        self.assertLess(min(slowness), 1 / speech.VOICE_PACE)
        self.assertGreaterEqual(min(silences(clip)), speech.COMMA_PAUSE[0])
        with self.assertRaisesRegex(ValueError, "even when hurried"):
            self.line(words, 1.5)


class Phrases(unittest.TestCase):
    """The synthesiser's own output, made up: each sentence's samples and how many of them each sound took."""

    SENTENCES = {
        # h e , l o , w : a comma's silence is cut in its middle.
        "Hello, you, there.": [("h", 100), ("e", 200), (",", 50), (" ", 10), ("l", 300), (",", 41), ("w", 20)],
        "Go on.": [("g", 120), ("n", 80)],
        "Let's go!": [("l", 90), (",", 0), ("g", 60)],
    }

    def clips(self, words):
        asked = []

        class Voice:
            config = mock.Mock(sample_rate=audio.RATE, length_scale=1.0)

            @staticmethod
            def synthesize(text, settings, include_alignments):
                asked.append(text)
                sounds = self.SENTENCES[text]
                samples = numpy.arange(sum(count for _, count in sounds), dtype=numpy.float32) / 1000
                yield mock.Mock(audio_float_array=samples,
                                phoneme_alignments=[mock.Mock(phoneme=p, num_samples=n) for p, n in sounds])

        piper = mock.Mock(PiperVoice=mock.Mock(load=lambda *_: Voice()))
        with mock.patch.dict(sys.modules, {"piper": piper, "onnxruntime": mock.Mock()}), \
                mock.patch.object(speech, "aligned_voice", return_value=("model", "settings")):
            return speech.synthesise("en_GB-cori-high", words, 1.0), asked

    def test_the_voice_gives_one_clip_for_each_phrase_cut_in_the_middle_of_each_comma_and_at_each_sentence_end(self):
        for words, sentences, lengths in (
                ("Hello, you, there.", 1, [325, 355, 41]),
                ("Go on. Hello, you, there.", 2, [200, 325, 355, 41]),
                ("Let's go!", 1, [90, 60]),
                ("Go on.  Let's go!", 2, [200, 90, 60])):
            with self.subTest(words):
                clips, asked = self.clips(words)
                self.assertEqual(len(asked), sentences)
                self.assertEqual([len(clip) for clip in clips], lengths)
                # Each phrase goes on where the one before it stopped.
                for before, after in zip(clips, clips[1:]):
                    if after[0] != 0:
                        self.assertAlmostEqual(after[0] - before[-1], 0.001, places=5)


class Cry(unittest.TestCase):
    def test_a_cry_keeps_its_fall_in_a_childs_register_whatever_pitch_it_was_said_at(self):
        for said in ((330, 200), (190, 140), (600, 420), (290, 230)):
            with self.subTest(said=said), mock.patch.object(speech, "synthesise", Voice(said)):
                pitches = crossing_pitches(speech.line("mira", "Ouch!", 1.0))
                self.assertGreater(min(pitches), speech.CRY_FLOOR * 0.95)
                self.assertLess(max(pitches), speech.CRY_TOP * 1.05)
                self.assertGreater(pitches[0], pitches[-1] * 1.15)

    def test_a_call_bends_in_place_and_from_a_grown_up_is_not_a_cry(self):
        with mock.patch.object(speech, "synthesise", Voice((200, 200))):
            said = speech.say("narrator", "Go!", speech.VOICE_PACE)
            called = speech.line("narrator", "Go!", 1.0)
        pitches = crossing_pitches(called)
        self.assertGreater(max(pitches), 200 * 1.1)
        self.assertLess(min(pitches), speech.CRY_FLOOR * 0.9)
        # Its sound starts and ends where the word does, none of it lost to the bending.
        loud = [numpy.flatnonzero(numpy.abs(numpy.asarray(clip)) > 0.05 * audio.peak(clip)) for clip in (said, called)]
        self.assertLess(abs(loud[0][0] - loud[1][0]), audio.frames(0.005))
        self.assertLess(abs(loud[0][-1] - loud[1][-1]), audio.frames(0.02))
        # A gap between two sounds, such as a stop before "t", stays where it was.
        word = numpy.asarray(tone(0.4, 200, 200))
        word[audio.frames(0.2):audio.frames(0.23)] = 0
        gapped = numpy.abs(numpy.asarray(speech.called(audio.array("f", word))))
        quiet = [numpy.abs(gapped[i:i + audio.frames(0.01)]).max() for i in range(0, len(gapped), audio.frames(0.01))]
        self.assertIn(min(range(5, 35), key=lambda i: quiet[i]), (20, 21, 22))
        # A sound before the voice, such as the "t" of "Two!", has no pitch: it is kept as it was said.
        hiss = audio.sox(["-r", str(audio.RATE), "-n"], ["synth", "0.05", "whitenoise", "vol", "0.3"])
        word = hiss + tone(0.4, 200, 200)
        called = speech.called(word)
        self.assertEqual(len(called), len(word))
        kept = audio.frames(0.03)
        self.assertLess(numpy.abs(numpy.asarray(called[:kept]) - numpy.asarray(word[:kept])).max(), 1e-4)


class Laugh(unittest.TestCase):
    def test_each_laugh_has_takes_of_its_own_and_the_same_laugh_comes_out_the_same(self):
        recipe = "mira ha 0 0.5 - -1 -2:1.5"
        voice = Voice()
        with mock.patch.object(speech, "synthesise", voice):
            laughs = {name: speech.giggle(recipe, 0.16, speech.first_take(name))
                      for name in ("Laugh.mp3", "Girl_Laugh.mp3", "Proposal_Laugh.mp3")}
            again = speech.giggle(recipe, 0.16, speech.first_take("Laugh.mp3"))
        takes = [take for _, _, take in voice.asked]
        self.assertEqual(len(set(takes[:12])), 12)
        self.assertEqual(takes[12:], takes[:4])
        self.assertEqual(again, laughs["Laugh.mp3"])

    def test_a_laugh_raised_beyond_a_child_is_refused(self):
        for recipe, refused in (("mira ha 0 0.5 -3", False), ("mira ha 0 3", True), ("friend ha 0 0.6", False),
                                ("friend ha 1", True)):
            with self.subTest(recipe), mock.patch.object(speech, "synthesise", Voice()):
                if refused:
                    self.assertRaisesRegex(ValueError, "squeak", speech.giggle, recipe, 0.16)
                else:
                    speech.giggle(recipe, 0.16)


class Script(unittest.TestCase):
    def test_a_voices_number_is_the_take_that_says_its_words_and_an_instruments_is_its_step(self):
        for layer, take in (("narrator: Hello.", 0), ("narrator 2: Hello.", 2), ("@0.5 -3dB mira 1: Hello.", 1)):
            with self.subTest(layer), mock.patch.object(speech, "synthesise", Voice()) as voice:
                sound = script.parse_sound(f"Hello.mp3 | - | {layer}")
                record.render_layer(sound, sound.layers[0])
                self.assertEqual({asked_take for _, _, asked_take in voice.asked}, {take})
        self.assertEqual(script.parse_layer("marimba 0.06: C5 E5").step, 0.06)
        self.assertRaisesRegex(ValueError, "whole number", script.parse_layer, "narrator 1.5: Hello.")


if __name__ == "__main__":
    unittest.main()
