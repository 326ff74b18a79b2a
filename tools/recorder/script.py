"""Reads the sound script, whose notation is described in README.md."""

import re
from dataclasses import dataclass

from speech import VOICES

# The number after the source is a voice's take, or the step of a laugh or an instrument.
LAYER = re.compile(
    r"(?:@(?P<start>[\d.]+) )?(?:(?P<gain>[+-]\d+)dB )?(?P<source>[a-z-]+)(?: (?P<number>[\d.]+))?: (?P<body>.+)")


@dataclass
class Layer:
    source: str
    body: str
    start: float
    gain: float
    # In seconds, for a laugh or an instrument.
    step: float
    # Which of a voice's takes says the words, counted from 0: "narrator 2:" is its third.
    take: int


@dataclass
class Sound:
    name: str
    limit: float | None
    loops: bool
    layers: list[Layer]


def statements(text):
    """Yields the script's statements without comments, each with its indented lines joined on."""
    lines = [line for line in text.splitlines() if line.strip() and not line.lstrip().startswith("#")]
    yield from re.sub(r"\n\s+", " ", "\n".join(lines)).splitlines()


def parse_layer(text):
    match = LAYER.fullmatch(" ".join(text.split()))
    if not match:
        raise ValueError(f"not a layer: {text}")
    start, gain = (float(match[field] or 0) for field in ("start", "gain"))
    number = match["number"] or "0"
    if match["source"] not in VOICES:
        return Layer(match["source"], match["body"], start, gain, float(number), 0)
    if not number.isdigit():
        raise ValueError(f"a take is a whole number: {number}")
    return Layer(match["source"], match["body"], start, gain, 0, int(number))


def parse_sound(statement):
    name, timing, recipe = (column.strip() for column in statement.split("|", 2))
    limit = None if timing == "-" else float(timing.removeprefix("loop"))
    return Sound(name, limit, timing.startswith("loop"), [parse_layer(text) for text in recipe.split("&")])


def read_script(path):
    phrases, sounds = {}, []
    for statement in statements(path.read_text()):
        try:
            definition = re.fullmatch(r"\$([\w-]+)\s*=\s*(.+)", statement)
            text = re.sub(r"\$([\w-]+)", lambda use: phrases[use[1]], definition[2] if definition else statement)
            if definition:
                phrases[definition[1]] = text
            else:
                sounds.append(parse_sound(text))
        except (KeyError, ValueError) as error:
            raise ValueError(f"{path.name}: {statement[:60]}: {error!r}") from error
    return sounds
