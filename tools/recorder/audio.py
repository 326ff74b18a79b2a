"""Mono audio as arrays of floats: levelling, trimming, mixing, and the way to SoX and LAME."""

import math
import subprocess
from array import array

import numpy

RATE = 32000
RAW = ["-t", "f32", "-r", str(RATE), "-c", "1"]
SILENCE = 0.01  # of a clip's peak
BEND_LEAD = 0.05  # s
BEND_FRAME_RATE = 25  # a second, as SoX bends by default
BEND_JOIN = 0.01  # s


def run(command, data=None):
    """Runs a program and returns its output, or fails with its complaint."""
    result = subprocess.run(command, input=data, capture_output=True, check=False)
    if result.returncode != 0:
        raise ValueError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def sox(source, effects=(), data=None):
    # -R seeds the noise, so that recording an unchanged recipe gives the same file.
    return array("f", run(["sox", "-R", *source, *RAW, "-", *effects], data))


def processed(clip, *effects):
    return sox([*RAW, "-"], effects, clip.tobytes())


def bent(clip, bends):
    """Bends the pitch by (wait, cents, length) in turn, each bend waiting after the end of the one before. SoX's bend
    delays its output by one of its frames, whose first hundredths it mutes; so the clip is bent with silence on
    either side, and taken back out at its own place. It also smears a sudden sound such as a consonant, so what comes
    before the first bend is kept as it was."""
    if not bends:
        return clip
    lead, delay = frames(BEND_LEAD), 2 ** int(math.log2(RATE / BEND_FRAME_RATE))
    (wait, *first), *rest = bends
    triples = [(wait + BEND_LEAD, *first), *rest]
    padded = array("f", [0]) * lead + clip + array("f", [0]) * (lead + delay)
    triples = (f"{wait:.3f},{cents:.0f},{length:.3f}" for wait, cents, length in triples)
    bent_clip = processed(padded, "bend", "-f", str(BEND_FRAME_RATE), *triples)[lead + delay:lead + delay + len(clip)]
    join, overlap = frames(wait), frames(BEND_JOIN)
    if join < overlap:
        return bent_clip
    return array("f", (kept if i < join - overlap else changed if i >= join else
                       kept + (changed - kept) * (i - join + overlap) / overlap
                       for i, (kept, changed) in enumerate(zip(clip, bent_clip))))


def frames(seconds):
    return round(seconds * RATE)


def seconds(clip):
    return len(clip) / RATE


def peak(clip):
    return max(map(abs, clip), default=0)


def scaled(clip, factor):
    return array("f", (sample * factor for sample in clip))


def levelled(clip, decibels):
    """Scales a clip so that its loudest tenth of a second has the given RMS level."""
    window = frames(0.1)
    energy = max(sum(s * s for s in clip[i:i + window]) for i in range(0, len(clip), window // 2))
    if energy == 0:
        raise ValueError("a layer is silent")
    return scaled(clip, 10 ** (decibels / 20) / math.sqrt(energy / window))


def trimmed(clip):
    """Drops the silence at both ends, but for a breath that keeps soft consonants whole."""
    threshold = peak(clip) * SILENCE
    audible = [i for i, sample in enumerate(clip) if abs(sample) > threshold]
    return clip[max(0, audible[0] - frames(0.005)):audible[-1] + frames(0.02)]


def pitches(clip, lowest=100, highest=800):
    """The pitch of each hundredth of a second in Hz, by the autocorrelation of the YIN method, or 0 where the clip
    is quiet or unvoiced."""
    signal, window, hop = numpy.asarray(clip, numpy.float64), frames(0.03), frames(0.01)
    longest, shortest = RATE // lowest, RATE // highest
    quiet = (peak(clip) * 0.05) ** 2 * window
    found = []
    for start in range(0, len(signal) - window - longest, hop):
        frame = signal[start:start + window]
        if numpy.dot(frame, frame) < quiet:
            found.append(0.0)
            continue
        differences = numpy.array([numpy.sum((frame - signal[start + lag:start + lag + window]) ** 2)
                                   for lag in range(1, longest + 1)])
        normalised = differences * numpy.arange(1, longest + 1) / numpy.maximum(numpy.cumsum(differences), 1e-12)
        candidates = numpy.flatnonzero(normalised[shortest - 1:] < 0.2)
        if not len(candidates):
            found.append(0.0)
            continue
        lag = shortest - 1 + candidates[0]
        while lag + 1 < longest and normalised[lag + 1] < normalised[lag]:
            lag += 1
        found.append(RATE / (lag + 1))
    return found


def faded(clip, fade_in, fade_out):
    rise, fall, last = frames(fade_in), frames(fade_out), len(clip) - 1
    return array("f", (s * min(1, i / rise, (last - i) / fall) for i, s in enumerate(clip)))


def mixed(placed_clips):
    """Adds up (start time, clip) pairs."""
    mix = array("f", [0]) * max(frames(start) + len(clip) for start, clip in placed_clips)
    for start, clip in placed_clips:
        for i, sample in enumerate(clip, frames(start)):
            mix[i] += sample
    return mix


def looped(clip, length):
    """Folds whatever rings on past the end back onto the start, so that the seam can't be heard."""
    loop = array("f", [0]) * frames(length)
    for i, sample in enumerate(clip):
        loop[i % len(loop)] += sample
    return loop


def write_mp3(clip, path):
    # With a variable bit rate LAME always writes the tag that lets a decoder drop the encoder's padding.
    pcm = array("h", (round(sample * 32767) for sample in clip))
    kilohertz = str(RATE / 1000)
    run(["lame", "--quiet", "-r", "-s", kilohertz, "--resample", kilohertz, "-m", "m", "-V", "6", "--noreplaygain",
         "-", str(path)], pcm.tobytes())
