"""Turns a rig file into the skeleton, the atlas and the atlas page that the engine loads."""

import json
import math

from sheets import BrokenSource, compose, load_sheet

GUTTER = 4  # Keeps filtering from bleeding one part into the next.
LARGEST_PAGE = 4096
VALUES_PER_KEY = {"rotate": 1, "move": 2, "scale": 2}
EASINGS = ("inout", "linear", "in", "out", "step")


def bake_rig(path):
    """Returns the skeleton's JSON, the atlas's JSON and the page's SVG."""
    try:
        return _Rig(path, _read(path)).baked()
    except KeyError as error:
        raise BrokenSource(path, f"{error} is missing or unknown") from error
    except (OSError, ValueError, TypeError, IndexError, RecursionError) as error:
        raise BrokenSource(path, error) from error


def pack(sizes, page_width):
    """Shelves boxes in the order given. Returns their corners and the height used."""
    corners, x, y, shelf = [], GUTTER, GUTTER, 0
    for width, height in sizes:
        if x + width + GUTTER > page_width:
            x, y, shelf = GUTTER, y + shelf + GUTTER, 0
        corners.append((x, y))
        x, shelf = x + width + GUTTER, max(shelf, height)
    return corners, y + shelf + GUTTER


def _read(path):
    """A rig file, with what it takes over from the rig that it extends."""
    source = json.loads(path.read_text())
    if "extends" not in source:
        return source
    base = _read(path.with_name(source["extends"]))
    return base | source | {
        "bones": base["bones"] + source.get("bones", []),
        "clips": base.get("clips", {}) | source.get("clips", {}),
    }


class _Rig:
    def __init__(self, path, source):
        self.name = path.name.removesuffix(".rig.json")
        self.source = source
        self.parts = {
            part.name: part
            for sheet in source["sheets"]
            for part in load_sheet((path.parent / sheet).resolve()).drawings("data-part")
        }
        self.used = {}
        self.zoom = source.get("zoom", 1)
        self.bones = {bone["name"]: bone for bone in source["bones"]}
        self.slots = {slot["name"]: slot for slot in source["slots"]}
        self.clips = source.get("clips", {}) | source["animations"]

    def baked(self):
        skeleton = {
            "bones": [bone | {"at": self.placed(*bone["at"])} for bone in self.source["bones"]],
            "slots": [self.slot(slot) for slot in self.source["slots"]],
            "animations": [self.animation(*entry) for entry in self.source["animations"].items()],
        }
        seen = set()
        for bone in self.source["bones"]:
            if "parent" in bone and bone["parent"] not in seen:
                raise ValueError(f'the bone "{bone["name"]}" comes before its parent')
            seen.add(bone["name"])
        skeleton["images"] = {name: self.box(part) for name, part in self.used.items()}
        atlas, page = self.atlas()
        return json.dumps(skeleton).encode(), json.dumps(atlas).encode(), page

    def placed(self, x, y):
        right, up = self.source.get("shift", (0, 0))
        return [x * self.zoom + right, y * self.zoom + up]

    def image(self, name):
        if name is not None:
            self.used[name] = self.parts[name]
        return name

    def slot(self, slot):
        return slot | {"bone": self.bones[slot["bone"]]["name"], "image": self.image(slot.get("image"))}

    def box(self, part):
        """Left, bottom, width and height in skeleton space, whose y runs up."""
        x, y = self.source.get("origin", (0, 0))
        left, top, width, height = part.box
        return [*self.placed(x + left, y - top - height), width * self.zoom, height * self.zoom]

    def animation(self, name, clip):
        tracks, swaps = [], {}
        self.flatten(clip, 0, tracks, swaps)
        swaps = [{"slot": slot, "keys": sorted(keys, key=lambda key: key[0])} for slot, keys in swaps.items()]
        last_key = max((line["keys"][-1][0] for line in tracks + swaps), default=0)
        return {"name": name, "duration": clip.get("duration", last_key), "tracks": tracks, "swaps": swaps}

    def flatten(self, clip, start, tracks, swaps):
        for entry in clip.get("include", ()):
            entry = {"clip": entry} if isinstance(entry, str) else entry
            self.flatten(self.clips[entry["clip"]], start + entry.get("at", 0), tracks, swaps)
        for bone, lines in clip.get("bones", {}).items():
            for kind, keys in lines.items():
                keys = [_key(key, VALUES_PER_KEY[kind], start) for key in keys]
                if kind == "move":
                    keys = [[time, x * self.zoom, y * self.zoom, easing] for time, x, y, easing in keys]
                if any(a[0] > b[0] for a, b in zip(keys, keys[1:])):
                    raise ValueError(f'the {kind} keys of "{bone}" are out of order')
                tracks.append({"bone": self.bones[bone]["name"], "kind": kind, "keys": keys})
        for slot, keys in clip.get("slots", {}).items():
            line = swaps.setdefault(self.slots[slot]["name"], [])
            line.extend([start + time, self.image(image)] for time, image in keys)

    def atlas(self):
        density = self.source.get("density", 1)
        parts = sorted(self.used.values(), key=lambda part: -part.box[3])
        sizes = [(math.ceil(part.box[2] * density), math.ceil(part.box[3] * density)) for part in parts]
        side = math.sqrt(sum(width * height for width, height in sizes))
        width = math.ceil(max(1.15 * side, max(width for width, _ in sizes) + 2 * GUTTER))
        corners, height = pack(sizes, width)
        if max(width, height) > LARGEST_PAGE:
            raise ValueError(f"its parts need a page of {width} x {height}")
        regions = {part.name: [*corner, *size] for part, corner, size in zip(parts, corners, sizes)}
        page = compose(width, height, [(part, *regions[part.name]) for part in parts])
        return {"page": f"{self.name}.atlas.png", "regions": regions}, page


def _key(key, count, start):
    """Any key as [time, x, y, easing]."""
    time, *values = key
    easing = values.pop() if isinstance(values[-1], str) else EASINGS[0]
    if easing not in EASINGS or len(values) != count:
        raise ValueError(f"bad key {key}")
    return [start + time, float(values[0]), float(values[-1]), easing]
