#!/usr/bin/env python3
"""Bakes the sources in assets/ into the flat folder that the game loads. See assets/README.md."""

import argparse
import hashlib
import json
import os
import plistlib
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

from rigs import bake_rig, pack
from sheets import BrokenSource, Drawing, compose, element, load_sheet

PROJECT = Path(__file__).resolve().parents[2]
FONT = "Quicksand-Bold.ttf"


@dataclass
class Recipe:
    """What one baked file is made from: its bytes, or an SVG document to render."""

    source: Path
    content: bytes
    is_drawing: bool = False

    def fingerprint(self):
        return hashlib.sha1(self.content).hexdigest()

    def make(self, target):
        content = self.content
        if self.is_drawing:
            run = subprocess.run(["rsvg-convert"], input=content, capture_output=True)
            if run.returncode != 0:
                raise BrokenSource(self.source, f"{target.name}: {run.stderr.decode().strip()}")
            content = run.stdout
        unfinished = target.with_name(target.name + ".part")
        unfinished.write_bytes(content)
        unfinished.replace(target)


def recipes_of(path):
    """Yields (baked name, recipe) for all that one source file gives."""
    if path.suffix == ".svg":
        for picture in load_sheet(path).drawings("data-picture"):
            size = picture.width, picture.height
            yield picture.name, Recipe(path, compose(*size, [(picture, 0, 0, *size)]), is_drawing=True)
    elif path.name.endswith(".rig.json"):
        name = path.name.removesuffix(".rig.json")
        skeleton, atlas, page = bake_rig(path)
        yield f"{name}.json", Recipe(path, skeleton)
        yield f"{name}.atlas", Recipe(path, atlas)
        yield f"{name}.atlas.png", Recipe(path, page, is_drawing=True)
    elif path.suffix in (".plist", ".mp3"):
        content = path.read_bytes()
        if path.suffix == ".plist":
            try:
                plistlib.loads(content)
            except Exception as error:  # The parser raises half a dozen unrelated kinds.
                raise BrokenSource(path, error) from error
        yield path.name, Recipe(path, content)


def find_font():
    found = next(Path("/usr/share/fonts").rglob(FONT), None)
    if not found:
        raise BrokenSource(FONT, "not installed (Debian package fonts-quicksand)")
    return found


def collect(sources):
    font = find_font()
    recipes = {FONT: Recipe(font, font.read_bytes())}

    def add(name, recipe, path):
        if name in recipes:
            raise BrokenSource(path, f'"{name}" already comes from {recipes[name].source}')
        if Path(name).name != name:
            raise BrokenSource(path, f'"{name}" is not a plain file name')
        recipes[name] = recipe

    for path in sorted(sources.rglob("*.*")):
        for name, recipe in recipes_of(path):
            add(name, recipe, path)
    for path in sorted(sources.rglob("aliases.json")):
        try:
            for alias, name in json.loads(path.read_text()).items():
                add(alias, recipes[name], path)
        except (KeyError, ValueError) as error:
            raise BrokenSource(path, f"unknown name or bad syntax: {error}") from error
    return recipes


def bake(sources, folder):
    recipes = collect(sources)
    folder.mkdir(parents=True, exist_ok=True)
    ledger = folder.with_name(folder.name + ".baked.json")
    try:
        before = json.loads(ledger.read_text())
    except (OSError, ValueError):
        before = {}
    now = {name: recipe.fingerprint() for name, recipe in recipes.items()}
    stale = [name for name in now if before.get(name) != now[name] or not (folder / name).exists()]
    for name in before.keys() - now.keys():
        (folder / name).unlink(missing_ok=True)

    # Should baking stop half way, the ledger vouches only for what was left alone.
    ledger.write_text(json.dumps(now | dict.fromkeys(stale)))
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda name: recipes[name].make(folder / name), stale))
    ledger.write_text(json.dumps(now))
    print(f"baked {len(stale)} of {len(now)} files")


def contact_sheet(path, target, page_width=1700, largest=520, margin=12, caption=22):
    """Every drawing of a sheet on one page, each in its box with its name and size. A sheet of shared parts
    only, such as the kit's, shows itself whole, as its author laid it out."""
    sheet = load_sheet(path.resolve())
    drawings = sheet.drawings("data-picture") + sheet.drawings("data-part")
    if not drawings:
        drawings = [Drawing(sheet, sheet.root, path.name)]
        largest = page_width = max(page_width, drawings[0].width + margin)
    zooms = [min(1, largest / max(drawing.width, drawing.height)) for drawing in drawings]
    sizes = [(drawing.width * zoom, drawing.height * zoom) for drawing, zoom in zip(drawings, zooms)]
    titles = [f"{drawing.name} {drawing.width}x{drawing.height}" for drawing in drawings]
    cells = [(max(w, 6.5 * len(title)) + margin, h + caption) for (w, h), title in zip(sizes, titles)]
    corners, page_height = pack(cells, page_width)

    extras = [element("rect", width="100%", height="100%", fill="#fff8ee")]
    for (x, y), (width, height), title in zip(corners, sizes, titles):
        extras.append(element("rect", x=x, y=y, width=width, height=height, fill="#d9e2e8"))
        extras.append(element("text", x=x, y=y + height + 14, style="font: bold 12px Quicksand"))
        extras[-1].text = title
    placements = [(drawing, *corner, *size) for drawing, corner, size in zip(drawings, corners, sizes)]
    Recipe(path, compose(page_width, round(page_height), placements, extras), is_drawing=True).make(target)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sources", type=Path, default=PROJECT / "assets")
    parser.add_argument("--out", type=Path, default=PROJECT / "build" / "assets")
    parser.add_argument("--contact", nargs=2, type=Path, metavar=("SHEET", "PNG"), help="only make a contact sheet")
    options = parser.parse_args()
    try:
        if options.contact:
            contact_sheet(*options.contact)
        else:
            bake(options.sources.resolve(), options.out)
    except BrokenSource as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
